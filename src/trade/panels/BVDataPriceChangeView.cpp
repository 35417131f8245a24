#include "trade/panels/BVDataPriceChangeView.h"

#include "base/text/AppFont.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/model/SubscribeFor.h"
#include "foundation/GlobalPicker.h"
#include "foundation/formatting/FormatPercent.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/keys/BVNotificationName.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "kit/Binder.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "trade/instrument/BVTradeDetailDataViewModel.h"

#include <QTransform>
#include "trade/palette/TradePalette.h"
#include "trade/panels/BVPanelParts.h"

#include <QPainter>
#include <QPointer>
#include <cmath>

// ---- Price change

QString priceChangeText(double percent) {
    if (!std::isfinite(percent)) return QStringLiteral("--%");
    return (percent > 0 ? QStringLiteral("+") : QString()) + formattedText(percent, 2, true) + QLatin1Char('%');
}

QColor priceChangeColor(double percent) {
    const BVTradeColorManager& colors = BVTradeColorManager::shared();
    if (percent > 0) return colors.selfUpColor();
    if (percent < 0) return colors.selfDownColor();
    return GlobalPicker::unchangedGrey();
}

BVDataPriceChangeCell::BVDataPriceChangeCell(const QString& titleKey, Place place) {
    setBackgroundColor(Qt::transparent);
    m_titleLabel = BVPanelParts::label(12, kit::FontWeight::Regular, GlobalPicker::themeTextCaption(), sys::localized(titleKey));
    m_valueLabel = new kit::Label(QStringLiteral("--%"));
    m_valueLabel->setFont(appFont(scaledToWidth(16)));
    m_valueLabel->setTextColor(GlobalPicker::unchangedGrey());
    addSubview(m_titleLabel);
    addSubview(m_valueLabel);
    const double s12 = scaledToWidth(12), s20 = scaledToWidth(20);
    m_valueLabel->makeConstraints([&](kit::ConstraintMaker& make) {
        make.bottom().equalToSuperview().offset(-s12);
        if (place == Place::leading) make.leading().equalToSuperview().offset(s20);
        else if (place == Place::trailing) make.trailing().equalToSuperview().offset(-s20);
        else make.centerX().equalTo(m_titleLabel);
    });
    m_titleLabel->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(s12);
        if (place == Place::centre) make.centerX().equalToSuperview();
        else make.centerX().equalTo(m_valueLabel);
    });
    if (place == Place::centre) setLinesVisible(true);
}

void BVDataPriceChangeCell::setLinesVisible(bool on) {
    if (!on || m_line1View) return;
    m_line1View = BVPanelParts::hairline();
    m_line2View = BVPanelParts::hairline();
    addSubview(m_line1View);
    addSubview(m_line2View);
    const double s10 = scaledToWidth(10), thin = BVPanelParts::hairlineThickness();
    m_line1View->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview();
        make.top().equalToSuperview().offset(s10);
        make.bottom().equalToSuperview().offset(-s10);
        make.width().equalTo(thin);
    });
    m_line2View->makeConstraints([&](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview();
        make.top().equalToSuperview().offset(s10);
        make.bottom().equalToSuperview().offset(-s10);
        make.width().equalTo(thin);
    });
}

void BVDataPriceChangeCell::setValue(double value) {
    m_value = value;
    m_valueLabel->setText(BVPanelParts::signedNumberText(priceChangeText(value)));
    m_valueLabel->setTextColor(priceChangeColor(value));
}


namespace {

class BVDataPriceChangeFiveView : public BVDataPriceChangeCell {
    Q_OBJECT
public:
    BVDataPriceChangeFiveView();
};

class BVDataPriceChangeSixtyView : public BVDataPriceChangeCell {
    Q_OBJECT
public:
    BVDataPriceChangeSixtyView();
};

class BVDataPriceChangeTodayView : public BVDataPriceChangeCell {
    Q_OBJECT
public:
    BVDataPriceChangeTodayView();
};

BVDataPriceChangeFiveView::BVDataPriceChangeFiveView() : BVDataPriceChangeCell(QStringLiteral("5分钟"), Place::leading) {}
BVDataPriceChangeSixtyView::BVDataPriceChangeSixtyView() : BVDataPriceChangeCell(QStringLiteral("60分钟"), Place::centre) {}
BVDataPriceChangeTodayView::BVDataPriceChangeTodayView() : BVDataPriceChangeCell(QStringLiteral("今天"), Place::trailing) {}

} // namespace

BVDataPriceChangeView::BVDataPriceChangeView(QWidget* parent) : kit::View(parent) {
    setBackgroundColor(Qt::transparent);
    m_titleLabel = BVPanelParts::label(14, kit::FontWeight::Regular, GlobalPicker::themeTextPrimary(),
                                       sys::localized(QStringLiteral("价格涨跌幅")));
    m_warnButton = BVPanelParts::infoButton(QStringLiteral("trade_info"), true);
    m_warnButton->setAlpha(0.5);
    m_sixtyView = new BVDataPriceChangeSixtyView;
    m_bgView = new kit::View;
    kit::themeBackgroundColor(m_bgView, GlobalPicker::themeBackgroundElevated());
    m_bgView->setCornerRadius(12);
    m_bgView->setClipsToBounds(true);
    m_fiveView = new BVDataPriceChangeFiveView;
    m_todayView = new BVDataPriceChangeTodayView;
    addSubview(m_titleLabel);
    addSubview(m_warnButton);
    addSubview(m_bgView);
    m_bgView->addSubview(m_sixtyView);
    m_bgView->addSubview(m_fiveView);
    m_bgView->addSubview(m_todayView);

    const double s16 = scaledToWidth(16);
    m_titleLabel->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(s16);
        make.top().equalToSuperview().offset(scaledToWidth(12));
    });
    m_warnButton->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_titleLabel->anchors().trailing()).offset(scaledToWidth(4));
        make.centerY().equalTo(m_titleLabel);
        make.size().equalTo(QSizeF(scaledToWidth(12), scaledToWidth(12)));
    });
    m_bgView->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(s16);
        make.trailing().equalToSuperview().offset(-s16);
        make.bottom().equalToSuperview();
        make.height().equalTo(scaledToWidth(62));
    });
    m_sixtyView->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().bottom().centerX().equalToSuperview();
        make.width().equalToSuperview().multipliedBy(0.36);
    });
    m_fiveView->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(s16);
        make.top().bottom().equalTo(m_sixtyView);
        make.trailing().equalTo(m_sixtyView->anchors().leading());
    });
    m_todayView->makeConstraints([&](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-s16);
        make.top().bottom().equalTo(m_sixtyView);
        make.leading().equalTo(m_sixtyView->anchors().trailing());
    });

    subscribeFor(this, m_warnButton->tap(), [](BVDataPriceChangeView& view) {
        BVPanelParts::openGlossary(&view, sys::localized(QStringLiteral("价格涨跌幅")),
                                   BVPanelParts::localizedFormat(QStringLiteral("价格涨跌幅描述"), formatPercent(0, 1)));
    });
}

rx::Observer<BVTradeDetailChangePercentageModel> BVDataPriceChangeView::changePercentage() {
    return kit::binder<BVTradeDetailChangePercentageModel, BVDataPriceChangeView>(
        this, [](BVDataPriceChangeView* v, const BVTradeDetailChangePercentageModel& m) { v->apply(m); });
}

void BVDataPriceChangeView::apply(const BVTradeDetailChangePercentageModel& model) {
    m_sixtyView->setValue(model.changePercentage60m);
    m_fiveView->setValue(model.changePercentage5m);
    m_todayView->setValue(model.changePercentageToday);
}

#include "moc_BVDataPriceChangeView.cpp"
#include "BVDataPriceChangeView.moc"
