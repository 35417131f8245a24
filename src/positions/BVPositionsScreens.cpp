#include "positions/BVPositionsScreens.h"

#include "foundation/routing/BVRouteScreens.h"
#include "foundation/BVScreenName.h"
#include "positions/closing/BVCloseAllAffirmAlertIpadViewController.h"
#include "positions/closing/BVCloseAllAffirmAlertViewController.h"
#include "positions/closing/BVCloseAllAlertForIpadViewController.h"
#include "positions/closing/BVCloseAllAlertViewController.h"
#include "positions/closing/BVCloseGroupAlertViewController.h"
#include "positions/closing/BVClosePositionAlertViewController.h"
#include "positions/detail/BVPositionDetailViewController.h"
#include "positions/results/BVTradCloseSuccessView.h"
#include "positions/history/BVPSHistoryDetailViewController.h"
#include "positions/history/BVPSHistoryViewController.h"
#include "positions/pending/BVEntrustOrderDetailViewController.h"
#include "positions/pending/BVEntrustOrderViewController.h"
#include "positions/instrument/BVTradeNumbersViewController.h"
#include "positions/sheets/BVMarginLevelViewController.h"
#include "socket/BVUserSocketManager.h"
#include "positions/tab/BVPositionsViewController.h"

namespace BVPositionsScreens {

void registerScreens() {
    // The user stream's close results show as banners (it plays the sound itself).
    BVUserSocketManager::shared().presenter().showCloseNotice = [](const BVTradeCloseNotice& notice) {
        BVShowTradeMessage::showCloseSuccess(notice);
    };
    BVRouteScreens::registerScreen(BVScreenName::positionsTab, [] { return new BVPositionsViewController; });
    BVRouteScreens::registerScreen(BVScreenName::marginLevel, [] { return new BVMarginLevelViewController; });
    BVRouteScreens::registerScreen(BVScreenName::closePositionAlert,
                                   [] { return new BVClosePositionAlertViewController; });
    BVRouteScreens::registerScreen(BVScreenName::positionDetail, [] { return new BVPositionDetailViewController; });
    BVRouteScreens::registerScreen(BVScreenName::closeGroupAlert,
                                   [] { return new BVCloseGroupAlertViewController; });
    BVRouteScreens::registerScreen(BVScreenName::pendingOrders, [] { return new BVEntrustOrderViewController; });
    BVRouteScreens::registerScreen(BVScreenName::pendingOrderDetail, [] { return new BVEntrustOrderDetailViewController; });
    BVRouteScreens::registerScreen(BVScreenName::positionHistoryDetail, [] { return new BVPSHistoryDetailViewController; });
    BVRouteScreens::registerScreen(BVScreenName::positionHistory, [] { return new BVPSHistoryViewController; });
    BVRouteScreens::registerScreen(BVScreenName::tradeNumbers, [] { return new BVTradeNumbersViewController; });
    // The quick-close sheets the trade settings present by name.
    BVRouteScreens::registerScreen(BVScreenName::closeAllAlert, [] { return new BVCloseAllAlertViewController; });
    BVRouteScreens::registerScreen(BVScreenName::closeAllAlertForTablet, [] { return new BVCloseAllAlertForIpadViewController; });
    BVRouteScreens::registerScreen(BVScreenName::closeAllConfirm, [] { return new BVCloseAllAffirmAlertViewController; });
    BVRouteScreens::registerScreen(BVScreenName::closeAllConfirmForTablet, [] { return new BVCloseAllAffirmAlertIpadViewController; });
}

} // namespace BVPositionsScreens
