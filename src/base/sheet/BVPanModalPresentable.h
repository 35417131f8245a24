#pragma once

#include "base/sheet/BVPanModalBackgroundConfig.h"
#include "base/sheet/BVPanModalFormHeight.h"
#include "base/sheet/BVPanModalShadow.h"
#include "base/sheet/BVPanModalState.h"
#include "kit/Geometry.h"

#include <optional>

namespace kit {
class PanGestureRecognizer;
class ScrollView;
class View;
} // namespace kit

// What a screen offers to be shown as a sheet: a kit::ViewController adopts it next to its own
// base and is presented with presentPanModal (BVPanModal.h). Everything but longForm has a
// default; the sheet reads the members whenever it needs them, so an adopter may answer
// differently later and then ask the sheet to lay out again (refreshLayout).
class BVPanModalPresentable {
public:
    virtual ~BVPanModalPresentable() = default;

    // The content shown in the sheet: the adopting controller's view once loaded.
    virtual kit::View* panModalView() const;

    virtual kit::ScrollView* trackedScrollView() const { return nullptr; }
    virtual bool allowsScrolling() const { return true; }
    virtual kit::Insets verticalIndicatorInsets() const;
    virtual bool showsVerticalIndicator() const { return true; }
    virtual bool insetsScrollContentForSafeArea() const { return true; }
    virtual bool scrollsContentWhenAnchored() const;
    virtual double topMargin() const { return 0; }
    virtual BVPanModalFormHeight shortForm() const { return longForm(); }
    virtual BVPanModalFormHeight mediumForm() const { return longForm(); }
    virtual BVPanModalFormHeight longForm() const = 0;
    virtual BVPanModalState initialState() const { return BVPanModalState::shortForm; }
    virtual std::optional<double> preferredContentWidth() const { return std::nullopt; }
    virtual double springDamping() const { return 0.9; }
    virtual double transitionDuration() const { return 0.5; }
    virtual double dismissalDuration() const { return transitionDuration(); }
    virtual bool forwardsAppearanceCallbacks() const { return true; }
    virtual BVPanModalBackgroundConfig backgroundConfig() const { return BVPanModalBackgroundConfig::defaultConfig(); }
    virtual bool anchorsAtLongForm() const { return true; }
    virtual bool allowsTapToDismiss() const { return true; }
    virtual bool allowsDragToDismiss() const { return true; }
    virtual bool allowsDragBelowShortForm() const { return true; }
    // Points per second.
    virtual double snapVelocityThreshold() const { return 300; }
    virtual bool acceptsTouches() const { return true; }
    virtual bool playsPresentationHaptic() const { return true; }
    virtual bool allowsDragWithKeyboard() const { return false; }
    virtual bool avoidsKeyboard() const { return false; }
    virtual double keyboardSpacing() const { return 5; }
    virtual bool roundsTopCorners() const { return true; }
    virtual double topCornerRadius() const { return 20; }
    virtual BVPanModalShadow shadow() const { return {}; }
    virtual bool showsIndicator() const { return false; }
    virtual kit::View* customIndicator() const { return nullptr; }

    // The sheet's own pan, as it begins, moves and ends.
    virtual bool canHandlePan(kit::PanGestureRecognizer*) const { return true; }
    virtual void panWillMove(kit::PanGestureRecognizer*) {}
    virtual void panDidUpdate(kit::PanGestureRecognizer*) {}
    virtual void panWillEnd(kit::PanGestureRecognizer*) {}
    virtual bool prioritizesPan(kit::PanGestureRecognizer*) const { return false; }
    // How far the sheet is pulled below its short form, 0 … 1.
    virtual void dragBelowShortForm(kit::PanGestureRecognizer*, double /*progress*/) {}
    virtual bool canTransition(BVPanModalState) const { return true; }
    virtual void stateWillChange(BVPanModalState) {}
    virtual void stateDidChange(BVPanModalState) {}
    virtual void sheetWillPresent() {}
    virtual void sheetTransitionDidFinish() {}
    virtual void sheetDidLayoutForPresentation() {}
    virtual void sheetWillDismiss() {}
    virtual void sheetDidDismiss() {}

    // The bottom safe-area inset of the window `v` is in, else of the key window; 0 without one.
    static double windowBottomInset(const kit::View* v);
};
