#include "positions/BVPositionsScreens.h"

#include "foundation/BVRouteScreens.h"
#include "positions/closing/BVCloseGroupAlertViewController.h"
#include "positions/closing/BVClosePositionAlertViewController.h"
#include "positions/detail/BVPositionDetailViewController.h"
#include "positions/results/BVTradCloseSuccessView.h"
#include "positions/history/BVPSHistoryDetailViewController.h"
#include "positions/history/BVPSHistoryViewController.h"
#include "positions/pending/BVEntrustOrderDetailViewController.h"
#include "positions/pending/BVEntrustOrderViewController.h"
#include "positions/instrument/BVTradeNumbersViewController.h"
#include "positions/instrument/BVTradePositionBottomView.h"
#include "positions/sheets/BVMarginLevelViewController.h"
#include "socket/BVUserSocketManager.h"
#include "positions/tab/BVPositionsViewController.h"

namespace BVPositionsScreens {

void registerScreens() {
    // The user stream's close results show as banners (it plays the sound itself).
    BVUserSocketManager::shared().presenter().showCloseNotice = [](const BVTradeCloseNotice& notice) {
        BVShowTradeMessage::showCloseSuccess(notice);
    };
    BVRouteScreens::registerScreen(QStringLiteral("BVPositionsViewController"), [] { return new BVPositionsViewController; });
    BVRouteScreens::registerScreen(QStringLiteral("BVMarginLevelViewController"), [] { return new BVMarginLevelViewController; });
    BVRouteScreens::registerScreen(QStringLiteral("BVClosePositionAlertViewController"),
                                   [] { return new BVClosePositionAlertViewController; });
    BVRouteScreens::registerScreen(QStringLiteral("BVPositionDetailViewController"), [] { return new BVPositionDetailViewController; });
    BVRouteScreens::registerScreen(QStringLiteral("BVCloseGroupAlertViewController"),
                                   [] { return new BVCloseGroupAlertViewController; });
    BVRouteScreens::registerScreen(QStringLiteral("BVEntrustOrderViewController"), [] { return new BVEntrustOrderViewController; });
    BVRouteScreens::registerScreen(QStringLiteral("BVEntrustOrderDetailViewController"), [] { return new BVEntrustOrderDetailViewController; });
    BVRouteScreens::registerScreen(QStringLiteral("BVPSHistoryDetailViewController"), [] { return new BVPSHistoryDetailViewController; });
    BVRouteScreens::registerScreen(QStringLiteral("BVPSHistoryViewController"), [] { return new BVPSHistoryViewController; });
    BVRouteScreens::registerScreen(QStringLiteral("BVTradeNumbersViewController"), [] { return new BVTradeNumbersViewController; });
    BVInstrumentPositions::install();
}

} // namespace BVPositionsScreens
