#include "kit/controller/ModalAnimators.h"

#include "kit/View.h"
#include "kit/scroll/Tween.h"

namespace kit {

TweenTransitionAnimator::TweenTransitionAnimator(double seconds) : m_seconds(seconds), m_tween(std::make_unique<Tween>()) {}
TweenTransitionAnimator::~TweenTransitionAnimator() = default;

void TweenTransitionAnimator::finishNow() { m_tween->stop(); }

void CoverVerticalAnimator::animateTransition(const std::shared_ptr<TransitionContext>& ctx) {
    const bool in = ctx->isPresenting();
    QPointer<View> view = in ? ctx->toView() : ctx->fromView();
    View* container = ctx->containerView();
    if (!view || !container) return ctx->completeTransition(true);
    // Dismissal starts from where the view is shown now: a sheet may have been dragged.
    const QRectF shown = in ? ctx->finalFrame() : view->presentationFrame();
    const QRectF away = shown.translated(0, container->frame().height() - shown.top());
    const QRectF from = in ? away : shown, to = in ? shown : away;
    view->setPresentationFrame(from);
    m_tween->start(
        m_seconds * 1000, TweenCurve::EaseOutCubic,
        [view, from, to](double t) {
            if (view) view->setPresentationFrame(QRectF(from.topLeft() + (to.topLeft() - from.topLeft()) * t, to.size()));
        },
        [view, ctx](bool) {
            if (view) view->clearPresentationFrame();
            ctx->completeTransition(true);
        });
}

void CrossDissolveAnimator::animateTransition(const std::shared_ptr<TransitionContext>& ctx) {
    const bool in = ctx->isPresenting();
    QPointer<View> view = in ? ctx->toView() : ctx->fromView();
    if (!view) return ctx->completeTransition(true);
    const double from = in ? 0 : view->presentationAlpha(), to = in ? 1 : 0;
    view->setPresentationAlpha(from);
    m_tween->start(
        m_seconds * 1000, TweenCurve::EaseInOut,
        [view, from, to](double t) {
            if (view) view->setPresentationAlpha(from + (to - from) * t);
        },
        [view, ctx, in](bool) {
            // A dismissed view stays invisible until its container leaves the window.
            if (view && in) view->clearPresentationAlpha();
            ctx->completeTransition(true);
        });
}

} // namespace kit
