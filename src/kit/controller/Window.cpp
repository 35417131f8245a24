#include "kit/controller/Window.h"

#include "kit/ViewPrivate.h"
#include "kit/controller/Presentation.h"
#include "kit/controller/ViewController.h"
#include "kit/device/DeviceOrientation.h"
#include "sys/Device.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"

#include <QPointer>
#include <optional>

namespace kit {

namespace {
QPointer<Window>& key() {
    static QPointer<Window> w;
    return w;
}

// The device reading is kept on the window; without one it follows the interface.
constexpr const char* deviceReadingProperty = "kitDeviceOrientation";

std::optional<Orientation> interfaceOrientationOf(DeviceOrientation device) {
    switch (device) {
    case DeviceOrientation::Portrait: return Orientation::Portrait;
    case DeviceOrientation::LandscapeLeft:
    case DeviceOrientation::LandscapeRight: return Orientation::Landscape;
    default: return std::nullopt;
    }
}

void postDeviceOrientation(DeviceOrientation reading) {
    sys::NotificationCenter::defaultCenter().post(deviceOrientationDidChangeNotification, QVariant(int(reading)));
}

} // namespace

struct Window::Private : View::Private {
    DeviceProfile profile;
    Orientation orientation = Orientation::Portrait;
    QPointer<View> content;
    QPointer<ViewController> root;
    bool allowsLandscape = true;
    OrientationRule orientationRule;
};

namespace {

unsigned maskOf(Orientation orientation) { return orientation == Orientation::Portrait ? PortraitMask : LandscapeMask; }

} // namespace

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

Window::~Window() {
    // The screens end first, while their views are still there (a view's destructor takes the views
    // inside it down before its widget children, the screens, would go).
    QList<QPointer<ViewController>> screens;
    for (auto* screen : findChildren<ViewController*>(Qt::FindDirectChildrenOnly)) screens.append(screen);
    for (const auto& screen : screens) delete screen.data();
}

Window::Private* Window::d_func() const { return static_cast<Private*>(viewPrivate()); }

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

const DeviceProfile& Window::profile() const { return d_func()->profile; }
Orientation Window::orientation() const { return d_func()->orientation; }

void Window::setProfile(const DeviceProfile& profile, Orientation orientation) {
    auto* d = d_func();
    d->profile = profile;
    d->orientation = orientation;
    setProperty(deviceReadingProperty, QVariant()); // follows the interface again
    applyProfile();
}

const QString deviceOrientationDidChangeNotification = QStringLiteral("DeviceOrientationDidChangeNotification");

DeviceOrientation deviceOrientation(const Window& window) {
    const QVariant stored = window.property(deviceReadingProperty);
    if (stored.isValid()) return DeviceOrientation(stored.toInt());
    return window.orientation() == Orientation::Portrait ? DeviceOrientation::Portrait : DeviceOrientation::LandscapeLeft;
}

void setDeviceOrientation(Window& window, DeviceOrientation reading) {
    if (reading == deviceOrientation(window)) return;
    window.setProperty(deviceReadingProperty, int(reading));
    if (const std::optional<Orientation> turned = interfaceOrientationOf(reading); turned && *turned != window.orientation())
        window.requestOrientation(*turned);
    postDeviceOrientation(reading);
}

DeviceOrientation deviceOrientation(const View& view) {
    const View* root = &view;
    while (root->superview()) root = root->superview();
    if (const auto* shown = qobject_cast<const Window*>(root)) return deviceOrientation(*shown);
    const Window* key = Window::keyWindow();
    return key ? deviceOrientation(*key) : DeviceOrientation::Unknown;
}

void Window::setOrientation(Orientation orientation) {
    auto* d = d_func();
    if (orientation == d->orientation) return;
    const DeviceOrientation before = deviceOrientation(*this);
    d->orientation = orientation;
    applyProfile();
    emit orientationChanged(orientation);
    // Turned without a reading of its own: the device is held upright or landscape-left.
    if (interfaceOrientationOf(before) != orientation) {
        const DeviceOrientation reading = orientation == Orientation::Portrait ? DeviceOrientation::Portrait : DeviceOrientation::LandscapeLeft;
        setProperty(deviceReadingProperty, int(reading));
        postDeviceOrientation(reading);
    }
}

bool Window::requestOrientation(Orientation orientation) {
    if (orientation == Orientation::Landscape && !d_func()->allowsLandscape) return false;
    if (!(supportedOrientations() & maskOf(orientation))) return false;
    setOrientation(orientation);
    return true;
}

void Window::setAllowsLandscape(bool allow) { d_func()->allowsLandscape = allow; }

void Window::setOrientationRule(OrientationRule rule) {
    d_func()->orientationRule = std::move(rule);
    updateForTopController();
}

unsigned Window::supportedOrientations() const {
    auto* d = d_func();
    ViewController* top = d->root ? topViewController(d->root) : nullptr;
    unsigned mask = top && top->supportedOrientations() ? top->supportedOrientations() : unsigned(AllOrientations);
    if (d->orientationRule) {
        // The app's rule holds where the two do not meet.
        const unsigned allowed = d->orientationRule(*this);
        if (allowed) mask = (mask & allowed) ? (mask & allowed) : allowed;
    }
    return mask;
}

QSizeF Window::screenSize() const { return d_func()->profile.screenSize(d_func()->orientation); }
double Window::statusBarHeight() const { return d_func()->profile.statusBar(d_func()->orientation); }
QString Window::model() const { return d_func()->profile.model; }
Insets Window::safeAreaInsets() const { return d_func()->profile.safeAreaInsets(d_func()->orientation); }

void Window::applyProfile() {
    auto* d = d_func();
    const QSizeF size = screenSize();
    setFrame(QRectF(frame().topLeft(), size));
    setFixedSize(size.toSize());
    if (key() == this || !key()) {
        sys::Device::setProfile(size.toSize(), d->profile.isPad() ? sys::Device::Idiom::Pad : sys::Device::Idiom::Phone);
    }
    setNeedsLayout();
    if (d->content) d->content->setNeedsLayout();
}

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
    const auto placed = [this](View* v) { return bounds().translated(0, -v->property(keyboardLiftProperty).toDouble()); };
    if (d->content && !d->content->usesConstraints()) d->content->setFrame(placed(d->content));
    for (View* v : subviews())
        if (v != d->content && v->property(fillsWindowProperty).toBool()) v->setFrame(placed(v));
}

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

bool Window::isStatusBarHidden() const {
    auto* d = d_func();
    ViewController* top = d->root ? topViewController(d->root) : nullptr;
    return top && top->prefersStatusBarHidden();
}

void Window::updateForTopController() {
    auto* d = d_func();
    const unsigned mask = supportedOrientations();
    if (!(mask & maskOf(d->orientation)))
        requestOrientation(d->orientation == Orientation::Portrait ? Orientation::Landscape : Orientation::Portrait);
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

#include "moc_Window.cpp"
