#include "kit/window/Window.h"

#include "kit/ViewPrivate.h"
#include "kit/controller/Presentation.h"
#include "kit/controller/ViewController.h"
#include "sys/Device.h"
#include "sys/Localization.h"

#include <QPointer>

namespace kit {

namespace {
QPointer<Window>& key() {
    static QPointer<Window> w;
    return w;
}
} // namespace

struct Window::Private {
    DeviceProfile profile;
    Orientation orientation = Orientation::Portrait;
    QPointer<View> content;
    QPointer<ViewController> root;
    bool allowsLandscape = true;
};

Window::Window(const DeviceProfile& profile, Orientation orientation) : p(std::make_unique<Private>()) {
    p->profile = profile;
    p->orientation = orientation;
    setBackgroundColor(Qt::black);
    setWindowTitle(QStringLiteral("Brisvale"));
    setAttribute(Qt::WA_AcceptTouchEvents);
    View::Private::of(this)->opensWindow = true;
    applyProfile();
}

Window::~Window() = default;

Window* Window::keyWindow() { return key().data(); }

void Window::makeKey() {
    key() = this;
    applyProfile();
}

void Window::makeKeyAndVisible() {
    makeKey();
    show();
    layoutIfNeeded();
}

const DeviceProfile& Window::profile() const { return p->profile; }
Orientation Window::orientation() const { return p->orientation; }

void Window::setProfile(const DeviceProfile& profile, Orientation orientation) {
    p->profile = profile;
    p->orientation = orientation;
    applyProfile();
}

void Window::setOrientation(Orientation orientation) {
    if (orientation == p->orientation) return;
    p->orientation = orientation;
    applyProfile();
    emit orientationChanged(orientation);
}

bool Window::requestOrientation(Orientation orientation) {
    if (orientation == Orientation::Landscape && !p->allowsLandscape) return false;
    setOrientation(orientation);
    return true;
}

void Window::setAllowsLandscape(bool allow) { p->allowsLandscape = allow; }

QSizeF Window::screenSize() const { return p->profile.screenSize(p->orientation); }
double Window::statusBarHeight() const { return p->profile.statusBar(p->orientation); }
QString Window::model() const { return p->profile.model; }
Insets Window::safeAreaInsets() const { return p->profile.safeAreaInsets(p->orientation); }

void Window::applyProfile() {
    const QSizeF size = screenSize();
    setFrame(QRectF(frame().topLeft(), size));
    setFixedSize(size.toSize());
    if (key() == this || !key()) {
        sys::Device::setProfile(size.toSize(), p->profile.isPad() ? sys::Device::Idiom::Pad : sys::Device::Idiom::Phone);
    }
    setNeedsLayout();
    if (p->content) p->content->setNeedsLayout();
}

void Window::setContentView(View* content) {
    if (p->content == content) return;
    if (p->content) p->content->removeFromSuperview();
    p->content = content;
    if (content) {
        insertSubview(content, 0); // under whatever is presented over it
        content->setFrame(bounds());
    }
    setNeedsLayout();
}

View* Window::contentView() const { return p->content.data(); }

void Window::layoutSubviews() {
    if (p->content && !p->content->usesConstraints()) p->content->setFrame(bounds());
    for (View* v : subviews())
        if (v != p->content && v->property(fillsWindowProperty).toBool()) v->setFrame(bounds());
}

void Window::setRootViewController(ViewController* vc) {
    ViewController* old = p->root;
    if (old == vc) return;
    if (old) {
        Presentation::dismissSilently(old);
        old->beginAppearanceTransition(false, false);
        setContentView(nullptr);
        old->endAppearanceTransition();
        old->deleteLater();
    }
    p->root = vc;
    if (!vc) return;
    vc->setParent(this);
    setContentView(vc->view());
    vc->beginAppearanceTransition(true, false);
    layoutIfNeeded();
    vc->endAppearanceTransition();
    updateForTopController();
}

ViewController* Window::rootViewController() const { return p->root.data(); }

StatusBarStyle Window::statusBarStyle() const {
    ViewController* top = p->root ? topViewController(p->root) : nullptr;
    return top ? top->preferredStatusBarStyle() : StatusBarStyle::Default;
}

bool Window::isStatusBarHidden() const {
    ViewController* top = p->root ? topViewController(p->root) : nullptr;
    return top && top->prefersStatusBarHidden();
}

void Window::updateForTopController() {
    ViewController* top = p->root ? topViewController(p->root) : nullptr;
    if (!top) return;
    const unsigned mask = top->supportedOrientations();
    const unsigned current = p->orientation == Orientation::Portrait ? PortraitMask : LandscapeMask;
    if (mask && !(mask & current))
        requestOrientation(p->orientation == Orientation::Portrait ? Orientation::Landscape : Orientation::Portrait);
    update();
}

void Window::raiseOverlays() {
    for (View* v : subviews())
        if (v->property("kitOverlay").toBool()) v->raise();
}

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
