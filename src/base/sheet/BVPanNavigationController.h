#pragma once

#include "base/sheet/BVPanModalPresentable.h"
#include "kit/controller/NavigationController.h"

#include <memory>

class BVPanSheetRelayout;

// A stack of screens shown as one sheet: the sheet takes its heights and settings from the
// topmost screen that adopts BVPanModalPresentable and lays itself out again after every push
// and pop. Taps and drags dismiss only when every sheet screen of the stack allows it. The stack
// is its own navigation delegate; set no other.
class BVPanNavigationController : public kit::NavigationController, public BVPanModalPresentable {
    Q_OBJECT
public:
    explicit BVPanNavigationController(kit::ViewController* root = nullptr, QObject* parent = nullptr);
    ~BVPanNavigationController() override;

    // The last screen of the stack that adopts the protocol, or nullptr.
    BVPanModalPresentable* topPresentable() const;

    kit::ScrollView* trackedScrollView() const override;
    bool allowsScrolling() const override;
    kit::Insets verticalIndicatorInsets() const override;
    bool showsVerticalIndicator() const override;
    bool insetsScrollContentForSafeArea() const override;
    bool scrollsContentWhenAnchored() const override;
    double topMargin() const override;
    BVPanModalFormHeight shortForm() const override;
    BVPanModalFormHeight mediumForm() const override;
    BVPanModalFormHeight longForm() const override;
    BVPanModalState initialState() const override;
    std::optional<double> preferredContentWidth() const override;
    double springDamping() const override;
    double transitionDuration() const override;
    double dismissalDuration() const override;
    bool forwardsAppearanceCallbacks() const override;
    BVPanModalBackgroundConfig backgroundConfig() const override;
    bool anchorsAtLongForm() const override;
    bool allowsTapToDismiss() const override;
    bool allowsDragToDismiss() const override;
    bool allowsDragBelowShortForm() const override;
    double snapVelocityThreshold() const override;
    bool acceptsTouches() const override;
    bool playsPresentationHaptic() const override;
    bool allowsDragWithKeyboard() const override;
    bool avoidsKeyboard() const override;
    double keyboardSpacing() const override;
    bool roundsTopCorners() const override;
    double topCornerRadius() const override;
    BVPanModalShadow shadow() const override;
    bool showsIndicator() const override;
    kit::View* customIndicator() const override;
    bool canHandlePan(kit::PanGestureRecognizer* pan) const override;
    void panWillMove(kit::PanGestureRecognizer* pan) override;
    void panDidUpdate(kit::PanGestureRecognizer* pan) override;
    void panWillEnd(kit::PanGestureRecognizer* pan) override;
    bool prioritizesPan(kit::PanGestureRecognizer* pan) const override;
    void dragBelowShortForm(kit::PanGestureRecognizer* pan, double progress) override;
    bool canTransition(BVPanModalState s) const override;
    void stateWillChange(BVPanModalState s) override;
    void stateDidChange(BVPanModalState s) override;
    void sheetWillPresent() override;
    void sheetTransitionDidFinish() override;
    void sheetDidLayoutForPresentation() override;
    void sheetWillDismiss() override;
    void sheetDidDismiss() override;

private:
    // The top screen when it adopts the protocol: it alone answers about scrolling.
    BVPanModalPresentable* topAdopter() const;
    std::unique_ptr<BVPanSheetRelayout> m_relayout;
};
