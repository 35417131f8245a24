/*
 * Registers the indicator list, the landscape screen and one parameter screen for each table row,
 * so that a route can open them by name.
 */
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/screens/BVTradeScreenNames.h"
#include "trade/indicators/BVIndicatorLandscapeScreenVC.h"
#include "trade/indicators/BVIndicatorParameterViewController.h"
#include "trade/indicators/BVIndicatorSettingsViewController.h"
#include "trade/indicators/BVIndicatorTable.h"

namespace BVIndicatorScreens {

void registerScreens() {
    BVRouteScreens::add<BVIndicatorSettingsViewController>(BVScreenName::indicatorSettings);
    BVRouteScreens::add<BVIndicatorLandscapeScreenVC>(BVScreenName::indicatorLandscape);
    for (const BVIndicatorInfo& info : BVIndicatorTable::all()) {
        const BVIndicator indicator = info.indicator;
        // The builder runs later, so it holds its own copy of the indicator rather than the loop's
        // table row.
        BVRouteScreens::add(info.screenClass, [indicator] { return new BVIndicatorParameterViewController(indicator); });
    }
}

} // namespace BVIndicatorScreens
