/*
 * Scrolls subviews by moving the bounds origin. Fingers, wheel, animations and setters all lead to
 * applyOffset(), which sets the origin, places the indicators and tells the listeners if the
 * offset changed. A touch starts out pending and becomes a tap, a long press, a drag of this view,
 * a drag run by a subclass or one handed to an enclosing scroll view. Ending a drag works out a
 * resting place and eases towards it; that and animated offsets share one motion tween, so
 * beginning one has to stop the other.
 */
#include "kit/scroll/ScrollView.h"

#include "kit/Touch.h"
#include "kit/gesture/Gestures.h"
#include "kit/scroll/Kinetics.h"
#include "kit/scroll/NestedScrollParent.h"
#include "kit/scroll/ScrollViewDelegate.h"
#include "kit/scroll/ScrollViewPrivate.h"
#include "kit/scroll/Tween.h"
#include "kit/KeyboardManager.h"

#include <QPointer>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace kit {

namespace {

constexpr double touchSlop = ScrollView::touchSlop;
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

// The default for views without a style of their own. It is looked up whenever a colour is needed,
// so a change shows the next time a view places its indicators.
ScrollView::IndicatorStyle& appearanceStyle() {
    static ScrollView::IndicatorStyle style = ScrollView::IndicatorStyle::Default;
    return style;
}

// A touch without a timestamp gets the current time, since velocity cannot be measured without
// one.
double timeOf(const Touch& t) { return t.timestamp > 0 ? t.timestamp : Tween::nowMs(); }

} // namespace

ScrollView::ScrollView(QWidget* parent) : ScrollView(std::make_unique<Private>(), parent) {}

ScrollView::ScrollView(std::unique_ptr<Private> data, QWidget* parent) : View(std::move(data), parent) {
    setClipsToBounds(true);
    // The indicators are ordinary subviews and would scroll away with the content, which is why
    // applyOffset() places them anew for each offset.
    for (auto*& ind : d_func()->indicator) {
        ind = new View;
        ind->setBackgroundColor(indicatorColor());
        ind->setCornerRadius(indicatorThickness / 2);
        ind->setUserInteractionEnabled(false);
        ind->setHidden(true);
        addSubview(ind);
    }
}

ScrollView::~ScrollView() {
    auto* d = d_func();
    // The motion's step function uses this view without a guard, so the tween must not run on
    // after the view is gone.
    d->motion.stop();
    d->linger.stop();
    d->holdTimer.stop();
}

ScrollView::Private* ScrollView::d_func() const { return static_cast<Private*>(viewPrivate()); }

QSizeF ScrollView::contentSize() const { return d_func()->contentSize; }

// The offset is not pulled back when the content shrinks below it; keepContentOffsetInRange() does
// that.
void ScrollView::setContentSize(QSizeF size) {
    auto* d = d_func();
    if (size == d->contentSize) return;
    d->contentSize = size;
    applyOffset(contentOffset()); // the indicators follow
    d->notify(this, [&](ScrollViewDelegate* delegate) { delegate->scrollViewDidChangeContentSize(this); });
}

// The bounds origin is the offset itself, so there is no second copy to keep in step.
QPointF ScrollView::contentOffset() const { return boundsOrigin(); }

// Takes the offset as given, also past an edge. A running motion is stopped first, or its next
// step would overwrite the new offset.
void ScrollView::setContentOffset(QPointF offset) {
    d_func()->motion.stop();
    applyOffset(offset);
}

void ScrollView::setContentOffset(QPointF offset, bool animated) {
    auto* d = d_func();
    if (!animated) return setContentOffset(offset);
    d->motion.stop();
    const QPointF from = contentOffset();
    // Nothing runs when the view is already there, so scrollViewDidEndScrollingAnimation() does
    // not follow either.
    if (from == offset) return;
    // Set only after the stop above, because the finish handler of an earlier animation clears the
    // same flag.
    d->animating = true;
    QPointer<ScrollView> self(this);
    d->motion.start(
        scrollAnimationMs, TweenCurve::EaseInOut,
        [this, from, offset](double t) {
            // Calls applyOffset() directly: setContentOffset() would stop the very tween that is
            // running this step.
            applyOffset(from + (offset - from) * t);
        },
        [self](bool finished) {
            if (!self) return;
            auto* d = self->d_func();
            d->animating = false;
            // Keeps the indicators up for another 500 ms. Applying the unchanged offset afterwards
            // makes applyOffset() decide on them again without reporting a scroll.
            d->linger.stop();
            d->linger.startOpen([](double ms) { return ms < indicatorLingerMs; },
                                [self](bool done) {
                                    if (self && done) self->applyOffset(self->contentOffset());
                                });
            if (finished) d->notify(self, [&](ScrollViewDelegate* delegate) { delegate->scrollViewDidEndScrollingAnimation(self); });
        });
}

void ScrollView::scrollRectToVisible(const QRectF& rect, bool animated) {
    const QRectF visible = visibleRect();
    QPointF target = contentOffset();
    if (rect.bottom() > visible.bottom()) target.ry() += rect.bottom() - visible.bottom();
    // The top edge has the last word, so a rectangle taller than the view shows its start. With
    // 100 to 500 visible and a rectangle from 200 to 800, the bottom asks for offset 400, and this
    // check brings it back to 200.
    if (rect.top() < visible.top() + (target.y() - contentOffset().y())) target.ry() = rect.top();
    if (rect.right() > visible.right()) target.rx() += rect.right() - visible.right();
    if (rect.left() < visible.left() + (target.x() - contentOffset().x())) target.rx() = rect.left();
    setContentOffset(clampedContentOffset(target), animated);
}

Insets ScrollView::contentInset() const { return d_func()->inset; }

void ScrollView::setContentInset(const Insets& inset) {
    auto* d = d_func();
    if (inset == d->inset) return;
    // Read before the new inset is stored, because the minimum is worked out from it. A list
    // resting at -20 whose top inset grows from 20 to 74 is moved to -74, while a list scrolled
    // elsewhere keeps its offset.
    const QPointF oldMin = minimumContentOffset();
    d->inset = inset;
    // A view resting at its start keeps resting there, also when the safe area changed since it
    // was last laid out (it rests where the start was then).
    const bool resting = contentOffset() == oldMin || contentOffset() == d->lastMinimum;
    if (resting && !d->dragging) applyOffset(minimumContentOffset());
    else applyOffset(contentOffset());
    // Remembered so that the next layout does not treat this change as one it still has to follow.
    d->lastMinimum = minimumContentOffset();
}

// Any behaviour other than Never adds the safe area on all four sides, whichever way the view
// scrolls.
Insets ScrollView::adjustedContentInset() const {
    auto* d = d_func();
    if (d->adjustment == ContentInsetAdjustment::Never) return d->inset;
    const Insets safe = safeAreaInsets();
    return {d->inset.top + safe.top, d->inset.left + safe.left, d->inset.bottom + safe.bottom,
            d->inset.right + safe.right};
}

void ScrollView::setContentInsetAdjustmentBehavior(ContentInsetAdjustment b) {
    d_func()->adjustment = b;
    // The edges move with the behaviour; layoutSubviews() then notices the new minimum and takes a
    // resting view along.
    setNeedsLayout();
}

QPointF ScrollView::minimumContentOffset() const {
    const Insets in = adjustedContentInset();
    return {-in.left, -in.top};
}

// Never lower than the minimum, so short content has exactly one resting offset: 300 points in a
// 600-point view without insets give max(0, -300) = 0. clampedContentOffset() depends on this,
// since std::clamp needs its bounds in order.
QPointF ScrollView::maximumContentOffset() const {
    auto* d = d_func();
    const Insets in = adjustedContentInset();
    const QPointF lo = minimumContentOffset();
    return {std::max(lo.x(), d->contentSize.width() + in.right - frame().width()),
            std::max(lo.y(), d->contentSize.height() + in.bottom - frame().height())};
}

QPointF ScrollView::clampedContentOffset(QPointF o) const {
    const QPointF lo = minimumContentOffset(), hi = maximumContentOffset();
    return {std::clamp(o.x(), lo.x(), hi.x()), std::clamp(o.y(), lo.y(), hi.y())};
}

void ScrollView::keepContentOffsetInRange() {
    // A drag or a bounce may be past an edge on purpose and finds its own way back.
    if (isDragging() || isDecelerating()) return;
    if (const QPointF clamped = clampedContentOffset(contentOffset()); clamped != contentOffset()) setContentOffset(clamped);
}

QRectF ScrollView::visibleRect() const { return QRectF(contentOffset(), frame().size()); }

bool ScrollView::bounces() const { return d_func()->bounces; }
void ScrollView::setBounces(bool on) { d_func()->bounces = on; }
bool ScrollView::alwaysBounceVertical() const { return d_func()->bounceV; }
void ScrollView::setAlwaysBounceVertical(bool on) { d_func()->bounceV = on; }
bool ScrollView::alwaysBounceHorizontal() const { return d_func()->bounceH; }
void ScrollView::setAlwaysBounceHorizontal(bool on) { d_func()->bounceH = on; }
bool ScrollView::isPagingEnabled() const { return d_func()->paging; }
void ScrollView::setPagingEnabled(bool on) { d_func()->paging = on; }
bool ScrollView::isScrollEnabled() const { return d_func()->scrollEnabled; }
void ScrollView::setScrollEnabled(bool on) { d_func()->scrollEnabled = on; }
// The rate has to stay below 1, because the projected distance is divided by 1 - rate.
void ScrollView::setDecelerationRate(double r) { d_func()->rate = std::clamp(r, 0.5, 0.9999); }
bool ScrollView::showsVerticalScrollIndicator() const { return d_func()->showsV; }
void ScrollView::setShowsVerticalScrollIndicator(bool on) { d_func()->showsV = on; }
bool ScrollView::showsHorizontalScrollIndicator() const { return d_func()->showsH; }
void ScrollView::setShowsHorizontalScrollIndicator(bool on) { d_func()->showsH = on; }
void ScrollView::setVerticalScrollIndicatorInsets(const Insets& insets) { d_func()->indicatorInsets = insets; }
bool ScrollView::indicatorsVisible() const { return d_func()->indicatorsShown; }

ScrollView::IndicatorStyle ScrollView::indicatorStyle() const {
    const auto& own = d_func()->indicatorStyle;
    return own ? IndicatorStyle(*own) : appearanceStyle();
}
void ScrollView::setIndicatorStyle(IndicatorStyle style) { d_func()->indicatorStyle = int(style); }
ScrollView::IndicatorStyle ScrollView::appearanceIndicatorStyle() { return appearanceStyle(); }
void ScrollView::setAppearanceIndicatorStyle(IndicatorStyle style) { appearanceStyle() = style; }

QColor ScrollView::indicatorColor() const {
    switch (indicatorStyle()) {
    case IndicatorStyle::Black: return QColor(0, 0, 0, 128);
    case IndicatorStyle::White: return QColor(255, 255, 255, 128);
    case IndicatorStyle::Default: break;
    }
    return QColor(128, 128, 128, 150);
}

bool ScrollView::isTracking() const { return d_func()->tracking; }
bool ScrollView::isDragging() const { return d_func()->dragging; }
bool ScrollView::isDecelerating() const { return d_func()->decelerating; }

ScrollViewDelegate* ScrollView::delegate() const { return d_func()->delegate; }
void ScrollView::setDelegate(ScrollViewDelegate* delegate) { d_func()->delegate = delegate; }
// An observer is listed once, however often it is added. The list holds bare pointers and does not
// own them, so an observer that goes first has to remove itself, as RefreshComponent does.
void ScrollView::addObserver(ScrollViewDelegate* o) {
    auto* d = d_func();
    if (std::find(d->observers.begin(), d->observers.end(), o) == d->observers.end()) d->observers.push_back(o);
}
void ScrollView::removeObserver(ScrollViewDelegate* o) { std::erase(d_func()->observers, o); }

ScrollView* ScrollView::enclosingScrollView() const {
    for (View* v = superview(); v; v = v->superview())
        if (auto* sv = qobject_cast<ScrollView*>(v)) return sv;
    return nullptr;
}

void ScrollView::setKeyboardDismissMode(KeyboardDismissMode mode) { d_func()->keyboardDismiss = mode; }

double ScrollView::offerToNestedParent(double delta, double pastStart) {
    if (delta == 0) return 0;
    for (View* v = superview(); v; v = v->superview()) {
        // The interface is not a QObject, hence the dynamic_cast. It is tested before the scroll
        // view check, so a scroll view that is itself such a parent still gets the offer.
        if (auto* parent = dynamic_cast<NestedScrollParent*>(v)) return parent->nestedPreScroll(this, delta, pastStart);
        // A list that scrolls vertically around this one keeps the move to itself.
        if (auto* sv = qobject_cast<ScrollView*>(v); sv && sv->canScroll(Axis::Vertical)) return 0;
    }
    return 0;
}


// Insets count as content here: 560 points with insets of 20 and 44 make 624 and can scroll in a
// 600-point view. The half point of slack keeps rounding from making a fitting view scrollable,
// and the bounce flags let short content be dragged all the same.
bool ScrollView::canScroll(Axis a) const {
    auto* d = d_func();
    if (!d->scrollEnabled) return false;
    const Insets in = adjustedContentInset();
    const double content = sizeOf(d->contentSize, a) + (a == Axis::Horizontal ? in.horizontal() : in.vertical());
    return content > sizeOf(frame().size(), a) + 0.5 || (a == Axis::Horizontal ? d->bounceH : d->bounceV);
}

void ScrollView::applyOffset(QPointF offset) {
    auto* d = d_func();
    // Compared before the origin is set, since contentOffset() reads that origin.
    const bool moved = offset != contentOffset();
    setBoundsOrigin(offset);
    // Indicators: shown while the user or an animation moves the content.
    const bool active = d->dragging || d->decelerating || d->animating || d->linger.isRunning();
    // The visible area in content coordinates, the system in which the indicators' frames are
    // given.
    const QRectF box(offset, frame().size());
    bool any = false;
    for (Axis a : {Axis::Horizontal, Axis::Vertical}) {
        View* ind = d->indicator[int(a)];
        const bool shows = a == Axis::Horizontal ? d->showsH : d->showsV;
        const double viewport = sizeOf(frame().size(), a);
        const double content = sizeOf(d->contentSize, a);
        // Insets are left out here, so a view that scrolls only thanks to its insets or bounce
        // flags shows no indicator.
        if (!active || !shows || content <= viewport + 0.5 || viewport <= 0) {
            ind->setHidden(true);
            continue;
        }
        const Insets& ii = d->indicatorInsets;
        const double trackStart = a == Axis::Vertical ? ii.top : ii.left;
        const double track = viewport - trackStart - (a == Axis::Vertical ? ii.bottom : ii.right) - 2 * indicatorMargin;
        const double pos = axisOf(offset, a);
        const double lo = axisOf(minimumContentOffset(), a), hi = axisOf(maximumContentOffset(), a);
        // The bar covers the same share of the track as the view does of the content: with a track
        // of 595, a view of 600 and content of 2000 it is 178.5 points long, but it is not made
        // shorter than 36.
        double length = std::max(indicatorMinLength, track * viewport / (content + 1e-9));
        const double over = pos < lo ? lo - pos : pos > hi ? pos - hi : 0;
        // Past an edge the bar shrinks by the distance overshot, down to twice its thickness, so
        // it looks squeezed against the end.
        length = std::max(indicatorThickness * 2, length - over);
        // A view with a single resting offset would otherwise divide by zero.
        const double fraction = hi > lo ? std::clamp((pos - lo) / (hi - lo), 0.0, 1.0) : 0;
        const double along = trackStart + indicatorMargin + (track - length) * fraction;
        const QRectF r = a == Axis::Vertical
                             ? QRectF(box.right() - indicatorThickness - indicatorMargin, box.top() + along,
                                      indicatorThickness, length)
                             : QRectF(box.left() + along, box.bottom() - indicatorThickness - indicatorMargin, length,
                                      indicatorThickness);
        ind->setFrame(r);
        // Set on each pass, so a changed style needs no update of its own.
        ind->setBackgroundColor(indicatorColor());
        if (ind->isHidden()) {
            ind->setHidden(false);
        }
        // Subviews added since the last pass would otherwise cover the bar.
        bringSubviewToFront(ind);
        any = true;
    }
    d->indicatorsShown = any;
    // Callers also apply the current offset just to refresh the indicators; that must not be
    // reported as scrolling.
    if (!moved) return;
    // The view's own hook comes first, so listeners meet a view that has already dealt with the
    // new offset.
    contentOffsetChanged();
    d->notify(this, [&](ScrollViewDelegate* delegate) { delegate->scrollViewDidScroll(this); });
}

void ScrollView::layoutSubviews() {
    auto* d = d_func();
    // A view that rested at its start (before the safe area or the insets changed) stays there.
    const QPointF min = minimumContentOffset();
    // Moves only a view that sat exactly at the old minimum; one the user has scrolled keeps its
    // place.
    if (min != d->lastMinimum && contentOffset() == d->lastMinimum && !d->dragging) applyOffset(min);
    d->lastMinimum = min;
    d->notify(this, [&](ScrollViewDelegate* delegate) { delegate->scrollViewDidLayoutSubviews(this); });
}

void ScrollView::resizeEvent(QResizeEvent* e) {
    auto* d = d_func();
    View::resizeEvent(e);
    // A view resting at its start stays there, also when the same change of frame moved it out
    // of (or into) the safe area.
    const bool resting = contentOffset() == d->lastMinimum || (d->lastMinimum == QPointF() && contentOffset() == QPointF());
    if (resting && !d->dragging) applyOffset(minimumContentOffset());
    d->lastMinimum = minimumContentOffset();
    // Needed even if the offset stayed the same, because the indicators are placed by the frame's
    // size.
    applyOffset(contentOffset());
}

// Returning false lets the tap go on to the plain View handling in touchesEnded().
bool ScrollView::handleTap(QPointF) { return false; }
// Returning true makes the touch a custom drag, whose moves go to customDragMoved() and do not
// scroll.
bool ScrollView::takeOverDrag(Axis, QPointF) { return false; }

// Made on first request. Scrolling itself runs on the touch handlers below; the recognizer lets
// others work alongside it and, by failing, keeps this view from scrolling.
PanGestureRecognizer* ScrollView::panGestureRecognizer() {
    auto* d = d_func();
    if (!d->pan) {
        auto* pan = new PanGestureRecognizer;
        pan->setCancelsTouchesInView(false);
        pan->shouldRecognizeSimultaneously = [](GestureRecognizer*, GestureRecognizer*) { return true; };
        addGestureRecognizer(pan);
        d->pan = pan;
    }
    return d->pan;
}

// A view whose recognizer was never asked for cannot refuse.
bool ScrollView::Private::panRefused() const { return pan && pan->state() == GestureRecognizer::State::Failed; }
void ScrollView::customDragMoved(QPointF, QPointF) {}
void ScrollView::customDragEnded(QPointF) {}
void ScrollView::longPress(QPointF) {}
void ScrollView::touchDown(QPointF) {}
void ScrollView::touchUp() {}

void ScrollView::touchesBegan(const Touch& t) {
    auto* d = d_func();
    d->handedTo = nullptr;
    // Remembers that the finger landed on moving content. Such a touch stops the motion and may
    // become a drag, but does not count as a tap or a long press.
    d->caught = d->decelerating || d->animating || d->motion.isRunning();
    if (d->caught) {
        d->motion.stop();
        d->decelerating = false;
        d->animating = false;
    }
    d->touch = Private::TouchState::Pending;
    d->tracking = true;
    // Root coordinates hold still while the content, or this view inside an outer one, moves under
    // the finger.
    d->touchStartRoot = t.rootLocation;
    d->velocity.reset();
    d->velocity.add(t.rootLocation, timeOf(t));
    if (d->caught) return;
    touchDown(t.location(this) + contentOffset());
    QPointer<ScrollView> self(this);
    // Kept without the content offset, which is added when the timer fires, so the long press
    // names the content under the finger at that moment.
    const QPointF local = t.location(this);
    d->holdTimer.startOpen([](double ms) { return ms < longPressMs; },
                           [self, local](bool fired) {
                               if (!self || !fired) return;
                               auto* d = self->d_func();
                               // By then the touch may have become a drag or been claimed by a
                               // subclass; only an undecided one turns into a long press.
                               if (d->touch != Private::TouchState::Pending) return;
                               d->touch = Private::TouchState::Held;
                               self->touchUp();
                               self->longPress(local + self->contentOffset());
                           });
}

// Lets a subclass claim the touch at once, without waiting for the slop. The translation then
// counts from where the finger came down, whereas after takeOverDrag() it counts from the point of
// the takeover.
void ScrollView::captureTouch() {
    auto* d = d_func();
    d->touch = Private::TouchState::Custom;
    d->customStartRoot = d->touchStartRoot;
}

void ScrollView::touchesMoved(const Touch& t) {
    auto* d = d_func();
    using TS = Private::TouchState;
    const double now = timeOf(t);
    switch (d->touch) {
    case TS::None:
    case TS::Held: return;
    case TS::Custom:
        d->velocity.add(t.rootLocation, now);
        customDragMoved(t.location(this) + contentOffset(), t.rootLocation - d->customStartRoot);
        return;
    case TS::HandedOver:
        // The outer view records the velocity itself in dragTo(), because its own touch state is
        // not Dragging.
        if (d->handedTo) d->handedTo->dragTo(t.rootLocation, now);
        return;
    case TS::Dragging:
        // Recorded here for the view's own drag; dragTo() adds samples only when the drag is
        // driven from elsewhere.
        d->velocity.add(t.rootLocation, now);
        dragTo(t.rootLocation, now);
        return;
    case TS::Pending: break;
    }
    const QPointF delta = t.rootLocation - d->touchStartRoot;
    // Too small a movement leaves the touch pending, so a slightly shaky tap is still a tap.
    if (std::hypot(delta.x(), delta.y()) < touchSlop) return;
    touchUp();
    d->holdTimer.stop();
    // An exact diagonal counts as vertical.
    const Axis axis = std::abs(delta.x()) > std::abs(delta.y()) ? Axis::Horizontal : Axis::Vertical;
    if (takeOverDrag(axis, t.location(this) + contentOffset())) {
        d->touch = TS::Custom;
        d->customStartRoot = t.rootLocation;
        d->velocity.reset();
        d->velocity.add(t.rootLocation, now);
        return;
    }
    // Content moves against the finger: pulling down asks for a smaller offset.
    const double want = -axisOf(delta, axis);
    const double pos = axisOf(contentOffset(), axis);
    const bool atEdge = want < 0 ? pos <= axisOf(minimumContentOffset(), axis) + 0.5
                                 : pos >= axisOf(maximumContentOffset(), axis) - 0.5;
    // At an edge, a view that does not bounce turns down a drag that would push past it and leaves
    // it to an enclosing view; a bouncing one keeps the drag and stretches.
    const bool takes = canScroll(axis) && !(atEdge && !d->bounces) && !d->panRefused();
    if (takes) {
        // Set before the call, since beginDrag() goes by this state to keep the velocity sample
        // from the touch's start. The drag counts from the current point, so the slop already
        // covered does not make the content jump.
        d->touch = TS::Dragging;
        beginDrag(t.rootLocation, now);
        return;
    }
    ScrollView* outer = enclosingScrollView();
    // The nearest enclosing view that scrolls along the drag takes it (a sideways swipe in a list
    // inside a pager turns the page); without one, the next view out, as a pull on its header.
    for (ScrollView* along = outer; along; along = along->enclosingScrollView())
        if (along->canScroll(axis)) {
            outer = along;
            break;
        }
    // Nobody takes the drag: the rest of this touch is ignored, even if it later changes
    // direction.
    if (!outer || outer->d_func()->panRefused()) {
        d->touch = TS::None;
        return;
    }
    // The touch events keep arriving at this view, which passes them on. The outer view's own
    // touch state stays None, and that is how its drag methods tell a drag driven from outside.
    d->touch = TS::HandedOver;
    d->handedTo = outer;
    outer->d_func()->tracking = true;
    outer->d_func()->velocity.reset();
    outer->d_func()->velocity.add(t.rootLocation, now);
    outer->beginDrag(t.rootLocation, now);
}

void ScrollView::touchesEnded(const Touch& t) {
    auto* d = d_func();
    using TS = Private::TouchState;
    const double now = timeOf(t);
    const TS state = d->touch;
    // The touch is closed before anything below runs, so listeners told of the drag's end already
    // see isTracking() as false.
    d->touch = TS::None;
    d->tracking = false;
    d->holdTimer.stop();
    switch (state) {
    case TS::None:
    case TS::Held: return;
    case TS::Custom:
        d->velocity.add(t.rootLocation, now);
        customDragEnded(d->velocity.velocity());
        return;
    case TS::HandedOver:
        if (d->handedTo) {
            // The outer view got no touch events of its own, so its flag has to be cleared from
            // here.
            d->handedTo->d_func()->tracking = false;
            d->handedTo->endDrag(now);
        }
        d->handedTo = nullptr;
        return;
    case TS::Dragging:
        d->velocity.add(t.rootLocation, now);
        endDrag(now);
        return;
    case TS::Pending: break;
    }
    touchUp();
    if (d->caught) {
        // A touch that only stopped a moving list is no tap; the list settles where it is.
        d->caught = false;
        // Content caught in the middle of a bounce may be past an edge and still has to return.
        if (const QPointF clamped = clampedContentOffset(contentOffset()); clamped != contentOffset()) setContentOffset(clamped, true);
        return;
    }
    if (handleTap(t.location(this) + contentOffset())) return;
    // View has not seen this touch so far, because touchesBegan() does not pass it on. Once it has
    // proved to be a plain tap, its beginning is rebuilt at the starting point and replayed
    // together with its end.
    Touch began = t;
    began.phase = Touch::Phase::Began;
    began.rootLocation = d->touchStartRoot;
    View::touchesBegan(began);
    View::touchesEnded(t);
}

// Ends whatever the touch was doing, without a tap. A scrolling drag settles as after a release,
// at the speed measured so far; a custom drag ends with zero velocity.
void ScrollView::touchesCancelled(const Touch& t) {
    auto* d = d_func();
    if (d->touch == Private::TouchState::HandedOver && d->handedTo) {
        d->handedTo->d_func()->tracking = false;
        d->handedTo->endDrag(timeOf(t));
    } else if (d->touch == Private::TouchState::Dragging) {
        endDrag(timeOf(t));
    } else if (d->touch == Private::TouchState::Custom) {
        customDragEnded({});
    }
    d->holdTimer.stop();
    touchUp();
    d->touch = Private::TouchState::None;
    d->tracking = false;
}

// Begins a drag that code elsewhere drives. It starts at point (0, 0), so outsideDragTo() expects
// the whole translation since the beginning, not single steps.
void ScrollView::beginOutsideDrag() {
    auto* d = d_func();
    if (d->touch != Private::TouchState::None || d->dragging) return;  // a finger of its own is on it
    d->tracking = true;
    d->velocity.reset();
    beginDrag(QPointF(), Tween::nowMs());
}

void ScrollView::outsideDragTo(QPointF translation) {
    auto* d = d_func();
    // A finger that has come down on the view in the meantime has precedence over the outside
    // drag.
    if (!d->dragging || d->touch != Private::TouchState::None) return;
    dragTo(translation, Tween::nowMs());
}

void ScrollView::endOutsideDrag() {
    auto* d = d_func();
    if (!d->dragging || d->touch != Private::TouchState::None) return;
    d->tracking = false;
    endDrag(Tween::nowMs());
}

void ScrollView::beginDrag(QPointF rootPoint, double timeMs) {
    auto* d = d_func();
    d->motion.stop();
    d->decelerating = false;
    d->animating = false;
    d->dragging = true;
    d->dragStartRoot = rootPoint;
    d->lastDragRoot = rootPoint;
    d->dragStartOffset = contentOffset();
    if (d->keyboardDismiss == KeyboardDismissMode::OnDrag) KeyboardManager::resignFirstResponder();
    for (Axis a : {Axis::Horizontal, Axis::Vertical}) {
        const double page = sizeOf(frame().size(), a);
        // The page the drag began on; a paging release may settle at most one page away from it.
        // An empty frame counts as page 0.
        d->startPage[int(a)] = page > 0 ? int(std::lround(axisOf(contentOffset(), a) / page)) : 0;
    }
    // The view's own drag keeps the sample from touchesBegan(), so even a flick with a single move
    // has two points to measure.
    if (d->touch != Private::TouchState::Dragging) d->velocity.reset();
    d->velocity.add(rootPoint, timeMs);
    d->notify(this, [&](ScrollViewDelegate* delegate) { delegate->scrollViewWillBeginDragging(this); });
}

void ScrollView::dragTo(QPointF rootPoint, double timeMs) {
    auto* d = d_func();
    if (d->touch != Private::TouchState::Dragging) d->velocity.add(rootPoint, timeMs);
    const QPointF lo = minimumContentOffset(), hi = maximumContentOffset();
    // A view around the list that shares vertical drags takes its part of this step first; moving
    // the drag's origin by that part keeps the list's own position where it was.
    if (d->touch == Private::TouchState::Dragging && canScroll(Axis::Vertical)) {
        // Where the list would be at the last finger position, without any rubber band. The shown
        // offset would be wrong here, as it understates how far the list is pulled past its edge.
        const double before = d->dragStartOffset.y() - (d->lastDragRoot.y() - d->dragStartRoot.y());
        const double taken = offerToNestedParent(d->lastDragRoot.y() - rootPoint.y(), before - lo.y());
        // If the finger goes from 500 to 480 and the parent takes 15 of the 20 points, the origin
        // becomes 485 and the list itself moves by only 5.
        d->dragStartRoot.ry() -= taken;
    }
    d->lastDragRoot = rootPoint;
    QPointF next = contentOffset();
    for (Axis a : {Axis::Horizontal, Axis::Vertical}) {
        if (!canScroll(a)) continue;
        // Measured from the start of the drag, not from the last step, so resistance does not pile
        // up and a finger that returns brings the content back with it.
        const double raw = axisOf(d->dragStartOffset, a) - axisOf(rootPoint - d->dragStartRoot, a);
        const double min = axisOf(lo, a), max = axisOf(hi, a);
        const double dim = sizeOf(frame().size(), a);
        double v = raw;
        if (raw < min) v = d->bounces ? min + kinetics::rubberBand(raw - min, dim) : min;
        else if (raw > max) v = d->bounces ? max + kinetics::rubberBand(raw - max, dim) : max;
        setAxis(next, a, v);
        // Past an edge this view does not bounce at, the rest of the drag belongs to the enclosing
        // scroll view (a list inside a page whose header it pulls down).
        if (v != raw && !d->bounces && d->touch == Private::TouchState::Dragging) {
            const QPointF whole = rootPoint - d->dragStartRoot;
            // Only the main direction of the drag may pass it on; a little sideways drift at an
            // edge must not.
            const bool along = std::abs(axisOf(whole, a)) >= std::abs(axisOf(whole, a == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal));
            ScrollView* outer = enclosingScrollView();
            if (along && outer && outer->canScroll(a)) {
                // Shows the edge and finishes this view's drag before the outer one begins, so
                // listeners see the two one after the other. The outer drag counts from the
                // current point and therefore starts without a jump.
                applyOffset(next);
                endDrag(timeMs);
                d->touch = Private::TouchState::HandedOver;
                d->handedTo = outer;
                outer->d_func()->tracking = true;
                outer->d_func()->velocity.reset();
                outer->beginDrag(rootPoint, timeMs);
                return;
            }
        }
    }
    applyOffset(next);
}

void ScrollView::endDrag(double timeMs) {
    auto* d = d_func();
    (void)timeMs;
    if (!d->dragging) return;
    // Negated because the content moves against the finger.
    QPointF velocity = -d->velocity.velocity();
    for (Axis a : {Axis::Horizontal, Axis::Vertical})
        if (!canScroll(a)) setAxis(velocity, a, 0);
    const QPointF o = contentOffset();
    QPointF lo = minimumContentOffset(), hi = maximumContentOffset();
    // Reads the edges by reference, so calling it again after they have moved gives a place within
    // the new ones.
    const auto restingPlace = [&] {
        QPointF target = o;
        for (Axis a : {Axis::Horizontal, Axis::Vertical}) {
            const double pos = axisOf(o, a), v = axisOf(velocity, a);
            const double min = axisOf(lo, a), max = axisOf(hi, a);
            double t;
            // Paging goes by the page at the drag's start. Otherwise content past an edge returns
            // to that edge whatever its speed, and content in range runs on by the projected
            // distance, up to the edge.
            if (d->paging) t = kinetics::pagingTarget(pos, v, sizeOf(frame().size(), a), min, max, d->startPage[int(a)]);
            else if (pos < min || pos > max) t = std::clamp(pos, min, max);
            else t = std::clamp(pos + kinetics::projectedDistance(v, d->rate), min, max);
            setAxis(target, a, t);
        }
        // A subclass can adjust the place here, before the delegate sees it.
        return targetContentOffset(target, velocity);
    };
    QPointF target = restingPlace();
    if (d->delegate) d->delegate->scrollViewWillEndDragging(this, velocity, &target);
    // Walks a copy, since an observer may be added or removed during the call. Each gets its own
    // copy of the target, so only the delegate can change where the view rests.
    for (auto* obs : std::vector<ScrollViewDelegate*>(d->observers)) {
        QPointF copy = target;
        obs->scrollViewWillEndDragging(this, velocity, &copy);
    }
    // A pulled refresh header widens the inset as the finger lets go: rest inside the new edges.
    if (minimumContentOffset() != lo || maximumContentOffset() != hi) {
        lo = minimumContentOffset();
        hi = maximumContentOffset();
        // Pulled to -80 without a top inset, the list would return to 0; with the inset widened by
        // a 54-point header it now rests at -54.
        target = restingPlace();
    }
    // A target chosen by the delegate is held within the edges too.
    target = QPointF(std::clamp(target.x(), lo.x(), hi.x()), std::clamp(target.y(), lo.y(), hi.y()));
    const QPointF distance = target - o;
    const bool willDecelerate = std::abs(distance.x()) > 0.5 || std::abs(distance.y()) > 0.5;
    // Both flags change before the call below, so listeners that ask get the state after the drag.
    d->dragging = false;
    d->decelerating = willDecelerate;
    d->notify(this, [&](ScrollViewDelegate* delegate) { delegate->scrollViewDidEndDragging(this, willDecelerate); });
    QPointer<ScrollView> self(this);
    auto linger = [self] {
        if (!self) return;
        self->d_func()->linger.startOpen([](double ms) { return ms < indicatorLingerMs; },
                                         [self](bool done) {
                                             if (self && done) self->applyOffset(self->contentOffset());
                                         });
    };
    if (!willDecelerate) {
        // At most half a point is left, too little to animate.
        if (target != o) applyOffset(target);
        linger();
        return;
    }
    d->notify(this, [&](ScrollViewDelegate* delegate) { delegate->scrollViewWillBeginDecelerating(this); });
    // Ease out from the release speed: a cubic that starts at the finger's speed takes 3·d/v.
    const double length = std::hypot(distance.x(), distance.y());
    // Only the part of the speed that points along the way to the target counts. The lower bound
    // on the length avoids dividing by zero.
    const double speed = std::abs(velocity.x() * distance.x() + velocity.y() * distance.y()) / std::max(length, 1e-9);
    const bool outside = o.x() < lo.x() || o.x() > hi.x() || o.y() < lo.y() || o.y() > hi.y();
    // A return from past an edge takes a fixed 400 ms, unless paging. Otherwise 300 points at 1
    // point per millisecond take 900 ms, held between 180 and 2500, and a release almost at rest
    // takes 300 ms.
    const double duration = outside && !d->paging ? bounceBackMs
                            : speed > kinetics::restingVelocity ? std::clamp(3 * length / speed, 180.0, 2500.0)
                                                                : 300.0;
    d->motion.start(
        duration, TweenCurve::EaseOutCubic, [this, o, distance](double t) { applyOffset(o + distance * t); },
        [self, linger](bool finished) {
            if (!self) return;
            auto* d = self->d_func();
            d->decelerating = false;
            linger();
            // A deceleration that was cut short, for instance by a new touch, does not report an
            // end.
            if (finished) d->notify(self, [&](ScrollViewDelegate* delegate) { delegate->scrollViewDidEndDecelerating(self); });
        });
}

void ScrollView::wheelEvent(QWheelEvent* e) {
    if (!d_func()->scrollEnabled) return View::wheelEvent(e);
    // Without pixel deltas the angle is used: a usual wheel notch of 120 scrolls 60 points.
    QPointF delta = e->pixelDelta().isNull() ? QPointF(e->angleDelta()) / 2.0 : QPointF(e->pixelDelta());
    if (e->modifiers() & Qt::ShiftModifier) delta = QPointF(delta.y(), delta.x());
    const QPointF lo = minimumContentOffset(), hi = maximumContentOffset();
    if (canScroll(Axis::Vertical) && delta.y() != 0) {
        // Wheel deltas are positive towards the start, the parent's towards the end, hence the
        // minus sign. Of a delta of -60 the parent is offered 60; if it takes 40, -20 remains and
        // the list moves by 20.
        const double taken = offerToNestedParent(-delta.y(), contentOffset().y() - lo.y());
        delta.ry() += taken;
        // The parent took practically all of it. Accepting here keeps the event from travelling on
        // and scrolling an outer view as well.
        if (taken != 0 && std::abs(delta.y()) < 0.5 && std::abs(delta.x()) < 0.5) {
            e->accept();
            return;
        }
    }
    QPointF next = contentOffset() - delta;
    // The wheel stops at the edges without a rubber band, as there is no release that would bring
    // the content back.
    next = QPointF(canScroll(Axis::Horizontal) ? std::clamp(next.x(), lo.x(), hi.x()) : contentOffset().x(),
                   canScroll(Axis::Vertical) ? std::clamp(next.y(), lo.y(), hi.y()) : contentOffset().y());
    if (next == contentOffset()) return View::wheelEvent(e); // the enclosing scroll view may take it
    e->accept();
    // Also stops a running motion, so the wheel takes over from a deceleration.
    setContentOffset(next);
}

} // namespace kit

#include "moc_ScrollView.cpp"
