#include "kit/control/Control.h"

#include "kit/Touch.h"
#include "rx/PublishSubject.h"
#include "rx/Rx.h"

#include <QPointer>
#include <map>

namespace kit {

struct Control::Private {
    bool enabled = true;
    bool selected = false;
    bool highlighted = false;
    bool tracking = false;
    bool inside = false;
    Insets hitArea;
    std::map<ControlEvent, rx::PublishSubject<rx::Unit>> subjects;
    std::multimap<ControlEvent, std::function<void()>> actions;
};

Control::Control(QWidget* parent) : View(parent), p(std::make_unique<Private>()) {}

Control::~Control() {
    for (auto& [event, subject] : p->subjects) subject.onCompleted();
}

bool Control::isEnabled() const { return p->enabled; }
void Control::setEnabled(bool on) {
    if (p->enabled == on) return;
    p->enabled = on;
    stateChanged();
}
bool Control::isSelected() const { return p->selected; }
void Control::setSelected(bool on) {
    if (p->selected == on) return;
    p->selected = on;
    stateChanged();
}
bool Control::isHighlighted() const { return p->highlighted; }
void Control::setHighlighted(bool on) {
    if (p->highlighted == on) return;
    p->highlighted = on;
    stateChanged();
}

unsigned Control::state() const {
    unsigned s = StateNormal;
    if (p->highlighted) s |= StateHighlighted;
    if (!p->enabled) s |= StateDisabled;
    if (p->selected) s |= StateSelected;
    return s;
}

bool Control::isTracking() const { return p->tracking; }

Insets Control::hitAreaInsets() const { return p->hitArea; }
void Control::setHitAreaInsets(const Insets& insets) { p->hitArea = insets; }

rx::Observable<rx::Unit> Control::controlEvent(ControlEvent event) const {
    return p->subjects[event].asObservable();
}

void Control::addAction(ControlEvent event, std::function<void()> action) { p->actions.emplace(event, std::move(action)); }

void Control::sendActions(ControlEvent event) {
    QPointer<Control> self(this);
    auto range = p->actions.equal_range(event);
    std::vector<std::function<void()>> calls;
    for (auto it = range.first; it != range.second; ++it) calls.push_back(it->second);
    for (auto& c : calls) {
        c();
        if (!self) return;
    }
    if (auto it = p->subjects.find(event); it != p->subjects.end()) it->second.onNext(rx::Unit{});
}

bool Control::pointInside(QPointF pt) const {
    const Insets& h = p->hitArea;
    return bounds().adjusted(-h.left, -h.top, h.right, h.bottom).contains(pt);
}

bool Control::isTouchInside(QPointF pt) const {
    const Insets& h = p->hitArea;
    return bounds().adjusted(-h.left - 70, -h.top - 70, h.right + 70, h.bottom + 70).contains(pt);
}

bool Control::beginTracking(QPointF) { return true; }
bool Control::continueTracking(QPointF) { return true; }
void Control::endTracking(QPointF, bool) {}
void Control::cancelTracking() {}

void Control::touchesBegan(const Touch& t) {
    if (!p->enabled) return View::touchesBegan(t);
    const QPointF pt = t.location(this);
    p->tracking = beginTracking(pt);
    p->inside = true;
    setHighlighted(true);
    sendActions(ControlEvent::TouchDown);
}

void Control::touchesMoved(const Touch& t) {
    if (!p->enabled) return View::touchesMoved(t);
    const QPointF pt = t.location(this);
    const bool inside = isTouchInside(pt);
    if (p->tracking) p->tracking = continueTracking(pt);
    if (inside != p->inside) sendActions(inside ? ControlEvent::TouchDragEnter : ControlEvent::TouchDragExit);
    p->inside = inside;
    setHighlighted(inside);
    sendActions(inside ? ControlEvent::TouchDragInside : ControlEvent::TouchDragOutside);
}

void Control::touchesEnded(const Touch& t) {
    if (!p->enabled) return View::touchesEnded(t);
    QPointer<Control> self(this);
    const QPointF pt = t.location(this);
    const bool inside = isTouchInside(pt);
    endTracking(pt, inside);
    p->tracking = false;
    setHighlighted(false);
    sendActions(inside ? ControlEvent::TouchUpInside : ControlEvent::TouchUpOutside);
    if (self && inside) sendActions(ControlEvent::PrimaryActionTriggered);
}

void Control::touchesCancelled(const Touch& t) {
    if (!p->enabled) return View::touchesCancelled(t);
    cancelTracking();
    p->tracking = false;
    setHighlighted(false);
    sendActions(ControlEvent::TouchCancel);
}

} // namespace kit
