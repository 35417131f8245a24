/*
 * Models a device screen as a fixed-size window that carries one content view and one root
 * controller. Its size, insets and status bar height come from the profile and orientation; a
 * change to either goes through applyProfile(), which resizes the window and marks its layout
 * stale. Installing a root controller swaps the content view between appearance calls, then lets
 * the topmost controller decide the orientation.
 */
#include "kit/window/Window.h"

#include "kit/ViewPrivate.h"
#include "kit/controller/Presentation.h"
#include "kit/controller/ViewController.h"
#include "sys/Device.h"
#include "sys/Localization.h"

#include <QPointer>

namespace kit {

namespace {
// The pointer empties itself when the key window is destroyed, so keyWindow() then returns null
// and applyProfile() acts as if no window were key.
QPointer<Window>& key() {
    static QPointer<Window> w;
    return w;
}
} // namespace

struct Window::Private : View::Private {
    DeviceProfile profile;
    Orientation orientation = Orientation::Portrait;
    QPointer<View> content;
    QPointer<ViewController> root;
    bool allowsLandscape = true;
};

Window::Window(const DeviceProfile& profile, Orientation orientation) : View(std::make_unique<Private>(), nullptr) {
    auto* d = d_func();
    d->profile = profile;
    d->orientation = orientation;
    setBackgroundColor(Qt::black);
    setWindowTitle(QStringLiteral("Brisvale"));
    setAttribute(Qt::WA_AcceptTouchEvents);
    View::Private::of(this)->opensWindow = true;
    applyProfile();
}

Window::~Window() = default;

Window::Private* Window::d_func() const { return static_cast<Private*>(viewPrivate()); }

Window* Window::keyWindow() { return key().data(); }

// The key is set before the profile is applied because applyProfile() skips sys::Device while
// another window is key; in the other order, a window taking over would not report its size.
void Window::makeKey() {
    key() = this;
    applyProfile();
}

void Window::makeKeyAndVisible() {
    makeKey();
    show();
    layoutIfNeeded();
}

const DeviceProfile& Window::profile() const { return d_func()->profile; }
Orientation Window::orientation() const { return d_func()->orientation; }

void Window::setProfile(const DeviceProfile& profile, Orientation orientation) {
    auto* d = d_func();
    d->profile = profile;
    d->orientation = orientation;
    applyProfile();
}

// An unchanged orientation returns early, so orientationChanged is emitted only for a real turn.
void Window::setOrientation(Orientation orientation) {
    auto* d = d_func();
    if (orientation == d->orientation) return;
    d->orientation = orientation;
    applyProfile();
    emit orientationChanged(orientation);
}

bool Window::requestOrientation(Orientation orientation) {
    if (orientation == Orientation::Landscape && !d_func()->allowsLandscape) return false;
    setOrientation(orientation);
    return true;
}

void Window::setAllowsLandscape(bool allow) { d_func()->allowsLandscape = allow; }

QSizeF Window::screenSize() const { return d_func()->profile.screenSize(d_func()->orientation); }
double Window::statusBarHeight() const { return d_func()->profile.statusBar(d_func()->orientation); }
QString Window::model() const { return d_func()->profile.model; }
Insets Window::safeAreaInsets() const { return d_func()->profile.safeAreaInsets(d_func()->orientation); }

void Window::applyProfile() {
    auto* d = d_func();
    const QSizeF size = screenSize();
    setFrame(QRectF(frame().topLeft(), size));
    setFixedSize(size.toSize());
    // The first window is built before any is key, so it reports its screen at once; a second one
    // built while the first is key leaves sys::Device alone until makeKey().
    if (key() == this || !key()) {
        sys::Device::setProfile(size.toSize(), d->profile.isPad() ? sys::Device::Idiom::Pad : sys::Device::Idiom::Phone);
    }
    setNeedsLayout();
    if (d->content) d->content->setNeedsLayout();
}

// The old content is detached but not deleted here: main.cpp, for one, deletes the splash itself
// once the tab bar has replaced it.
void Window::setContentView(View* content) {
    auto* d = d_func();
    if (d->content == content) return;
    if (d->content) d->content->removeFromSuperview();
    d->content = content;
    if (content) {
        insertSubview(content, 0); // under whatever is presented over it
        content->setFrame(bounds());
    }
    setNeedsLayout();
}

View* Window::contentView() const { return d_func()->content.data(); }

void Window::layoutSubviews() {
    auto* d = d_func();
    if (d->content && !d->content->usesConstraints()) d->content->setFrame(bounds());
    for (View* v : subviews())
        if (v != d->content && v->property(fillsWindowProperty).toBool()) v->setFrame(bounds());
}

// The old controller's presented screens go first, then its view is taken out between the begin
// and end calls of its disappearance. deleteLater() waits for the event loop, so code of the old
// controller still on the call stack can return. Passing null just removes the old controller.
void Window::setRootViewController(ViewController* vc) {
    auto* d = d_func();
    ViewController* old = d->root;
    if (old == vc) return;
    if (old) {
        Presentation::dismissSilently(old);
        old->beginAppearanceTransition(false, false);
        setContentView(nullptr);
        old->endAppearanceTransition();
        old->deleteLater();
    }
    d->root = vc;
    if (!vc) return;
    vc->setParent(this);
    setContentView(vc->view());
    vc->beginAppearanceTransition(true, false);
    layoutIfNeeded();
    vc->endAppearanceTransition();
    updateForTopController();
}

ViewController* Window::rootViewController() const { return d_func()->root.data(); }

StatusBarStyle Window::statusBarStyle() const {
    auto* d = d_func();
    ViewController* top = d->root ? topViewController(d->root) : nullptr;
    return top ? top->preferredStatusBarStyle() : StatusBarStyle::Default;
}

bool Window::isStatusBarHidden() const {
    auto* d = d_func();
    ViewController* top = d->root ? topViewController(d->root) : nullptr;
    return top && top->prefersStatusBarHidden();
}

// A mask of 0 leaves the orientation as it is, and so does one that includes the current
// orientation. In portrait, a mask of LandscapeMask alone asks for landscape, which
// requestOrientation() refuses while landscape is not allowed.
void Window::updateForTopController() {
    auto* d = d_func();
    ViewController* top = d->root ? topViewController(d->root) : nullptr;
    if (!top) return;
    const unsigned mask = top->supportedOrientations();
    const unsigned current = d->orientation == Orientation::Portrait ? PortraitMask : LandscapeMask;
    if (mask && !(mask & current))
        requestOrientation(d->orientation == Orientation::Portrait ? Orientation::Landscape : Orientation::Portrait);
    update();
}

void Window::raiseOverlays() {
    for (View* v : subviews())
        if (v->property("kitOverlay").toBool()) v->raise();
}

// The code is cut at the first hyphen or underscore and lowercased: "ar-EG" and "AR_eg" both give
// "ar", while "en-US" gives "en" and reads left to right.
bool Window::isRightToLeftLanguage(const QString& code) {
    const QString base = code.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
    return base == QLatin1String("ar") || base == QLatin1String("he");
}

void Window::setLanguage(const QString& code) {
    sys::Localization::setLanguage(code);
    setSemanticDirection(isRightToLeftLanguage(code) ? LayoutDirection::RightToLeft : LayoutDirection::LeftToRight);
}

void showAsWindow(View* view) {
    View::Private::of(view)->opensWindow = true;
    view->show();
}

} // namespace kit
