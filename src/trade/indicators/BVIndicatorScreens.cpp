#include "foundation/BVRouteScreens.h"
#include "trade/indicators/BVIndicatorLandscapeScreenVC.h"
#include "trade/indicators/BVIndicatorParameterViewController.h"
#include "trade/indicators/BVIndicatorSettingsViewController.h"
#include "trade/indicators/BVIndicatorTable.h"

namespace BVIndicatorScreens {

void registerScreens() {
    BVRouteScreens::registerScreen(QStringLiteral("BVIndicatorSettingsViewController"), [] { return new BVIndicatorSettingsViewController; });
    BVRouteScreens::registerScreen(QStringLiteral("BVIndicatorLandscapeScreenVC"), [] { return new BVIndicatorLandscapeScreenVC; });
    for (const BVIndicatorInfo& info : BVIndicatorTable::all()) {
        const BVIndicator indicator = info.indicator;
        BVRouteScreens::registerScreen(QString::fromLatin1(info.screenClass), [indicator] { return new BVIndicatorParameterViewController(indicator); });
    }
}

} // namespace BVIndicatorScreens
