#include "trade/panels/BVNextOpenTimeView.h"

#include "base/display/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "foundation/formatting/DateText.h"
#include "kit/Binder.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/layout/ConstraintMaker.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "trade/panels/BVPanelParts.h"

#include <QPointer>

BVNextOpenTimeView::BVNextOpenTimeView(QWidget* parent) : kit::View(parent) {
    setBackgroundColor(Qt::transparent);
    const kit::ColorPicker& text = GlobalPicker::themeTextPrimary();
    m_titleLabel = BVPanelParts::label(10, kit::FontWeight::Regular, text, sys::localized(QStringLiteral("休市时间")));
    m_infoButton = BVPanelParts::infoButton(QStringLiteral("trade_info"), true);
    m_infoButton->setAlpha(0.5);
    m_semicolonLabel = BVPanelParts::label(10, kit::FontWeight::Regular, text, QStringLiteral(":"));
    m_valueLabel = BVPanelParts::label(10, kit::FontWeight::Regular, text);
    m_lineView = BVPanelParts::hairline();
    for (kit::View* v : {static_cast<kit::View*>(m_titleLabel), static_cast<kit::View*>(m_infoButton),
                         static_cast<kit::View*>(m_semicolonLabel), static_cast<kit::View*>(m_valueLabel), m_lineView})
        addSubview(v);

    const double s16 = scaledToWidth(16), s10 = scaledToWidth(10);
    m_titleLabel->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(s16);
        make.centerY().equalToSuperview();
    });
    m_infoButton->makeConstraints([&](kit::ConstraintMaker& make) {
        make.size().equalTo(QSizeF(s10, s10));
        make.leading().equalTo(m_titleLabel->anchors().trailing()).offset(scaledToWidth(4));
        make.centerY().equalTo(m_titleLabel);
    });
    m_semicolonLabel->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_infoButton->anchors().trailing()).offset(scaledToWidth(2));
        make.centerY().equalTo(m_infoButton).offset(-scaledToWidth(1));
    });
    m_valueLabel->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_semicolonLabel->anchors().trailing()).offset(scaledToWidth(2));
        make.centerY().equalToSuperview();
    });
    m_lineView->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(s16);
        make.trailing().equalToSuperview().offset(-s16);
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
