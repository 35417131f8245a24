#pragma once

#include <QObject>
#include <QRectF>
#include <functional>

namespace kit {

class View;
class ViewController;

// Owns the views around a presented controller's view for as long as it is presented, and its
// layout. The container view fills the window above everything presented before; whatever the
// presentation controller adds to it (a backdrop, a wrapper with a grabber) goes with it.
//
// A custom presentation (a bottom sheet) derives from this class: it adds its backdrop in
// presentationTransitionWillBegin, places its views in containerViewWillLayoutSubviews (the
// default puts presentedView() at frameOfPresentedViewInContainerView()), and may move the
// presented view itself, e.g. following a pan it adds to the container; to close it calls
// dismiss(), and the dismissal animator starts from where the view is then.
class PresentationController : public QObject {
    Q_OBJECT
public:
    PresentationController(ViewController* presented, ViewController* presenting);
    ~PresentationController() override;

    ViewController* presentedViewController() const { return m_presented; }
    ViewController* presentingViewController() const { return m_presenting; }
    View* containerView() const;
    // The view the presentation puts into the container: the presented controller's view, or a
    // wrapper of the presentation controller's own around it.
    virtual View* presentedView() const;
    virtual QRectF frameOfPresentedViewInContainerView() const;
    // Whether the presenter's view leaves the screen once covered (and hears it disappear).
    virtual bool shouldRemovePresentersView() const { return false; }

    virtual void presentationTransitionWillBegin() {}
    virtual void presentationTransitionDidEnd(bool /*completed*/) {}
    virtual void dismissalTransitionWillBegin() {}
    virtual void dismissalTransitionDidEnd(bool /*completed*/) {}
    virtual void containerViewWillLayoutSubviews();
    virtual void containerViewDidLayoutSubviews() {}

    // A presentation or dismissal is animating, and how long it takes (0 when not animated).
    bool isTransitioning() const;
    double transitionDuration() const { return m_duration; }
    void dismiss(bool animated, std::function<void()> completion = {});

private:
    friend class Presentation;
    ViewController* m_presented;
    ViewController* m_presenting;
    View* m_container = nullptr;
    bool m_transitioning = false;
    double m_duration = 0;
};

} // namespace kit
