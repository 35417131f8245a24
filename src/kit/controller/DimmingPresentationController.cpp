#include "kit/controller/DimmingPresentationController.h"

#include "kit/Touch.h"
#include "kit/View.h"
#include "kit/controller/ViewController.h"
#include "kit/scroll/Tween.h"

namespace kit {

namespace {

// Takes every touch that misses the presented view; a completed tap asks for the dismissal.
class DimmingView : public View {
public:
    std::function<void()> onTap;
    void touchesBegan(const Touch&) override { pressed_ = true; }
    void touchesMoved(const Touch&) override {}
    void touchesCancelled(const Touch&) override { pressed_ = false; }
    void touchesEnded(const Touch& t) override {
        const bool tapped = std::exchange(pressed_, false) && bounds().contains(t.location(this));
        if (tapped && onTap) onTap();
    }

private:
    bool pressed_ = false;
};

} // namespace

DimmingPresentationController::DimmingPresentationController(ViewController* presented, ViewController* presenting)
    : PresentationController(presented, presenting), fade_(std::make_unique<Tween>()) {}

DimmingPresentationController::~DimmingPresentationController() = default;

View* DimmingPresentationController::dimmingView() const { return dimming_; }

QRectF DimmingPresentationController::frameOfPresentedViewInContainerView() const {
    const QSizeF size = containerView() ? containerView()->frame().size() : QSizeF();
    return frame_ ? frame_(size) : QRectF(QPointF(), size);
}

void DimmingPresentationController::presentationTransitionWillBegin() {
    auto* dim = new DimmingView;
    dim->setObjectName(QStringLiteral("dimmingView"));
    dim->setBackgroundColor(color_);
    dim->onTap = [this] {
        if (!isTransitioning()) backdropTapped();
    };
    containerView()->insertSubview(dim, 0);
    dim->setFrame(containerView()->bounds());
    dimming_ = dim;
    if (isTransitioning()) {
        dim->setPresentationAlpha(0);
        fade(1);
    }
}

void DimmingPresentationController::backdropTapped() {
    dismiss(true);
}

void DimmingPresentationController::dismissalTransitionWillBegin() {
    if (!dimming_) return;
    dimming_->setUserInteractionEnabled(false);
    if (isTransitioning()) fade(0);
}

void DimmingPresentationController::fade(double to) {
    QPointer<View> dim = dimming_;
    const double from = dim->presentationAlpha();
    fade_->start(transitionDuration() * 1000, TweenCurve::EaseInOut,
                 [dim, from, to](double t) {
                     if (dim) dim->setPresentationAlpha(from + (to - from) * t);
                 },
                 [dim](bool) {
                     if (dim) dim->clearPresentationAlpha();
                 });
}

void DimmingPresentationController::containerViewWillLayoutSubviews() {
    if (dimming_) dimming_->setFrame(containerView()->bounds());
    PresentationController::containerViewWillLayoutSubviews();
}

} // namespace kit
