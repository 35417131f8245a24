#include "kit/controller/ViewController.h"

#include "kit/View.h"
#include "kit/controller/ControllerView.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/Presentation.h"
#include "kit/controller/PresentationController.h"
#include "kit/controller/TabBarController.h"
#include "kit/controller/ViewControllerPrivate.h"
#include "kit/controller/Transition.h"
#include "kit/window/Window.h"

#include <QPointer>

namespace kit {

ControllerView::ControllerView(ViewController* owner, QWidget* parent) : View(parent), m_owner(owner) {}

void ControllerView::layoutSubviews() {
    if (m_owner) m_owner->viewWillLayoutSubviews();
    layoutContent();
    if (m_owner) m_owner->viewDidLayoutSubviews();
}

ViewController::ViewController(QObject* parent) : QObject(parent), c(std::make_unique<Private>()) {}

ViewController::~ViewController() {
    c->presentation.reset();
    if (Presentation* p = std::exchange(c->presentedBy, nullptr)) p->presentedDestroyed();
    if (c->parent) std::erase(c->parent->c->children, this);
    for (auto* child : c->children) child->c->parent = nullptr;
    delete c->view.data();
}

View* ViewController::view() {
    if (!c->view) {
        loadView();
        if (!c->view) setView(new ControllerView(this));
        viewDidLoad();
    }
    return c->view;
}

bool ViewController::isViewLoaded() const { return c->view; }
View* ViewController::viewIfLoaded() const { return c->view.data(); }
void ViewController::loadView() { setView(new ControllerView(this)); }
void ViewController::setView(View* v) { c->view = v; }

Window* ViewController::window() const {
    View* v = viewIfLoaded();
    return v ? qobject_cast<Window*>(v->rootView()) : nullptr;
}

QString ViewController::title() const { return c->title; }
void ViewController::setTitle(const QString& t) {
    if (c->title == t) return;
    c->title = t;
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
    if (!child || child == this || child->c->parent == this) return;
    child->removeFromParent();
    child->willMoveToParent(this);
    child->setParent(this);
    child->c->parent = this;
    c->children.push_back(child);
    child->didMoveToParent(this);
}

void ViewController::addChild(ViewController* child, View* container) {
    addChild(child);
    if (!child || child->c->parent != this) return;
    View* host = container ? container : view();
    View* v = child->view();
    host->addSubview(v);
    v->setFrame(host->bounds());
    if (c->appearance == Appearance::Appeared || c->appearance == Appearance::Appearing) {
        child->beginAppearanceTransition(true, false);
        // While this controller appears, its own end of the transition ends the child's.
        if (c->appearance == Appearance::Appeared) child->endAppearanceTransition();
    }
}

void ViewController::removeFromParent() {
    ViewController* p = c->parent;
    if (!p) return;
    willMoveToParent(nullptr);
    View* v = viewIfLoaded();
    const bool inParentView = v && p->viewIfLoaded() && v->isDescendantOf(p->viewIfLoaded()) && v != p->viewIfLoaded();
    if (inParentView) {
        beginAppearanceTransition(false, false);
        v->removeFromSuperview();
        endAppearanceTransition();
    }
    std::erase(p->c->children, this);
    c->parent = nullptr;
    setParent(nullptr);
    didMoveToParent(nullptr);
}

ViewController* ViewController::parentViewController() const { return c->parent; }
std::vector<ViewController*> ViewController::children() const { return c->children; }

NavigationController* ViewController::navigationController() const {
    for (ViewController* p = c->parent; p; p = p->c->parent)
        if (auto* n = qobject_cast<NavigationController*>(p)) return n;
    return nullptr;
}

TabBarController* ViewController::tabBarController() const {
    for (ViewController* p = c->parent; p; p = p->c->parent)
        if (auto* t = qobject_cast<TabBarController*>(p)) return t;
    return nullptr;
}

bool ViewController::hidesBottomBarWhenPushed() const { return c->hidesBottomBar; }
void ViewController::setHidesBottomBarWhenPushed(bool on) { c->hidesBottomBar = on; }

ModalPresentationStyle ViewController::modalPresentationStyle() const { return c->modalStyle; }
void ViewController::setModalPresentationStyle(ModalPresentationStyle s) { c->modalStyle = s; }
ModalTransitionStyle ViewController::modalTransitionStyle() const { return c->transitionStyle; }
void ViewController::setModalTransitionStyle(ModalTransitionStyle s) { c->transitionStyle = s; }
std::shared_ptr<TransitioningDelegate> ViewController::transitioningDelegate() const { return c->transitioning; }
void ViewController::setTransitioningDelegate(std::shared_ptr<TransitioningDelegate> d) { c->transitioning = std::move(d); }

void ViewController::present(ViewController* vc, bool animated, std::function<void()> completion) {
    Presentation::present(this, vc, animated, std::move(completion));
}

void ViewController::dismiss(bool animated, std::function<void()> completion) {
    Presentation::dismiss(this, animated, std::move(completion));
}

ViewController* ViewController::presentedViewController() const {
    for (const ViewController* vc = this; vc; vc = vc->c->parent)
        if (vc->c->presentation) return vc->c->presentation->presented();
    return nullptr;
}

namespace {
const ViewController* topmostAncestor(const ViewController* vc) {
    while (vc->parentViewController()) vc = vc->parentViewController();
    return vc;
}
} // namespace

ViewController* ViewController::presentingViewController() const {
    const Presentation* p = topmostAncestor(this)->c->presentedBy;
    return p ? p->presenting() : nullptr;
}

PresentationController* ViewController::presentationController() const {
    const Presentation* p = topmostAncestor(this)->c->presentedBy;
    return p && p->phase() != Presentation::Phase::Gone ? p->controller() : nullptr;
}

bool ViewController::isBeingPresented() const {
    return c->presentedBy && c->presentedBy->phase() == Presentation::Phase::Presenting;
}

bool ViewController::isBeingDismissed() const {
    return c->presentedBy && c->presentedBy->phase() == Presentation::Phase::Dismissing;
}

std::vector<ViewController*> ViewController::appearanceChildren() const {
    std::vector<ViewController*> out;
    if (!c->view) return out;
    for (auto* child : c->children)
        if (child->viewIfLoaded() && child->viewIfLoaded()->isDescendantOf(c->view)) out.push_back(child);
    return out;
}

void ViewController::beginAppearanceTransition(bool appearing, bool animated) {
    const Appearance target = appearing ? Appearance::Appearing : Appearance::Disappearing;
    const Appearance settled = appearing ? Appearance::Appeared : Appearance::Disappeared;
    if (c->appearance == target || c->appearance == settled) return;
    c->appearance = target;
    c->appearanceAnimated = animated;
    view();
    if (appearing) viewWillAppear(animated);
    else viewWillDisappear(animated);
    for (auto* child : appearanceChildren()) child->beginAppearanceTransition(appearing, animated);
}

void ViewController::endAppearanceTransition() {
    if (c->appearance == Appearance::Appearing) {
        c->appearance = Appearance::Appeared;
        viewDidAppear(c->appearanceAnimated);
    } else if (c->appearance == Appearance::Disappearing) {
        c->appearance = Appearance::Disappeared;
        viewDidDisappear(c->appearanceAnimated);
    } else {
        return;
    }
    for (auto* child : appearanceChildren()) child->endAppearanceTransition();
}

bool ViewController::isOnScreen() const {
    return c->appearance == Appearance::Appeared || c->appearance == Appearance::Appearing;
}

ViewController* topViewController(ViewController* from) {
    ViewController* vc = from;
    while (vc) {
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
