// Brisvale: the app in a phone- or tablet-shaped window, against the REST API given by --api-base.
#include "base/popup/BVAppPresenters.h"
#include "base/progress/BVProgressHUD.h"
#include "base/display/InterfaceStyle.h"
#include "foundation/BVLanguageManager.h"
#include "kit/app/Application.h"
#include "kit/media/Camera.h"
#include "kit/theme/Theme.h"
#include "kit/web/WebEngine.h"
#include "kit/controller/Screenshot.h"
#include "kit/controller/Window.h"
#include "network/BVApiManager.h"
#include "network/BVBaseURLManager.h"
#include "rx/Rx.h"
#include "shell/routing/BVCommandLineRoute.h"
#include "shell/services/BVAppDelegate.h"
#include "shell/services/BVPushGatewayClient.h"
#include "shell/services/BVSceneDelegate.h"
#include "shell/startup/BVSplashViewModel.h"
#include "shell/tabbar/BVStorageDefaults.h"
#include "shell/tabbar/BVTabBarViewController.h"
#include "shell/ui/BVSplashView.h"
#include "sys/DataFolder.h"
#include "sys/Dispatch.h"
#include "sys/NotificationCenter.h"
#include "sys/PhotoLibrary.h"
#include "foundation/palette/SurfaceColors.h"
#include "shell/keys/BVShellNotificationNames.h"

#include <QApplication>
#include <cstdio>

namespace {

QString argumentAfter(const QStringList& args, const QString& flag) {
    const qsizetype i = args.indexOf(flag);
    return i >= 0 && i + 1 < args.size() ? args.at(i + 1) : QString();
}

// "--theme dark|light" (or 0|1); Unspecified without it.
kit::Appearance givenAppearance(const QStringList& args) {
    const QString theme = argumentAfter(args, QStringLiteral("--theme"));
    if (theme == QLatin1String("light") || theme == QLatin1String("1")) return kit::Appearance::Light;
    if (theme == QLatin1String("dark") || theme == QLatin1String("0")) return kit::Appearance::Dark;
    return kit::Appearance::Unspecified;
}

// Whether there is a window system to connect to: a platform the user chose, or an X11 or
// Wayland display. Other systems always have their own.
bool windowSystemAvailable() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

} // namespace

int main(int argc, char** argv) {
    QStringList args;
    for (int i = 0; i < argc; ++i) args.append(QString::fromLocal8Bit(argv[i]));
    const QString device = argumentAfter(args, QStringLiteral("--device"));
    const auto profile = kit::DeviceProfile::named(device.isEmpty() ? QStringLiteral("phone") : device);
    if (!profile) {
        std::fprintf(stderr, "brisvale: no device profile \"%s\"; the profiles are: %s\n", qPrintable(device),
                     qPrintable(kit::DeviceProfile::names().join(QStringLiteral(", "))));
        return 2;
    }
    // A picture needs no screen: without one the window is drawn offscreen.
    if (args.contains(QStringLiteral("--screenshot")) && !windowSystemAvailable()) qputenv("QT_QPA_PLATFORM", "offscreen");

    // The web engine shares its OpenGL contexts with the window's; it starts (with its Chromium flags,
    // WebEngine.h) only when the first web page is shown.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brisvale"));
    QApplication::setOrganizationName(QStringLiteral("Brisvale"));
    QApplication::setApplicationVersion(QStringLiteral(BV_VERSION));
    args = QApplication::arguments();
    sys::DataFolder::configureFromArguments(args);
    kit::Camera::configureFromArguments(args);
    if (!sys::PhotoLibrary::configureFromArguments(args)) {
        std::fprintf(stderr, "brisvale: --album-answer takes authorized, limited, denied or restricted\n");
        return 2;
    }
    kit::WebEngine::install();

    // The interface language comes first: every text after this point is looked up in it.
    if (const QString lang = argumentAfter(args, QStringLiteral("--lang")); !lang.isEmpty())
        BVLanguageManager::shared().setLanguage(lang);
    kit::Application& application = kit::Application::shared();
    BVAppDelegate::didFinishLaunching(application);
    // Failed requests and the album saver speak through the progress overlay and the alert presenter.
    BVApiManager::setToastPresenter([](int style, const QString& text) { BVProgressHUD::show(unsigned(style), text); });
    installBasePresenters();
    // Pushes of the local gateway (the simulator's, from ./run) arrive while the app runs.
    BVPushGatewayClient::shared().configureFromArguments(args);
    if (const auto configured = BVBaseURLManager::shared().configureFromArguments(args); !configured) {
        std::fprintf(stderr, "brisvale: %s\n", qPrintable(configured.error()));
        return 2;
    }
    // A theme given on the command line holds for the run, over the desktop's look and the stored one.
    // The screens made from here on pick their pictures by the theme, so it starts as the tab bar
    // will apply it (with the stored settings' registered defaults: a new install follows the system).
    application.setGivenAppearance(givenAppearance(args));
    BVStorageDefaults::registerAll();
    kit::Theme::setIndex(BVTabBarViewController::themeIndexInForce());
    followInterfaceStyleInKeyboards();

    kit::Window window(*profile, args.contains(QStringLiteral("--landscape")) ? kit::Orientation::Landscape : kit::Orientation::Portrait);
    window.setWindowTitle(QStringLiteral("Brisvale"));
    window.setLanguage(BVLanguageManager::shared().currentLanguage());
    kit::themeBackgroundColor(&window, GlobalPicker::themeBackgroundBar());

    auto* splash = new BVSplashView(std::make_shared<BVSplashViewModel>());
    window.setContentView(splash);
    window.makeKeyAndVisible();

    // The scene: launch hand-over, privacy cover, appearance, quick actions, tracking permission.
    BVSceneDelegate scene(application);
    BVSceneDelegate::LaunchOptions launch;
    if (const auto item = application.launchShortcutItem()) launch.shortcutType = item->type;
    scene.connectScene(&window, launch);
    application.watch(&window);

    const QString screenshot = argumentAfter(args, QStringLiteral("--screenshot"));
    const auto capture = [&window, screenshot] {
        const bool ok = kit::saveScreenshot(kit::renderView(&window), screenshot);
        std::fprintf(ok ? stdout : stderr, "%s %s\n", ok ? "screenshot written:" : "screenshot failed:", qPrintable(screenshot));
        QApplication::exit(ok ? 0 : 1);
    };

    const bool splashPicture = args.contains(QStringLiteral("--splash"));
    const QString openRoute = argumentAfter(args, QStringLiteral("--open"));
    splash->onReady = [&window, splash, screenshot, capture, splashPicture, openRoute] {
        if (splashPicture) return;  // the splash stays for its picture
        window.setRootViewController(new BVTabBarViewController);
        splash->deleteLater();
        sys::Dispatch::mainAfter(300, [] { sys::NotificationCenter::defaultCenter().post(BVNotificationName::splashDidFinish); });
        if (openRoute.isEmpty()) {
            // The picture is taken once the shell has settled.
            if (!screenshot.isEmpty()) sys::Dispatch::mainAfter(800, capture);
            return;
        }
        // The route (or a developer's bv://dev/screen) opens on the selected tab once the shell
        // has settled; the picture waits for the opened screen to load and finish its transition.
        sys::Dispatch::mainAfter(800, [openRoute] {
            if (const auto opened = BVCommandLineRoute::open(openRoute); !opened)
                std::fprintf(stderr, "brisvale: %s\n", qPrintable(opened.error()));
        });
        if (!screenshot.isEmpty()) sys::Dispatch::mainAfter(2800, capture);
    };
    if (!screenshot.isEmpty()) {
        // A start-up that cannot finish (no simulator, a failed load) is pictured as it stands.
        sys::Dispatch::mainAfter(splashPicture ? 400 : 15000, capture);
    }
    splash->start();
    return QApplication::exec();
}
