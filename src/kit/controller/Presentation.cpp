#include "kit/controller/Presentation.h"

#include "kit/View.h"
#include "kit/controller/ModalAnimators.h"
#include "kit/controller/PresentationController.h"
#include "kit/controller/Transition.h"
#include "kit/controller/ViewController.h"
#include "kit/controller/ViewControllerPrivate.h"
#include "kit/window/Window.h"

#include <QDebug>

namespace kit {

namespace {

ViewController* topmostAncestor(ViewController* vc) {
    while (vc->parentViewController()) vc = vc->parentViewController();
    return vc;
}

// Fills the window above what was presented before; its layout belongs to the presentation
// controller.
class PresentationContainer : public View {
public:
    explicit PresentationContainer(Presentation* p) : p_(p) {
        setObjectName(QStringLiteral("presentationContainer"));
        setProperty(Window::fillsWindowProperty, true);
    }
    void layoutSubviews() override { p_->layoutContainer(); }

private:
    Presentation* p_; // the presentation owns this view
};

std::shared_ptr<TransitionAnimator> standardAnimator(ModalTransitionStyle style) {
    if (style == ModalTransitionStyle::CrossDissolve) return std::make_shared<CrossDissolveAnimator>();
    return std::make_shared<CoverVerticalAnimator>();
}

void updateWindow(View* anyView) {
    if (auto* w = anyView ? qobject_cast<Window*>(anyView->rootView()) : nullptr) w->updateForTopController();
}

} // namespace

void TransitionContext::completeTransition(bool didComplete) {
    if (complete_) return;
    complete_ = true;
    if (auto f = std::move(onComplete_)) f(didComplete);
}

std::unique_ptr<PresentationController> TransitioningDelegate::presentationController(ViewController* presented,
                                                                                      ViewController* presenting) {
    return std::make_unique<PresentationController>(presented, presenting);
}

Presentation::Presentation(ViewController* presenting, ViewController* presented)
    : presenting_(presenting), presented_(presented) {}

Presentation::~Presentation() {
    // Transitions still running end without reaching back into this object.
    for (auto* ctx : {presentContext_.get(), dismissContext_.get()})
        if (ctx) ctx->onComplete_ = {};
    if (presented_) {
        presented_->c->presentedBy = nullptr;
        delete std::exchange(presented_, nullptr);
    }
    delete container_.data();
    controller_.reset();
}

void Presentation::present(ViewController* from, ViewController* vc, bool animated, std::function<void()> completion) {
    if (!from || !vc || vc == from) return;
    if (vc->c->presentedBy || vc->c->parent) {
        qWarning() << "ViewController: a controller that is presented or has a parent cannot be presented";
        return;
    }
    // The new presentation goes over the top of the presented chain, each transition on the way
    // brought to its end first.
    ViewController* host = topmostAncestor(from);
    while (Presentation* p = host->c->presentation.get()) {
        if (p->phase_ != Phase::Presented) {
            p->finishNow();
            continue; // a finished dismissal leaves the host free
        }
        host = p->presented_;
    }
    if (host == vc) return;
    View* root = host->view()->rootView();
    vc->setParent(nullptr);
    auto* p = new Presentation(host, vc);
    host->c->presentation.reset(p);
    vc->c->presentedBy = p;
    if (vc->modalPresentationStyle() == ModalPresentationStyle::Custom)
        if (auto delegate = vc->transitioningDelegate()) p->controller_ = delegate->presentationController(vc, host);
    if (!p->controller_) p->controller_ = std::make_unique<PresentationController>(vc, host);
    p->covers_ = vc->modalPresentationStyle() == ModalPresentationStyle::FullScreen ||
                 (vc->modalPresentationStyle() == ModalPresentationStyle::Custom &&
                  p->controller_->shouldRemovePresentersView());
    auto* container = new PresentationContainer(p);
    p->container_ = container;
    p->controller_->container_ = container;
    root->addSubview(container);
    container->setFrame(QRectF(QPointF(), root->frame().size()));
    if (auto* w = qobject_cast<Window*>(root)) w->raiseOverlays();
    p->begin(animated, std::move(completion));
}

void Presentation::begin(bool animated, std::function<void()> completion) {
    if (completion) presentCompletions_.push_back(std::move(completion));
    presented_->view();
    View* shown = controller_->presentedView();
    container_->addSubview(shown);
    shown->setHidden(false);
    shown->setFrame(controller_->frameOfPresentedViewInContainerView());
    if (covers_) presenting_->beginAppearanceTransition(false, animated);
    presented_->beginAppearanceTransition(true, animated);
    if (animated) {
        if (presented_->modalPresentationStyle() == ModalPresentationStyle::Custom)
            if (auto delegate = presented_->transitioningDelegate())
                presentAnimator_ = delegate->animatorForPresented(presented_, presenting_);
        if (!presentAnimator_) presentAnimator_ = standardAnimator(presented_->modalTransitionStyle());
    }
    controller_->transitioning_ = presentAnimator_ != nullptr;
    controller_->duration_ = presentAnimator_ ? presentAnimator_->transitionDuration() : 0;
    controller_->presentationTransitionWillBegin();
    container_->layoutIfNeeded();
    presentContext_ = makeContext(true, animated);
    presentContext_->onComplete_ = [this](bool) { didPresent(); };
    if (presentAnimator_) presentAnimator_->animateTransition(presentContext_);
    else presentContext_->completeTransition(true);
}

std::shared_ptr<TransitionContext> Presentation::makeContext(bool presenting, bool animated) {
    auto ctx = std::make_shared<TransitionContext>();
    ctx->container_ = container_;
    ctx->from_ = presenting ? presenting_ : presented_;
    ctx->to_ = presenting ? presented_ : presenting_;
    View* shown = controller_->presentedView();
    (presenting ? ctx->toView_ : ctx->fromView_) = shown;
    ctx->finalFrame_ = controller_->frameOfPresentedViewInContainerView();
    ctx->animated_ = animated;
    ctx->presenting_ = presenting;
    return ctx;
}

void Presentation::didPresent() {
    phase_ = Phase::Presented;
    controller_->transitioning_ = false;
    controller_->presentationTransitionDidEnd(true);
    if (presentAnimator_) presentAnimator_->animationEnded(true);
    if (covers_) {
        // Covered: the presenter's view leaves the screen until the dismissal starts.
        if (View* v = presenting_->viewIfLoaded()) v->setHidden(true);
        presenting_->endAppearanceTransition();
    }
    presented_->endAppearanceTransition();
    if (container_) container_->setNeedsLayout();
    updateWindow(container_);
    for (auto& f : std::exchange(presentCompletions_, {})) f();
}

void Presentation::dismiss(ViewController* from, bool animated, std::function<void()> completion) {
    Presentation* p = nullptr;
    for (ViewController* vc = from; vc && !p; vc = vc->parentViewController()) p = vc->c->presentation.get();
    if (!p) {
        p = topmostAncestor(from)->c->presentedBy;
        if (p && p->phase_ == Phase::Gone) p = nullptr;
    }
    if (!p) {
        if (completion) completion();
        return;
    }
    p->beginDismissal(animated, true, std::move(completion));
}

void Presentation::dismissSilently(ViewController* host) {
    if (Presentation* p = host->c->presentation.get()) p->beginDismissal(false, false, {});
}

void Presentation::beginDismissal(bool animated, bool reveal, std::function<void()> completion) {
    if (completion) dismissCompletions_.push_back(std::move(completion));
    if (phase_ == Phase::Dismissing || phase_ == Phase::Gone) return;
    if (phase_ == Phase::Presenting) finishNow();
    // What the presented controller presents goes first, at once and unseen.
    dismissSilently(presented_);
    phase_ = Phase::Dismissing;
    reveal_ = reveal;
    if (reveal && presented_->viewIfLoaded()) presented_->viewIfLoaded()->setHidden(false);
    presented_->beginAppearanceTransition(false, animated);
    if (covers_ && reveal) {
        if (View* v = presenting_->viewIfLoaded()) v->setHidden(false);
        presenting_->beginAppearanceTransition(true, animated);
    }
    if (animated) {
        if (presented_->modalPresentationStyle() == ModalPresentationStyle::Custom)
            if (auto delegate = presented_->transitioningDelegate())
                dismissAnimator_ = delegate->animatorForDismissed(presented_);
        if (!dismissAnimator_) dismissAnimator_ = standardAnimator(presented_->modalTransitionStyle());
    }
    controller_->transitioning_ = dismissAnimator_ != nullptr;
    controller_->duration_ = dismissAnimator_ ? dismissAnimator_->transitionDuration() : 0;
    controller_->dismissalTransitionWillBegin();
    dismissContext_ = makeContext(false, animated);
    dismissContext_->onComplete_ = [this](bool) { didDismiss(); };
    if (dismissAnimator_) dismissAnimator_->animateTransition(dismissContext_);
    else dismissContext_->completeTransition(true);
}

void Presentation::didDismiss() {
    controller_->transitioning_ = false;
    controller_->dismissalTransitionDidEnd(true);
    if (dismissAnimator_) dismissAnimator_->animationEnded(true);
    presented_->endAppearanceTransition();
    ViewController* host = presenting_;
    if (covers_ && reveal_) host->endAppearanceTransition();
    retire();
    if (reveal_ && host->viewIfLoaded()) updateWindow(host->viewIfLoaded());
    for (auto& f : std::exchange(dismissCompletions_, {})) f();
}

void Presentation::finishNow() {
    const bool presenting = phase_ == Phase::Presenting;
    if (!presenting && phase_ != Phase::Dismissing) return;
    auto animator = presenting ? presentAnimator_ : dismissAnimator_;
    auto ctx = presenting ? presentContext_ : dismissContext_;
    if (animator) animator->finishNow();
    if (ctx && !ctx->isComplete()) ctx->completeTransition(true);
}

void Presentation::retire() {
    phase_ = Phase::Gone;
    if (ViewController* host = std::exchange(presenting_, nullptr)) {
        if (host->c->presentation.get() == this) host->c->presentation.release();
    }
    if (container_) {
        container_->setHidden(true);
        container_->removeFromSuperview();
    }
    deleteLater();
}

void Presentation::presentedDestroyed() {
    presented_ = nullptr;
    ViewController* host = presenting_;
    if (phase_ == Phase::Gone || !host) return;
    if (covers_ && host->viewIfLoaded()) {
        host->viewIfLoaded()->setHidden(false);
        host->beginAppearanceTransition(true, false);
        host->endAppearanceTransition();
    }
    host->c->presentation.reset(); // deletes this
}

void Presentation::layoutContainer() {
    if (!controller_ || !presented_) return;
    controller_->containerViewWillLayoutSubviews();
    controller_->containerViewDidLayoutSubviews();
}

} // namespace kit
