/*
 * Asks the stack's sheet controller to lay out again, and does nothing without one.
 */
#include "base/sheet/BVPanSheetRelayout.h"

#include "base/sheet/BVPanModal.h"
#include "base/sheet/BVPanModalPresentationController.h"

void BVPanSheetRelayout::didShow(kit::NavigationController* nav, kit::ViewController*, bool) {
    if (auto* pc = panModalPresentationController(nav)) pc->refreshLayout();
}
