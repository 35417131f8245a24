#include "kit/control/Control.h"

#include "kit/Touch.h"
#include "kit/control/ControlPrivate.h"
#include "kit/scroll/ScrollView.h"
#include "rx/Rx.h"

#include <QPointer>
#include <cmath>
#include <utility>

namespace kit {

Control::Control(QWidget* parent) : Control(std::make_unique<Private>(), parent) {}

Control::Control(std::unique_ptr<Private> data, QWidget* parent) : View(std::move(data), parent) {}

Control::~Control() {
    for (auto& [event, subject] : d_func()->subjects) subject.onCompleted();
}

Control::Private* Control::d_func() const { return static_cast<Private*>(viewPrivate()); }

bool Control::isEnabled() const { return d_func()->enabled; }
void Control::setEnabled(bool on) {
    auto* d = d_func();
    if (d->enabled == on) return;
    d->enabled = on;
    stateChanged();
}
bool Control::isSelected() const { return d_func()->selected; }
void Control::setSelected(bool on) {
    auto* d = d_func();
    if (d->selected == on) return;
    d->selected = on;
    stateChanged();
}
bool Control::isHighlighted() const { return d_func()->highlighted; }
void Control::setHighlighted(bool on) {
    auto* d = d_func();
    if (d->highlighted == on) return;
    d->highlighted = on;
    stateChanged();
}

unsigned Control::state() const {
    auto* d = d_func();
    unsigned s = StateNormal;
    if (d->highlighted) s |= StateHighlighted;
    if (!d->enabled) s |= StateDisabled;
    if (d->selected) s |= StateSelected;
    return s;
}

bool Control::isTracking() const { return d_func()->tracking; }

Insets Control::hitAreaInsets() const { return d_func()->hitArea; }
void Control::setHitAreaInsets(const Insets& insets) { d_func()->hitArea = insets; }

rx::Observable<rx::Unit> Control::controlEvent(ControlEvent event) const {
    return d_func()->subjects[event].asObservable();
}

void Control::addAction(ControlEvent event, std::function<void()> action) {
    d_func()->actions.emplace(event, std::move(action));
}

void Control::sendActions(ControlEvent event) {
    auto* d = d_func();
    QPointer<Control> self(this);
    auto range = d->actions.equal_range(event);
    std::vector<std::function<void()>> calls;
    for (auto it = range.first; it != range.second; ++it) calls.push_back(it->second);
    for (auto& c : calls) {
        c();
        if (!self) return;
    }
    if (auto it = d->subjects.find(event); it != d->subjects.end()) it->second.onNext(rx::Unit{});
}

namespace {

// The bounds inset by the hit-area insets, grown by `slack` on every side. An area that the
// insets turn inside out takes no touch (QRectF::contains would normalise it, flipping it over
// the neighbouring views).
bool insideHitArea(const QRectF& bounds, const Insets& h, double slack, QPointF pt) {
    const QRectF area = bounds.adjusted(h.left - slack, h.top - slack, slack - h.right, slack - h.bottom);
    return area.width() > 0 && area.height() > 0 && area.contains(pt);
}

} // namespace

bool Control::pointInside(QPointF pt) const { return insideHitArea(bounds(), d_func()->hitArea, 0, pt); }

bool Control::isTouchInside(QPointF pt) const { return insideHitArea(bounds(), d_func()->hitArea, 70, pt); }

bool Control::beginTracking(QPointF) { return true; }
bool Control::continueTracking(QPointF) { return true; }
void Control::endTracking(QPointF, bool) {}
void Control::cancelTracking() {}

void Control::touchesBegan(const Touch& t) {
    auto* d = d_func();
    if (!d->enabled) return View::touchesBegan(t);
    d->began = t;
    d->dragChecked = false;
    d->draggedBy = nullptr;
    const QPointF pt = t.location(this);
    d->tracking = beginTracking(pt);
    d->inside = true;
    setHighlighted(true);
    sendActions(ControlEvent::TouchDown);
}

void Control::touchesMoved(const Touch& t) {
    auto* d = d_func();
    if (d->draggedBy) return d->draggedBy->touchesMoved(t);
    if (!d->enabled) return View::touchesMoved(t);
    if (!d->dragChecked && yieldsDragToScrolling()) {
        const QPointF delta = t.rootLocation - d->began.rootLocation;
        if (std::hypot(delta.x(), delta.y()) >= ScrollView::touchSlop) {
            d->dragChecked = true;
            const Axis axis = std::abs(delta.x()) > std::abs(delta.y()) ? Axis::Horizontal : Axis::Vertical;
            ScrollView* nearest = nullptr;
            bool scrolls = false;
            for (View* v = superview(); v && !scrolls; v = v->superview())
                if (auto* sv = qobject_cast<ScrollView*>(v)) {
                    if (!nearest) nearest = sv;
                    scrolls = sv->canScroll(axis);
                }
            if (scrolls) {
                // The nearest scroll view takes the touch from where it began and passes the drag
                // on outwards as its own would go; the control lets go of it.
                cancelTracking();
                d->tracking = false;
                d->inside = false;
                setHighlighted(false);
                sendActions(ControlEvent::TouchCancel);
                d->draggedBy = nearest;
                nearest->touchesBegan(d->began);
                if (d->draggedBy) d->draggedBy->touchesMoved(t);
                return;
            }
        }
    }
    const QPointF pt = t.location(this);
    const bool inside = isTouchInside(pt);
    if (d->tracking) d->tracking = continueTracking(pt);
    if (inside != d->inside) sendActions(inside ? ControlEvent::TouchDragEnter : ControlEvent::TouchDragExit);
    d->inside = inside;
    setHighlighted(inside);
    sendActions(inside ? ControlEvent::TouchDragInside : ControlEvent::TouchDragOutside);
}

void Control::touchesEnded(const Touch& t) {
    auto* d = d_func();
    if (QPointer<View> scroll = std::exchange(d->draggedBy, nullptr)) return scroll->touchesEnded(t);
    if (!d->enabled) return View::touchesEnded(t);
    QPointer<Control> self(this);
    const QPointF pt = t.location(this);
    const bool inside = isTouchInside(pt);
    endTracking(pt, inside);
    d->tracking = false;
    setHighlighted(false);
    sendActions(inside ? ControlEvent::TouchUpInside : ControlEvent::TouchUpOutside);
    if (self && inside) sendActions(ControlEvent::PrimaryActionTriggered);
}

void Control::touchesCancelled(const Touch& t) {
    auto* d = d_func();
    if (QPointer<View> scroll = std::exchange(d->draggedBy, nullptr)) return scroll->touchesCancelled(t);
    if (!d->enabled) return View::touchesCancelled(t);
    cancelTracking();
    d->tracking = false;
    setHighlighted(false);
    sendActions(ControlEvent::TouchCancel);
}

} // namespace kit

#include "moc_Control.cpp"
