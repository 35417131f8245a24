/*
 * Puts the trade tab together: a navigation bar that carries the page titles, and a paging view
 * below it whose three pages are made on request. viewDidLoad builds everything in order and opens
 * the first page, and the appearance methods then run the bar's rotation and start the popup chain
 * once. Screens of other areas are made by name, and each has a fallback for when it can't be
 * made. The account panel sits on the window and not in this controller's view, so it is removed
 * separately.
 */
#include "trade/tab/BVTradeViewController.h"

#include "base/model/BVHasDisposeBag.h"
#include "base/navbar/BVNavigationLoadView.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/InterfaceStyle.h"
#include "base/display/ScreenMetrics.h"
#include "base/pager/BVLazyPages.h"
#include "base/strip/BVPagingListView.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/screens/BVSharedScreenNames.h"
#include "foundation/screens/BVShellScreenNames.h"
#include "foundation/screens/BVTradeScreenNames.h"
#include "kit/app/Application.h"
#include "kit/controller/ViewController.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/scroll/ScrollView.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Window.h"
#include "network/BVAPISession.h"
#include "shared/keys/BVSharedUserDefaultsKeys.h"
#include "sys/Localization.h"
#include "sys/Notification.h"
#include "sys/NotificationCenter.h"
#include "trade/market/BVTradeMarketViewController.h"
#include "trade/market/BVTradeNavigationBar.h"
#include "trade/watchlist/BVTradeOptionalViewController.h"
#include "foundation/palette/SurfaceColors.h"

#include <QDebug>

namespace {

// The strategies page, made by class name and told the tab's page scroller; an empty titled page
// until it exists.
kit::ViewController* strategiesPage(QObject* pageScroller) {
    if (QObject* made = BVRouteScreens::makeScreen(BVScreenName::aiStrategy)) {
        if (auto* screen = qobject_cast<kit::ViewController*>(made)) {
            // Hands over the scroller as a dynamic property, so this code needs no knowledge of
            // the screen's class.
            screen->setProperty("nestContentScrollView", QVariant::fromValue(pageScroller));
            return screen;
        }
        // An object that is no view controller can't serve as a page, so it is deleted and the
        // empty page takes its place.
        delete made;
    }
    auto* page = new kit::ViewController;
    page->setTitle(sys::localized(QStringLiteral("AI策略")));
    kit::themeBackgroundColor(page->view(), GlobalPicker::themeBackgroundPage());
    return page;
}

} // namespace

BVTradeViewController::BVTradeViewController(QObject* parent) : BaseViewController(parent) {}

BVTradeViewController::~BVTradeViewController() {
    // The panel is a subview of the window and would outlive this controller. The guarded pointer
    // is null if the window has already destroyed it.
    if (m_selectView) m_selectView->deleteLater();
}

int BVTradeViewController::defaultPage(bool loggedIn, const QString& shortcutType) {
    // The `||` binds before the `?:`, so either condition opens page 0: a logged-out user coming
    // from the "favorite" shortcut gets 0, one without it gets 1.
    return shortcutType == QLatin1String("favorite") || loggedIn ? 0 : 1;
}

// Null before viewDidLoad has built the pages.
kit::ViewController* BVTradeViewController::page(int index) { return m_pages ? m_pages->page(index) : nullptr; }

void BVTradeViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    xNavBar()->setHidden(true);
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundBase());
    m_navBar = new BVTradeNavigationBar;
    view()->addSubview(m_navBar);
    m_navBar->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().trailing().top().equalToSuperview();
        make.height().equalTo(navigationBarTotalHeight());
    });
    m_pagingView = new BVPagingListView;
    view()->addSubview(m_pagingView);
    m_pagingView->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().trailing().bottom().equalToSuperview();
        make.top().equalToSuperview().offset(navigationBarTotalHeight());
    });
    m_pagingView->titleBarHeight = 0;
    // The titles are shown inside the navigation bar, so the paging view gives its own title bar
    // no height; otherwise an empty strip would stay above the pages.
    m_navBar->holdTitleBar(m_pagingView->titleBar());
    // The order here must match the page indices in the factory below and those that defaultPage
    // returns.
    const QStringList titles{sys::localized(QStringLiteral("自选")), sys::localized(QStringLiteral("市场")),
                             sys::localized(QStringLiteral("AI策略"))};
    QObject* pageScroller = m_pagingView->pageScrollView();
    // Runs when a page is needed; any index other than 0 and 1 gives the strategies page.
    m_pages = std::make_unique<BVLazyPages>(this, m_pagingView, titles, [pageScroller](int index) -> kit::ViewController* {
        if (index == 0) return new BVTradeOptionalViewController;
        if (index == 1) return new BVTradeMarketViewController;
        return strategiesPage(pageScroller);
    });
    BVLazyPages* pages = m_pages.get();
    // A title change closes the account balance panel.
    BVTradeNavigationBar* bar = m_navBar;
    pages->onSelect = [bar](int) { bar->titleSelected(); };
    const auto shortcut = kit::Application::shared().launchShortcutItem();
    const int first = defaultPage(isLoggedIn(), shortcut ? shortcut->type : QString());
    // The opening page is made before it is selected, so that it is there when the paging view
    // turns to it, without animation.
    pages->page(first);
    m_pagingView->selectIndex(first, false);
    // Only the page on screen is shown while the pages rest, so that showing or hiding the tab goes
    // through its widgets alone rather than of all three.
    m_pagingView->setHidesPagesOutOfView(true);
    // Index 1 is the trade tab as launch tab.
    if (BVUserDefaults::integer(BVUserDefaultsKey::tabBarIndex) == 1) placeSelectView();
    // The observer may be called while the controller is going away, so it holds a guarded pointer
    // instead of `this`. The style is stored only when a theme notice arrives.
    QPointer<BVTradeViewController> weak(this);
    sys::NotificationCenter::defaultCenter().addObserver(kit::Theme::updateNotification, [weak](const sys::Notification&) {
        if (weak) weak->m_interfaceStyle = followedInterfaceStyle();
    }, objectDisposeBag(this));
}

// The account switcher panel lies on the key window below the navigation bar and opens and
// closes itself on "balanceInfo".
void BVTradeViewController::placeSelectView() {
    // At most one panel at a time; a second call does nothing while the first panel lives.
    if (m_selectView) return;
    auto* panel = qobject_cast<kit::View*>(BVRouteScreens::makeScreen(BVScreenName::tradeBalanceSelect));
    kit::Window* window = currentKeyWindow();
    if (!panel || !window) {
        // Without a window there is nowhere to put the panel, so one already made is deleted;
        // deleting null does nothing.
        delete panel;
        return;
    }
    m_selectView = panel;
    window->addSubview(panel);
    panel->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().trailing().bottom().equalToSuperview();
        make.top().equalToSuperview().offset(navigationBarTotalHeight());
    });
}

void BVTradeViewController::viewDidAppear(bool animated) {
    BaseViewController::viewDidAppear(animated);
    // The rotation runs only between appearing and disappearing, so the two calls have to stay
    // paired.
    m_navBar->loadView()->startRotation();
}

void BVTradeViewController::viewDidDisappear(bool animated) {
    BaseViewController::viewDidDisappear(animated);
    m_navBar->loadView()->stopRotation();
}

void BVTradeViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (m_isShowAdPopup) return;
    // Set before the chain starts and never reset, so coming back to the tab doesn't start it
    // again.
    m_isShowAdPopup = true;
    // The chain keeps itself alive once started; its starter is dropped at once.
    if (!BVRouteScreens::makeAndCall(BVScreenName::tradePopupChain, "startPopupChain"))
        qInfo().noquote() << QStringLiteral("trade popup chain: trading");
}

#include "moc_BVTradeViewController.cpp"
