#include "shell/services/BVSceneDelegate.h"

#include "account/keys/BVAccountUserDefaultsKeys.h"
#include "base/display/InterfaceStyle.h"
#include "base/keys/BVBaseUserDefaultsKeys.h"
#include "foundation/routing/BVOutsideRoutes.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/stores/BVPendingLinksStore.h"
#include "kit/app/Application.h"
#include "kit/controller/Window.h"
#include "network/BVConsole.h"
#include "network/BVNetworkStatusManager.h"
#include "rx/Observable.h"
#include "shell/routing/BVRouteOpener.h"
#include "shell/routing/BVShortcutItems.h"
#include "shell/services/BVAppDelegate.h"
#include "shell/services/BVInterfaceOrientations.h"
#include "sys/BVOutsideServices.h"
#include "shell/ui/BVPrivacyCoverView.h"
#include "sys/NotificationCenter.h"
#include "shell/keys/BVShellNotificationNames.h"

BVSceneDelegate::BVSceneDelegate(kit::Application& application) : BVSceneDelegate(application, BVTrackingPermission::Services::live()) {}

BVSceneDelegate::BVSceneDelegate(kit::Application& application, BVTrackingPermission::Services tracking)
    : m_application(application), m_tracking(std::move(tracking)) {
    connect(&m_application, &kit::Application::lifecycleEvent, this, &BVSceneDelegate::handle);
    connect(&m_application, &kit::Application::appearanceChanged, this, &BVSceneDelegate::followAppearance);
    connect(&m_application, &kit::Application::shortcutItemPerformed, this,
            [this](const kit::ShortcutItem& item) { performShortcutItem(item.type); });
}

BVSceneDelegate::~BVSceneDelegate() { removePrivacyCover(); }

void BVSceneDelegate::connectScene(kit::Window* window, const LaunchOptions& options) {
    sys::NotificationCenter::defaultCenter().addObserver(
        BVNotificationName::splashDidFinish, [this](const sys::Notification&) { requestATTPermission(); }, m_bag);
    if (options.notificationPayload) {
        // The tab shell opens the pending route once it exists; a launch that came from a
        // notification may open only what any outside route may.
        const QVariant route = options.notificationPayload->value(QStringLiteral("route"));
        if (route.typeId() == QMetaType::QString && BVOutsideRoutes::isAllowedFromOutside(route.toString()))
            BVPendingLinksStore::shared().openPushRoute = route.toString();
    }
    if (options.shortcutType) BVShortcutItems::setLaunchType(*options.shortcutType);
    if (options.webPageURL) continueUserActivity(*options.webPageURL);
    m_window = window;
    if (window) BVInterfaceOrientations::install(*window);
}

void BVSceneDelegate::continueUserActivity(const QUrl& webPageURL) {
    if (webPageURL.isValid()) BVAppDelegate::continueUniversalLink(webPageURL);
}

void BVSceneDelegate::openURLContext(const QUrl& url) { BVOutsideServices::shared().facebookHandleURL(url); }

bool BVSceneDelegate::performShortcutItem(const QString& type) {
    if (!BVRouteOpener::currentSelection().tabBarRoot) return false;
    if (const auto route = BVShortcutItems::route(type)) m_application.openURL(QUrl(*route));
    return true;
}

void BVSceneDelegate::requestATTPermission() { m_tracking.request(); }

kit::View* BVSceneDelegate::privacyCover() const { return m_cover; }

void BVSceneDelegate::handle(kit::LifecycleEvent event) {
    switch (event) {
    case kit::LifecycleEvent::DidBecomeActive:
        // A cover left by a background trip that skipped the foreground notice goes too.
        removePrivacyCover();
        didBecomeActive();
        break;
    case kit::LifecycleEvent::DidEnterBackground: showPrivacyCover(); break;
    case kit::LifecycleEvent::WillEnterForeground: removePrivacyCover(); break;
    default: break;
    }
}

void BVSceneDelegate::didBecomeActive() {
    BVOutsideServices& services = BVOutsideServices::shared();
    services.facebookActivateApp();
    m_application.setBadgeNumber(0);
    services.pushResetBadge();
    BVConsole::print(QStringLiteral("更新了网络状态"));
    BVNetworkStatusManager::shared().handlePathUpdate(BVNetworkStatusManager::currentPath());
    m_tracking.applicationDidBecomeActive();
}

void BVSceneDelegate::showPrivacyCover() {
    if (m_cover || !m_window) return;
    auto* cover = new BVPrivacyCoverView;
    m_window->addSubview(cover);
    cover->setFrame(m_window->bounds());
    cover->show();
    cover->raise();
    m_cover = cover;
}

void BVSceneDelegate::removePrivacyCover() {
    if (!m_cover) return;
    m_cover->removeFromSuperview();
    m_cover->deleteLater();
    m_cover = nullptr;
}

void BVSceneDelegate::followAppearance(kit::Appearance appearance) {
    if (!BVUserDefaults::boolValue(BVUserDefaultsKey::followSystem)) {
        BVConsole::print(QStringLiteral("当前为固定主题模式，不响应系统主题变化"));
        return;
    }
    const std::optional<int> index = themeIndexOfAppearance(appearance);
    if (!index) {
        BVConsole::print(QStringLiteral("→ 跟随上层（可能是系统设置）"));
        return;
    }
    showTheme(*index);
    BVUserDefaults::set(*index, BVUserDefaultsKey::userInterfaceKey);
    BVConsole::print(*index == 1 ? QStringLiteral("→ 系统切到了浅色模式") : QStringLiteral("→ 系统切到了深色模式"));
}

#include "moc_BVSceneDelegate.cpp"
