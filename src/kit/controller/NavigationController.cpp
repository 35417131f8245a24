#include "kit/controller/NavigationController.h"

#include "kit/View.h"
#include "kit/controller/ScreenTransition.h"
#include "kit/controller/TabBarController.h"
#include "kit/controller/ViewControllerPrivate.h"
#include "kit/gesture/Gestures.h"
#include "kit/scroll/Tween.h"

#include <QPointer>
#include <algorithm>
#include <optional>

namespace kit {

namespace {
constexpr double parallax = 0.3; // the screen underneath moves a third of the way
} // namespace

struct NavigationController::Private : ViewController::Private {
    std::vector<ViewController*> stack;
    NavigationControllerDelegate* delegate = nullptr;
    std::function<bool(ViewController*)> shouldBegin;
    double coverRatio = 1;
    Tween slide;
    // The transition under way: a push, a pop, or a swipe back (interactive until released).
    struct Move {
        QPointer<ViewController> from, to;
        bool push = false, animated = false, interactive = false, onScreen = false;
        std::vector<QPointer<ViewController>> removed;
        std::vector<std::function<void()>> completions;
    };
    std::optional<Move> move;
    QPointer<PanGestureRecognizer> edgePan;
};

// The navigation controller's view: holds the top screen's view (both screens' during a
// transition) and the swipe-back recogniser.
class NavigationView : public View {
public:
    explicit NavigationView(NavigationController* nav) : m_nav(nav) {}
    // Keeps `ended` for the end of the animated transition under way; false when none runs.
    bool awaitMove(std::function<void()>& ended) const {
        auto* d = m_nav->d_func();
        if (!d->move || !d->move->animated) return false;
        d->move->completions.push_back(std::move(ended));
        return true;
    }
    void layoutSubviews() override {
        for (View* v : subviews()) v->setFrame(bounds());
    }

private:
    NavigationController* m_nav;
};

NavigationController::NavigationController(ViewController* root, QObject* parent)
    : ViewController(std::make_unique<Private>(), parent) {
    if (root) setViewControllers({root}, false);
}

NavigationController::~NavigationController() {
    auto* d = d_func();
    d->move.reset();
    d->slide.stop();
}

NavigationController::Private* NavigationController::d_func() const {
    return static_cast<Private*>(controllerPrivate());
}

void NavigationController::loadView() {
    auto* d = d_func();
    auto* host = new NavigationView(this);
    setView(host);
    auto* pan = new PanGestureRecognizer;
    // Whether a swipe back may start at `start` (in the host view): a screen to go back to, no move
    // under way, and a start in the leading strip.
    const auto startsSwipe = [this, d](QPointF start) {
        View* v = viewIfLoaded();
        if (!v || d->move || d->stack.size() < 2) return false;
        const double fromEdge = v->isRightToLeft() ? v->bounds().width() - start.x() : start.x();
        const double zone = d->coverRatio < 1 ? d->coverRatio * v->bounds().width() : edgeWidth;
        return fromEdge <= zone;
    };
    pan->shouldBegin = [this, d, startsSwipe](GestureRecognizer* g) {
        auto* p = static_cast<PanGestureRecognizer*>(g);
        View* v = viewIfLoaded();
        if (!v || !startsSwipe(p->location(v) - p->translation(v))) return false;
        const QPointF t = p->translation(v);
        const double forward = v->isRightToLeft() ? -t.x() : t.x();
        if (forward <= std::abs(t.y())) return false;
        return !d->shouldBegin || d->shouldBegin(d->stack.back());
    };
    // Over a web page too: the page has the touch only once it is no swipe back.
    pan->beginsOverForeignWidget = [this, startsSwipe](QPointF rootPoint) {
        View* v = viewIfLoaded();
        return v && startsSwipe(rootPoint - v->convertPoint(QPointF(), nullptr));
    };
    pan->addAction([this](GestureRecognizer* g) {
        auto* p = static_cast<PanGestureRecognizer*>(g);
        View* v = viewIfLoaded();
        const double sign = v && v->isRightToLeft() ? -1 : 1;
        switch (g->state()) {
        case GestureRecognizer::State::Began: swipeBegan(); break;
        case GestureRecognizer::State::Changed: swipeChanged(sign * p->translation(v).x()); break;
        case GestureRecognizer::State::Ended: swipeEnded(sign * p->translation(v).x(), sign * p->velocity(v).x()); break;
        case GestureRecognizer::State::Cancelled: swipeEnded(0, 0); break;
        default: break;
        }
    });
    host->addGestureRecognizer(pan);
    d->edgePan = pan;
    if (ViewController* top = topViewController()) {
        host->addSubview(top->view());
        top->view()->setFrame(host->bounds());
    }
}

std::vector<ViewController*> NavigationController::appearanceChildren() const {
    auto* d = d_func();
    if (d->move || d->stack.empty()) return {};
    return {d->stack.back()};
}

std::vector<ViewController*> NavigationController::viewControllers() const { return d_func()->stack; }
ViewController* NavigationController::topViewController() const {
    auto* d = d_func();
    return d->stack.empty() ? nullptr : d->stack.back();
}
bool NavigationController::isTransitioning() const { return d_func()->move.has_value(); }

bool awaitNavigationTransitionHolding(const View* view, std::function<void()> ended) {
    for (const View* v = view; v; v = v->superview())
        if (auto* host = dynamic_cast<const NavigationView*>(v); host && host->awaitMove(ended)) return true;
    return false;
}

NavigationControllerDelegate* NavigationController::delegate() const { return d_func()->delegate; }
void NavigationController::setDelegate(NavigationControllerDelegate* d) { d_func()->delegate = d; }
void NavigationController::setSwipeBackShouldBegin(std::function<bool(ViewController*)> f) {
    d_func()->shouldBegin = std::move(f);
}
void NavigationController::setSwipeBackCoverRatio(double ratio) { d_func()->coverRatio = std::clamp(ratio, 0.0, 1.0); }
double NavigationController::swipeBackCoverRatio() const { return d_func()->coverRatio; }

void NavigationController::finishTransition() {
    auto* d = d_func();
    if (!d->move) return;
    // A finger still dragging: the swipe is cancelled; the running slide's end completes the move.
    if (!d->slide.isRunning()) swipeEnded(0, 0);
    d->slide.stop();
}

void NavigationController::pushViewController(ViewController* vc, bool animated, std::function<void()> completion) {
    auto* d = d_func();
    finishTransition();
    if (!vc || std::find(d->stack.begin(), d->stack.end(), vc) != d->stack.end()) return;
    ViewController* from = topViewController();
    addChild(vc);
    d->stack.push_back(vc);
    transition(from, vc, true, animated && from, {}, std::move(completion));
}

ViewController* NavigationController::popViewController(bool animated, std::function<void()> completion) {
    auto* d = d_func();
    finishTransition();
    if (d->stack.size() < 2) return nullptr;
    ViewController* top = d->stack.back();
    d->stack.pop_back();
    transition(top, d->stack.back(), false, animated, {top}, std::move(completion));
    return top;
}

std::vector<ViewController*> NavigationController::popToViewController(ViewController* vc, bool animated,
                                                                       std::function<void()> completion) {
    auto* d = d_func();
    finishTransition();
    auto it = std::find(d->stack.begin(), d->stack.end(), vc);
    if (it == d->stack.end() || it + 1 == d->stack.end()) {
        if (completion) completion();
        return {};
    }
    std::vector<ViewController*> removed(it + 1, d->stack.end());
    ViewController* from = d->stack.back();
    d->stack.erase(it + 1, d->stack.end());
    transition(from, vc, false, animated, removed, std::move(completion));
    return removed;
}

std::vector<ViewController*> NavigationController::popToRootViewController(bool animated,
                                                                           std::function<void()> completion) {
    auto* d = d_func();
    if (d->stack.empty()) {
        if (completion) completion();
        return {};
    }
    return popToViewController(d->stack.front(), animated, std::move(completion));
}

void NavigationController::setViewControllers(std::vector<ViewController*> vcs, bool animated) {
    auto* d = d_func();
    finishTransition();
    ViewController* from = topViewController();
    std::vector<ViewController*> removed;
    for (auto* old : d->stack)
        if (std::find(vcs.begin(), vcs.end(), old) == vcs.end()) removed.push_back(old);
    for (auto* vc : vcs) addChild(vc);
    d->stack = vcs;
    ViewController* to = topViewController();
    transition(from, to, true, animated && from && from != to, removed, {});
}

void NavigationController::transition(ViewController* from, ViewController* to, bool push, bool animated,
                                      std::vector<ViewController*> removed, std::function<void()> completion) {
    auto* d = d_func();
    Private::Move m;
    m.from = from == to ? nullptr : from;
    m.to = to;
    m.push = push;
    m.animated = animated && isViewLoaded() && m.from && to;
    m.onScreen = isOnScreen();
    for (auto* r : removed) m.removed.push_back(r);
    if (completion) m.completions.push_back(std::move(completion));
    d->move = std::move(m);
    View* host = viewIfLoaded();
    if (host && to) {
        View* toView = to->view();
        if (toView->superview() != host) host->addSubview(toView);
        if (!push && from && from->viewIfLoaded()) host->bringSubviewToFront(from->viewIfLoaded());
        toView->setFrame(host->bounds());
        toView->setHidden(false);
    }
    if (to && d->delegate) d->delegate->willShow(this, to, animated);
    if (host && d->move->onScreen) {
        if (d->move->from) d->move->from->beginAppearanceTransition(false, d->move->animated);
        if (to) to->beginAppearanceTransition(true, d->move->animated);
    }
    if (push) barVisibilityMayChange();
    if (host) host->layoutIfNeeded();
    if (!d->move->animated) return finishMove(true);
    const double w = host->frame().width() * (host->isRightToLeft() ? -1 : 1);
    const QRectF base = host->bounds();
    QPointer<View> fromView = from->view(), toView = to->view();
    QPointer<NavigationController> self(this);
    d->slide.start(
        slideSeconds * 1000, TweenCurve::EaseOutCubic,
        [fromView, toView, w, base, push](double t) {
            const double top = push ? 1 - t : t; // the upper screen's distance out, 0..1
            View* upper = push ? toView : fromView;
            View* lower = push ? fromView : toView;
            if (upper) upper->setPresentationFrame(base.translated(w * top, 0));
            if (lower) lower->setPresentationFrame(base.translated(-w * parallax * (1 - top), 0));
        },
        [self](bool) {
            if (self && self->d_func()->move) self->finishMove(true);
        });
}

void NavigationController::finishMove(bool completed) {
    auto* d = d_func();
    Private::Move m = std::move(*d->move);
    d->move.reset();
    for (ViewController* vc : {m.from.data(), m.to.data()})
        if (vc && vc->viewIfLoaded()) vc->viewIfLoaded()->clearPresentationFrame();
    // The screen that ends up hidden leaves the view tree.
    ViewController* gone = completed ? m.from.data() : m.to.data();
    ViewController* shown = completed ? m.to.data() : m.from.data();
    if (gone && gone->viewIfLoaded() && gone->viewIfLoaded()->superview() == viewIfLoaded())
        gone->viewIfLoaded()->removeFromSuperview();
    if (completed && m.interactive && m.from) {
        std::erase(d->stack, m.from.data());
        m.removed.push_back(m.from);
    }
    if (m.onScreen) {
        if (gone) gone->endAppearanceTransition();
        if (shown) shown->endAppearanceTransition();
    }
    for (auto& r : m.removed)
        if (r) {
            r->removeFromParent();
            r->deleteLater();
        }
    barVisibilityMayChange();
    if (completed && m.to && d->delegate) d->delegate->didShow(this, m.to, m.animated);
    if (View* v = viewIfLoaded()) v->setNeedsLayout();
    if (completed) attemptRotationToSupportedOrientation();
    for (auto& f : m.completions) f();
}

void NavigationController::swipeBegan() {
    auto* d = d_func();
    if (d->move || d->stack.size() < 2) return;
    View* host = view();
    ViewController* top = d->stack.back();
    ViewController* below = d->stack[d->stack.size() - 2];
    Private::Move m;
    m.from = top;
    m.to = below;
    m.animated = true;
    m.interactive = true;
    m.onScreen = isOnScreen();
    d->move = std::move(m);
    // The screen underneath comes into view behind the top one and both hear that they may change.
    View* belowView = below->view();
    host->insertSubviewBelow(belowView, top->view());
    belowView->setFrame(host->bounds());
    belowView->setHidden(false);
    if (d->delegate) d->delegate->willShow(this, below, true);
    if (d->move->onScreen) {
        top->beginAppearanceTransition(false, true);
        below->beginAppearanceTransition(true, true);
    }
    host->layoutIfNeeded();
    swipeChanged(0);
}

void NavigationController::swipeChanged(double dx) {
    auto* d = d_func();
    if (!d->move || !d->move->interactive || d->slide.isRunning()) return;
    placeSwipe(dx);
}

void NavigationController::placeSwipe(double dx) {
    auto* d = d_func();
    if (!d->move) return;
    View* host = view();
    const double w = host->bounds().width();
    const double sign = host->isRightToLeft() ? -1 : 1;
    dx = std::clamp(dx, 0.0, w);
    if (d->move->from) d->move->from->view()->setPresentationFrame(host->bounds().translated(sign * dx, 0));
    if (d->move->to) d->move->to->view()->setPresentationFrame(host->bounds().translated(-sign * w * parallax * (1 - dx / w), 0));
}

void NavigationController::swipeEnded(double dx, double velocity) {
    auto* d = d_func();
    if (!d->move || !d->move->interactive || d->slide.isRunning()) return;
    View* host = view();
    const double w = host->bounds().width();
    dx = std::clamp(dx, 0.0, w);
    // Past half way, or flung towards the trailing side, the pop completes.
    const bool completes = dx > w / 2 || velocity > 500;
    if (!completes && d->move->onScreen) {
        // Cancelled: the screens hear the reverse of what they were told.
        if (d->move->from) d->move->from->beginAppearanceTransition(true, true);
        if (d->move->to) d->move->to->beginAppearanceTransition(false, true);
    }
    const double remaining = completes ? (w - dx) / w : dx / w;
    QPointer<NavigationController> self(this);
    d->slide.start(
        std::max(100.0, 300 * remaining), TweenCurve::EaseOut,
        [self, dx, w, completes](double k) {
            if (self) self->placeSwipe(completes ? dx + (w - dx) * k : dx * (1 - k));
        },
        [self, completes](bool) {
            if (self && self->d_func()->move) self->finishMove(completes);
        });
}

void NavigationController::barVisibilityMayChange() {
    if (TabBarController* tabs = tabBarController()) tabs->updateTabBarVisibility();
}

} // namespace kit

#include "moc_NavigationController.cpp"
