#include "kit/scroll/ScrollView.h"

#include "kit/Touch.h"
#include "kit/scroll/Kinetics.h"
#include "kit/scroll/ScrollViewDelegate.h"
#include "kit/scroll/Tween.h"

#include <QPointer>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace kit {

namespace {

constexpr double touchSlop = 8;              // points a finger moves before a touch becomes a drag
constexpr double indicatorThickness = 3;
constexpr double indicatorMargin = 2.5;
constexpr double indicatorMinLength = 36;
constexpr double indicatorLingerMs = 500;
constexpr double scrollAnimationMs = 300;
constexpr double bounceBackMs = 400;
constexpr double longPressMs = 500;

double axisOf(QPointF p, Axis a) { return a == Axis::Horizontal ? p.x() : p.y(); }
void setAxis(QPointF& p, Axis a, double v) { (a == Axis::Horizontal ? p.rx() : p.ry()) = v; }
double sizeOf(QSizeF s, Axis a) { return a == Axis::Horizontal ? s.width() : s.height(); }

double timeOf(const Touch& t) { return t.timestamp > 0 ? t.timestamp : Tween::nowMs(); }

} // namespace

struct ScrollView::Private {
    enum class TouchState { None, Pending, Dragging, HandedOver, Custom, Held };

    QSizeF contentSize;
    Insets inset;
    ContentInsetAdjustment adjustment = ContentInsetAdjustment::Automatic;
    bool bounces = true, bounceV = false, bounceH = false, paging = false, scrollEnabled = true;
    double rate = kinetics::normalDeceleration;
    bool showsV = true, showsH = true;
    Insets indicatorInsets;
    ScrollViewDelegate* delegate = nullptr;
    std::vector<ScrollViewDelegate*> observers;

    TouchState touch = TouchState::None;
    bool tracking = false, dragging = false, decelerating = false, animating = false, caught = false;
    QPointF touchStartRoot;
    QPointF dragStartRoot, dragStartOffset;
    int startPage[2] = {0, 0};
    kinetics::VelocityTracker velocity;
    QPointer<ScrollView> handedTo;
    QPointF lastMinimum;

    Tween motion;
    Tween linger;
    Tween holdTimer;
    QPointF customStartRoot;
    View* indicator[2] = {nullptr, nullptr}; // horizontal, vertical
    bool indicatorsShown = false;

    template <class F>
    void notify(ScrollView* q, F f) {
        if (delegate) f(delegate);
        for (auto* o : std::vector<ScrollViewDelegate*>(observers)) f(o);
        (void)q;
    }
};

ScrollView::ScrollView(QWidget* parent) : View(parent), s(std::make_unique<Private>()) {
    setClipsToBounds(true);
    for (auto*& ind : s->indicator) {
        ind = new View;
        ind->setBackgroundColor(QColor(128, 128, 128, 150));
        ind->setCornerRadius(indicatorThickness / 2);
        ind->setUserInteractionEnabled(false);
        ind->setHidden(true);
        addSubview(ind);
    }
}

ScrollView::~ScrollView() {
    s->motion.stop();
    s->linger.stop();
    s->holdTimer.stop();
}

QSizeF ScrollView::contentSize() const { return s->contentSize; }

void ScrollView::setContentSize(QSizeF size) {
    if (size == s->contentSize) return;
    s->contentSize = size;
    applyOffset(contentOffset()); // the indicators follow
    s->notify(this, [&](ScrollViewDelegate* d) { d->scrollViewDidChangeContentSize(this); });
}

QPointF ScrollView::contentOffset() const { return boundsOrigin(); }

void ScrollView::setContentOffset(QPointF offset) {
    s->motion.stop();
    applyOffset(offset);
}

void ScrollView::setContentOffset(QPointF offset, bool animated) {
    if (!animated) return setContentOffset(offset);
    s->motion.stop();
    const QPointF from = contentOffset();
    if (from == offset) return;
    s->animating = true;
    QPointer<ScrollView> self(this);
    s->motion.start(
        scrollAnimationMs, TweenCurve::EaseInOut,
        [this, from, offset](double t) {
            applyOffset(from + (offset - from) * t);
        },
        [self](bool finished) {
            if (!self) return;
            self->s->animating = false;
            self->s->linger.stop();
            self->s->linger.startOpen([](double ms) { return ms < indicatorLingerMs; },
                                      [self](bool done) {
                                          if (self && done) self->applyOffset(self->contentOffset());
                                      });
            if (finished) self->s->notify(self, [&](ScrollViewDelegate* d) { d->scrollViewDidEndScrollingAnimation(self); });
        });
}

void ScrollView::scrollRectToVisible(const QRectF& rect, bool animated) {
    const QRectF visible = visibleRect();
    QPointF target = contentOffset();
    if (rect.bottom() > visible.bottom()) target.ry() += rect.bottom() - visible.bottom();
    if (rect.top() < visible.top() + (target.y() - contentOffset().y())) target.ry() = rect.top();
    if (rect.right() > visible.right()) target.rx() += rect.right() - visible.right();
    if (rect.left() < visible.left() + (target.x() - contentOffset().x())) target.rx() = rect.left();
    setContentOffset(clampedContentOffset(target), animated);
}

Insets ScrollView::contentInset() const { return s->inset; }

void ScrollView::setContentInset(const Insets& inset) {
    if (inset == s->inset) return;
    const QPointF oldMin = minimumContentOffset();
    s->inset = inset;
    // A view resting at its start keeps resting there.
    if (contentOffset() == oldMin && !s->dragging) applyOffset(minimumContentOffset());
    else applyOffset(contentOffset());
    s->lastMinimum = minimumContentOffset();
}

Insets ScrollView::adjustedContentInset() const {
    if (s->adjustment == ContentInsetAdjustment::Never) return s->inset;
    const Insets safe = safeAreaInsets();
    return {s->inset.top + safe.top, s->inset.left + safe.left, s->inset.bottom + safe.bottom,
            s->inset.right + safe.right};
}

void ScrollView::setContentInsetAdjustmentBehavior(ContentInsetAdjustment b) {
    s->adjustment = b;
    setNeedsLayout();
}

QPointF ScrollView::minimumContentOffset() const {
    const Insets in = adjustedContentInset();
    return {-in.left, -in.top};
}

QPointF ScrollView::maximumContentOffset() const {
    const Insets in = adjustedContentInset();
    const QPointF lo = minimumContentOffset();
    return {std::max(lo.x(), s->contentSize.width() + in.right - frame().width()),
            std::max(lo.y(), s->contentSize.height() + in.bottom - frame().height())};
}

QPointF ScrollView::clampedContentOffset(QPointF o) const {
    const QPointF lo = minimumContentOffset(), hi = maximumContentOffset();
    return {std::clamp(o.x(), lo.x(), hi.x()), std::clamp(o.y(), lo.y(), hi.y())};
}

void ScrollView::keepContentOffsetInRange() {
    if (isDragging() || isDecelerating()) return;
    if (const QPointF clamped = clampedContentOffset(contentOffset()); clamped != contentOffset()) setContentOffset(clamped);
}

QRectF ScrollView::visibleRect() const { return QRectF(contentOffset(), frame().size()); }

bool ScrollView::bounces() const { return s->bounces; }
void ScrollView::setBounces(bool on) { s->bounces = on; }
bool ScrollView::alwaysBounceVertical() const { return s->bounceV; }
void ScrollView::setAlwaysBounceVertical(bool on) { s->bounceV = on; }
bool ScrollView::alwaysBounceHorizontal() const { return s->bounceH; }
void ScrollView::setAlwaysBounceHorizontal(bool on) { s->bounceH = on; }
bool ScrollView::isPagingEnabled() const { return s->paging; }
void ScrollView::setPagingEnabled(bool on) { s->paging = on; }
bool ScrollView::isScrollEnabled() const { return s->scrollEnabled; }
void ScrollView::setScrollEnabled(bool on) { s->scrollEnabled = on; }
double ScrollView::decelerationRate() const { return s->rate; }
void ScrollView::setDecelerationRate(double r) { s->rate = std::clamp(r, 0.5, 0.9999); }
bool ScrollView::showsVerticalScrollIndicator() const { return s->showsV; }
void ScrollView::setShowsVerticalScrollIndicator(bool on) { s->showsV = on; }
bool ScrollView::showsHorizontalScrollIndicator() const { return s->showsH; }
void ScrollView::setShowsHorizontalScrollIndicator(bool on) { s->showsH = on; }
void ScrollView::setVerticalScrollIndicatorInsets(const Insets& insets) { s->indicatorInsets = insets; }
bool ScrollView::indicatorsVisible() const { return s->indicatorsShown; }

bool ScrollView::isTracking() const { return s->tracking; }
bool ScrollView::isDragging() const { return s->dragging; }
bool ScrollView::isDecelerating() const { return s->decelerating; }

ScrollViewDelegate* ScrollView::delegate() const { return s->delegate; }
void ScrollView::setDelegate(ScrollViewDelegate* d) { s->delegate = d; }
void ScrollView::addObserver(ScrollViewDelegate* o) {
    if (std::find(s->observers.begin(), s->observers.end(), o) == s->observers.end()) s->observers.push_back(o);
}
void ScrollView::removeObserver(ScrollViewDelegate* o) { std::erase(s->observers, o); }

ScrollView* ScrollView::enclosingScrollView() const {
    for (View* v = superview(); v; v = v->superview())
        if (auto* sv = qobject_cast<ScrollView*>(v)) return sv;
    return nullptr;
}

bool ScrollView::isIndicator(const View* v) const { return v == s->indicator[0] || v == s->indicator[1]; }

bool ScrollView::canScroll(Axis a) const {
    if (!s->scrollEnabled) return false;
    const Insets in = adjustedContentInset();
    const double content = sizeOf(s->contentSize, a) + (a == Axis::Horizontal ? in.horizontal() : in.vertical());
    return content > sizeOf(frame().size(), a) + 0.5 || (a == Axis::Horizontal ? s->bounceH : s->bounceV);
}

void ScrollView::applyOffset(QPointF offset) {
    const bool moved = offset != contentOffset();
    setBoundsOrigin(offset);
    // Indicators: shown while the user or an animation moves the content.
    const bool active = s->dragging || s->decelerating || s->animating || s->linger.isRunning();
    const QRectF box(offset, frame().size());
    bool any = false;
    for (Axis a : {Axis::Horizontal, Axis::Vertical}) {
        View* ind = s->indicator[int(a)];
        const bool shows = a == Axis::Horizontal ? s->showsH : s->showsV;
        const double viewport = sizeOf(frame().size(), a);
        const double content = sizeOf(s->contentSize, a);
        if (!active || !shows || content <= viewport + 0.5 || viewport <= 0) {
            ind->setHidden(true);
            continue;
        }
        const Insets& ii = s->indicatorInsets;
        const double trackStart = a == Axis::Vertical ? ii.top : ii.left;
        const double track = viewport - trackStart - (a == Axis::Vertical ? ii.bottom : ii.right) - 2 * indicatorMargin;
        const double pos = axisOf(offset, a);
        const double lo = axisOf(minimumContentOffset(), a), hi = axisOf(maximumContentOffset(), a);
        double length = std::max(indicatorMinLength, track * viewport / (content + 1e-9));
        const double over = pos < lo ? lo - pos : pos > hi ? pos - hi : 0;
        length = std::max(indicatorThickness * 2, length - over);
        const double fraction = hi > lo ? std::clamp((pos - lo) / (hi - lo), 0.0, 1.0) : 0;
        const double along = trackStart + indicatorMargin + (track - length) * fraction;
        const QRectF r = a == Axis::Vertical
                             ? QRectF(box.right() - indicatorThickness - indicatorMargin, box.top() + along,
                                      indicatorThickness, length)
                             : QRectF(box.left() + along, box.bottom() - indicatorThickness - indicatorMargin, length,
                                      indicatorThickness);
        ind->setFrame(r);
        if (ind->isHidden()) {
            ind->setHidden(false);
        }
        bringSubviewToFront(ind);
        any = true;
    }
    s->indicatorsShown = any;
    if (!moved) return;
    contentOffsetChanged();
    s->notify(this, [&](ScrollViewDelegate* d) { d->scrollViewDidScroll(this); });
}

void ScrollView::layoutSubviews() {
    // A view that rested at its start (before the safe area or the insets changed) stays there.
    const QPointF min = minimumContentOffset();
    if (min != s->lastMinimum && contentOffset() == s->lastMinimum && !s->dragging) applyOffset(min);
    s->lastMinimum = min;
}

void ScrollView::resizeEvent(QResizeEvent* e) {
    View::resizeEvent(e);
    if (s->lastMinimum == QPointF() && contentOffset() == QPointF()) applyOffset(minimumContentOffset());
    s->lastMinimum = minimumContentOffset();
    applyOffset(contentOffset());
}

bool ScrollView::handleTap(QPointF) { return false; }
bool ScrollView::takeOverDrag(Axis, QPointF) { return false; }
void ScrollView::customDragMoved(QPointF, QPointF) {}
void ScrollView::customDragEnded(QPointF) {}
void ScrollView::longPress(QPointF) {}
void ScrollView::touchDown(QPointF) {}
void ScrollView::touchUp() {}

void ScrollView::touchesBegan(const Touch& t) {
    s->handedTo = nullptr;
    s->caught = s->decelerating || s->animating || s->motion.isRunning();
    if (s->caught) {
        s->motion.stop();
        s->decelerating = false;
        s->animating = false;
    }
    s->touch = Private::TouchState::Pending;
    s->tracking = true;
    s->touchStartRoot = t.rootLocation;
    s->velocity.reset();
    s->velocity.add(t.rootLocation, timeOf(t));
    if (s->caught) return;
    touchDown(t.location(this) + contentOffset());
    QPointer<ScrollView> self(this);
    const QPointF local = t.location(this);
    s->holdTimer.startOpen([](double ms) { return ms < longPressMs; },
                           [self, local](bool fired) {
                               if (!self || !fired || self->s->touch != Private::TouchState::Pending) return;
                               self->s->touch = Private::TouchState::Held;
                               self->touchUp();
                               self->longPress(local + self->contentOffset());
                           });
}

void ScrollView::captureTouch() {
    s->touch = Private::TouchState::Custom;
    s->customStartRoot = s->touchStartRoot;
}

void ScrollView::touchesMoved(const Touch& t) {
    using TS = Private::TouchState;
    const double now = timeOf(t);
    switch (s->touch) {
    case TS::None:
    case TS::Held: return;
    case TS::Custom:
        s->velocity.add(t.rootLocation, now);
        customDragMoved(t.location(this) + contentOffset(), t.rootLocation - s->customStartRoot);
        return;
    case TS::HandedOver:
        if (s->handedTo) s->handedTo->dragTo(t.rootLocation, now);
        return;
    case TS::Dragging:
        s->velocity.add(t.rootLocation, now);
        dragTo(t.rootLocation, now);
        return;
    case TS::Pending: break;
    }
    const QPointF delta = t.rootLocation - s->touchStartRoot;
    if (std::hypot(delta.x(), delta.y()) < touchSlop) return;
    touchUp();
    s->holdTimer.stop();
    const Axis axis = std::abs(delta.x()) > std::abs(delta.y()) ? Axis::Horizontal : Axis::Vertical;
    if (takeOverDrag(axis, t.location(this) + contentOffset())) {
        s->touch = TS::Custom;
        s->customStartRoot = t.rootLocation;
        s->velocity.reset();
        s->velocity.add(t.rootLocation, now);
        return;
    }
    // Content moves against the finger: pulling down asks for a smaller offset.
    const double want = -axisOf(delta, axis);
    const double pos = axisOf(contentOffset(), axis);
    const bool atEdge = want < 0 ? pos <= axisOf(minimumContentOffset(), axis) + 0.5
                                 : pos >= axisOf(maximumContentOffset(), axis) - 0.5;
    const bool takes = canScroll(axis) && !(atEdge && !s->bounces);
    if (takes) {
        s->touch = TS::Dragging;
        beginDrag(t.rootLocation, now);
        return;
    }
    ScrollView* outer = enclosingScrollView();
    if (!outer) {
        s->touch = TS::None;
        return;
    }
    s->touch = TS::HandedOver;
    s->handedTo = outer;
    outer->s->tracking = true;
    outer->s->velocity.reset();
    outer->s->velocity.add(t.rootLocation, now);
    outer->beginDrag(t.rootLocation, now);
}

void ScrollView::touchesEnded(const Touch& t) {
    using TS = Private::TouchState;
    const double now = timeOf(t);
    const TS state = s->touch;
    s->touch = TS::None;
    s->tracking = false;
    s->holdTimer.stop();
    switch (state) {
    case TS::None:
    case TS::Held: return;
    case TS::Custom:
        s->velocity.add(t.rootLocation, now);
        customDragEnded(s->velocity.velocity());
        return;
    case TS::HandedOver:
        if (s->handedTo) {
            s->handedTo->s->tracking = false;
            s->handedTo->endDrag(now);
        }
        s->handedTo = nullptr;
        return;
    case TS::Dragging:
        s->velocity.add(t.rootLocation, now);
        endDrag(now);
        return;
    case TS::Pending: break;
    }
    touchUp();
    if (s->caught) {
        // A touch that only stopped a moving list is no tap; the list settles where it is.
        s->caught = false;
        if (const QPointF clamped = clampedContentOffset(contentOffset()); clamped != contentOffset()) setContentOffset(clamped, true);
        return;
    }
    if (handleTap(t.location(this) + contentOffset())) return;
    Touch began = t;
    began.phase = Touch::Phase::Began;
    began.rootLocation = s->touchStartRoot;
    View::touchesBegan(began);
    View::touchesEnded(t);
}

void ScrollView::touchesCancelled(const Touch& t) {
    if (s->touch == Private::TouchState::HandedOver && s->handedTo) {
        s->handedTo->s->tracking = false;
        s->handedTo->endDrag(timeOf(t));
    } else if (s->touch == Private::TouchState::Dragging) {
        endDrag(timeOf(t));
    } else if (s->touch == Private::TouchState::Custom) {
        customDragEnded({});
    }
    s->holdTimer.stop();
    touchUp();
    s->touch = Private::TouchState::None;
    s->tracking = false;
}

void ScrollView::beginDrag(QPointF rootPoint, double timeMs) {
    s->motion.stop();
    s->decelerating = false;
    s->animating = false;
    s->dragging = true;
    s->dragStartRoot = rootPoint;
    s->dragStartOffset = contentOffset();
    for (Axis a : {Axis::Horizontal, Axis::Vertical}) {
        const double page = sizeOf(frame().size(), a);
        s->startPage[int(a)] = page > 0 ? int(std::lround(axisOf(contentOffset(), a) / page)) : 0;
    }
    if (s->touch != Private::TouchState::Dragging) s->velocity.reset();
    s->velocity.add(rootPoint, timeMs);
    s->notify(this, [&](ScrollViewDelegate* d) { d->scrollViewWillBeginDragging(this); });
}

void ScrollView::dragTo(QPointF rootPoint, double timeMs) {
    if (s->touch != Private::TouchState::Dragging) s->velocity.add(rootPoint, timeMs);
    const QPointF lo = minimumContentOffset(), hi = maximumContentOffset();
    QPointF next = contentOffset();
    for (Axis a : {Axis::Horizontal, Axis::Vertical}) {
        if (!canScroll(a)) continue;
        const double raw = axisOf(s->dragStartOffset, a) - axisOf(rootPoint - s->dragStartRoot, a);
        const double min = axisOf(lo, a), max = axisOf(hi, a);
        const double dim = sizeOf(frame().size(), a);
        double v = raw;
        if (raw < min) v = s->bounces ? min + kinetics::rubberBand(raw - min, dim) : min;
        else if (raw > max) v = s->bounces ? max + kinetics::rubberBand(raw - max, dim) : max;
        setAxis(next, a, v);
        // Past an edge this view does not bounce at, the rest of the drag belongs to the enclosing
        // scroll view (a list inside a page whose header it pulls down).
        if (v != raw && !s->bounces && s->touch == Private::TouchState::Dragging) {
            const QPointF whole = rootPoint - s->dragStartRoot;
            const bool along = std::abs(axisOf(whole, a)) >= std::abs(axisOf(whole, a == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal));
            ScrollView* outer = enclosingScrollView();
            if (along && outer && outer->canScroll(a)) {
                applyOffset(next);
                endDrag(timeMs);
                s->touch = Private::TouchState::HandedOver;
                s->handedTo = outer;
                outer->s->tracking = true;
                outer->s->velocity.reset();
                outer->beginDrag(rootPoint, timeMs);
                return;
            }
        }
    }
    applyOffset(next);
}

void ScrollView::endDrag(double timeMs) {
    (void)timeMs;
    if (!s->dragging) return;
    QPointF velocity = -s->velocity.velocity();
    for (Axis a : {Axis::Horizontal, Axis::Vertical})
        if (!canScroll(a)) setAxis(velocity, a, 0);
    const QPointF o = contentOffset();
    QPointF lo = minimumContentOffset(), hi = maximumContentOffset();
    const auto restingPlace = [&] {
        QPointF target = o;
        for (Axis a : {Axis::Horizontal, Axis::Vertical}) {
            const double pos = axisOf(o, a), v = axisOf(velocity, a);
            const double min = axisOf(lo, a), max = axisOf(hi, a);
            double t;
            if (s->paging) t = kinetics::pagingTarget(pos, v, sizeOf(frame().size(), a), min, max, s->startPage[int(a)]);
            else if (pos < min || pos > max) t = std::clamp(pos, min, max);
            else t = std::clamp(pos + kinetics::projectedDistance(v, s->rate), min, max);
            setAxis(target, a, t);
        }
        return targetContentOffset(target, velocity);
    };
    QPointF target = restingPlace();
    if (s->delegate) s->delegate->scrollViewWillEndDragging(this, velocity, &target);
    for (auto* obs : std::vector<ScrollViewDelegate*>(s->observers)) {
        QPointF copy = target;
        obs->scrollViewWillEndDragging(this, velocity, &copy);
    }
    // A pulled refresh header widens the inset as the finger lets go: rest inside the new edges.
    if (minimumContentOffset() != lo || maximumContentOffset() != hi) {
        lo = minimumContentOffset();
        hi = maximumContentOffset();
        target = restingPlace();
    }
    target = QPointF(std::clamp(target.x(), lo.x(), hi.x()), std::clamp(target.y(), lo.y(), hi.y()));
    const QPointF distance = target - o;
    const bool willDecelerate = std::abs(distance.x()) > 0.5 || std::abs(distance.y()) > 0.5;
    s->dragging = false;
    s->decelerating = willDecelerate;
    s->notify(this, [&](ScrollViewDelegate* d) { d->scrollViewDidEndDragging(this, willDecelerate); });
    QPointer<ScrollView> self(this);
    auto linger = [self] {
        if (!self) return;
        self->s->linger.startOpen([](double ms) { return ms < indicatorLingerMs; },
                                  [self](bool done) {
                                      if (self && done) self->applyOffset(self->contentOffset());
                                  });
    };
    if (!willDecelerate) {
        if (target != o) applyOffset(target);
        linger();
        return;
    }
    s->notify(this, [&](ScrollViewDelegate* d) { d->scrollViewWillBeginDecelerating(this); });
    // Ease out from the release speed: a cubic that starts at the finger's speed takes 3·d/v.
    const double length = std::hypot(distance.x(), distance.y());
    const double speed = std::abs(velocity.x() * distance.x() + velocity.y() * distance.y()) / std::max(length, 1e-9);
    const bool outside = o.x() < lo.x() || o.x() > hi.x() || o.y() < lo.y() || o.y() > hi.y();
    const double duration = outside && !s->paging ? bounceBackMs
                            : speed > kinetics::restingVelocity ? std::clamp(3 * length / speed, 180.0, 2500.0)
                                                                : 300.0;
    s->motion.start(
        duration, TweenCurve::EaseOutCubic, [this, o, distance](double t) { applyOffset(o + distance * t); },
        [self, linger](bool finished) {
            if (!self) return;
            self->s->decelerating = false;
            linger();
            if (finished) self->s->notify(self, [&](ScrollViewDelegate* d) { d->scrollViewDidEndDecelerating(self); });
        });
}

void ScrollView::wheelEvent(QWheelEvent* e) {
    if (!s->scrollEnabled) return View::wheelEvent(e);
    QPointF delta = e->pixelDelta().isNull() ? QPointF(e->angleDelta()) / 2.0 : QPointF(e->pixelDelta());
    if (e->modifiers() & Qt::ShiftModifier) delta = QPointF(delta.y(), delta.x());
    const QPointF lo = minimumContentOffset(), hi = maximumContentOffset();
    QPointF next = contentOffset() - delta;
    next = QPointF(canScroll(Axis::Horizontal) ? std::clamp(next.x(), lo.x(), hi.x()) : contentOffset().x(),
                   canScroll(Axis::Vertical) ? std::clamp(next.y(), lo.y(), hi.y()) : contentOffset().y());
    if (next == contentOffset()) return View::wheelEvent(e); // the enclosing scroll view may take it
    e->accept();
    setContentOffset(next);
}

} // namespace kit
