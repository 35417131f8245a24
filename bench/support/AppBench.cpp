/*
 * Brings the app up inside the bench's process and takes it down again. The constructor launches
 * the app, starts the simulator, runs the start-up load and makes the window last; showTabs() then
 * puts the tab shell in that window. A failure is kept in m_ok rather than thrown, and without a
 * running simulator there is no window, so ok() has to be checked first.
 */
#include "AppBench.h"

#include "base/popup/BVAppPresenters.h"
#include "base/progress/BVProgressHUD.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/models/account/BVStatementModel.h"
#include "foundation/stores/BVAppInfoStore.h"
#include "kit/app/Application.h"
#include "network/BVApiManager.h"
#include "network/BVConsole.h"
#include "shared/keys/BVSharedUserDefaultsKeys.h"
#include "shell/keys/BVShellUserDefaultsKeys.h"
#include "shell/services/BVAppDelegate.h"

namespace bench {
namespace {

// The app's debug and info lines (screens made and gone) would bury the figures.
void quietDebugMessages(QtMsgType type, const QMessageLogContext&, const QString& text) {
    // Warnings and worse still reach stderr, apart from the figures on stdout.
    if (type != QtDebugMsg && type != QtInfoMsg) std::fprintf(stderr, "%s\n", qPrintable(text));
}

} // namespace

AppBench::AppBench(int& argc, char** argv, const char* name, int tab)
    : m_name(name), m_tab(tab), m_application(screenBenchApplication(argc, argv)), m_data(temporaryDataFolder()) {
    BVConsole::setSink([](const QString&) {});
    qInstallMessageHandler(quietDebugMessages);
    BVAppDelegate::didFinishLaunching(kit::Application::shared());
    BVApiManager::setToastPresenter([](int style, const QString& text) { BVProgressHUD::show(unsigned(style), text); });
    installBasePresenters();
    m_simulator = std::make_unique<SimulatorThread>();
    if (!m_simulator->isRunning()) {
        fail("the broker simulator did not start or the demo user cannot sign in");
        return;
    }
    simulator().onServer([this](SimServer* server) {
        server->state().setUserValue(simulator().userId(), QStringLiteral("moni"), QStringLiteral("1"));
    });
    // Stored before showTabs() makes the shell, which taps the tab itself if another one is
    // selected.
    BVUserDefaults::set(tab, BVUserDefaultsKey::tabBarIndex);
    if (!startUpLoad()) fail("the start-up load did not finish");
    m_window = std::make_unique<kit::Window>(kit::DeviceProfile::phone());
}

AppBench::~AppBench() {
    // The rate is per instrument: 1,000 quotes a second over 50 instruments leaves 20 each,
    // brought down to 2 before the teardown.
    if (m_simulator && m_simulator->isRunning()) m_simulator->onServer([](SimServer* server) { server->stream().setQuoteRate(2); });
    m_window.reset();
    // Views released with deleteLater() go now, while the application and the simulator still
    // exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    BVConsole::setSink({});
}

bool AppBench::showTabs() {
    if (!m_ok) return false;
    m_window->makeKeyAndVisible();
    auto* tabs = new BVTabBarViewController;
    m_window->setRootViewController(tabs);
    pauseFor(1500);
    // A trader who has agreed to the broker's current statement: the Me tab asks once.
    if (const auto statement = BVAppInfoStore::shared().statement().value())
        BVUserDefaults::set(statement->announcement.id, BVUserDefaultsKey::agreedStatementAnnouncementId);
    // An open popup would take the tap meant for the tab bar.
    closeLaunchPopups(*m_window);
    if (tabs->selectedIndex() != m_tab) tapTab(m_tab);
    return m_ok;
}

} // namespace bench
