#include "trade/instrument/BVTradeDetailNavegationViewModel.h"

#include "trade/instrument/BVTradeDetailsDefaultModel.h"

BVTradeDetailNavegationViewModel::NavegationOutput BVTradeDetailNavegationViewModel::transform(const NavegationInput& input) {
    const auto basics = input.defaultModel;
    return {
        basics.map([](const BVTradeDetailsDefaultModel& m) { return m.name; }).startWith(QString()).asDriverOnErrorComplete(),
        basics.map([](const BVTradeDetailsDefaultModel& m) { return m.feature; }).startWith(QString()).asDriverOnErrorComplete(),
        input.menuSwitchTiggler.withLatestFrom(basics, [](const rx::Unit&, const BVTradeDetailsDefaultModel& m) { return m.prono; })
            .asDriverOnErrorComplete(),
    };
}
