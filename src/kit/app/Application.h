#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <functional>
#include <optional>

class QWidget;

namespace kit {

// Where the app stands: in front and taking input, in front but interrupted (a system sheet, the
// window lost focus), or out of sight.
enum class ApplicationState { Active, Inactive, Background };

// The lifecycle events, in the order a cold start, a trip to the background and the way back
// deliver them.
enum class LifecycleEvent { DidFinishLaunching, DidBecomeActive, WillResignActive, DidEnterBackground, WillEnterForeground };

// The system's light or dark look; Unspecified when neither the desktop nor a setting tells.
enum class Appearance { Unspecified, Light, Dark };

// A home-screen quick action.
struct ShortcutItem {
    QString type;
    QString title;
    QString icon;
    QVariantMap userInfo;
    friend bool operator==(const ShortcutItem&, const ShortcutItem&) = default;
};

// The application host: opens URLs, keeps the idle-timer switch, the badge number and the quick
// actions, turns the window's and the process's state into lifecycle events and reports the
// system appearance. One instance serves the app (shared()); tests may make their own and drive
// its state with setState().
class Application : public QObject {
    Q_OBJECT
public:
    Application();
    ~Application() override;
    static Application& shared();

    // Names of the notifications posted on sys::NotificationCenter for each lifecycle event and for
    // an appearance change.
    static const QString didFinishLaunchingNotification;
    static const QString didBecomeActiveNotification;
    static const QString willResignActiveNotification;
    static const QString didEnterBackgroundNotification;
    static const QString willEnterForegroundNotification;
    static const QString appearanceDidChangeNotification;
    static QString notificationName(LifecycleEvent event);

    // --- URLs ------------------------------------------------------------------------------------
    // "bv://" routes go to the route handler; http and https to the external opener (the desktop,
    // or a recorder where there is no desktop: offscreen and in tests). Anything else, and a route
    // without a handler, is refused. True when taken.
    bool openURL(const QUrl& url);
    bool canOpenURL(const QUrl& url) const;
    using URLHandler = std::function<bool(const QUrl&)>;
    void setRouteHandler(URLHandler handler);
    // Replaces the external opener; an empty handler restores the default.
    void setExternalOpener(URLHandler opener);
    // Opens the app's page of the system settings ("app-settings:"); without one that address is refused.
    void setSettingsOpener(URLHandler opener);
    // What the recorder received, oldest first (only while no desktop opener is in use).
    QList<QUrl> recordedExternalURLs() const;
    static const QString internalScheme;  // "bv"

    // --- Idle timer and badge -------------------------------------------------------------------
    bool isIdleTimerDisabled() const;
    void setIdleTimerDisabled(bool disabled);
    int badgeNumber() const;
    void setBadgeNumber(int number);  // negative numbers count as 0

    // --- Quick actions ----------------------------------------------------------------------------
    QList<ShortcutItem> shortcutItems() const;
    void setShortcutItems(const QList<ShortcutItem>& items);
    // The quick action the app was started with, if any.
    std::optional<ShortcutItem> launchShortcutItem() const;
    void setLaunchShortcutItem(const std::optional<ShortcutItem>& item);
    // The user chose a quick action while the app runs: emits shortcutItemPerformed.
    void performShortcutItem(const ShortcutItem& item);

    // --- Lifecycle --------------------------------------------------------------------------------
    ApplicationState state() const;
    bool hasFinishedLaunching() const;
    // Emits DidFinishLaunching once; later calls do nothing.
    void finishLaunching();
    // Moves to `state`, emitting the events that lie between: Active -> Background gives
    // WillResignActive then DidEnterBackground, Background -> Active gives WillEnterForeground
    // then DidBecomeActive. The same state emits nothing.
    void setState(ApplicationState state);
    // Follows the process's Qt state and the exposure of `window` from now on (the app calls this
    // once with its top-level window; tests drive setState instead).
    void watch(QWidget* window);
    // The state a window's exposure and the process's Qt state stand for.
    static ApplicationState derivedState(Qt::ApplicationState qtState, bool windowExposed);

    // --- Appearance -------------------------------------------------------------------------------
    // The desktop's look where it can be read, else the fallback.
    Appearance systemAppearance() const;
    // Used while the desktop's look is unknown (offscreen, a bare window system).
    void setFallbackAppearance(Appearance appearance);
    // A look given for this run (the --theme flag): while it is set (not Unspecified) it is the
    // system's look, whatever the desktop says, so the desktop's changes do not reach the app.
    void setGivenAppearance(Appearance appearance);
    Appearance givenAppearance() const;
    // Re-reads the desktop; emits appearanceChanged when the result differs from the last one.
    void refreshAppearance();

signals:
    void lifecycleEvent(kit::LifecycleEvent event);
    void stateChanged(kit::ApplicationState state);
    void shortcutItemPerformed(const kit::ShortcutItem& item);
    void appearanceChanged(kit::Appearance appearance);
    void badgeNumberChanged(int number);
    void idleTimerDisabledChanged(bool disabled);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void emitEvent(LifecycleEvent event);
    void updateFromWindow();

    struct Private;
    std::unique_ptr<Private> d;
};

QString toString(ApplicationState state);
QString toString(LifecycleEvent event);

} // namespace kit
