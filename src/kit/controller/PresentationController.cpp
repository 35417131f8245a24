#include "kit/controller/PresentationController.h"

#include "kit/View.h"
#include "kit/controller/ViewController.h"

namespace kit {

PresentationController::PresentationController(ViewController* presented, ViewController* presenting)
    : presented_(presented), presenting_(presenting) {}

PresentationController::~PresentationController() = default;

View* PresentationController::containerView() const { return container_; }

View* PresentationController::presentedView() const { return presented_->view(); }

QRectF PresentationController::frameOfPresentedViewInContainerView() const {
    return container_ ? container_->bounds() : QRectF();
}

void PresentationController::containerViewWillLayoutSubviews() {
    // While a transition runs its animator owns the presented view's frame.
    if (!transitioning_ && container_) presentedView()->setFrame(frameOfPresentedViewInContainerView());
}

bool PresentationController::isTransitioning() const { return transitioning_; }

void PresentationController::dismiss(bool animated, std::function<void()> completion) {
    presented_->dismiss(animated, std::move(completion));
}

} // namespace kit
