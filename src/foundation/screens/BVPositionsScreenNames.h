#pragma once

#include <QLatin1StringView>

// The names of the screens the positions layer registers, as BVScreenName::name constants; any layer
// that opens one by name includes this. See foundation/BVScreenName.h.
#define BV_POSITIONS_SCREEN_NAMES(X)                                       \
    X(positionsTab, "BVPositionsViewController")                           \
    X(positionDetail, "BVPositionDetailViewController")                    \
    X(pendingOrders, "BVEntrustOrderViewController")                       \
    X(pendingOrderDetail, "BVEntrustOrderDetailViewController")            \
    X(positionHistory, "BVPSHistoryViewController")                        \
    X(positionHistoryDetail, "BVPSHistoryDetailViewController")            \
    X(tradeNumbers, "BVTradeNumbersViewController")                        \
    X(marginLevel, "BVMarginLevelViewController")                          \
    X(closePositionAlert, "BVClosePositionAlertViewController")            \
    X(closeGroupAlert, "BVCloseGroupAlertViewController")                  \
    X(closeAllAlert, "BVCloseAllAlertViewController")                      \
    X(closeAllAlertForTablet, "BVCloseAllAlertForIpadViewController")      \
    X(closeAllConfirm, "BVCloseAllAffirmAlertViewController")              \
    X(closeAllConfirmForTablet, "BVCloseAllAffirmAlertIpadViewController") \
    X(profitEvaluation, "BVProfitEvaluationPanelViewController")

namespace BVScreenName {

#define BV_SCREEN_NAME_CONSTANT(constant, name) inline constexpr QLatin1StringView constant{name};
BV_POSITIONS_SCREEN_NAMES(BV_SCREEN_NAME_CONSTANT)
#undef BV_SCREEN_NAME_CONSTANT

} // namespace BVScreenName
