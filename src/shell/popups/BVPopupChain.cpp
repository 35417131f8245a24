#include "shell/popups/BVPopupChain.h"

#include "base/display/ScreenMetrics.h"
#include "foundation/keys/BVHomeNames.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/stores/BVStartupPopupsStore.h"
#include "home/popups/BVPopupHandler.h"
#include "shared/keys/BVSharedUserDefaultsKeys.h"
#include "shell/ads/BVOpenScreenAdsView.h"

namespace BVPopupChain {

void start(const QString& pageId, int launchTab) {
    if (BVStartupPopupsStore::shared().startupPopupsDone) return;
    // Version update, announcement, coupon, activity advert; the open-screen advert goes above them.
    BVPopupLinks::run(pageId);
    if (launchTab >= 0 && BVUserDefaults::integer(BVUserDefaultsKey::tabBarIndex) == launchTab)
        BVOpenScreenAdsView::showIfDue(currentKeyWindow());
}

} // namespace BVPopupChain
