#include "shell/popups/BVPopupChain.h"

#include "base/display/ScreenMetrics.h"
#include "foundation/BVScreenName.h"
#include "foundation/keys/BVHomeNames.h"
#include "foundation/keys/BVUserDefaultsKey.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/stores/BVStartupPopupsStore.h"
#include "home/popups/BVPopupHandler.h"
#include "shared/keys/BVSharedUserDefaultsKeys.h"
#include "shell/ads/BVOpenScreenAdsView.h"
#include "shell/popups/BVHomePopupManager.h"
#include "shell/popups/BVMinePopupManager.h"
#include "shell/popups/BVPositionPopupManager.h"
#include "shell/popups/BVTradePopupManager.h"

namespace BVPopupChain {

void start(const QString& pageId, int launchTab) {
    if (BVStartupPopupsStore::shared().startupPopupsDone) return;
    // Version update, announcement, coupon, activity advert; the open-screen advert goes above them.
    BVPopupLinks::run(pageId);
    if (launchTab >= 0 && BVUserDefaults::integer(BVUserDefaultsKey::tabBarIndex) == launchTab)
        BVOpenScreenAdsView::showIfDue(currentKeyWindow());
}

void registerStarters() {
    BVRouteScreens::registerScreen(BVScreenName::tradePopupChain, [] { return new BVTradePopupManager; });
    BVRouteScreens::registerScreen(BVScreenName::positionsPopupChain, [] { return new BVPositionPopupManager; });
    BVRouteScreens::registerScreen(BVScreenName::mePopupChain, [] { return new BVMinePopupManager; });
    BVRouteScreens::registerScreen(BVScreenName::homePopupChain, [] { return new BVHomePopupManager; });
}

} // namespace BVPopupChain
