#include "kit/controller/Presentation.h"

#include "kit/View.h"
#include "kit/controller/ModalAnimators.h"
#include "kit/controller/PresentationController.h"
#include "kit/controller/ScreenTransition.h"
#include "kit/controller/Transition.h"
#include "kit/controller/ViewController.h"
#include "kit/controller/ViewControllerPrivate.h"
#include "kit/controller/Window.h"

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
    explicit PresentationContainer(Presentation* p) : m_presentation(p) {
        setObjectName(QStringLiteral("presentationContainer"));
        setProperty(Window::fillsWindowProperty, true);
    }
    void layoutSubviews() override { m_presentation->layoutContainer(); }
    Presentation* presentation() const { return m_presentation; }

private:
    Presentation* m_presentation; // the presentation owns this view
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
    if (m_complete) return;
    m_complete = true;
    if (auto f = std::move(m_onComplete)) f(didComplete);
}

std::unique_ptr<PresentationController> TransitioningDelegate::presentationController(ViewController* presented,
                                                                                      ViewController* presenting) {
    return std::make_unique<PresentationController>(presented, presenting);
}

Presentation::Presentation(ViewController* presenting, ViewController* presented)
    : m_presenting(presenting), m_presented(presented) {}

Presentation::~Presentation() {
    // Transitions still running end without reaching back into this object.
    for (auto* ctx : {m_presentContext.get(), m_dismissContext.get()})
        if (ctx) ctx->m_onComplete = {};
    if (m_presented) {
        m_presented->d->presentedBy = nullptr;
        delete std::exchange(m_presented, nullptr);
    }
    delete m_container.data();
    m_controller.reset();
}

void Presentation::present(ViewController* from, ViewController* vc, bool animated, std::function<void()> completion) {
    if (!from || !vc || vc == from) return;
    if (vc->d->presentedBy || vc->d->parent) {
        qWarning() << "ViewController: a controller that is presented or has a parent cannot be presented";
        return;
    }
    // The new presentation goes over the top of the presented chain, each transition on the way
    // brought to its end first.
    ViewController* host = topmostAncestor(from);
    while (Presentation* p = host->d->presentation.get()) {
        if (p->m_phase != Phase::Presented) {
            p->finishNow();
            continue; // a finished dismissal leaves the host free
        }
        host = p->m_presented;
    }
    if (host == vc) return;
    View* root = host->view()->rootView();
    vc->setParent(nullptr);
    auto* p = new Presentation(host, vc);
    host->d->presentation.reset(p);
    vc->d->presentedBy = p;
    if (vc->modalPresentationStyle() == ModalPresentationStyle::Custom)
        if (auto delegate = vc->transitioningDelegate()) p->m_controller = delegate->presentationController(vc, host);
    if (!p->m_controller) p->m_controller = std::make_unique<PresentationController>(vc, host);
    p->m_covers = vc->modalPresentationStyle() == ModalPresentationStyle::FullScreen ||
                 (vc->modalPresentationStyle() == ModalPresentationStyle::Custom &&
                  p->m_controller->shouldRemovePresentersView());
    auto* container = new PresentationContainer(p);
    p->m_container = container;
    p->m_controller->m_container = container;
    root->addSubview(container);
    container->setFrame(QRectF(QPointF(), root->frame().size()));
    if (auto* w = qobject_cast<Window*>(root)) w->raiseOverlays();
    p->begin(animated, std::move(completion));
}

void Presentation::begin(bool animated, std::function<void()> completion) {
    if (completion) m_presentCompletions.push_back(std::move(completion));
    m_presented->view();
    if (m_covers) {
        // A covering screen that needs another orientation turns the window before it is laid
        // out: it comes in already in its own frame instead of turning when the slide has ended.
        updateWindow(m_container);
        if (View* root = m_container->superview()) m_container->setFrame(QRectF(QPointF(), root->frame().size()));
    }
    View* shown = m_controller->presentedView();
    m_container->addSubview(shown);
    shown->setHidden(false);
    shown->setFrame(m_controller->frameOfPresentedViewInContainerView());
    if (m_covers) m_presenting->beginAppearanceTransition(false, animated);
    m_presented->beginAppearanceTransition(true, animated);
    if (animated) {
        if (m_presented->modalPresentationStyle() == ModalPresentationStyle::Custom)
            if (auto delegate = m_presented->transitioningDelegate())
                m_presentAnimator = delegate->animatorForPresented(m_presented, m_presenting);
        if (!m_presentAnimator) m_presentAnimator = standardAnimator(m_presented->modalTransitionStyle());
    }
    m_controller->m_transitioning = m_presentAnimator != nullptr;
    m_controller->m_duration = m_presentAnimator ? m_presentAnimator->transitionDuration() : 0;
    m_controller->presentationTransitionWillBegin();
    m_container->layoutIfNeeded();
    m_presentContext = makeContext(true, animated);
    m_presentContext->m_onComplete = [this](bool) { didPresent(); };
    if (m_presentAnimator) m_presentAnimator->animateTransition(m_presentContext);
    else m_presentContext->completeTransition(true);
}

std::shared_ptr<TransitionContext> Presentation::makeContext(bool presenting, bool animated) {
    auto ctx = std::make_shared<TransitionContext>();
    ctx->m_container = m_container;
    ctx->m_from = presenting ? m_presenting : m_presented;
    ctx->m_to = presenting ? m_presented : m_presenting;
    View* shown = m_controller->presentedView();
    (presenting ? ctx->m_toView : ctx->m_fromView) = shown;
    ctx->m_finalFrame = m_controller->frameOfPresentedViewInContainerView();
    ctx->m_animated = animated;
    ctx->m_presenting = presenting;
    return ctx;
}

void Presentation::didPresent() {
    m_phase = Phase::Presented;
    m_controller->m_transitioning = false;
    m_controller->presentationTransitionDidEnd(true);
    if (m_presentAnimator) m_presentAnimator->animationEnded(true);
    if (m_covers) {
        // Covered: the presenter's view leaves the screen until the dismissal starts.
        if (View* v = m_presenting->viewIfLoaded()) v->setHidden(true);
        m_presenting->endAppearanceTransition();
    }
    m_presented->endAppearanceTransition();
    if (m_container) m_container->setNeedsLayout();
    updateWindow(m_container);
    for (auto& f : std::exchange(m_presentCompletions, {})) f();
}

void Presentation::dismiss(ViewController* from, bool animated, std::function<void()> completion) {
    Presentation* p = nullptr;
    for (ViewController* vc = from; vc && !p; vc = vc->parentViewController()) p = vc->d->presentation.get();
    if (!p) {
        p = topmostAncestor(from)->d->presentedBy;
        if (p && p->m_phase == Phase::Gone) p = nullptr;
    }
    if (!p) {
        if (completion) completion();
        return;
    }
    p->beginDismissal(animated, true, std::move(completion));
}

void Presentation::dismissSilently(ViewController* host) {
    if (Presentation* p = host->d->presentation.get()) p->beginDismissal(false, false, {});
}

void Presentation::beginDismissal(bool animated, bool reveal, std::function<void()> completion) {
    if (completion) m_dismissCompletions.push_back(std::move(completion));
    if (m_phase == Phase::Dismissing || m_phase == Phase::Gone) return;
    if (m_phase == Phase::Presenting) finishNow();
    // What the presented controller presents goes first, at once and unseen.
    dismissSilently(m_presented);
    m_phase = Phase::Dismissing;
    m_reveal = reveal;
    if (reveal && m_presented->viewIfLoaded()) m_presented->viewIfLoaded()->setHidden(false);
    m_presented->beginAppearanceTransition(false, animated);
    if (m_covers && reveal) {
        if (View* v = m_presenting->viewIfLoaded()) v->setHidden(false);
        m_presenting->beginAppearanceTransition(true, animated);
    }
    if (animated) {
        if (m_presented->modalPresentationStyle() == ModalPresentationStyle::Custom)
            if (auto delegate = m_presented->transitioningDelegate())
                m_dismissAnimator = delegate->animatorForDismissed(m_presented);
        if (!m_dismissAnimator) m_dismissAnimator = standardAnimator(m_presented->modalTransitionStyle());
    }
    m_controller->m_transitioning = m_dismissAnimator != nullptr;
    m_controller->m_duration = m_dismissAnimator ? m_dismissAnimator->transitionDuration() : 0;
    m_controller->dismissalTransitionWillBegin();
    m_dismissContext = makeContext(false, animated);
    m_dismissContext->m_onComplete = [this](bool) { didDismiss(); };
    if (m_dismissAnimator) m_dismissAnimator->animateTransition(m_dismissContext);
    else m_dismissContext->completeTransition(true);
}

void Presentation::didDismiss() {
    m_controller->m_transitioning = false;
    m_controller->dismissalTransitionDidEnd(true);
    if (m_dismissAnimator) m_dismissAnimator->animationEnded(true);
    m_presented->endAppearanceTransition();
    ViewController* host = m_presenting;
    if (m_covers && m_reveal) host->endAppearanceTransition();
    retire();
    if (m_reveal && host->viewIfLoaded()) updateWindow(host->viewIfLoaded());
    for (auto& f : std::exchange(m_dismissCompletions, {})) f();
}

void Presentation::finishNow() {
    const bool presenting = m_phase == Phase::Presenting;
    if (!presenting && m_phase != Phase::Dismissing) return;
    auto animator = presenting ? m_presentAnimator : m_dismissAnimator;
    auto ctx = presenting ? m_presentContext : m_dismissContext;
    if (animator) animator->finishNow();
    if (ctx && !ctx->isComplete()) ctx->completeTransition(true);
}

void Presentation::retire() {
    m_phase = Phase::Gone;
    if (ViewController* host = std::exchange(m_presenting, nullptr)) {
        if (host->d->presentation.get() == this) host->d->presentation.release();
    }
    if (m_container) {
        m_container->setHidden(true);
        m_container->removeFromSuperview();
    }
    deleteLater();
}

void Presentation::presentedDestroyed() {
    m_presented = nullptr;
    ViewController* host = m_presenting;
    if (m_phase == Phase::Gone || !host) return;
    if (m_covers && host->viewIfLoaded()) {
        host->viewIfLoaded()->setHidden(false);
        host->beginAppearanceTransition(true, false);
        host->endAppearanceTransition();
    }
    host->d->presentation.reset(); // deletes this
}

bool Presentation::awaitTransition(std::function<void()>& ended) {
    if (m_phase == Phase::Presenting && m_presentAnimator) m_presentCompletions.push_back(std::move(ended));
    else if (m_phase == Phase::Dismissing && m_dismissAnimator) m_dismissCompletions.push_back(std::move(ended));
    else return false;
    return true;
}

bool awaitPresentationTransitionHolding(const View* view, std::function<void()> ended) {
    for (const View* v = view; v; v = v->superview())
        if (auto* container = dynamic_cast<const PresentationContainer*>(v)) return container->presentation()->awaitTransition(ended);
    return false;
}

void Presentation::layoutContainer() {
    if (!m_controller || !m_presented) return;
    m_controller->containerViewWillLayoutSubviews();
    m_controller->containerViewDidLayoutSubviews();
}

} // namespace kit
