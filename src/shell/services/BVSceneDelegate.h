#pragma once

#include "rx/DisposeBag.h"
#include "shell/services/BVTrackingPermission.h"

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariantMap>
#include <optional>

namespace kit {
class Application;
class View;
class Window;
struct ShortcutItem;
enum class Appearance;
enum class LifecycleEvent;
} // namespace kit

// The app's one window on the application host: takes over what the launch carried, refreshes
// the badge and network state on activation, hides the content behind the privacy cover while the
// app is in the background, follows the system appearance when the user chose to, performs quick
// actions and asks for tracking permission once the splash has finished.
class BVSceneDelegate : public QObject {
    Q_OBJECT
public:
    // What the launch carried: a tapped notification's payload, a quick action, a web link.
    struct LaunchOptions {
        std::optional<QVariantMap> notificationPayload;
        std::optional<QString> shortcutType;
        std::optional<QUrl> webPageURL;
    };

    explicit BVSceneDelegate(kit::Application& application);
    BVSceneDelegate(kit::Application& application, BVTrackingPermission::Services tracking);
    ~BVSceneDelegate() override;

    // Connects the scene to `window` (already showing the splash) and takes over the launch.
    void connectScene(kit::Window* window, const LaunchOptions& options);
    // A web link handed to the running app: resolved, then opened or kept for the tab shell.
    void continueUserActivity(const QUrl& webPageURL);
    // A URL handed to the connected scene: only the Facebook login handler is asked.
    void openURLContext(const QUrl& url);
    // A quick action chosen while the app runs; false when the tab shell is not the root yet.
    bool performShortcutItem(const QString& type);
    // The entry of the tracking-permission flow ("splashDidFinish").
    void requestATTPermission();

    kit::View* privacyCover() const;
    const BVTrackingPermission& tracking() const { return m_tracking; }

private:
    void handle(kit::LifecycleEvent event);
    void didBecomeActive();
    void showPrivacyCover();
    void removePrivacyCover();
    void followAppearance(kit::Appearance appearance);

    kit::Application& m_application;
    QPointer<kit::Window> m_window;
    QPointer<kit::View> m_cover;
    BVTrackingPermission m_tracking;
    rx::DisposeBag m_bag;
};
