#include "positions/closing/BVPositionCloseScreens.h"

#include "foundation/routing/BVRouteScreens.h"
#include "foundation/screens/BVPositionsScreenNames.h"
#include "positions/closing/BVCloseAllAffirmAlertIpadViewController.h"
#include "positions/closing/BVCloseAllAffirmAlertViewController.h"
#include "positions/closing/BVCloseAllAlertForIpadViewController.h"
#include "positions/closing/BVCloseAllAlertViewController.h"
#include "positions/closing/BVCloseGroupAlertViewController.h"
#include "positions/closing/BVClosePositionAlertViewController.h"

namespace BVPositionCloseScreens {

void registerScreens() {
    BVRouteScreens::add<BVClosePositionAlertViewController>(BVScreenName::closePositionAlert);
    BVRouteScreens::add<BVCloseGroupAlertViewController>(BVScreenName::closeGroupAlert);
    BVRouteScreens::add<BVCloseAllAlertViewController>(BVScreenName::closeAllAlert);
    BVRouteScreens::add<BVCloseAllAlertForIpadViewController>(BVScreenName::closeAllAlertForTablet);
    BVRouteScreens::add<BVCloseAllAffirmAlertViewController>(BVScreenName::closeAllConfirm);
    BVRouteScreens::add<BVCloseAllAffirmAlertIpadViewController>(BVScreenName::closeAllConfirmForTablet);
}

} // namespace BVPositionCloseScreens
