#include "trade/panels/BVNextOpenTimeView.h"

#include "base/display/DesignValues.h"
#include "base/display/ScreenMetrics.h"
#include "base/palette/Opacities.h"
#include "foundation/formatting/DateText.h"
#include "kit/Binder.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/layout/ConstraintMaker.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "trade/panels/BVPanelParts.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>

namespace {

// Design lengths of the market-closed line, scaled to the screen width where used.
struct NextOpenLineStyle {
    double fontSize = 10;
    double sideInset = Design::sideInset; // the title and the separator from the sides
    double infoSide = 10;
    double infoGap = 4;          // the info button after the title
    double colonGap = 2;         // the colon after the info button, the time after the colon
    double colonRaise = 1;       // the colon above the info button's middle
};
constexpr NextOpenLineStyle kNextOpenLine;

} // namespace

BVNextOpenTimeView::BVNextOpenTimeView(QWidget* parent) : kit::View(parent) {
    setBackgroundColor(Qt::transparent);
    const kit::ColorPicker& text = GlobalPicker::themeTextPrimary();
    m_titleLabel = BVPanelParts::label(kNextOpenLine.fontSize, kit::FontWeight::Regular, text, sys::localized(QStringLiteral("休市时间")));
    m_infoButton = BVPanelParts::infoButton(QStringLiteral("trade_info"), true);
    m_infoButton->setAlpha(Opacity::fadedIcon);
    m_semicolonLabel = BVPanelParts::label(kNextOpenLine.fontSize, kit::FontWeight::Regular, text, QStringLiteral(":"));
    m_valueLabel = BVPanelParts::label(kNextOpenLine.fontSize, kit::FontWeight::Regular, text);
    m_lineView = BVPanelParts::hairline();
    for (kit::View* v : {static_cast<kit::View*>(m_titleLabel), static_cast<kit::View*>(m_infoButton),
                         static_cast<kit::View*>(m_semicolonLabel), static_cast<kit::View*>(m_valueLabel), m_lineView})
        addSubview(v);

    const NextOpenLineStyle& st = kNextOpenLine;
    const double inset = scaledToWidth(st.sideInset), infoSide = scaledToWidth(st.infoSide);
    m_titleLabel->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(inset);
        make.centerY().equalToSuperview();
    });
    m_infoButton->makeConstraints([&](kit::ConstraintMaker& make) {
        make.size().equalTo(QSizeF(infoSide, infoSide));
        make.leading().equalTo(m_titleLabel->anchors().trailing()).offset(scaledToWidth(st.infoGap));
        make.centerY().equalTo(m_titleLabel);
    });
    m_semicolonLabel->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_infoButton->anchors().trailing()).offset(scaledToWidth(st.colonGap));
        make.centerY().equalTo(m_infoButton).offset(-scaledToWidth(st.colonRaise));
    });
    m_valueLabel->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_semicolonLabel->anchors().trailing()).offset(scaledToWidth(st.colonGap));
        make.centerY().equalToSuperview();
    });
    m_lineView->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(inset);
        make.trailing().equalToSuperview().offset(-inset);
        make.bottom().equalToSuperview();
        make.height().equalTo(BVPanelParts::hairlineThickness());
    });

    QPointer<BVNextOpenTimeView> weak(this);
    m_infoButton->tap().subscribe([weak](const rx::Unit&) {
        if (weak) BVPanelParts::openTradingHours(weak, weak->weekTimeArray, weak->tdateType);
    });
}

rx::Observer<QString> BVNextOpenTimeView::closeTimeBinder() {
    return kit::binder<QString, BVNextOpenTimeView>(
        this, [](BVNextOpenTimeView* view, const QString& seconds) { view->m_valueLabel->setText(timestampDateTimeText(seconds)); });
}

rx::Observer<std::optional<QStringList>> BVNextOpenTimeView::weekTimeArrayBinder() {
    return kit::binder<std::optional<QStringList>, BVNextOpenTimeView>(
        this, [](BVNextOpenTimeView* view, const std::optional<QStringList>& week) { view->weekTimeArray = week; });
}

rx::Observer<QString> BVNextOpenTimeView::tdateTypeBinder() {
    return kit::binder<QString, BVNextOpenTimeView>(this, [](BVNextOpenTimeView* view, const QString& type) { view->tdateType = type; });
}

#include "moc_BVNextOpenTimeView.cpp"
