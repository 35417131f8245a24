#pragma once

#include "kit/controller/NavigationController.h"

// Lays a sheet out again once a navigation stack shown as a sheet has moved to another screen,
// so that the sheet takes the new top screen's heights.
class BVPanSheetRelayout : public kit::NavigationControllerDelegate {
public:
    void didShow(kit::NavigationController* nav, kit::ViewController* shown, bool animated) override;
};
