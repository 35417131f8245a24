#pragma once

#include "base/model/BVBaseViewModel.h"
#include "rx/Rx.h"

struct BVTradeDetailsDefaultModel;

// The page bar's texts and the menu-opening event: each tap of the switch button gives the code
// of the instrument shown (taps before the first record are ignored).
class BVTradeDetailNavigationViewModel : public BVBaseViewModel {
public:
    struct NavigationInput {
        rx::Observable<BVTradeDetailsDefaultModel> defaultModel;
        rx::Observable<rx::Unit> menuSwitchTrigger;
    };
    struct NavigationOutput {
        rx::Driver<QString> name;
        rx::Driver<QString> feature;
        rx::Driver<QString> menuExpand;
    };

    NavigationOutput transform(const NavigationInput& input);
};
