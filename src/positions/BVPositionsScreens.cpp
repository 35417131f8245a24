#include "positions/BVPositionsScreens.h"

#include "foundation/routing/BVRouteScreens.h"
#include "foundation/screens/BVPositionsScreenNames.h"
#include "positions/closing/BVCloseAllAffirmAlertIpadViewController.h"
#include "positions/closing/BVCloseAllAffirmAlertViewController.h"
#include "positions/closing/BVCloseAllAlertForIpadViewController.h"
#include "positions/closing/BVCloseAllAlertViewController.h"
#include "positions/closing/BVCloseGroupAlertViewController.h"
#include "positions/closing/BVClosePositionAlertViewController.h"
#include "positions/detail/BVPositionDetailViewController.h"
#include "positions/results/BVProfitEvaluationPanelViewController.h"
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
    BVRouteScreens::add<BVPositionsViewController>(BVScreenName::positionsTab);
    BVRouteScreens::add<BVMarginLevelViewController>(BVScreenName::marginLevel);
    BVRouteScreens::add<BVClosePositionAlertViewController>(BVScreenName::closePositionAlert);
    BVRouteScreens::add<BVPositionDetailViewController>(BVScreenName::positionDetail);
    BVRouteScreens::add<BVCloseGroupAlertViewController>(BVScreenName::closeGroupAlert);
    BVRouteScreens::add<BVEntrustOrderViewController>(BVScreenName::pendingOrders);
    BVRouteScreens::add<BVEntrustOrderDetailViewController>(BVScreenName::pendingOrderDetail);
    BVRouteScreens::add<BVPSHistoryDetailViewController>(BVScreenName::positionHistoryDetail);
    BVRouteScreens::add<BVPSHistoryViewController>(BVScreenName::positionHistory);
    BVRouteScreens::add<BVTradeNumbersViewController>(BVScreenName::tradeNumbers);
    // The quick-close sheets the trade settings present by name.
    BVRouteScreens::add<BVCloseAllAlertViewController>(BVScreenName::closeAllAlert);
    BVRouteScreens::add<BVCloseAllAlertForIpadViewController>(BVScreenName::closeAllAlertForTablet);
    BVRouteScreens::add<BVCloseAllAffirmAlertViewController>(BVScreenName::closeAllConfirm);
    BVRouteScreens::add<BVCloseAllAffirmAlertIpadViewController>(BVScreenName::closeAllConfirmForTablet);
    // The rating sheet the close results present; by name only for a picture of it.
    BVRouteScreens::add<BVProfitEvaluationPanelViewController>(BVScreenName::profitEvaluation);
}

} // namespace BVPositionsScreens
