/*
 * Shows the switch for a pending order, with the side and entry price of the strategy under its
 * title. Flips are published on isOn as they come, and configure fills in the price line.
 * setLocked decides whether the user can flip the switch and whether the warning sign, which
 * explains that only pending orders are taken, is shown.
 */
#include "trade/strategies/order/BVPendingRowView.h"

#include "base/display/DesignValues.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/palette/TextColors.h"
#include "trade/palette/TradePalette.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/formatting/TextHelpers.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/control/Switch.h"
#include "kit/layout/ConstraintMaker.h"
#include "sys/Localization.h"
#include "trade/panels/BVPanelParts.h"
#include "trade/strategies/ai/BVAIStrategyDisplay.h"
#include "trade/strategies/ai/BVAIStrategyModel.h"
#include "trade/strategies/order/BVAIStrategyRowParts.h"
#include "trade/strategies/BVStrategyViews.h"
#include "foundation/palette/StateColors.h"

namespace {

using BVAIStrategyRowParts::kRow;

// Design lengths of the pending-order row, beside those the rows share; the font sizes are scaled by the label maker.
struct PendingRowStyle {
    double titleFontSize = Design::bodyFont;
    double subFontSize = 10;
    double paddingY = 10;            // above the title and under the price
    double subGap = 2;               // under the title
};
constexpr PendingRowStyle kPendingRow{};

} // namespace

BVPendingRowView::BVPendingRowView(QWidget* parent) : kit::View(parent) {
    using namespace BVStrategyViews;
    setBackgroundColor(Qt::transparent);
    m_switch = BVAIStrategyRowParts::makeSwitch();
    m_warn = BVAIStrategyRowParts::makeWarnButton(GlobalPicker::warnButtonRed());
    kit::Label* title = makePrimaryLabel(kPendingRow.titleFontSize);
    // Zero lets the title wrap over as many lines as a translation needs.
    title->setNumberOfLines(0);
    title->setText(sys::localized(QStringLiteral("信号入场价挂单")));
    m_sub = makeTextLabel(kPendingRow.subFontSize, kit::FontWeight::Regular, GlobalPicker::themeTextFaded());
    // Sample text until configure is called.
    m_sub->setText(QStringLiteral("买入 @211.191"));
    for (kit::View* v : std::initializer_list<kit::View*>{m_switch, m_warn, title, m_sub}) addSubview(v);
    // Placed before the title, whose trailing edge is tied to the sign and so stops short of it.
    BVAIStrategyRowParts::placeSwitch(m_switch, m_warn);
    title->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kRow.inset));
        make.trailing().equalTo(m_warn->anchors().leading()).offset(-scaledToWidth(kRow.warnGap));
        make.top().equalToSuperview().offset(scaledToWidth(kPendingRow.paddingY));
    });
    m_sub->makeConstraints([title](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kRow.inset));
        make.top().equalTo(title->anchors().bottom()).offset(scaledToWidth(kPendingRow.subGap));
        // Title and price line are chained from the row's top to its bottom, so the texts set its
        // height: 10 above, the title, 2 between, the price line and 10 below, in design units.
        make.bottom().equalToSuperview().offset(-scaledToWidth(kPendingRow.paddingY));
    });
    // Unlike the price level rows there is no validity check here; a locked row is kept from
    // flipping by its disabled switch.
    m_switch->addAction(kit::ControlEvent::ValueChanged, [this] { isOn.onNext(m_switch->isOn()); });
    m_warn->addAction(kit::ControlEvent::TouchUpInside, [this] {
        BVPanelParts::openGlossary(this, sys::localized(QStringLiteral("温馨提示")), sys::localized(QStringLiteral("市场关闭-仅接受挂单交易")));
    });
}

void BVPendingRowView::configure(const BVAIStrategyModel& model) {
    // The entry price is written with the strategy's own number of digits, grouped.
    m_sub->setText(BVAIStrategyDisplay::sideWord(model.trend) + QStringLiteral(" @") +
                   formattedDecimal(model.entryPrice, model.priceDigits, true));
}

// Changes only the sign and whether the switch reacts, not its position: an owner that wants the
// row locked on also has to set the switch on.
void BVPendingRowView::setLocked(bool locked) {
    m_locked = locked;
    m_warn->setHidden(!locked);
    m_switch->setEnabled(!locked);
}

#include "moc_BVPendingRowView.cpp"
