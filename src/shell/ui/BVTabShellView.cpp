/*
 * Stacks four tab pages under a custom tab bar and shows one of them at a time. A tap on the bar
 * runs setSelectedIndex() and then userSelected(); code that calls setSelectedIndex() alone
 * switches the page without the haptic, notification or statement check of a tap. Streams of the
 * global data store drive the badge, the dot and the face-down switch. Store subscriptions and
 * delayed work reach the view through a QPointer, so a callback that comes after its end does
 * nothing.
 */
#include "shell/ui/BVTabShellView.h"

#include "foundation/BVGlobalDataManager.h"
#include "foundation/BVLanguageManager.h"
#include "foundation/BVNotificationName.h"
#include "foundation/BVURLNavigator.h"
#include "foundation/BVUserDefaultsKey.h"
#include "kit/window/Window.h"
#include "network/BVConsole.h"
#include "rx/Rx.h"
#include "shell/routing/BVRouteOpener.h"
#include "shell/routing/BVShortcutItems.h"
#include "shell/services/BVOutsideServices.h"
#include "shell/tabbar/BVStorageDefaults.h"
#include "shell/tabbar/BVTabBarMarks.h"
#include "shell/tabbar/BVTabBarViewModel.h"
#include "shell/ui/BVCustomTabBar.h"
#include "shell/ui/BVTabPlaceholderPage.h"
#include "socket/BVSocketManager.h"
#include "socket/BVUserSocketManager.h"
#include "sys/Haptics.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"

#include <QPointer>

namespace {

struct Tab {
    const char* title;
    const char* image;
    const char* selectedImage;
};

// The position in this table is the tab index, so kMeTab and kPositionsTab must follow any
// reordering. The titles are localization keys; the untranslated text also names the page object,
// which therefore stays the same in every language.
const Tab kTabs[] = {
    {"首页", "home_nol", "home_sel"},
    {"交易", "trade_nol", "trade_sel"},
    {"仓位", "positions_nol", "positions_sel"},
    {"我的", "account_nol", "account_sel"},
};

constexpr int kMeTab = 3;
constexpr int kPositionsTab = 2;

} // namespace

BVTabShellView::BVTabShellView(QWidget* parent) : kit::View(parent), m_viewModel(std::make_unique<BVTabBarViewModel>()) {
    BVUserDefaults::checkAppVersion(appVersionString());
    // Registered before the launch tab is read below, so that a default, where there is one,
    // already applies.
    BVStorageDefaults::registerAll();
    BVOutsideServices::shared().attributionTrackEvent(QStringLiteral("m8cq2v"));
    const qint64 launchTab = BVUserDefaults::integer(BVUserDefaultsKey::tabBarIndex);
    m_lastSelectIndex = static_cast<int>(launchTab);
    // Must come before setSelectedIndex(), which needs both the pages and the bar.
    buildTabs();
    // A stored launch tab outside the tabs leaves the first one selected.
    setSelectedIndex(launchTab >= 0 && launchTab < m_pages.size() ? static_cast<int>(launchTab) : 0);

    QPointer<BVTabShellView> self(this);
    // The provider reads the selected index at each call, so its answer follows later tab changes.
    // Once the view is gone it answers with an empty selection.
    BVRouteOpener::setSelectionProvider([self] {
        if (!self) return BVRouteOpener::Selection{};
        return BVRouteOpener::Selection{true, self->page(self->m_selectedIndex)};
    });
    const auto output = m_viewModel->transform({m_logoutTrigger.asObservable()});
    m_bag.insert(output.logoutSuccess.subscribe([self](const rx::Unit&) {
        if (self) self->handleLogoutSuccess();
    }));
    bindStore();
    // Comes last because launch routes need a selected page, and the selection provider is in
    // place by then.
    openLaunchRoutes();
}

// The provider is registered statically and would otherwise stay set after this view.
BVTabShellView::~BVTabShellView() { BVRouteOpener::setSelectionProvider({}); }

void BVTabShellView::buildTabs() {
    const kit::Window* window = kit::Window::keyWindow();
    // Only a notched phone gets the floating bar; without a key window the bar is flat. This is
    // decided once, and layoutSubviews() asks the bar for the result.
    const bool floating = window && !window->profile().isPad() && window->profile().notched;
    m_tabBar = new BVCustomTabBar(floating, static_cast<int>(BVUserDefaults::integer(BVUserDefaultsKey::tabBarIndex)));
    QList<BVCustomTabBar::Entry> entries;
    for (const Tab& tab : kTabs) {
        const QString title = sys::localized(QString::fromUtf8(tab.title));
        auto* page = new BVTabPlaceholderPage(title);
        page->setObjectName(QString::fromUtf8(tab.title));
        addSubview(page);
        m_pages.append(page);
        entries.append({QLatin1String(tab.image), QLatin1String(tab.selectedImage), title});
    }
    addSubview(m_tabBar);
    m_tabBar->setItems(entries);
    m_tabBar->onSelect = [this](int index) {
        setSelectedIndex(index);
        userSelected(index);
    };
}

QObject* BVTabShellView::page(int index) const {
    return index >= 0 && index < m_pages.size() ? m_pages[index] : nullptr;
}

void BVTabShellView::setSelectedIndex(int index) {
    if (index < 0 || index >= m_pages.size()) return;
    m_selectedIndex = index;
    for (int i = 0; i < m_pages.size(); ++i) m_pages[i]->setHidden(i != index);
    m_tabBar->selectItem(index, true, false);
}

// m_lastSelectIndex is the tab last tapped, at first the stored launch tab, and not the page
// shown: setSelectedIndex() leaves it alone. That is why the tap handler can switch the page first
// and a repeated tap is still recognised here. A repeat on any tab posts homeTopClickKey.
void BVTabShellView::userSelected(int index) {
    if (index == m_lastSelectIndex) {
        sys::NotificationCenter::defaultCenter().post(BVNotificationName::homeTopClickKey);
    } else {
        sys::Haptics::play(sys::Haptics::Kind::ImpactMedium);
        m_lastSelectIndex = index;
    }
    if (index == kMeTab) showStatementPopupIfNeeded();
}

void BVTabShellView::bindStore() {
    BVGlobalDataManager& store = BVGlobalDataManager::shared();
    QPointer<BVTabShellView> self(this);
    m_bag.insert(store.positionList.asObservable().subscribe([self](const QList<BVPSPositionModel>& groups) {
        if (self) self->m_tabBar->setBadge(kPositionsTab, BVTabBarMarks::positionsBadgeCount(groups));
    }));
    // Until the settings screens record which entries were opened, none counts as seen.
    m_bag.insert(store.userModel.asObservable().subscribe([self](const std::optional<BVUserModel>& user) {
        // With false passed for allSeen the result is true for any user, so each report turns the
        // dot on.
        if (self) self->m_tabBar->setDot(kMeTab, BVTabBarMarks::meTabDotVisible(false, user));
    }));
    // The order matters: down, down, up, down gives two flips. With the filter first only true
    // values would be left, and distinctUntilChanged() would let just the first one through.
    m_bag.insert(store.screenDownObserver.asObservable().distinctUntilChanged().filter([](bool down) { return down; })
                     .subscribe([self](bool) {
                         if (self) self->faceDownFlip();
                     }));
}

void BVTabShellView::faceDownFlip() {
    // Works only with secure mode on and a session present.
    if (!BVUserDefaults::boolValue(BVUserDefaultsKey::secureModeKey) || BVUserDefaults::sessionToken().isEmpty()) return;
    sys::Haptics::play(sys::Haptics::Kind::ImpactHeavy);
    const bool masked = !BVUserDefaults::boolValue(BVUserDefaultsKey::equityKey);
    // Stored before the notification is posted, so that an observer reading the setting finds the
    // new value.
    BVUserDefaults::set(masked, BVUserDefaultsKey::equityKey);
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::switchSecretMode, {},
                                                  {{BVNotificationKey::state, masked}});
}

void BVTabShellView::openLaunchRoutes() {
    // A shortcut does not end the function: a waiting push route is still opened after it.
    if (const auto type = BVShortcutItems::takeLaunchType()) {
        if (!page(m_selectedIndex)) return;
        BVShortcutItems::handle(*type);
    }
    if (BVGlobalDataManager::shared().openPushRoute.isEmpty()) return;
    QPointer<BVTabShellView> self(this);
    QPointer<QObject> navigation(page(m_selectedIndex));
    rx::SharingScheduler::current()->scheduleAfter(std::chrono::milliseconds(500), [self, navigation] {
        if (!self || !navigation) return;
        BVGlobalDataManager& store = BVGlobalDataManager::shared();
        // Taken after the delay, so a route replaced during the half second is opened in its
        // newest form. It is cleared even when it is not allowed from outside and so is not tried
        // again. If the view or page has gone by then, it stays in the store.
        const QString route = std::exchange(store.openPushRoute, QString());
        if (BVRouteOpener::isAllowedFromOutside(route)) appNavigator().open(route, navigation);
    });
}

void BVTabShellView::showStatementPopupIfNeeded() {
    const auto statement = BVGlobalDataManager::shared().statement.value();
    // The log call below reads the statement without a check of its own, so this condition must
    // hold only when there is one.
    if (!statementConsentDue(!BVUserDefaults::sessionToken().isEmpty(), m_isShowingStatementPopup, false, statement,
                             BVUserDefaults::string(BVUserDefaultsKey::agreedStatementAnnouncementId)))
        return;
    // The statement-update sheet comes with the home screens; until then the check only logs.
    BVConsole::print(QStringLiteral("🔄 [statement] announcement %1 awaits consent").arg(statement->announcement.id));
}

// Only sends the request; the session is cleared in handleLogoutSuccess(), once the view model
// reports success.
void BVTabShellView::logout() { m_logoutTrigger.accept(rx::Unit{}); }

void BVTabShellView::handleLogoutSuccess() {
    BVOutsideServices::shared().attributionTrackEvent(QStringLiteral("k3ro7e"));
    // The socket is closed and the session cleared before signOut is posted, so observers already
    // find the user logged out.
    BVUserSocketManager::shared().socketManager()->disconnect();
    clearLoginSession();
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::signOut);
    setSelectedIndex(0);
}

void BVTabShellView::layoutSubviews() {
    const kit::Window* window = kit::Window::keyWindow();
    const double bottomInset = window ? window->safeAreaInsets().bottom : 0;
    for (kit::View* page : m_pages) page->setFrame(bounds());
    if (m_tabBar->isFloating()) {
        // At a height of 800 the floating bar runs from 717 to 779, which leaves 21 free below it.
        m_tabBar->setFrame({0, bounds().height() - 21 - 62, bounds().width(), 62});
    } else {
        // The flat bar reaches the bottom edge and grows by the safe area: an inset of 20 makes it
        // 69 high.
        const double height = 49 + bottomInset;
        m_tabBar->setFrame({0, bounds().height() - height, bounds().width(), height});
    }
    // The pages fill the whole view, the bar's area included, so the bar has to stay on top.
    m_tabBar->raise();
}
