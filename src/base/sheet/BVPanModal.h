#pragma once

#include <functional>

namespace kit {
class ViewController;
}
class BVPanModalPresentationController;

// The app's bottom sheet, for every screen that shows one.
//
//   class MySheet : public kit::ViewController, public BVPanModalPresentable {
//       BVPanModalFormHeight longForm() const override { return BVPanModalFormHeight::content(300); }
//   };
//   presentPanModal(this, new MySheet);           // takes ownership, animated
//   dismissPanModal(this);                        // from inside the sheet
//   if (auto* pc = panModalPresentationController(this)) pc->moveToState(BVPanModalState::longForm, true);
//
// `sheet` adopts BVPanModalPresentable, or is a BVPanNavigationController (or
// BVPanModalNavigationController) whose stack holds such screens.
void presentPanModal(kit::ViewController* from, kit::ViewController* sheet, std::function<void()> completion = {});

// The sheet presentation that shows `vc` (or the outermost controller holding it), or nullptr.
BVPanModalPresentationController* panModalPresentationController(const kit::ViewController* vc);

// Closes the sheet showing `vc`; a controller not in a sheet dismisses itself.
void dismissPanModal(kit::ViewController* vc, bool animated = true, std::function<void()> completion = {});
