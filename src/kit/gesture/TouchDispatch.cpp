#include "kit/gesture/TouchDispatch.h"

#include "kit/gesture/ForeignTouch.h"

#include "kit/Touch.h"
#include "kit/ViewPrivate.h"
#include "kit/anim/Clock.h"
#include "kit/gesture/GestureRecognizer.h"
#include "kit/gesture/Gestures.h"

#include <QMouseEvent>
#include <QPointer>
#include <QTouchEvent>
#include <QWheelEvent>

namespace kit {

namespace {

struct Session {
    QPointer<View> root;
    QPointer<View> target;
    std::vector<QPointer<GestureRecognizer>> recognizers;
    bool active = false;
    bool viewsCancelled = false;
    // A touch over a widget of no view of the kit's (ForeignTouch.h), and what it has become.
    bool foreign = false;
    ForeignTouchState decided = ForeignTouchState::Undecided;
    QPointF last;
};

Session& session() {
    static Session s;
    return s;
}

// By the class name, so the gestures need not include the controls built on them.
bool insideControl(View* v) {
    for (View* x = v; x; x = x->superview())
        if (x->inherits("kit::Control")) return true;
    return false;
}

bool insideSlider(View* v) {
    for (View* x = v; x; x = x->superview())
        if (x->inherits("kit::Slider")) return true;
    return false;
}

std::vector<QPointer<GestureRecognizer>> chainOf(View* hit) {
    std::vector<QPointer<GestureRecognizer>> list;
    const bool onControl = insideControl(hit);
    const bool onSlider = insideSlider(hit);
    for (View* v = hit; v; v = v->superview())
        for (GestureRecognizer* r : v->gestureRecognizers()) {
            if (!r->isEnabled()) continue;
            // Taps on a control are the control's own, not a tap recogniser's above it.
            if (onControl && v != hit && qobject_cast<TapGestureRecognizer*>(r)) continue;
            // So are drags along a slider: a pan above it (a sheet's, the back swipe) does not
            // take them over and cancel the slider's touch.
            if (onSlider && v != hit && qobject_cast<PanGestureRecognizer*>(r)) continue;
            list.push_back(r);
        }
    return list;
}

// What the recognisers of the touch have made of it so far.
ForeignTouchState decision() {
    bool waiting = false;
    for (auto& r : session().recognizers) {
        if (!r) continue;
        switch (r->state()) {
        case GestureRecognizer::State::Began:
        case GestureRecognizer::State::Changed:
        case GestureRecognizer::State::Ended: return ForeignTouchState::Recognised;
        case GestureRecognizer::State::Possible: waiting = true; break;
        default: break;
        }
    }
    return waiting ? ForeignTouchState::Undecided : ForeignTouchState::Declined;
}

void send(Touch::Phase phase, QPointF rootPoint) {
    Session& s = session();
    Touch t;
    t.phase = phase;
    t.rootLocation = rootPoint;
    t.view = s.target;
    t.timestamp = Clock::nowMs();
    s.last = rootPoint;
    auto recognizers = s.recognizers;
    for (auto& r : recognizers) {
        if (!r) continue;
        const auto st = r->state();
        if (st == GestureRecognizer::State::Failed || st == GestureRecognizer::State::Cancelled) continue;
        switch (phase) {
        case Touch::Phase::Began: r->touchesBegan(t); break;
        case Touch::Phase::Moved: r->touchesMoved(t); break;
        case Touch::Phase::Ended: r->touchesEnded(t); break;
        case Touch::Phase::Cancelled: r->touchesCancelled(t); break;
        }
    }
    if (s.target && !s.viewsCancelled) {
        switch (phase) {
        case Touch::Phase::Began: s.target->touchesBegan(t); break;
        case Touch::Phase::Moved: s.target->touchesMoved(t); break;
        case Touch::Phase::Ended: s.target->touchesEnded(t); break;
        case Touch::Phase::Cancelled: s.target->touchesCancelled(t); break;
        }
    }
    s.decided = decision();
    if (phase == Touch::Phase::Ended || phase == Touch::Phase::Cancelled) {
        s.active = false;
        s.foreign = false;
        // Recognisers that are waiting for a second tap keep their state until their timer ends.
        for (auto& r : s.recognizers)
            if (r && r->state() != GestureRecognizer::State::Possible) r->reset();
    }
}

void begin(View* root, QPointF rootPoint) {
    Session& s = session();
    if (s.active) send(Touch::Phase::Cancelled, s.last);
    s.root = root;
    s.target = root->hitTest(rootPoint);
    s.active = bool(s.target);
    s.viewsCancelled = false;
    s.foreign = false;
    if (!s.active) return;
    // Recognisers of an earlier touch still waiting (a double tap) stay in; others start fresh.
    auto chain = chainOf(s.target);
    for (auto& r : chain)
        if (r && r->state() != GestureRecognizer::State::Possible) r->reset();
    s.recognizers = chain;
    send(Touch::Phase::Began, rootPoint);
}

} // namespace

bool beginForeignTouch(View* host, QPointF rootPoint) {
    Session& s = session();
    if (s.active) send(Touch::Phase::Cancelled, s.last);
    std::vector<QPointer<GestureRecognizer>> chain;
    for (auto& r : chainOf(host))
        if (r && r->beginsOverForeignWidget && r->beginsOverForeignWidget(rootPoint)) chain.push_back(r);
    if (chain.empty()) return false;
    s.root = host->rootView();
    s.target = host;
    // The widget under the finger stands for the views: none of the kit's hears the touch.
    s.viewsCancelled = true;
    s.active = true;
    s.foreign = true;
    for (auto& r : chain)
        if (r->state() != GestureRecognizer::State::Possible) r->reset();
    s.recognizers = chain;
    send(Touch::Phase::Began, rootPoint);
    return true;
}

ForeignTouchState moveForeignTouch(QPointF rootPoint) {
    Session& s = session();
    if (!s.active || !s.foreign) return ForeignTouchState::Declined;
    send(Touch::Phase::Moved, rootPoint);
    return s.decided;
}

ForeignTouchState endForeignTouch(QPointF rootPoint) {
    Session& s = session();
    if (!s.active || !s.foreign) return ForeignTouchState::Declined;
    const ForeignTouchState before = s.decided;
    send(Touch::Phase::Ended, rootPoint);
    // A gesture that had the touch keeps it as it ends; one that recognises only now (a tap, a
    // swipe) takes it too.
    return before == ForeignTouchState::Recognised ? before : s.decided;
}

void cancelForeignTouch() {
    Session& s = session();
    if (s.active && s.foreign) send(Touch::Phase::Cancelled, s.last);
}

std::vector<GestureRecognizer*> touchParticipants() {
    std::vector<GestureRecognizer*> list;
    for (auto& r : session().recognizers)
        if (r) list.push_back(r);
    return list;
}

void cancelTouchesInViews() {
    Session& s = session();
    if (s.viewsCancelled || !s.target || !s.active) return;
    s.viewsCancelled = true;
    Touch t;
    t.phase = Touch::Phase::Cancelled;
    t.rootLocation = s.last;
    t.view = s.target;
    t.timestamp = Clock::nowMs();
    s.target->touchesCancelled(t);
}

void dispatchMouse(View* receiver, QMouseEvent* e) {
    e->accept();
    View* root = receiver->rootView();
    // Where the pointer is in the window, from the screen position: the view that took the press
    // keeps every later event of the drag, and one that moves with the drag (a row being moved)
    // would, through its own frame, place the finger behind where it is.
    const QPointF rootPoint = root->mapFromGlobal(e->globalPosition());
    Session& s = session();
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (e->button() == Qt::LeftButton) begin(root, rootPoint);
        break;
    case QEvent::MouseMove:
        if (s.active && (e->buttons() & Qt::LeftButton)) send(Touch::Phase::Moved, rootPoint);
        break;
    case QEvent::MouseButtonRelease:
        if (s.active && e->button() == Qt::LeftButton) send(Touch::Phase::Ended, rootPoint);
        break;
    default: break;
    }
}

void dispatchWheel(View* receiver, QWheelEvent* e) {
    if (!(e->modifiers() & Qt::ControlModifier)) return e->ignore();
    View* root = receiver->rootView();
    const QPointF rootPoint = receiver->convertPoint(e->position(), nullptr);
    View* hit = root->hitTest(rootPoint);
    for (auto& r : chainOf(hit))
        if (auto* pinch = qobject_cast<PinchGestureRecognizer*>(r.data())) {
            pinch->wheel(rootPoint, e->angleDelta().y() / 120.0);
            e->accept();
            return;
        }
    e->ignore();
}

bool dispatchTouch(View* receiver, QTouchEvent* e) {
    const auto& points = e->points();
    View* root = receiver->rootView();
    if (points.size() >= 2) {
        const QPointF a = receiver->convertPoint(points[0].position(), nullptr);
        const QPointF b = receiver->convertPoint(points[1].position(), nullptr);
        const bool ended = e->type() == QEvent::TouchEnd || points[0].state() == QEventPoint::Released ||
                           points[1].state() == QEventPoint::Released;
        if (session().active) cancelTouchesInViews();
        for (auto& r : chainOf(root->hitTest((a + b) / 2)))
            if (auto* pinch = qobject_cast<PinchGestureRecognizer*>(r.data())) {
                pinch->twoFingers(a, b, ended);
                break;
            }
        return true;
    }
    if (points.isEmpty()) return false;
    const QPointF p = receiver->convertPoint(points[0].position(), nullptr);
    switch (e->type()) {
    case QEvent::TouchBegin: begin(root, p); break;
    case QEvent::TouchUpdate:
        if (session().active) send(Touch::Phase::Moved, p);
        break;
    case QEvent::TouchEnd:
        if (session().active) send(Touch::Phase::Ended, p);
        break;
    case QEvent::TouchCancel:
        if (session().active) send(Touch::Phase::Cancelled, p);
        break;
    default: return false;
    }
    return true;
}

} // namespace kit
