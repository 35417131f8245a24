#pragma once

#include "kit/controller/PresentationController.h"

#include <QColor>
#include <QPointer>
#include <QSizeF>
#include <memory>

namespace kit {

class Tween;

// A backdrop that dims what lies under the presented view, fading with the transition; a tap on
// it dismisses when allowed. The presented view sits at frameInContainer (all of it by default).
class DimmingPresentationController : public PresentationController {
    Q_OBJECT
public:
    DimmingPresentationController(ViewController* presented, ViewController* presenting);
    ~DimmingPresentationController() override;

    void setDimmingColor(const QColor& c) { m_color = c; }
    void setFrameInContainer(std::function<QRectF(QSizeF container)> f) { m_frame = std::move(f); }
    View* dimmingView() const;

    QRectF frameOfPresentedViewInContainerView() const override;
    void presentationTransitionWillBegin() override;
    void dismissalTransitionWillBegin() override;
    void containerViewWillLayoutSubviews() override;

protected:
    // A tap on the backdrop: dismisses when allowed.
    virtual void backdropTapped();

private:
    void fade(double to);
    QPointer<View> m_dimming;
    QColor m_color = QColor(0, 0, 0, 102);
    std::function<QRectF(QSizeF)> m_frame;
    std::unique_ptr<Tween> m_fade;
};

} // namespace kit
