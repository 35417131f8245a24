#include "shell/tabbar/BVTabBarViewController.h"

#include "account/keys/BVAccountUserDefaultsKeys.h"
#include "account/settings/BVThemeChangeView.h"
#include "base/keys/BVBaseUserDefaultsKeys.h"
#include "base/progress/BVProgressHUD.h"
#include "base/display/InterfaceStyle.h"
#include "base/display/ScreenMetrics.h"
#include "base/model/SubscribeFor.h"
#include "base/sheet/BVPanModal.h"
#include "base/text/BVSecureLabel.h"
#include "base/sheet/BVPanNavigationController.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVHomeNames.h"
#include "foundation/routing/BVOutsideRoutes.h"
#include "foundation/screens/BVAccountScreenNames.h"
#include "foundation/screens/BVHomeScreenNames.h"
#include "foundation/screens/BVPositionsScreenNames.h"
#include "foundation/screens/BVTradeScreenNames.h"
#include "foundation/settings/BVHubRedDotManager.h"
#include "foundation/BVLanguageManager.h"
#include "foundation/keys/BVNotificationName.h"
#include "foundation/models/trade/BVPSPositionModel.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/models/account/BVStatementModel.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/stores/BVAppInfoStore.h"
#include "foundation/stores/BVDeviceStore.h"
#include "foundation/stores/BVFundsStore.h"
#include "foundation/stores/BVPendingLinksStore.h"
#include "foundation/stores/BVPositionsStore.h"
#include "foundation/stores/BVSessionStore.h"
#include "foundation/stores/BVStoreUpdates.h"
#include "kit/app/Application.h"
#include "kit/controller/NavigationController.h"
#include "kit/image/Image.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Window.h"
#include "network/BVAPISession.h"
#include "network/BVConsole.h"
#include "rx/Rx.h"
#include "shared/keys/BVSharedUserDefaultsKeys.h"
#include "shell/keys/BVShellUserDefaultsKeys.h"
#include "shell/routing/BVRouteOpener.h"
#include "shell/routing/BVRoutePresenter.h"
#include "shell/routing/BVShortcutItems.h"
#include "sys/BVOutsideServices.h"
#include "shell/tabbar/BVStorageDefaults.h"
#include "shell/ui/BVTabBarMarks.h"
#include "shell/tabbar/BVTabBarViewModel.h"
#include "shell/ui/BVCustomTabBar.h"
#include "shell/ui/BVSystemTabBar.h"
#include "shell/ui/BVCustomTabBarItem.h"
#include "shell/ui/BVTabPlaceholderViewController.h"
#include "socket/BVSignOut.h"
#include "socket/BVSocketManager.h"
#include "socket/BVUserSocketManager.h"
#include "sys/Haptics.h"
#include "sys/Localization.h"
#include "sys/EventPosting.h"
#include "sys/Notification.h"
#include "home/keys/BVHomeNotificationNames.h"

namespace {

struct Tab {
    QLatin1StringView screen;  // the area's root screen, once it registers it
    const char* title;
    const char* image;
    const char* selectedImage;
};

const Tab kTabs[] = {
    {BVScreenName::homeTab, "首页", "home_nol", "home_sel"},
    {BVScreenName::tradeTab, "交易", "trade_nol", "trade_sel"},
    {BVScreenName::positionsTab, "仓位", "positions_nol", "positions_sel"},
    {BVScreenName::meTab, "我的", "account_nol", "account_sel"},
};

constexpr int kPositionsTab = 2;
constexpr int kMeTab = 3;
constexpr auto kMarksSettle = std::chrono::milliseconds(300);
constexpr auto kPendingRouteDelay = std::chrono::milliseconds(500);

// The screen an area registered for the tab, or the themed page with the tab's title.
kit::ViewController* makeRootScreen(const Tab& tab, const QString& title) {
    if (QObject* made = BVRouteScreens::makeScreen(tab.screen)) {
        if (auto* screen = qobject_cast<kit::ViewController*>(made)) return screen;
        delete made;
    }
    return new BVTabPlaceholderViewController(title);
}

} // namespace

BVTabBarViewController::BVTabBarViewController(std::shared_ptr<BVTabBarViewModel> viewModel, QObject* parent)
    : kit::TabBarController(parent),
      m_viewModel(viewModel ? std::move(viewModel) : std::make_shared<BVTabBarViewModel>()),
      m_lastSelectIndex(static_cast<int>(BVUserDefaults::integer(BVUserDefaultsKey::tabBarIndex))) {}

BVTabBarViewController::~BVTabBarViewController() = default;

BVTabBarViewController* BVTabBarViewController::current() {
    kit::Window* window = kit::Window::keyWindow();
    return window ? qobject_cast<BVTabBarViewController*>(window->rootViewController()) : nullptr;
}

void BVTabBarViewController::viewDidLoad() {
    setDelegate(this);
    BVRoutePresenter::install();
    BVUserDefaults::checkAppVersion(appVersionString());
    BVStorageDefaults::registerAll();
    // The funds store read its figure while the start-up load made it, before the defaults were
    // registered; it reads it again now, so that a fresh install shows the registered one.
    BVFundsStore::shared().fundsPanelSelectIndex().accept(int(BVUserDefaults::integer(BVUserDefaultsKey::fundingPanel)));
    BVOutsideServices::shared().attributionTrackEvent(QStringLiteral("m8cq2v"));

    // The theme comes before the tabs' first screens: they pick their pictures by it as they are made.
    applyDisplaySettings();
    const bool floating = isFullScreen();
    buildTabs(floating);
    if (floating) setupCustomTabBar();
    else setTabBar(new BVSystemTabBar(this));
    observeHomeItemStyle();

    applyTabBarAppearance();
    // While the theme follows the system, a change of the system's look reaches the app here.
    view()->addSubview(new BVThemeChangeView);
    bindViewModel();
    setSelectedIndex(static_cast<int>(BVUserDefaults::integer(BVUserDefaultsKey::tabBarIndex)));

    // Every selection, the programmatic ones through the kit setter too, moves the floating bar.
    subscribeFor(this, itemsChanged(), [](BVTabBarViewController& tabs, int selected) {
        if (tabs.m_customTabBar && tabs.m_customTabBar->selectedIndex() != selected) tabs.m_customTabBar->selectItem(selected, true, false);
    });
    subscribeFor(this, sys::NotificationCenter::defaultCenter().observe(BVNotificationName::ThemeUpdateNotification),
                 [](BVTabBarViewController& tabs) { tabs.applyTabBarAppearance(); });
    bindMarks();
    observeScreenDown(BVDeviceStore::shared());

    if (!openQuickAction()) return;
    openPendingRoute();
}

namespace {

// The tab bar belongs to the tabs' first screens: every screen pushed above one hides it, so that
// the bars those screens pin to their bottom edge are not covered.
class TabStackDelegate final : public kit::NavigationControllerDelegate {
public:
    void willShow(kit::NavigationController* stack, kit::ViewController* vc, bool) override {
        const auto screens = stack->viewControllers();
        if (!screens.empty() && vc != screens.front()) vc->setHidesBottomBarWhenPushed(true);
    }
};

} // namespace

void BVTabBarViewController::buildTabs(bool floating) {
    static TabStackDelegate stackDelegate;
    std::vector<kit::ViewController*> stacks;
    const QString positionsTitle = sys::localized(QStringLiteral("仓位"));
    for (const Tab& tab : kTabs) {
        const QString title = sys::localized(QString::fromUtf8(tab.title));
        kit::ViewController* root = makeRootScreen(tab, title);
        if (title == positionsTitle) m_positionVC = root;
        auto* stack = new kit::NavigationController(root);
        stack->setDelegate(&stackDelegate);
        stacks.push_back(stack);
    }
    setViewControllers(stacks);
    // On the flat bar the tabs carry their titles and images; the floating bar draws its own.
    if (floating) return;
    for (int i = 0; i < int(std::size(kTabs)); ++i)
        setItem(i, {sys::localized(QString::fromUtf8(kTabs[i].title)), kit::Image::named(QLatin1String(kTabs[i].image)),
                    kit::Image::named(QLatin1String(kTabs[i].selectedImage)), {}});
}

// The home tab's item turns into a back-to-top picture while the home page's header is scrolled
// away (the home page posts the change).
void BVTabBarViewController::observeHomeItemStyle() {
    const auto restyle = [](BVTabBarViewController& tabs, const BVHomeTabStyle& style) {
        const bool backToTop = style.backToTop;
        if (tabs.m_customTabBar && !tabs.m_customTabBar->items().isEmpty()) {
            tabs.m_customTabBar->items().first()->setStyle(
                backToTop ? BVCustomTabBarItem::DisplayStyle::singleImage(QStringLiteral("home_sticky_lt"), QStringLiteral("home_sticky"), 0, 34)
                          : BVCustomTabBarItem::DisplayStyle::normal());
            return;
        }
        if (tabs.viewControllers().empty()) return;
        const Tab& home = kTabs[0];
        const kit::Image sticky = kit::Image::named(kit::Theme::index() == 0 ? QStringLiteral("home_sticky_lt") : QStringLiteral("home_sticky"));
        if (backToTop) tabs.setItem(0, {QString(), sticky, sticky, {}});
        else
            tabs.setItem(0, {sys::localized(QString::fromUtf8(home.title)), kit::Image::named(QLatin1String(home.image)),
                             kit::Image::named(QLatin1String(home.selectedImage)), {}});
    };
    subscribeFor(this, sys::observe(sys::NotificationCenter::defaultCenter(), BVNotificationName::homeTabItemStyle), restyle);
}

void BVTabBarViewController::setupCustomTabBar() {
    m_customTabBar = new BVCustomTabBar;
    QList<BVCustomTabBar::Entry> entries;
    for (const Tab& tab : kTabs)
        entries.append({QLatin1String(tab.image), QLatin1String(tab.selectedImage), sys::localized(QString::fromUtf8(tab.title))});
    m_customTabBar->setItems(entries);
    QPointer<BVTabBarViewController> self(this);
    m_customTabBar->onSelect = [self](int index) {
        if (!self) return;
        self->setSelectedIndex(index);
        self->tabSelected(index);
    };
    // The floating bar takes the place of the flat one: the screens' content ends where it would.
    setTabBar(m_customTabBar);
}

void BVTabBarViewController::setSelectedIndex(int index) {
    kit::TabBarController::setSelectedIndex(index);
    if (m_customTabBar) m_customTabBar->selectItem(selectedIndex(), true, false);
}

void BVTabBarViewController::didSelect(kit::TabBarController*, kit::ViewController*) {
    if (m_customTabBar) m_customTabBar->selectItem(selectedIndex(), true, false);
    tabSelected(selectedIndex());
}

void BVTabBarViewController::tabSelected(int index) {
    if (index == m_lastSelectIndex) {
        sys::NotificationCenter::defaultCenter().post(BVNotificationName::homeTopClickKey);
    } else {
        sys::Haptics::play(sys::Haptics::Kind::ImpactMedium);
        m_lastSelectIndex = index;
    }
    if (index == kMeTab) showStatementPopupIfNeeded();
}

int BVTabBarViewController::themeIndexInForce() {
    // A theme given for this run is the system's look as the application reports it.
    const bool follow = kit::Application::shared().givenAppearance() != kit::Appearance::Unspecified ||
                        BVUserDefaults::boolValue(BVUserDefaultsKey::followSystem);
    const int stored = BVUserDefaults::integer(BVUserDefaultsKey::userInterfaceKey) == 0 ? 0 : 1;
    if (!follow) return stored;
    return themeIndexOfAppearance(kit::Application::shared().systemAppearance()).value_or(stored);
}

void BVTabBarViewController::applyDisplaySettings() {
    const int theme = themeIndexInForce();
    // While following the system, its look is stored as the choice; a theme given for this run is
    // not stored.
    if (kit::Application::shared().givenAppearance() == kit::Appearance::Unspecified &&
        BVUserDefaults::boolValue(BVUserDefaultsKey::followSystem))
        BVUserDefaults::set(qint64(theme), BVUserDefaultsKey::userInterfaceKey);
    showTheme(theme);
    kit::Application::shared().setIdleTimerDisabled(BVUserDefaults::boolValue(BVUserDefaultsKey::screenAlwaysOn));
}

void BVTabBarViewController::applyTabBarAppearance() {
    // Both bars bind their colours to the theme; the flat one repaints its items here.
    if (auto* bar = qobject_cast<BVSystemTabBar*>(tabBar())) bar->reload();
}

void BVTabBarViewController::bindViewModel() {
    const auto output = m_viewModel->transform({m_logoutTrigger.asObservable()});
    subscribeFor(this, output.logoutSuccess, [](BVTabBarViewController& tabs) { tabs.handleLogoutSuccess(); });
    m_bag.insert(BVProgressHUD::loadingBinder(m_viewModel->hudLoading().distinctUntilChanged().skip(1)));
}

void BVTabBarViewController::bindMarks() {
    subscribeFor(this, BVPositionsStore::shared().positionList().asObservable(), [](BVTabBarViewController& tabs, const QList<BVPSPositionModel>& groups) {
        tabs.updatePositionsBadge(BVTabBarMarks::positionsBadgeCount(groups));
    });
    // The dot follows the settings entries opened (recorded by the settings screen) and the user's
    // unread counts. The first state is shown once the bars are laid out; the state current at that
    // moment is not shown twice.
    const BVHubRedDotManager& dots = BVHubRedDotManager::shared();
    auto dotVisible = rx::combineLatest(dots.redDotState().asObservable(), BVSessionStore::shared().userModel().asObservable(),
                                        [](const BVHubRedDotState& seen, const std::optional<BVUserModel>& user) {
                                            return BVTabBarMarks::meTabDotVisible(seen.allSeen(), user);
                                        });
    auto scheduler = rx::SharingScheduler::current();
    QPointer<BVTabBarViewController> self(this);
    m_bag.insert(scheduler->scheduleAfter(kMarksSettle, [self, dotVisible] {
        if (!self) return;
        self->updateMeTabDot(BVTabBarMarks::meTabDotVisible(BVHubRedDotManager::shared().redDotState().value().allSeen(),
                                                            BVSessionStore::shared().userModel().value()));
        subscribeFor(self.data(), dotVisible.skip(1), [](BVTabBarViewController& tabs, bool visible) { tabs.updateMeTabDot(visible); });
    }));
}

void BVTabBarViewController::updatePositionsBadge(int total) {
    if (m_customTabBar) {
        m_customTabBar->setBadge(kPositionsTab, total);
    } else if (m_positionVC) {
        setBadgeValue(kPositionsTab, total >= 1 ? QString::number(total) : QString());
    }
}

void BVTabBarViewController::updateMeTabDot(bool visible) {
    if (m_customTabBar) {
        m_customTabBar->setDot(kMeTab, visible);
    } else if (auto* bar = qobject_cast<BVSystemTabBar*>(tabBar())) {
        if (visible) bar->addRedDot(kMeTab);
        else bar->removeRedDot(kMeTab);
    }
}

void BVTabBarViewController::observeScreenDown(const BVDeviceStore& device) {
    m_screenDownBag = rx::DisposeBag();
    m_screenDownBag.insert(subscribeFor(this, device.screenDownObserver().asObservable().distinctUntilChanged().filter([](bool down) { return down; }),
                                        [](BVTabBarViewController& tabs) { tabs.faceDownFlip(); }));
}

void BVTabBarViewController::faceDownFlip() {
    if (!BVUserDefaults::boolValue(BVUserDefaultsKey::secureModeKey) || !isLoggedIn()) return;
    sys::Haptics::play(sys::Haptics::Kind::ImpactHeavy);
    toggleSecretMode();
}

// The quick action that launched the app is taken once: a tab bar built anew after a language
// switch does not open it a second time. False stops the rest of the launch routes.
bool BVTabBarViewController::openQuickAction() {
    const auto type = BVShortcutItems::takeLaunchType();
    if (!type) return true;
    const auto route = BVShortcutItems::route(*type);
    if (!route) return true;
    auto* navigation = qobject_cast<kit::NavigationController*>(selectedViewController());
    if (!navigation) return false;
    appNavigator().open(*route, navigation);
    return true;
}

void BVTabBarViewController::openPendingRoute() {
    if (BVPendingLinksStore::shared().openPushRoute.isEmpty()) return;
    QPointer<kit::NavigationController> navigation(qobject_cast<kit::NavigationController*>(selectedViewController()));
    if (!navigation) return;
    QPointer<BVTabBarViewController> self(this);
    m_bag.insert(rx::SharingScheduler::current()->scheduleAfter(kPendingRouteDelay, [self, navigation] {
        if (!self || !navigation) return;
        const QString route = std::exchange(BVPendingLinksStore::shared().openPushRoute, QString());
        if (BVOutsideRoutes::isAllowedFromOutside(route)) appNavigator().open(route, navigation);
    }));
}

// The statement-update sheet is the home area's screen, made through the route screens under its
// class name. It gets the statement record as the property "statement" and its two actions as the
// properties "onAgree" and "onDisagree" (each a std::function<void()>), which it runs after it
// has dismissed itself, and "onDismiss", which it runs when dragged away or closed from outside.
// It is shown as a bottom sheet in a sheet navigation stack.
void BVTabBarViewController::showStatementPopupIfNeeded() {
    const auto statement = BVAppInfoStore::shared().statement().value();
    if (!statementConsentDue(isLoggedIn(), m_isShowingStatementPopup, presentedViewController() != nullptr, statement,
                             BVUserDefaults::string(BVUserDefaultsKey::agreedStatementAnnouncementId)))
        return;
    const QString sheetClass = BVScreenName::statementUpdate;
    auto* sheet = qobject_cast<kit::ViewController*>(BVRouteScreens::makeScreen(sheetClass));
    if (!sheet) {
        BVConsole::print(QStringLiteral("🔄 [statement] announcement %1 awaits consent; %2 is not in this build yet")
                             .arg(statement->announcement.id, sheetClass));
        return;
    }
    m_isShowingStatementPopup = true;
    QPointer<BVTabBarViewController> self(this);
    const QString announcementId = statement->announcement.id;
    sheet->setProperty("statement", QVariant::fromValue(*statement));
    sheet->setProperty("onAgree", QVariant::fromValue(std::function<void()>([self, announcementId] {
        BVUserDefaults::set(announcementId, BVUserDefaultsKey::agreedStatementAnnouncementId);
        if (self) self->m_isShowingStatementPopup = false;
    })));
    sheet->setProperty("onDismiss", QVariant::fromValue(std::function<void()>([self] {
        if (self) self->m_isShowingStatementPopup = false;
    })));
    sheet->setProperty("onDisagree", QVariant::fromValue(std::function<void()>([self] {
        if (!self) return;
        self->m_isShowingStatementPopup = false;
        self->requestLogout();
    })));
    presentPanModal(this, new BVPanNavigationController(sheet));
}

void BVTabBarViewController::requestLogout() { m_logoutTrigger.accept(rx::Unit{}); }

void BVTabBarViewController::handleLogoutSuccess() { BVSignOut::signOut(); }

#include "moc_BVTabBarViewController.cpp"
