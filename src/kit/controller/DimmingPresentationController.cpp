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
    void touchesBegan(const Touch&) override { m_pressed = true; }
    void touchesMoved(const Touch&) override {}
    void touchesCancelled(const Touch&) override { m_pressed = false; }
    void touchesEnded(const Touch& t) override {
        const bool tapped = std::exchange(m_pressed, false) && bounds().contains(t.location(this));
        if (tapped && onTap) onTap();
    }

private:
    bool m_pressed = false;
};

} // namespace

DimmingPresentationController::DimmingPresentationController(ViewController* presented, ViewController* presenting)
    : PresentationController(presented, presenting), m_fade(std::make_unique<Tween>()) {}

DimmingPresentationController::~DimmingPresentationController() = default;

View* DimmingPresentationController::dimmingView() const { return m_dimming; }

QRectF DimmingPresentationController::frameOfPresentedViewInContainerView() const {
    const QSizeF size = containerView() ? containerView()->frame().size() : QSizeF();
    return m_frame ? m_frame(size) : QRectF(QPointF(), size);
}

void DimmingPresentationController::presentationTransitionWillBegin() {
    auto* dim = new DimmingView;
    dim->setObjectName(QStringLiteral("dimmingView"));
    dim->setBackgroundColor(m_color);
    dim->onTap = [this] {
        if (!isTransitioning()) backdropTapped();
    };
    containerView()->insertSubview(dim, 0);
    dim->setFrame(containerView()->bounds());
    m_dimming = dim;
    if (isTransitioning()) {
        dim->setPresentationAlpha(0);
        fade(1);
    }
}

void DimmingPresentationController::backdropTapped() {
    dismiss(true);
}

void DimmingPresentationController::dismissalTransitionWillBegin() {
    if (!m_dimming) return;
    m_dimming->setUserInteractionEnabled(false);
    if (isTransitioning()) fade(0);
}

void DimmingPresentationController::fade(double to) {
    QPointer<View> dim = m_dimming;
    const double from = dim->presentationAlpha();
    m_fade->start(transitionDuration() * 1000, TweenCurve::EaseInOut,
                 [dim, from, to](double t) {
                     if (dim) dim->setPresentationAlpha(from + (to - from) * t);
                 },
                 [dim](bool) {
                     if (dim) dim->clearPresentationAlpha();
                 });
}

void DimmingPresentationController::containerViewWillLayoutSubviews() {
    if (m_dimming) m_dimming->setFrame(containerView()->bounds());
    PresentationController::containerViewWillLayoutSubviews();
}

} // namespace kit

#include "moc_DimmingPresentationController.cpp"
