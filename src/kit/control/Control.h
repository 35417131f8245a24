#pragma once

#include "kit/View.h"

#include <functional>

namespace rx {
template <class T> class Observable;
struct Unit;
} // namespace rx

namespace kit {

// Control states; a control is in normal state when none is set.
enum ControlState : unsigned {
    StateNormal = 0,
    StateHighlighted = 1,
    StateDisabled = 2,
    StateSelected = 4,
};

enum class ControlEvent {
    TouchDown, TouchDownRepeat, TouchDragInside, TouchDragOutside, TouchDragEnter, TouchDragExit, TouchUpInside,
    TouchUpOutside, TouchCancel, ValueChanged, EditingDidBegin, EditingChanged, EditingDidEnd, EditingDidEndOnExit,
    PrimaryActionTriggered
};

// A view that tracks a touch and reports control events, as rx streams (include "rx/Rx.h") or
// callbacks. A touch that ends within 70 points of the bounds still counts as inside, like a
// finger's slack. `hitAreaInsets` enlarge (negative values) the area that takes touches.
class Control : public View {
    Q_OBJECT
public:
    explicit Control(QWidget* parent = nullptr);
    ~Control() override;

    bool isEnabled() const;
    void setEnabled(bool on);
    bool isSelected() const;
    void setSelected(bool on);
    bool isHighlighted() const;
    void setHighlighted(bool on);
    unsigned state() const;
    bool isTracking() const;

    // Grows the touch area by these amounts on each side (the bounds when zero).
    Insets hitAreaInsets() const;
    void setHitAreaInsets(const Insets& insets);

    rx::Observable<rx::Unit> controlEvent(ControlEvent event) const;
    void addAction(ControlEvent event, std::function<void()> action);
    void sendActions(ControlEvent event);

    bool pointInside(QPointF p) const override;
    void touchesBegan(const Touch& t) override;
    void touchesMoved(const Touch& t) override;
    void touchesEnded(const Touch& t) override;
    void touchesCancelled(const Touch& t) override;

protected:
    struct Private;
    Control(std::unique_ptr<Private> data, QWidget* parent);

    virtual void stateChanged() { update(); }
    // Called while a touch is tracked, in the control's coordinates; return false to stop.
    virtual bool beginTracking(QPointF p);
    virtual bool continueTracking(QPointF p);
    virtual void endTracking(QPointF p, bool inside);
    virtual void cancelTracking();
    // Whether a finger that moves off to drag leaves the control for an enclosing scroll view that
    // can move along the drag (the control then reports a cancel, not a tap). Controls that track
    // a drag themselves say no.
    virtual bool yieldsDragToScrolling() const { return true; }

private:
    Private* d_func() const;
    bool isTouchInside(QPointF p) const;
};

} // namespace kit
