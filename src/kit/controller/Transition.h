#pragma once

#include <QPointer>
#include <QRectF>
#include <functional>
#include <memory>

namespace kit {

class View;
class ViewController;
class PresentationController;

// What a transition animator works with: the container holding the views, the two controllers
// and where the presented view ends. The animator calls completeTransition once, when its
// animation is over; later calls, and calls after the presentation is gone, do nothing.
class TransitionContext {
public:
    View* containerView() const { return m_container; }
    ViewController* fromViewController() const { return m_from; }
    ViewController* toViewController() const { return m_to; }
    // The view that leaves (dismissal) or arrives (presentation); the other one is nullptr,
    // since the presenter's view stays where it is.
    View* fromView() const { return m_fromView; }
    View* toView() const { return m_toView; }
    // Where the presented view sits when presented.
    QRectF finalFrame() const { return m_finalFrame; }
    bool isAnimated() const { return m_animated; }
    bool isPresenting() const { return m_presenting; }
    bool isComplete() const { return m_complete; }
    void completeTransition(bool didComplete);

private:
    friend class Presentation;
    QPointer<View> m_container, m_fromView, m_toView;
    ViewController* m_from = nullptr;
    ViewController* m_to = nullptr;
    QRectF m_finalFrame;
    bool m_animated = false, m_presenting = false, m_complete = false;
    std::function<void(bool)> m_onComplete; // cleared when the presentation goes first
};

// Animates a presentation or dismissal on the kit clock and then completes the context.
class TransitionAnimator {
public:
    virtual ~TransitionAnimator() = default;
    virtual double transitionDuration() const { return 0.3; } // seconds
    virtual void animateTransition(const std::shared_ptr<TransitionContext>& context) = 0;
    // Another transition must start now: jump to the end and complete the context.
    virtual void finishNow() {}
    virtual void animationEnded(bool /*completed*/) {}
};

// Gives a custom presentation (ModalPresentationStyle::Custom) its presentation controller and
// animators; a null answer takes the default (a plain full-window container, cover vertical).
class TransitioningDelegate {
public:
    virtual ~TransitioningDelegate() = default;
    virtual std::unique_ptr<PresentationController> presentationController(ViewController* presented,
                                                                           ViewController* presenting);
    virtual std::shared_ptr<TransitionAnimator> animatorForPresented(ViewController* /*presented*/,
                                                                     ViewController* /*presenting*/) {
        return {};
    }
    virtual std::shared_ptr<TransitionAnimator> animatorForDismissed(ViewController* /*dismissed*/) { return {}; }
};

} // namespace kit
