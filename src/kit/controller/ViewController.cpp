/*
 * Implements a controller's lazy view loading, its place among parents and children, and its
 * appearance state. view() builds the view on first use; addChild and removeFromParent keep the
 * children list, the parent pointer and the QObject parent in agreement. beginAppearanceTransition
 * and endAppearanceTransition move the state in two halves, will and did, and pass each on to the
 * children. Presenting and dismissing are handed to Presentation, and the queries here read the
 * links between it and the controllers.
 */
#include "kit/controller/ViewController.h"

#include "kit/View.h"
#include "kit/controller/ControllerView.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/Presentation.h"
#include "kit/controller/PresentationController.h"
#include "kit/controller/TabBarController.h"
#include "kit/controller/ViewControllerPrivate.h"
#include "kit/controller/Transition.h"
#include "kit/controller/Window.h"

#include <QPointer>

namespace kit {

ControllerView::ControllerView(ViewController* owner, QWidget* parent) : View(parent), m_owner(owner) {}

// viewWillLayoutSubviews can still change what layoutContent works from; viewDidLayoutSubviews
// sees its result.
void ControllerView::layoutSubviews() {
    if (m_owner) m_owner->viewWillLayoutSubviews();
    layoutContent();
    if (m_owner) m_owner->viewDidLayoutSubviews();
}

ViewController::ViewController(QObject* parent) : ViewController(std::make_unique<Private>(), parent) {}

ViewController::ViewController(std::unique_ptr<Private> data, QObject* parent) : QObject(parent), d(std::move(data)) {}

ViewController::~ViewController() {
    d->presentation.reset();
    if (Presentation* p = std::exchange(d->presentedBy, nullptr)) p->presentedDestroyed();
    if (d->parent) std::erase(d->parent->d->children, this);
    // The controllers this one owns end first, while the views they hold (inside this one's view) are
    // still there; only then does this view go, with every view inside it.
    QList<QPointer<ViewController>> owned;
    // Left to ~QObject, the children would be deleted after d is gone, while their destructors
    // still erase themselves from d->children. Deleting one may take another in the list with it;
    // its QPointer is then null, and deleting null does nothing.
    for (auto* child : findChildren<ViewController*>(Qt::FindDirectChildrenOnly)) owned.append(child);
    for (const auto& child : owned) delete child.data();
    // Children deleted above have already left the list. Those still in it have another QObject
    // parent and live on, so their pointer to this controller must not dangle.
    for (auto* child : d->children) child->d->parent = nullptr;
    delete d->view.data();
}

View* ViewController::view() {
    if (!d->view) {
        loadView();
        // Covers a loadView override that sets no view. The view is stored before viewDidLoad
        // runs, so view() called from there returns at once; calling view() inside loadView before
        // setView would recurse without end.
        if (!d->view) setView(new ControllerView(this));
        viewDidLoad();
    }
    return d->view;
}

bool ViewController::isViewLoaded() const { return d->view; }
View* ViewController::viewIfLoaded() const { return d->view.data(); }
void ViewController::loadView() { setView(new ControllerView(this)); }
void ViewController::setView(View* v) { d->view = v; }

Window* ViewController::window() const {
    View* v = viewIfLoaded();
    return v ? qobject_cast<Window*>(v->rootView()) : nullptr;
}

QString ViewController::title() const { return d->title; }
void ViewController::setTitle(const QString& t) {
    if (d->title == t) return;
    d->title = t;
    emit titleChanged(t);
}

Insets ViewController::safeAreaInsets() const {
    View* v = viewIfLoaded();
    return v ? v->safeAreaInsets() : Insets{};
}

void ViewController::setNeedsStatusBarAppearanceUpdate() {
    if (Window* w = window()) w->updateForTopController();
}

void ViewController::attemptRotationToSupportedOrientation() {
    if (Window* w = window()) w->updateForTopController();
}

void ViewController::addChild(ViewController* child) {
    if (!child || child == this || child->d->parent == this) return;
    // Leaving the old parent first keeps a controller out of two children lists at once.
    child->removeFromParent();
    child->willMoveToParent(this);
    child->setParent(this);
    child->d->parent = this;
    d->children.push_back(child);
    child->didMoveToParent(this);
}

void ViewController::addChild(ViewController* child, View* container) {
    addChild(child);
    // The call above returns silently for null or for this controller itself, and then there is no
    // view to place.
    if (!child || child->d->parent != this) return;
    View* host = container ? container : view();
    View* v = child->view();
    host->addSubview(v);
    v->setFrame(host->bounds());
    // A child added late catches up with its parent here. Under a parent that is off screen it
    // hears nothing yet and follows the parent's next begin call.
    if (d->appearance == Appearance::Appeared || d->appearance == Appearance::Appearing) {
        child->beginAppearanceTransition(true, false);
        // While this controller appears, its own end of the transition ends the child's.
        if (d->appearance == Appearance::Appeared) child->endAppearanceTransition();
    }
}

void ViewController::removeFromParent() {
    ViewController* p = d->parent;
    if (!p) return;
    willMoveToParent(nullptr);
    View* v = viewIfLoaded();
    const bool inParentView = v && p->viewIfLoaded() && v->isDescendantOf(p->viewIfLoaded()) && v != p->viewIfLoaded();
    if (inParentView) {
        // Begin runs while the view is still in the tree, so viewWillDisappear can reach the
        // window; end runs once it is out. Both do nothing for a child already off screen, such as
        // a hidden tab.
        beginAppearanceTransition(false, false);
        v->removeFromSuperview();
        endAppearanceTransition();
    }
    std::erase(p->d->children, this);
    d->parent = nullptr;
    // Gives up QObject ownership, so the caller must now keep, re-parent or delete the controller.
    setParent(nullptr);
    didMoveToParent(nullptr);
}

ViewController* ViewController::parentViewController() const { return d->parent; }
std::vector<ViewController*> ViewController::children() const { return d->children; }

NavigationController* ViewController::navigationController() const {
    // Starts at the parent, so a navigation controller gets the one around it rather than itself;
    // the nearest one wins.
    for (ViewController* p = d->parent; p; p = p->d->parent)
        if (auto* n = qobject_cast<NavigationController*>(p)) return n;
    return nullptr;
}

TabBarController* ViewController::tabBarController() const {
    for (ViewController* p = d->parent; p; p = p->d->parent)
        if (auto* t = qobject_cast<TabBarController*>(p)) return t;
    return nullptr;
}

bool ViewController::hidesBottomBarWhenPushed() const { return d->hidesBottomBar; }
void ViewController::setHidesBottomBarWhenPushed(bool on) { d->hidesBottomBar = on; }

ModalPresentationStyle ViewController::modalPresentationStyle() const { return d->modalStyle; }
void ViewController::setModalPresentationStyle(ModalPresentationStyle s) { d->modalStyle = s; }
ModalTransitionStyle ViewController::modalTransitionStyle() const { return d->transitionStyle; }
void ViewController::setModalTransitionStyle(ModalTransitionStyle s) { d->transitionStyle = s; }
std::shared_ptr<TransitioningDelegate> ViewController::transitioningDelegate() const { return d->transitioning; }
void ViewController::setTransitioningDelegate(std::shared_ptr<TransitioningDelegate> delegate) {
    d->transitioning = std::move(delegate);
}

void ViewController::present(ViewController* vc, bool animated, std::function<void()> completion) {
    Presentation::present(this, vc, animated, std::move(completion));
}

void ViewController::dismiss(bool animated, std::function<void()> completion) {
    Presentation::dismiss(this, animated, std::move(completion));
}

ViewController* ViewController::presentedViewController() const {
    // The nearest presentation wins, so a screen inside a container that presents gets the same
    // answer as the container.
    for (const ViewController* vc = this; vc; vc = vc->d->parent)
        if (vc->d->presentation) return vc->d->presentation->presented();
    return nullptr;
}

namespace {
// The lookups below read presentedBy at the top of the parent chain, so a screen deep inside a
// presented navigation controller still finds its presenter.
const ViewController* topmostAncestor(const ViewController* vc) {
    while (vc->parentViewController()) vc = vc->parentViewController();
    return vc;
}
} // namespace

ViewController* ViewController::presentingViewController() const {
    const Presentation* p = topmostAncestor(this)->d->presentedBy;
    return p ? p->presenting() : nullptr;
}

PresentationController* ViewController::presentationController() const {
    const Presentation* p = topmostAncestor(this)->d->presentedBy;
    return p && p->phase() != Presentation::Phase::Gone ? p->controller() : nullptr;
}

// Looks at this controller's own link, without climbing to the ancestors as
// presentingViewController does.
bool ViewController::isBeingPresented() const {
    return d->presentedBy && d->presentedBy->phase() == Presentation::Phase::Presenting;
}

bool ViewController::isBeingDismissed() const {
    return d->presentedBy && d->presentedBy->phase() == Presentation::Phase::Dismissing;
}

std::vector<ViewController*> ViewController::appearanceChildren() const {
    std::vector<ViewController*> out;
    if (!d->view) return out;
    // A child that was only recorded by addChild, with its view elsewhere or not loaded, gets no
    // appearance calls. The list returned is a separate one, so hooks that add children do not
    // disturb a caller's loop.
    for (auto* child : d->children)
        if (child->viewIfLoaded() && child->viewIfLoaded()->isDescendantOf(d->view)) out.push_back(child);
    return out;
}

void ViewController::beginAppearanceTransition(bool appearing, bool animated) {
    const Appearance target = appearing ? Appearance::Appearing : Appearance::Disappearing;
    const Appearance settled = appearing ? Appearance::Appeared : Appearance::Disappeared;
    // Repeated calls in the same direction stop here. A reversal passes: Appearing, then
    // begin(false), gives Disappearing with viewWillDisappear, and end settles on Disappeared
    // without viewDidAppear ever running.
    if (d->appearance == target || d->appearance == settled) return;
    // Set before the hooks, so isOnScreen already answers true inside viewWillAppear, and a
    // repeated call from there is ignored.
    d->appearance = target;
    d->appearanceAnimated = animated;
    // Loads the view if needed, so viewDidLoad comes before viewWillAppear and appearanceChildren
    // has a view to test against.
    view();
    if (appearing) viewWillAppear(animated);
    else viewWillDisappear(animated);
    for (auto* child : appearanceChildren()) child->beginAppearanceTransition(appearing, animated);
}

void ViewController::endAppearanceTransition() {
    if (d->appearance == Appearance::Appearing) {
        d->appearance = Appearance::Appeared;
        viewDidAppear(d->appearanceAnimated);
    } else if (d->appearance == Appearance::Disappearing) {
        d->appearance = Appearance::Disappeared;
        viewDidDisappear(d->appearanceAnimated);
    } else {
        // An end without a begin under way stops before it reaches the children.
        return;
    }
    for (auto* child : appearanceChildren()) child->endAppearanceTransition();
}

// Disappearing counts as off screen, so a tab switch while the tab controller is leaving sends no
// appearance calls.
bool ViewController::isOnScreen() const {
    return d->appearance == Appearance::Appeared || d->appearance == Appearance::Appearing;
}

ViewController* topViewController(ViewController* from) {
    ViewController* vc = from;
    while (vc) {
        // A presented controller comes first at each step, since it lies over the containers; one
        // being dismissed is passed over. With a sheet held by the top screen of a navigation tab,
        // the path is tabs, navigation controller, top screen, sheet. A null start returns null.
        if (ViewController* p = vc->presentedViewController(); p && !p->isBeingDismissed()) vc = p;
        else if (auto* nav = qobject_cast<NavigationController*>(vc); nav && nav->topViewController())
            vc = nav->topViewController();
        else if (auto* tabs = qobject_cast<TabBarController*>(vc); tabs && tabs->selectedViewController())
            vc = tabs->selectedViewController();
        else break;
    }
    return vc;
}

} // namespace kit

#include "moc_ViewController.cpp"

#include "moc_ControllerView.cpp"
