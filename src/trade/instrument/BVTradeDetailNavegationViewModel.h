#pragma once

#include "base/BVBaseViewModel.h"

struct BVTradeDetailsDefaultModel;

// The page bar's texts and the menu-opening event: each tap of the switch button gives the code
// of the instrument shown (taps before the first record are ignored).
class BVTradeDetailNavegationViewModel : public BVBaseViewModel {
public:
    struct NavegationInput {
        rx::Observable<BVTradeDetailsDefaultModel> defaultModel;
        rx::Observable<rx::Unit> menuSwitchTiggler;
    };
    struct NavegationOutput {
        rx::Driver<QString> name;
        rx::Driver<QString> feature;
        rx::Driver<QString> menuExpand;
    };

    NavegationOutput transform(const NavegationInput& input);
};
