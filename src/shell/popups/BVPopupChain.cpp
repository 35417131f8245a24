#include "shell/popups/BVPopupChain.h"

#include "base/ScreenMetrics.h"
#include "foundation/BVRouteScreens.h"
#include "foundation/BVScreenName.h"
#include "foundation/BVUserDefaultsKey.h"
#include "shell/ads/BVOpenScreenAdsView.h"
#include "shell/popups/BVMinePopupManager.h"
#include "shell/popups/BVPositionPopupManager.h"
#include "shell/popups/BVTradePopupManager.h"

#include <QDebug>

namespace BVPopupChain {

void start(const QString& pageId, int launchTab) {
    // The chain's links (version update, announcement, coupon, activity advert) are not part of
    // the app yet: the chain ends at once.
    qInfo().noquote() << QStringLiteral("popup chain: %1").arg(pageId);
    if (BVUserDefaults::integer(BVUserDefaultsKey::tabBarIndex) == launchTab) BVOpenScreenAdsView::showIfDue(currentKeyWindow());
}

void registerStarters() {
    BVRouteScreens::registerScreen(BVScreenName::tradePopupChain, [] { return new BVTradePopupManager; });
    BVRouteScreens::registerScreen(BVScreenName::positionsPopupChain, [] { return new BVPositionPopupManager; });
    BVRouteScreens::registerScreen(BVScreenName::mePopupChain, [] { return new BVMinePopupManager; });
}

} // namespace BVPopupChain
