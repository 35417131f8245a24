#pragma once

#include "kit/Geometry.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace kit {

class View;
class Window;
class NavigationController;
class TabBarController;
class PresentationController;
class TransitioningDelegate;
class Presentation;

enum class ModalPresentationStyle {
    FullScreen,     // covers the presenter, whose view leaves the screen once it is covered
    OverFullScreen, // over the presenter, which stays on screen underneath and hears nothing
    Custom          // the transitioning delegate gives the presentation controller and animators
};
enum class ModalTransitionStyle { CoverVertical, CrossDissolve };
enum class StatusBarStyle { Default, LightContent, DarkContent };
enum OrientationMask : unsigned { PortraitMask = 1, LandscapeMask = 2, AllOrientations = 3 };

// One screen's controller. It makes its view on first use (loadView, then viewDidLoad) and hears
// of its life on screen in this order: will appear, will/did lay out subviews, did appear; will
// disappear, did disappear. Containers (navigation, tabs, presentation, the window) drive the
// appearance calls; children whose views lie in their parent's view follow the parent.
//
// Ownership: a controller owns its view, a parent its children, a presenting controller what it
// presents, the window its root controller. Controllers the kit lets go of (popped, dismissed,
// replaced) are deleted with deleteLater, so code of theirs still on the call stack finishes
// first; a controller being destroyed takes its view, children and presentations with it at once.
class ViewController : public QObject {
    Q_OBJECT
public:
    explicit ViewController(QObject* parent = nullptr);
    ~ViewController() override;

    View* view();
    bool isViewLoaded() const;
    View* viewIfLoaded() const; // nullptr until loaded
    // The window the view is in, or nullptr.
    Window* window() const;

    QString title() const;
    void setTitle(const QString& title);
    // The view's safe-area insets where it is now in the window.
    Insets safeAreaInsets() const;

    // Every orientation unless a screen narrows it; the window turns when the screen on top
    // does not support the one in force.
    virtual unsigned supportedOrientations() const { return AllOrientations; }
    virtual StatusBarStyle preferredStatusBarStyle() const { return StatusBarStyle::Default; }
    virtual bool prefersStatusBarHidden() const { return false; }
    // Asks the window to follow the shown controllers' status bar and orientations again.
    void setNeedsStatusBarAppearanceUpdate();
    void attemptRotationToSupportedOrientation();

    // Child controllers. addChild only records the relation; addChild(child, container) also puts
    // the child's view into `container` (this view when nullptr), filling it, and brings it on
    // screen when this controller is.
    void addChild(ViewController* child);
    void addChild(ViewController* child, View* container);
    void removeFromParent(); // takes the view out as well when it lies in the parent's view
    ViewController* parentViewController() const;
    std::vector<ViewController*> children() const;
    NavigationController* navigationController() const;
    TabBarController* tabBarController() const;
    // The tab bar hides while this controller is in the selected tab's navigation stack.
    bool hidesBottomBarWhenPushed() const;
    void setHidesBottomBarWhenPushed(bool on);

    // Presentation. A new presentation goes over whatever the window shows now (the presented
    // chain followed up from this controller's topmost ancestor) and takes ownership of `vc`.
    // A transition in flight on that chain is completed at once first.
    ModalPresentationStyle modalPresentationStyle() const;
    void setModalPresentationStyle(ModalPresentationStyle s);
    ModalTransitionStyle modalTransitionStyle() const;
    void setModalTransitionStyle(ModalTransitionStyle s);
    std::shared_ptr<TransitioningDelegate> transitioningDelegate() const;
    void setTransitioningDelegate(std::shared_ptr<TransitioningDelegate> delegate);
    void present(ViewController* vc, bool animated, std::function<void()> completion = {});
    // Dismisses what this controller (or its nearest ancestor that presents) presented, with
    // everything presented over it; when nothing is presented there, dismisses this controller's
    // own presentation. The completion runs once the dismissal is over (at once when there is
    // nothing to dismiss).
    void dismiss(bool animated, std::function<void()> completion = {});
    ViewController* presentedViewController() const;
    ViewController* presentingViewController() const;
    PresentationController* presentationController() const;
    bool isBeingPresented() const;
    bool isBeingDismissed() const;

    // Appearance calls, for containers. A call that does not change the direction is ignored; a
    // call in the other direction while one is under way reverses it (a cancelled swipe).
    void beginAppearanceTransition(bool appearing, bool animated);
    void endAppearanceTransition();
    bool isOnScreen() const; // appearing or appeared

signals:
    // Each change of the title (bars that show it follow).
    void titleChanged(const QString& title);

protected:
    virtual void loadView(); // by default a ControllerView
    virtual void viewDidLoad() {}
    virtual void viewWillAppear(bool /*animated*/) {}
    virtual void viewDidAppear(bool /*animated*/) {}
    virtual void viewWillDisappear(bool /*animated*/) {}
    virtual void viewDidDisappear(bool /*animated*/) {}
    virtual void viewWillLayoutSubviews() {}
    virtual void viewDidLayoutSubviews() {}
    virtual void willMoveToParent(ViewController* /*parent*/) {}
    virtual void didMoveToParent(ViewController* /*parent*/) {}
    // The children that follow this controller on and off screen (by default every child whose
    // view lies in this view).
    virtual std::vector<ViewController*> appearanceChildren() const;
    void setView(View* v);

    // For subclasses with private data of their own: theirs derives from ViewController::Private.
    struct Private;
    ViewController(std::unique_ptr<Private> data, QObject* parent);
    Private* controllerPrivate() const { return d.get(); }

private:
    std::unique_ptr<Private> d;
    friend class ControllerView;
    friend class Presentation;
    friend class NavigationController;
    friend class TabBarController;
};

// The controller shown on top: the presented chain followed up, the top of a navigation stack
// and the selected tab followed down.
ViewController* topViewController(ViewController* from);

} // namespace kit
