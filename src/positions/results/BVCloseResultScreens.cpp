/*
 * Connects the user stream's close notices to the success banner and registers the rating panel
 * under its screen name.
 */
#include "positions/results/BVCloseResultScreens.h"

#include "foundation/routing/BVRouteScreens.h"
#include "foundation/screens/BVPositionsScreenNames.h"
#include "positions/results/BVProfitEvaluationPanelViewController.h"
#include "positions/results/BVTradCloseSuccessView.h"
#include "socket/BVUserSocketManager.h"

namespace BVCloseResultScreens {

void registerScreens() {
    // BVCloseSuccessManage's default presenter calls this same slot and shows no banner while it
    // is empty.
    BVUserSocketManager::shared().presenter().showCloseNotice = [](const BVTradeCloseNotice& notice) {
        BVShowTradeMessage::showCloseSuccess(notice);
    };
    BVRouteScreens::add<BVProfitEvaluationPanelViewController>(BVScreenName::profitEvaluation);
}

} // namespace BVCloseResultScreens
