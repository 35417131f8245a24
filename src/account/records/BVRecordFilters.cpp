#include "account/records/BVRecordFilters.h"

#include "base/text/AppFont.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "foundation/formatting/TextHelpers.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"

BVRecordOptionFilterView::BVRecordOptionFilterView(Kind k, QWidget* parent) : BVDetailOrderFilterView(config(k), parent), kind(k) {}

BVDetailOrderFilterConfig BVRecordOptionFilterView::config(Kind kind) {
    BVDetailOrderFilterConfig config;
    switch (kind) {
    case Kind::DepositState:
        config.groups = {{QStringLiteral("订单状态"),
                          {QStringLiteral("全部"), QStringLiteral("成功"), QStringLiteral("失败"), QStringLiteral("待支付"), QStringLiteral("已取消")},
                          {QString(), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("-1")}}};
        config.plainSummary = QStringLiteral("状态");
        break;
    case Kind::WithdrawalState:
        config.groups = {{QStringLiteral("订单状态"),
                          {QStringLiteral("全部"), QStringLiteral("成功"), QStringLiteral("失败"), QStringLiteral("支付中")},
                          {QString(), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("0")}}};
        config.plainSummary = QStringLiteral("状态");
        break;
    case Kind::DepositChannel:
        config.groups = {{QStringLiteral("渠道"),
                          {QStringLiteral("入金"), QStringLiteral("活动赠金"), QStringLiteral("佣金")},
                          {QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")}}};
        config.plainSummary = QStringLiteral("入金");
        config.titleIsChoice = true;
        break;
    }
    // One group over the buttons: two rows of options for the states, one for the channels.
    const bool oneRow = kind == Kind::DepositChannel;
    config.contentHeight = oneRow ? 142 : 202;
    config.gridHeight = oneRow ? 98 : 150;
    return config;
}

void BVRecordOptionFilterView::deliver(const QStringList& codes) {
    if (valueConfig) valueConfig(codes.value(0));
}

BVRecordFilterButtonView::BVRecordFilterButtonView(bool withChannel, QWidget* parent) : BVRecordFilterBar(true, parent) {
    if (withChannel) m_channelButton = addFilterButton(QStringLiteral("入金"));
    m_timeButton = addFilterButton(QStringLiteral("近三个月"));
    m_stateButton = addFilterButton(QStringLiteral("状态"));
}

void BVRecordFilterButtonView::filterButtonTapped(int index, bool animated) {
    if (!delegate) return;
    if (!m_channelButton) ++index;
    if (index == 0) delegate->channelButtonTapped(animated);
    else if (index == 1) delegate->timeButtonTapped(animated);
    else delegate->stateButtonTapped(animated);
}

void BVRecordFilterButtonView::updateChannelButton(bool isSelected, const QString& title) {
    if (m_channelButton && !title.isEmpty()) {
        m_stateButton->setHidden(title != sys::localized(QStringLiteral("入金")));
        m_channelButton->setTitle(title, kit::StateNormal);
    }
    if (m_channelButton) m_channelButton->setSelected(isSelected);
    isOpen = false;
    setNeedsLayout();
}

void BVRecordFilterButtonView::layoutSubviews() {
    if (m_channelButton) layoutLeadingAndCentred(m_channelButton, m_timeButton, m_stateButton);
    else layoutLeadingAndCentred(m_timeButton, m_stateButton);
}

BVRecordAllView::BVRecordAllView(const QString& title, QWidget* parent) : kit::View(parent) {
    setCornerRadius(14);
    setClipsToBounds(true);
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    auto* line = new kit::View;
    line->setObjectName(QStringLiteral("lineView"));
    line->setBackgroundColor(GlobalPicker::themeBlueColor());
    line->setCornerRadius(2);
    addSubview(line);
    m_titleLabel = new kit::Label(sys::localized(title));
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextPrimary());
    m_titleLabel->setAdjustsFontSizeToFitWidth(true);
    m_titleLabel->setMinimumScaleFactor(0.5);
    m_valueLabel = new kit::Label(QStringLiteral("$0"));
    m_valueLabel->setTextColor(GlobalPicker::profitGreen());
    addSubview(m_valueLabel);
    addSubview(m_titleLabel);
}

void BVRecordAllView::setTitle(const QString& sourceTitle) {
    m_titleLabel->setText(sys::localized(sourceTitle));
    setNeedsLayout();
}

void BVRecordAllView::setTotal(const QString& total) {
    m_valueLabel->setText(QStringLiteral("$") + localizedDecimalText(total));
    setNeedsLayout();
}

QString BVRecordAllView::channelTitle(const QString& channel) {
    if (channel == QLatin1String("4")) return QStringLiteral("合计入金金额");
    if (channel == QLatin1String("5")) return QStringLiteral("活动赠金总额");
    return QStringLiteral("佣金划转总额");
}

void BVRecordAllView::layoutSubviews() {
    const double width = bounds().width();
    const double height = bounds().height();
    const bool rtl = isInterfaceRightToLeft();
    const kit::LeadingPlacer leading{width, rtl};
    const auto place = [&](kit::View* view, double x, double w, double h) { leading(view, x, (height - h) / 2, w, h); };
    m_valueLabel->setFont(appFont(scaledToWidth(14), kit::FontWeight::Medium));
    place(subviews().front(), scaledToWidth(12), scaledToWidth(4), scaledToWidth(16));
    // The amount keeps its text's width; the caption takes the rest and shrinks to fit, down to half.
    const QSizeF value = m_valueLabel->intrinsicContentSize();
    const double titleX = scaledToWidth(22);
    const double valueX = width - scaledToWidth(16) - value.width();
    place(m_valueLabel, valueX, value.width(), value.height());
    const double titleWidth = std::max(0.0, valueX - scaledToWidth(6) - titleX);
    m_titleLabel->setFont(appFont(scaledToWidth(14), kit::FontWeight::Medium));
    place(m_titleLabel, titleX, titleWidth, m_titleLabel->intrinsicContentSize().height());
}

#include "moc_BVRecordFilters.cpp"
