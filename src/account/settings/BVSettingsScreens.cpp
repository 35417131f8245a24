/*
 * Ties settings screen classes to screen names in the route table, so that code can ask for a
 * screen by name without including its class. Registration has to come before the first lookup of
 * these names.
 */
#include "account/settings/BVSettingsScreens.h"

#include "account/settings/BVAccountChartTypeViewController.h"
#include "account/settings/BVAccountSetViewController.h"
#include "account/settings/BVChooseLanguageViewController.h"
#include "account/settings/BVInitialViewController.h"
#include "account/settings/BVMarketPriceTipsViewController.h"
#include "account/settings/BVMarketSettingsViewController.h"
#include "account/settings/BVThemeManagerViewController.h"
#include "account/settings/BVTradingSetupViewController.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/screens/BVAccountScreenNames.h"

namespace BVSettingsScreens {

// A further settings screen that is to be opened by name needs its own line here, with the class
// as template argument and the same name constant that its callers use.
void registerScreens() {
    BVRouteScreens::add<BVAccountSetViewController>(BVScreenName::accountSettings);
    BVRouteScreens::add<BVInitialViewController>(BVScreenName::launchTab);
    BVRouteScreens::add<BVMarketSettingsViewController>(BVScreenName::marketSettings);
    BVRouteScreens::add<BVMarketPriceTipsViewController>(BVScreenName::marketPriceTips);
    BVRouteScreens::add<BVThemeManagerViewController>(BVScreenName::themeManager);
    BVRouteScreens::add<BVTradingSetupViewController>(BVScreenName::tradingSetup);
    BVRouteScreens::add<BVChooseLanguageViewController>(BVScreenName::chooseLanguage);
    BVRouteScreens::add<BVAccountChartTypeViewController>(BVScreenName::chartType);
}

} // namespace BVSettingsScreens
