#include "base/orderform/BVProtectionInfoView.h"

#include "base/display/ScreenMetrics.h"
#include "base/palette/BasePalette.h"
#include "base/text/AppFont.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "foundation/formatting/NumberText.h"
#include "kit/text/Label.h"
#include "kit/layout/ConstraintMaker.h"
#include "sys/Localization.h"
#include "base/orderform/OrderFormStyle.h"
#include "foundation/palette/StateColors.h"

#include <QDebug>
#include <algorithm>

namespace {

// The labels' font size, a design length scaled to the screen width.
constexpr double kProtectionInfoFont = 12;

kit::Label* addInfoLabel(kit::View* parent, bool hint) {
    auto* label = new kit::Label;
    label->setFont(appFont(scaledToWidth(kProtectionInfoFont)));
    if (hint) {
        label->setTextColor(GlobalPicker::alertRed());
        label->setHidden(true);
    }
    parent->addSubview(label);
    return label;
}

} // namespace

BVProtectionInfoView::BVProtectionInfoView(Member member, QWidget* parent) : kit::View(parent), m_member(member) {
    const bool price = member == Member::stopLossPrice || member == Member::takeProfitPrice;
    m_expected = addInfoLabel(this, false);
    m_expected->setText(sys::localized(price ? QStringLiteral("预计盈亏") : QStringLiteral("价格")) + QStringLiteral(": "));
    kit::themeTextColor(m_expected, GlobalPicker::themeTextProtectionExpected());
    m_value = addInfoLabel(this, false);
    const auto& colours = BVTradeColorManager::shared();
    m_value->setTextColor(member == Member::stopLossPrice ? colours.selfDownColor() : colours.selfUpColor());
    m_value->setText(member == Member::stopLossPrice     ? QString()
                     : member == Member::takeProfitPrice ? QStringLiteral("$--")
                                                         : QStringLiteral("$"));
    if (member != Member::stopLossMoney) m_minLabel = addInfoLabel(this, true);
    if (member != Member::takeProfitMoney) m_maxLabel = addInfoLabel(this, true);

    m_expected->makeConstraints([](kit::ConstraintMaker& make) { make.top().leading().equalToSuperview(); });
    m_value->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_expected->anchors().trailing());
        make.top().equalTo(m_expected->anchors().top());
    });
    for (kit::Label* hint : {m_minLabel, m_maxLabel})
        if (hint) hint->makeConstraints([](kit::ConstraintMaker& make) { make.top().leading().equalToSuperview(); });
}

// The take-profit panels say on the console when they go, as the take-profit block does.
BVProtectionInfoView::~BVProtectionInfoView() {
    if (m_member == Member::takeProfitPrice) qDebug().noquote() << "BVTakeProfitPriceInfoView 已经被释放";
    if (m_member == Member::takeProfitMoney) qDebug().noquote() << "BVTakeProfitMoneyInfoView 已经被释放";
}

void BVProtectionInfoView::showStatus(TakeProfitRangeStatus status) {
    const bool within = status == TakeProfitRangeStatus::withinRange;
    m_expected->setHidden(!within);
    m_value->setHidden(!within);
    if (m_minLabel) m_minLabel->setHidden(status != TakeProfitRangeStatus::belowMin);
    if (m_maxLabel) m_maxLabel->setHidden(status != TakeProfitRangeStatus::aboveMax);
}

void BVProtectionInfoView::refreshMinLabel() {
    if (!m_minLabel) return;
    double minimum = parsedDouble(baseMinAmountString).value_or(0);
    if (floatingProfitForMinFloor) minimum = std::max(minimum, *floatingProfitForMinFloor);
    m_minLabel->setText(sys::localized(QStringLiteral("最小")) + QStringLiteral(": $") + formattedText(minimum, 2, true));
}

#include "moc_BVProtectionInfoView.cpp"
