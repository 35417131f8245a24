/*
 * Maps the basics record to the bar's name and feature, both starting empty, and a menu tap to the
 * latest record's product code.
 */
#include "trade/instrument/page/BVTradeDetailNavigationViewModel.h"

#include "foundation/models/trade/BVTradeDetailsDefaultModel.h"

BVTradeDetailNavigationViewModel::NavigationOutput BVTradeDetailNavigationViewModel::transform(const NavigationInput& input) {
    const auto basics = input.defaultModel;
    // The order must match NavigationOutput; three string drivers would swap without a compile
    // error.
    return {
        basics.map([](const BVTradeDetailsDefaultModel& m) { return m.name; }).startWith(QString()).asDriverOnErrorComplete(),
        basics.map([](const BVTradeDetailsDefaultModel& m) { return m.feature; }).startWith(QString()).asDriverOnErrorComplete(),
        input.menuSwitchTrigger.withLatestFrom(basics, [](const rx::Unit&, const BVTradeDetailsDefaultModel& m) { return m.productCode; })
            .asDriverOnErrorComplete(),
    };
}
