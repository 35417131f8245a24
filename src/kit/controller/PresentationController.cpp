#include "kit/controller/PresentationController.h"

#include "kit/View.h"
#include "kit/controller/ViewController.h"

namespace kit {

PresentationController::PresentationController(ViewController* presented, ViewController* presenting)
    : m_presented(presented), m_presenting(presenting) {}

PresentationController::~PresentationController() = default;

View* PresentationController::containerView() const { return m_container; }

View* PresentationController::presentedView() const { return m_presented->view(); }

QRectF PresentationController::frameOfPresentedViewInContainerView() const {
    return m_container ? m_container->bounds() : QRectF();
}

void PresentationController::containerViewWillLayoutSubviews() {
    // While a transition runs its animator owns the presented view's frame.
    if (!m_transitioning && m_container) presentedView()->setFrame(frameOfPresentedViewInContainerView());
}

bool PresentationController::isTransitioning() const { return m_transitioning; }

void PresentationController::dismiss(bool animated, std::function<void()> completion) {
    m_presented->dismiss(animated, std::move(completion));
}

} // namespace kit

#include "moc_PresentationController.cpp"
