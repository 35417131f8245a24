#pragma once

#include <QObject>
#include <QPointF>
#include <functional>
#include <memory>

namespace rx {
template <class T> class Observable;
}

namespace kit {

class View;
struct Touch;

// Turns the touches of a view (and of its subviews) into a gesture. Recognisers of the view hit
// and of its ancestors all see a touch, deepest first; the first one to recognise its gesture
// makes the others fail unless both agree to work together, and cancels the touch for the views
// (cancelsTouchesInView). Discrete gestures (tap, swipe) report once, at Ended; continuous ones
// (long press, pan, pinch) at Began, every Changed and at Ended or Cancelled.
class GestureRecognizer : public QObject {
    Q_OBJECT
public:
    enum class State { Possible, Began, Changed, Ended, Cancelled, Failed };

    explicit GestureRecognizer(QObject* parent = nullptr);
    ~GestureRecognizer() override;

    View* view() const;
    State state() const;
    bool isEnabled() const;
    void setEnabled(bool on);
    void setCancelsTouchesInView(bool on);
    // Where the gesture is, in `in`'s coordinates (the root's when nullptr).
    virtual QPointF location(const View* in) const;

    std::function<bool(GestureRecognizer*)> shouldBegin;
    // Whether a touch that goes down at `rootPoint` (in the root view) over a widget inside this
    // recogniser's view that is no view of the kit's (a web page) may become this gesture. Such a
    // touch is held back from that widget while a recogniser that answered true may still
    // recognise it (ForeignTouch.h). Unset: the recogniser sees no touch over such a widget.
    std::function<bool(QPointF rootPoint)> beginsOverForeignWidget;
    std::function<bool(GestureRecognizer*, GestureRecognizer* other)> shouldRecognizeSimultaneously;

    // Each report of the gesture: the recogniser itself, in its state.
    rx::Observable<GestureRecognizer*> events() const;
    void addAction(std::function<void(GestureRecognizer*)> action);

    // Fed by the touch dispatch; tests may call them with synthesised touches.
    virtual void touchesBegan(const Touch& t);
    virtual void touchesMoved(const Touch& t);
    virtual void touchesEnded(const Touch& t);
    virtual void touchesCancelled(const Touch& t);
    virtual void reset();
    // Called when another recogniser won.
    void fail();
    // This recogniser waits for `other` to fail: while `other` may still recognise the same touch,
    // recognising is held back and goes ahead once `other` fails; when `other` recognises, this
    // one fails (whether or not the two may work together). A touch `other` does not see holds
    // nothing back.
    void requireToFail(GestureRecognizer* other);

protected:
    // Moves to a state; Began and Ended (for a discrete gesture from Possible) first ask
    // shouldBegin and the other recognisers of the touch.
    void setState(State s);
    void setLastRootLocation(QPointF p);

private:
    void releaseWaiters();
    friend void attachRecognizer(GestureRecognizer*, View*);
    friend void detachRecognizer(GestureRecognizer*);
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace kit
