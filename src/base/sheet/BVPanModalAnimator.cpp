#include "base/sheet/BVPanModalAnimator.h"

#include "base/sheet/BVPanContainerView.h"
#include "base/sheet/BVPanModalMotion.h"
#include "base/sheet/BVPanModalPresentable.h"
#include "base/sheet/BVPanModalPresentationController.h"
#include "base/sheet/BVPanModalSpringAnimator.h"
#include "kit/View.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/ViewController.h"
#include "sys/Haptics.h"

#include <QPointer>

namespace {

BVPanContainerView* sheetIn(kit::View* container) {
    if (!container) return nullptr;
    for (kit::View* v : container->subviews())
        if (auto* sheet = qobject_cast<BVPanContainerView*>(v)) return sheet;
    return nullptr;
}

} // namespace

BVPanModalAnimator::BVPanModalAnimator(TransitionStyle style, kit::ViewController* presented)
    : m_style(style), m_presented(presented), m_spring(std::make_unique<BVPanModalSpringAnimator>()) {}

BVPanModalAnimator::~BVPanModalAnimator() = default;

double BVPanModalAnimator::transitionDuration() const {
    auto* p = dynamic_cast<BVPanModalPresentable*>(m_presented);
    if (!p) return 0.5;
    return m_style == TransitionStyle::presentation ? p->transitionDuration() : p->dismissalDuration();
}

void BVPanModalAnimator::animateTransition(const std::shared_ptr<kit::TransitionContext>& ctx) {
    const bool presenting = m_style == TransitionStyle::presentation;
    kit::ViewController* sheetController = presenting ? ctx->toViewController() : ctx->fromViewController();
    kit::ViewController* under = presenting ? ctx->fromViewController() : ctx->toViewController();
    if (!sheetController) return ctx->completeTransition(false);
    auto* p = dynamic_cast<BVPanModalPresentable*>(sheetController);
    auto* host = qobject_cast<BVPanModalPresentationController*>(sheetController->presentationController());

    // The screen underneath hears it leaves (or comes back), unless it is a stack whose own
    // screens hear it from there.
    const bool forward = !p || p->forwardsAppearanceCallbacks();
    QPointer<kit::ViewController> forwarded;
    if (forward && under && !qobject_cast<kit::NavigationController*>(under)) {
        under->beginAppearanceTransition(!presenting, true);
        forwarded = under;
    }

    QPointer<kit::View> moving = sheetIn(ctx->containerView());
    if (!moving) moving = presenting ? ctx->toView() : ctx->fromView();
    kit::View* container = ctx->containerView();
    const double height = container ? container->bounds().height() : 0;
    double from = moving ? moving->frame().y() : 0, to = 0;
    if (presenting) {
        to = host ? host->layoutInfo().yPos(host->currentPresentationState()) : 0;
        from = height; // just below the screen
        if (!p || p->playsPresentationHaptic()) sys::Haptics::play(sys::Haptics::Kind::Selection);
    } else {
        // Far enough for the shadow and the indicator to leave too.
        to = height + (p ? BVPanModalMotion::dismissalExtraTravel(p->shadow(), p->showsIndicator()) : 0);
        if (host) from = host->sheetY();
    }
    QPointer<BVPanModalPresentationController> weakHost(host);
    auto place = [moving, weakHost](double y) {
        if (weakHost && weakHost->panContainer() == moving) return weakHost->setSheetTop(y);
        if (!moving) return;
        QRectF f = moving->frame();
        f.moveTop(y);
        moving->setFrame(f);
    };
    place(from);
    m_jumpToEnd = [place, to] { place(to); };
    std::weak_ptr<kit::TransitionContext> weakCtx = ctx;
    m_spring->start(from, to, transitionDuration(), p ? p->springDamping() : 0.9, place,
                   [weakCtx, forwarded](bool) {
                       if (forwarded) forwarded->endAppearanceTransition();
                       if (auto c = weakCtx.lock()) c->completeTransition(true);
                   });
}

void BVPanModalAnimator::finishNow() {
    // Another transition starts: the view jumps to its end and the context completes.
    if (!m_spring->isRunning()) return;
    if (m_jumpToEnd) m_jumpToEnd();
    m_spring->stop();
}
