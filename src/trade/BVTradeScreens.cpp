/*
 * Gathers the trade area's screen set-up behind one call. Most parts register or install
 * themselves through their own function; the four one-click sheets are added to the route registry
 * directly, each class under its screen name.
 */
#include "trade/BVTradeScreens.h"

#include "foundation/screens/BVTradeScreenNames.h"
#include "trade/alerts/BVTradeAlertScreens.h"
#include "trade/bottombar/BVDetailBottomView.h"
#include "trade/bottombar/BVOneClickAffirmAlertViewController.h"
#include "trade/bottombar/BVOneClickAffirmIpadAlertViewController.h"
#include "trade/bottombar/BVOneClickAlertIpadViewController.h"
#include "trade/bottombar/BVOneClickAlertViewController.h"
#include "trade/indicators/BVIndicatorParameterViewController.h"
#include "trade/instrument/page/BVTradeDetailActivityView.h"
#include "trade/instrument/BVTradeInstrumentScreens.h"
#include "trade/kline/BVTradeKLineScreens.h"
#include "trade/orderform/BVTradeOrderFormScreens.h"
#include "trade/panels/BVTradePanelSlots.h"
#include "trade/strategies/ai/BVAIStrategyViewController.h"
#include "foundation/routing/BVRouteScreens.h"
#include "trade/strategies/BVTradeStrategyScreens.h"
#include "trade/tab/BVTradeMarketScreens.h"

namespace BVTradeScreens {

// There is no guard here, so a second call runs every registration and install again. Nothing is
// returned: a caller learns of no failure from this function.
void registerScreens() {
    BVTradeInstrumentScreens::registerScreens();
    BVTradeKLineScreens::registerScreens();
    BVTradePanelSlots::install();
    BVTradeOrderFormScreens::registerScreens();
    BVTradeBottomBar::install();
    BVTradeMarketScreens::registerScreens();
    BVTradeStrategyScreens::registerScreens();
    BVIndicatorScreens::registerScreens();
    BVTradeAlertScreens::registerScreens();
    // The instrument page's activity banner.
    BVTradeDetailActivityView::install();
    // The one-click sheets the trade settings present by name.
    BVRouteScreens::add<BVOneClickAlertViewController>(BVScreenName::oneClickAlert);
    // Tablet sheets have names and classes of their own, so whoever presents one chooses the
    // layout by name; the device is not checked here. A new sheet needs its own name and line.
    BVRouteScreens::add<BVOneClickAlertIpadViewController>(BVScreenName::oneClickAlertForTablet);
    BVRouteScreens::add<BVOneClickAffirmAlertViewController>(BVScreenName::oneClickConfirm);
    BVRouteScreens::add<BVOneClickAffirmIpadAlertViewController>(BVScreenName::oneClickConfirmForTablet);
}

} // namespace BVTradeScreens
