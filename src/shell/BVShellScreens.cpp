#include "shell/BVShellScreens.h"

#include "foundation/routing/BVRouteScreens.h"
#include "foundation/screens/BVShellScreenNames.h"
#include "shell/popups/BVHomePopupManager.h"
#include "shell/popups/BVMinePopupManager.h"
#include "shell/popups/BVPositionPopupManager.h"
#include "shell/popups/BVTradePopupManager.h"
#include "shell/tabbar/BVTabBarViewController.h"
#include "shell/ui/BVPingShowViewController.h"

namespace BVShellScreens {

void registerScreens() {
    BVRouteScreens::add<BVTabBarViewController>(BVScreenName::tabBar);
    BVRouteScreens::add<BVTradePopupManager>(BVScreenName::tradePopupChain);
    BVRouteScreens::add<BVPositionPopupManager>(BVScreenName::positionsPopupChain);
    BVRouteScreens::add<BVMinePopupManager>(BVScreenName::mePopupChain);
    BVRouteScreens::add<BVHomePopupManager>(BVScreenName::homePopupChain);
    // No route opens the quote log; the developer's bv://dev/screen does.
    BVRouteScreens::add<BVPingShowViewController>(BVScreenName::quoteLog);
}

} // namespace BVShellScreens
