#include "trade/panels/BVOpenInfoView.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "trade/palette/TradePalette.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "kit/Binder.h"
#include "kit/text/Label.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "trade/panels/BVPanelParts.h"

#include <QFontMetricsF>

namespace {

// Design lengths of the open, high, low and close block, scaled to the screen width where used.
struct OpenInfoStyle {
    double pairFontSize = 10;
    double priceFontSize = 24;
    double changeFontSize = 13;
    double sideInset = Design::sideInset; // also between the two columns of pairs
    double initialPairWidth = 20; // a pair's width before the first quote
    double highTop = 14;
    double lowBottom = 10;
    double priceGap = 6;          // the price's end before the open pair
    double changeBottom = 5;
    double pairGap = 16;          // a pair's title from its value
    double pairGapLongPrice = 10; // the same while the price runs long
};
constexpr OpenInfoStyle kOpenInfo;

// Unscaled: the separator's lift off the bottom edge.
constexpr double kOpenInfoLineLift = 0.1;

QFont openPairFont() { return appFont(scaledToWidth(kOpenInfo.pairFontSize)); }
double openTextWidth(const QString& text) { return QFontMetricsF(openPairFont()).horizontalAdvance(text); }

} // namespace

BVOpenValueView::BVOpenValueView(QWidget* parent) : kit::View(parent) {
    m_titleLabel = BVPanelParts::label(kOpenInfo.pairFontSize, kit::FontWeight::Regular, GlobalPicker::themeTextHint());
    m_valueLabel = new kit::Label;
    m_valueLabel->setFont(openPairFont());
    m_valueLabel->setTextColor(BVTradeColorManager::shared().selfDownColor());
    addSubview(m_titleLabel);
    addSubview(m_valueLabel);
    m_titleLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview();
        make.centerY().equalToSuperview();
        make.top().bottom().equalToSuperview();
    });
    m_valueLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview();
        make.centerY().equalToSuperview();
    });
}

BVOpenValueView* makeOpenValueView(const QString& titleKey) {
    auto* pair = new BVOpenValueView;
    pair->titleLabel()->setText(sys::localized(titleKey));
    return pair;
}

BVOpenInfoView::BVOpenInfoView(QWidget* parent) : kit::View(parent) {
    setBackgroundColor(Qt::transparent);
    m_highView = makeOpenValueView(QStringLiteral("最高"));
    m_lowView = makeOpenValueView(QStringLiteral("最低"));
    m_openView = makeOpenValueView(QStringLiteral("今开"));
    m_closeView = makeOpenValueView(QStringLiteral("昨收"));
    // The previous close keeps the theme's grey, also through a theme switch while no quote comes.
    kit::themeTextColor(m_closeView->valueLabel(), GlobalPicker::themeTextClosePrice());
    m_lineView = BVPanelParts::hairline();
    m_nowPriceLabel = new kit::Label;
    m_nowPriceLabel->setFont(appFont(scaledToWidth(kOpenInfo.priceFontSize), kit::FontWeight::Semibold));
    m_nowPriceLabel->setAdjustsFontSizeToFitWidth(true);
    m_nowPriceLabel->setTextColor(BVTradeColorManager::shared().selfUpColor());
    m_riseLabel = new kit::Label;
    m_riseLabel->setFont(appFont(scaledToWidth(kOpenInfo.changeFontSize)));
    m_riseLabel->setAdjustsFontSizeToFitWidth(true);
    m_riseLabel->setTextColor(BVTradeColorManager::shared().selfUpColor());
    for (kit::View* v : {static_cast<kit::View*>(m_highView), static_cast<kit::View*>(m_lowView), static_cast<kit::View*>(m_openView),
                         static_cast<kit::View*>(m_closeView), m_lineView, static_cast<kit::View*>(m_nowPriceLabel),
                         static_cast<kit::View*>(m_riseLabel)})
        addSubview(v);

    const OpenInfoStyle& st = kOpenInfo;
    const double inset = scaledToWidth(st.sideInset), initial = scaledToWidth(st.initialPairWidth);
    m_highView->makeConstraints([&](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-inset);
        make.top().equalToSuperview().offset(scaledToWidth(st.highTop));
        make.width().equalTo(initial);
    });
    m_lowView->makeConstraints([&](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-inset);
        make.bottom().equalToSuperview().offset(-scaledToWidth(st.lowBottom));
        make.width().equalTo(initial);
    });
    m_openView->makeConstraints([&](kit::ConstraintMaker& make) {
        make.trailing().equalTo(m_highView->anchors().leading()).offset(-inset);
        make.centerY().equalTo(m_highView);
        make.width().equalTo(initial);
    });
    m_closeView->makeConstraints([&](kit::ConstraintMaker& make) {
        make.trailing().equalTo(m_lowView->anchors().leading()).offset(-inset);
        make.centerY().equalTo(m_lowView);
        make.width().equalTo(initial);
    });
    m_nowPriceLabel->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(inset);
        make.trailing().equalTo(m_openView->anchors().leading()).offset(-scaledToWidth(st.priceGap));
        make.centerY().equalTo(m_highView);
    });
    m_riseLabel->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().trailing().equalTo(m_nowPriceLabel);
        make.bottom().equalToSuperview().offset(-scaledToWidth(st.changeBottom));
    });
    m_lineView->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(inset);
        make.trailing().equalToSuperview().offset(-inset);
        make.bottom().equalToSuperview().offset(-kOpenInfoLineLift);
        make.height().equalTo(BVPanelParts::hairlineThickness());
    });
}

double BVOpenPairColumns::pairGap(const QString& current) { return scaledToWidth(current.size() < 9 ? kOpenInfo.pairGap : kOpenInfo.pairGapLongPrice); }

BVOpenPairColumns::Widths BVOpenPairColumns::widths(const BVTradeDetailsPanelDataShowModel& display) {
    if (!m_maxWidth) {
        m_maxWidth = std::max(openTextWidth(sys::localized(QStringLiteral("最高"))), openTextWidth(sys::localized(QStringLiteral("最低"))));
        m_openCloseWidth = std::max(openTextWidth(sys::localized(QStringLiteral("今开"))), openTextWidth(sys::localized(QStringLiteral("昨收"))));
    }
    const double gap = pairGap(display.current.value);
    const double highLow = std::max(openTextWidth(display.max.value), openTextWidth(display.min.value));
    const double openClose = std::max(openTextWidth(display.open.value), openTextWidth(display.close.value));
    return {gap + highLow + *m_maxWidth, gap + openClose + *m_openCloseWidth};
}

rx::Observer<BVTradeDetailsPanelDataShowModel> BVOpenInfoView::panelDataBinder() {
    return kit::binder<BVTradeDetailsPanelDataShowModel, BVOpenInfoView>(this, [](BVOpenInfoView* view, const BVTradeDetailsPanelDataShowModel& d) { view->apply(d); });
}

void BVOpenInfoView::apply(const BVTradeDetailsPanelDataShowModel& display) {
    m_nowPriceLabel->setText(display.current.value);
    if (display.current.color) m_nowPriceLabel->setTextColor(*display.current.color);
    m_riseLabel->setText(BVPanelParts::signedNumberText(display.rate.value));
    m_riseLabel->setTextColor(display.rate.color.value_or(m_riseLabel->textColor()));

    const BVOpenPairColumns::Widths widths = m_columns.widths(display);
    m_highWidthValue = widths.highLow;
    m_openWidthValue = widths.openClose;
    for (BVOpenValueView* pair : {m_highView, m_lowView})
        pair->updateConstraints([this](kit::ConstraintMaker& make) { make.width().equalTo(m_highWidthValue); });
    for (BVOpenValueView* pair : {m_openView, m_closeView})
        pair->updateConstraints([this](kit::ConstraintMaker& make) { make.width().equalTo(m_openWidthValue); });

    const auto show = [](BVOpenValueView* pair, const BVTradeDetailsPanelDataItemModel& item) {
        pair->valueLabel()->setText(BVPanelParts::signedNumberText(item.value));
        if (item.color) pair->valueLabel()->setTextColor(*item.color);
    };
    show(m_highView, display.max);
    show(m_lowView, display.min);
    show(m_openView, display.open);
    m_closeView->valueLabel()->setText(display.close.value);
}

#include "moc_BVOpenInfoView.cpp"
