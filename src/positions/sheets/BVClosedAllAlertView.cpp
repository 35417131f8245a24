/*
 * Fills the confirm alert with a question in a themed colour and, under it, a medium-weight note
 * in the warning red, handing both to the base class's `layOut` and adding no buttons or handlers
 * of its own.
 */
#include "positions/sheets/BVClosedAllAlertView.h"

#include "positions/palette/PositionsPalette.h"
#include "kit/text/Label.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "foundation/palette/StateColors.h"

BVClosedAllAlertView::BVClosedAllAlertView(QWidget* parent) : BVStackedConfirmView(14, parent) {
    auto* tip = makeLine(sys::localized(QStringLiteral("确定是否对所有可平仓订单执行平仓？")), 14);
    kit::themeTextColor(tip, GlobalPicker::themePositionsCloseAllQuestion());
    auto* warn = makeLine(sys::localized(QStringLiteral("(注: 休市状态下的订单无法平仓)")), 10, kit::FontWeight::Medium);
    warn->setTextColor(GlobalPicker::warningRed());
    layOut({{tip, 30, 20}, {warn, 20, 2}});
}

#include "moc_BVClosedAllAlertView.cpp"
