/*
 * Keeps the process-wide application state: how URLs open, badge and idle timer, quick actions,
 * lifecycle and light or dark look. watch() hooks one window and Qt's application object; their
 * events flow through eventFilter() into updateFromWindow() and setState(), which turns each move
 * into an ordered run of events, sent as a signal and as a notification. Palette events go to
 * refreshAppearance() instead. OutsideApps lives here too, as a set of schemes that openURL()
 * consults before the external opener or the desktop. Setting the current state, badge or look
 * again reports nothing.
 */
#include "kit/app/Application.h"

#include "kit/app/OutsideApps.h"

#include "sys/NotificationCenter.h"
#include "sys/UserDefaults.h"

#include <QDesktopServices>
#include <QEvent>
#include <QGuiApplication>
#include <QPalette>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace kit {

const QString Application::didFinishLaunchingNotification = QStringLiteral("ApplicationDidFinishLaunchingNotification");
const QString Application::didBecomeActiveNotification = QStringLiteral("ApplicationDidBecomeActiveNotification");
const QString Application::willResignActiveNotification = QStringLiteral("ApplicationWillResignActiveNotification");
const QString Application::didEnterBackgroundNotification = QStringLiteral("ApplicationDidEnterBackgroundNotification");
const QString Application::willEnterForegroundNotification = QStringLiteral("ApplicationWillEnterForegroundNotification");
const QString Application::appearanceDidChangeNotification = QStringLiteral("ApplicationAppearanceDidChangeNotification");
const QString Application::internalScheme = QStringLiteral("bv");

namespace {

// Window systems whose palette is the desktop's own; elsewhere (offscreen, minimal, a VNC
// framebuffer) the palette is Qt's built-in light one and tells nothing.
bool desktopPaletteIsMeaningful() {
    static const QStringList desktops = {QStringLiteral("xcb"), QStringLiteral("wayland"), QStringLiteral("wayland-egl"),
                                         QStringLiteral("windows"), QStringLiteral("cocoa")};
    return desktops.contains(QGuiApplication::platformName());
}

Appearance desktopAppearance() {
    // Unspecified here means no evidence, and lets systemAppearance() use the fallback. Without a
    // QGuiApplication there is no palette to ask.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()) || !desktopPaletteIsMeaningful())
        return Appearance::Unspecified;
    const QByteArray gtkTheme = qgetenv("GTK_THEME");
    // A theme such as Adwaita:dark settles it before the palette is looked at.
    if (gtkTheme.endsWith(":dark")) return Appearance::Dark;
    const QPalette palette = QGuiApplication::palette();
    // Light text on a darker window means dark: window lightness 40 against text 230 gives Dark,
    // and a tie gives Light.
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness() ? Appearance::Dark
                                                                                                         : Appearance::Light;
}

// The events between two states, in delivery order.
QList<LifecycleEvent> transition(ApplicationState from, ApplicationState to) {
    using S = ApplicationState;
    using E = LifecycleEvent;
    struct Step {
        S from, to;
        QList<E> events;
    };
    // Holds the six moves between two different states, so the empty list below is left for a move
    // to the same state. A direct move from Active to Background still announces the resignation
    // first.
    static const Step steps[] = {
        {S::Active, S::Inactive, {E::WillResignActive}},
        {S::Active, S::Background, {E::WillResignActive, E::DidEnterBackground}},
        {S::Inactive, S::Background, {E::DidEnterBackground}},
        {S::Inactive, S::Active, {E::DidBecomeActive}},
        {S::Background, S::Inactive, {E::WillEnterForeground}},
        {S::Background, S::Active, {E::WillEnterForeground, E::DidBecomeActive}},
    };
    for (const Step& step : steps)
        if (step.from == from && step.to == to) return step.events;
    return {};
}

} // namespace

struct Application::Private {
    URLHandler routeHandler;
    URLHandler externalOpener;
    URLHandler settingsOpener;
    // Web addresses accepted without a desktop or an external opener to take them.
    QList<QUrl> recorded;
    bool idleTimerDisabled = false;
    int badgeNumber = 0;
    QList<ShortcutItem> shortcutItems;
    std::optional<ShortcutItem> launchShortcutItem;
    // A process starts inactive: launching, with no window on screen yet.
    ApplicationState state = ApplicationState::Inactive;
    bool finishedLaunching = false;
    // True while setState() works through `queued`; nested calls then add to the queue and return.
    bool delivering = false;
    QList<ApplicationState> queued;
    // Both pointers turn null when Qt destroys the window, which watch() and updateFromWindow()
    // check.
    QPointer<QWidget> window;
    QPointer<QWindow> windowHandle;
    bool everExposed = false;
    Appearance fallbackAppearance = Appearance::Unspecified;
    Appearance givenAppearance = Appearance::Unspecified;
    Appearance lastAppearance = Appearance::Unspecified;
    // Tells a first reading of the look from a later change in refreshAppearance().
    bool appearanceRead = false;
    // Keeps repeated watch() calls from connecting the quit flush again; Qt cannot make a
    // connection to a lambda unique.
    bool flushesAtQuit = false;
};

Application::Application() : d(std::make_unique<Private>()) {}

Application::~Application() = default;

Application& Application::shared() {
    // Allocated and left alive to the end of the process, so code running during static
    // destruction can still call it.
    static Application* instance = new Application;
    return *instance;
}

QString Application::notificationName(LifecycleEvent event) {
    switch (event) {
    case LifecycleEvent::DidFinishLaunching: return didFinishLaunchingNotification;
    case LifecycleEvent::DidBecomeActive: return didBecomeActiveNotification;
    case LifecycleEvent::WillResignActive: return willResignActiveNotification;
    case LifecycleEvent::DidEnterBackground: return didEnterBackgroundNotification;
    case LifecycleEvent::WillEnterForeground: return willEnterForegroundNotification;
    }
    return {};
}

// --- URLs -----------------------------------------------------------------------------------------

bool Application::canOpenURL(const QUrl& url) const {
    // Answers whether openURL() has a way to try, not whether it will succeed: a route counts as
    // soon as a handler is set, whatever its path, while a web address needs a host.
    if (!url.isValid()) return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == internalScheme) return bool(d->routeHandler);
    if (scheme == QLatin1String("app-settings")) return bool(d->settingsOpener);
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) return !url.host().isEmpty();
    return OutsideApps::isInstalled(scheme);
}

bool Application::openURL(const QUrl& url) {
    // Also makes the direct handler calls below valid, since calling an empty std::function
    // throws.
    if (!canOpenURL(url)) return false;
    if (url.scheme().compare(internalScheme, Qt::CaseInsensitive) == 0) return d->routeHandler(url);
    if (url.scheme().compare(QLatin1String("app-settings"), Qt::CaseInsensitive) == 0) return d->settingsOpener(url);
    // Recorded, not launched: for these schemes the round trip to another app is played through
    // the lifecycle.
    if (OutsideApps::isInstalled(url.scheme())) {
        OutsideApps::record(url);
        // The other app takes the screen; the user comes back from it.
        QTimer::singleShot(0, this, [this] {
            // Runs from the event loop, after openURL() has returned. From Active this delivers
            // WillResignActive, DidEnterBackground, WillEnterForeground and DidBecomeActive, in
            // that order.
            setState(ApplicationState::Background);
            setState(ApplicationState::Active);
        });
        return true;
    }
    // Only http and https get here; canOpenURL() lets through nothing else that is not handled
    // above. An opener, once set, takes them before the desktop does.
    if (d->externalOpener) return d->externalOpener(url);
    // Without a desktop the address is only recorded, so that nothing leaves a headless run.
    if (!desktopPaletteIsMeaningful()) {
        d->recorded.append(url);
        return true;
    }
    return QDesktopServices::openUrl(url);
}

void Application::setRouteHandler(URLHandler handler) { d->routeHandler = std::move(handler); }

void Application::setExternalOpener(URLHandler opener) { d->externalOpener = std::move(opener); }

void Application::setSettingsOpener(URLHandler opener) { d->settingsOpener = std::move(opener); }

QList<QUrl> Application::recordedExternalURLs() const { return d->recorded; }

namespace {

struct InstalledAppsState {
    QSet<QString> schemes;
    QList<QUrl> opened;
};

InstalledAppsState& installedAppsState() {
    static InstalledAppsState state;
    return state;
}

// These schemes cannot be claimed by an outside app, so openURL() keeps its own path for routes,
// settings and web addresses. The comparison is case-sensitive; setInstalled() lowers the scheme
// first.
bool isReservedScheme(const QString& scheme) {
    static const QStringList reserved = {QStringLiteral("bv"),   QStringLiteral("app-settings"), QStringLiteral("http"),
                                         QStringLiteral("https"), QStringLiteral("file"),        QStringLiteral("javascript"),
                                         QStringLiteral("data"),  QStringLiteral("about"),       QStringLiteral("blob")};
    return scheme.isEmpty() || reserved.contains(scheme);
}

} // namespace

void OutsideApps::setInstalled(const QString& scheme, bool installed) {
    const QString key = scheme.toLower();
    if (isReservedScheme(key)) return;
    if (installed) installedAppsState().schemes.insert(key);
    else installedAppsState().schemes.remove(key);
}

bool OutsideApps::isInstalled(const QString& scheme) { return installedAppsState().schemes.contains(scheme.toLower()); }

// Forgets the recorded URLs as well as the schemes.
void OutsideApps::clear() { installedAppsState() = {}; }

QList<QUrl> OutsideApps::openedURLs() { return installedAppsState().opened; }

void OutsideApps::record(const QUrl& url) { installedAppsState().opened.append(url); }

// --- Idle timer and badge -------------------------------------------------------------------------

bool Application::isIdleTimerDisabled() const { return d->idleTimerDisabled; }

void Application::setIdleTimerDisabled(bool disabled) {
    if (d->idleTimerDisabled == disabled) return;
    d->idleTimerDisabled = disabled;
    emit idleTimerDisabledChanged(disabled);
}

int Application::badgeNumber() const { return d->badgeNumber; }

void Application::setBadgeNumber(int number) {
    // Clamped before the comparison, so -3 on a badge of 0 changes nothing and emits nothing.
    number = std::max(number, 0);
    if (d->badgeNumber == number) return;
    d->badgeNumber = number;
    emit badgeNumberChanged(number);
}

// --- Quick actions --------------------------------------------------------------------------------

QList<ShortcutItem> Application::shortcutItems() const { return d->shortcutItems; }

void Application::setShortcutItems(const QList<ShortcutItem>& items) { d->shortcutItems = items; }

std::optional<ShortcutItem> Application::launchShortcutItem() const { return d->launchShortcutItem; }

void Application::setLaunchShortcutItem(const std::optional<ShortcutItem>& item) { d->launchShortcutItem = item; }

void Application::performShortcutItem(const ShortcutItem& item) { emit shortcutItemPerformed(item); }

// --- Lifecycle ------------------------------------------------------------------------------------

ApplicationState Application::state() const { return d->state; }

bool Application::hasFinishedLaunching() const { return d->finishedLaunching; }

void Application::finishLaunching() {
    // Launching is announced once; later calls do nothing.
    if (d->finishedLaunching) return;
    d->finishedLaunching = true;
    emitEvent(LifecycleEvent::DidFinishLaunching);
}

void Application::setState(ApplicationState state) {
    // A handler that moves the state again (a test, a window shown from a handler) is served
    // after the events of the current move, so that every run of events matches its move.
    d->queued.append(state);
    // A nested call returns with its state still queued, so state() may not show it yet. If a
    // WillResignActive handler asks for Active during a move to Background, the outer loop first
    // sends DidEnterBackground, then WillEnterForeground and DidBecomeActive.
    if (d->delivering) return;
    d->delivering = true;
    while (!d->queued.isEmpty()) {
        const ApplicationState to = d->queued.takeFirst();
        const ApplicationState from = d->state;
        // Compared when taken from the queue, not when added, as earlier entries may have changed
        // the state.
        if (from == to) continue;
        // Set before any signal, so handlers read the new state, even during WillResignActive.
        d->state = to;
        emit stateChanged(to);
        for (LifecycleEvent event : transition(from, to)) emitEvent(event);
    }
    d->delivering = false;
}

void Application::emitEvent(LifecycleEvent event) {
    // The settings store writes its file a turn after a change; an app in the background may be
    // ended without another turn.
    if (event == LifecycleEvent::DidEnterBackground) sys::UserDefaults::standard().flush();
    emit lifecycleEvent(event);
    sys::NotificationCenter::defaultCenter().post(notificationName(event));
}

ApplicationState Application::derivedState(Qt::ApplicationState qtState, bool windowExposed) {
    // Visibility outranks Qt's own state: an unexposed window gives Background even when Qt says
    // active, and an exposed one in an unfocused application gives Inactive.
    if (!windowExposed || qtState == Qt::ApplicationHidden || qtState == Qt::ApplicationSuspended)
        return ApplicationState::Background;
    return qtState == Qt::ApplicationActive ? ApplicationState::Active : ApplicationState::Inactive;
}

void Application::watch(QWidget* window) {
    // The old window is let go first, or this filter would stay installed on it.
    if (d->window) d->window->removeEventFilter(this);
    if (d->windowHandle) d->windowHandle->removeEventFilter(this);
    d->window = window;
    // A widget may have no native window yet; updateFromWindow() picks up the handle once there is
    // one.
    d->windowHandle = nullptr;
    if (window) window->installEventFilter(this);
    if (auto* app = QCoreApplication::instance(); app && !d->flushesAtQuit) {
        d->flushesAtQuit = true;
        connect(app, &QCoreApplication::aboutToQuit, this, [] { sys::UserDefaults::standard().flush(); });
    }
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(gui, &QGuiApplication::applicationStateChanged, this, &Application::updateFromWindow, Qt::UniqueConnection);
        // Installing the same filter twice moves it rather than doubling it, so repeated calls do
        // not add up. On the application object it sees the events of other objects too, hence the
        // checks of `watched` in eventFilter().
        gui->installEventFilter(this);
    }
    updateFromWindow();
}

void Application::updateFromWindow() {
    // With no window watched the last state stays.
    if (!d->window) return;
    if (!d->windowHandle && d->window->windowHandle()) {
        d->windowHandle = d->window->windowHandle();
        d->windowHandle->installEventFilter(this);
    }
    const bool exposed = d->window->isVisible() && !d->window->isMinimized() && d->windowHandle && d->windowHandle->isExposed();
    // Until the window is first on screen the app is launching, not in the background.
    if (exposed) d->everExposed = true;
    if (!d->everExposed) return;
    setState(derivedState(QGuiApplication::applicationState(), exposed));
}

bool Application::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Expose:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::WindowStateChange:
        // One window event can arrive twice, through the application's filter and the window's
        // own; setState() drops the repeat.
        if (watched == d->window || watched == d->windowHandle) updateFromWindow();
        break;
    case QEvent::ApplicationPaletteChange:
    case QEvent::ThemeChange:
        if (watched == QCoreApplication::instance()) refreshAppearance();
        break;
    default: break;
    }
    // Events are observed, not consumed, so the window still gets them.
    return QObject::eventFilter(watched, event);
}

// --- Appearance -----------------------------------------------------------------------------------

Appearance Application::systemAppearance() const {
    // Order of weight: the given look, the desktop's, the fallback. A dark fallback on a light
    // desktop gives Light, and on an offscreen platform gives Dark.
    if (d->givenAppearance != Appearance::Unspecified) return d->givenAppearance;
    const Appearance desktop = desktopAppearance();
    return desktop != Appearance::Unspecified ? desktop : d->fallbackAppearance;
}

void Application::setFallbackAppearance(Appearance appearance) {
    d->fallbackAppearance = appearance;
    refreshAppearance();
}

void Application::setGivenAppearance(Appearance appearance) {
    d->givenAppearance = appearance;
    refreshAppearance();
}

Appearance Application::givenAppearance() const { return d->givenAppearance; }

void Application::refreshAppearance() {
    const Appearance now = systemAppearance();
    // exchange() marks the look as read and returns the earlier flag. So a first
    // setGivenAppearance(Dark) is merely stored, and a following setGivenAppearance(Light) is
    // announced.
    const bool first = !std::exchange(d->appearanceRead, true);
    if (!first && now == d->lastAppearance) return;
    d->lastAppearance = now;
    if (first) return;  // the first reading is where the app starts, not a change
    emit appearanceChanged(now);
    sys::NotificationCenter::defaultCenter().post(appearanceDidChangeNotification, QVariant(int(now)));
}

QString toString(ApplicationState state) {
    switch (state) {
    case ApplicationState::Active: return QStringLiteral("active");
    case ApplicationState::Inactive: return QStringLiteral("inactive");
    case ApplicationState::Background: return QStringLiteral("background");
    }
    // Reached with a value outside the enumeration; the result is then a null string.
    return {};
}

QString toString(LifecycleEvent event) {
    switch (event) {
    case LifecycleEvent::DidFinishLaunching: return QStringLiteral("didFinishLaunching");
    case LifecycleEvent::DidBecomeActive: return QStringLiteral("didBecomeActive");
    case LifecycleEvent::WillResignActive: return QStringLiteral("willResignActive");
    case LifecycleEvent::DidEnterBackground: return QStringLiteral("didEnterBackground");
    case LifecycleEvent::WillEnterForeground: return QStringLiteral("willEnterForeground");
    }
    return {};
}

} // namespace kit

#include "moc_Application.cpp"
