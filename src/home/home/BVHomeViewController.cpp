/*
 * Builds the home tab: a fixed bar over one scroll view that holds the header and, below it, the
 * paged lists. The header's height is kept by the controller, and layout, the scroll ratio and the
 * lists' visibility are worked out from it. Scrolling in a list is offered to the page first, and
 * the page's own scrolling tells the tab item, by notification, whether the header is gone.
 * viewDidLoad creates the views, then binds the view model and asks for the first load, so that
 * data finds its views in place.
 */
#include "home/home/BVHomeViewController.h"
#include "home/home/BVLoopWhileShown.h"

#include "base/model/BVHasDisposeBag.h"
#include "base/palette/Opacities.h"
#include "base/progress/BVProgressHUD.h"
#include "base/display/InterfaceStyle.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/refresh/BVRefreshHeader.h"
#include "base/screen/OwningViewController.h"
#include "base/strip/BVPagingListView.h"
#include "base/strip/BVSegmentedIndicatorLineView.h"
#include "foundation/screens/BVHomeScreenNames.h"
#include "foundation/screens/BVSharedScreenNames.h"
#include "foundation/screens/BVShellScreenNames.h"
#include "home/palette/HomePalette.h"
#include "foundation/stores/BVOutsideServicesStore.h"
#include "foundation/keys/BVHomeNames.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/routing/BVURLNavigator.h"
#include "home/home/BVHomeAfficheView.h"
#include "home/home/BVHomeBannerView.h"
#include "home/home/BVHomeHeaderView.h"
#include "home/home/BVHomeProductView.h"
#include "home/home/BVHomeViewModel.h"
#include "kit/app/Application.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/lottie/LottieView.h"
#include "kit/scroll/NestedScrollParent.h"
#include "kit/scroll/ScrollView.h"
#include "kit/scroll/ScrollViewDelegate.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Window.h"
#include "rx/Rx.h"
#include "shared/keys/BVSharedUserDefaultsKeys.h"
#include "sys/Localization.h"
#include "sys/EventPosting.h"
#include "base/model/BVBaseRefresh.h"
#include "base/model/ErrorTracker.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"
#include "base/keys/BVBaseNotificationNames.h"
#include "home/keys/BVHomeNotificationNames.h"

#include <QUrl>
#include <algorithm>
#include <cmath>

namespace {

// Sizes of the bar and the title row. The values without a remark go through scaledToWidth where
// they are used, so a new use has to scale them too; titleInset is the exception and is passed on
// as it stands.
struct HomeBarStyle {
    double side = 14;
    double logoWidth = 128.2, logoHeight = 20;
    double service = 22, message = 24, gift = 28;  // not scaled
    double gap = 20;
    double giftRaise = 2;  // not scaled
    double titleBar = 42;
    double titleInset = 14;  // before the first list title
    double iconHitOutset = 10;  // an icon's touch area reaches this far past its sides
};
constexpr HomeBarStyle kBar{};

// Without a screen the route is still opened, with a null navigation controller. The bar, which
// looks its screen up at tap time, and the hot instrument notification both come through here.
void openOnNavigation(kit::ViewController* screen, const QString& route) {
    appNavigator().open(route, screen ? screen->navigationController() : nullptr);
}

} // namespace

// ---- The bar ----

BVHomeNavigationBar::BVHomeNavigationBar(QWidget* parent) : kit::View(parent) {
    setBackgroundColor(Qt::transparent);
    m_content = new kit::View;
    m_content->setBackgroundColor(Qt::transparent);
    addSubview(m_content);
    auto* logo = new kit::ImageView;
    // The theme closure holds the logo weakly, so a theme change after the logo is deleted does
    // nothing.
    QPointer<kit::ImageView> weakLogo(logo);
    kit::Theme::bind(logo, QStringLiteral("homeLogo"), [weakLogo](int theme) {
        if (weakLogo) weakLogo->setImage(kit::Image::named(theme == 0 ? QStringLiteral("home_nav_lt") : QStringLiteral("home_nav")));
    });
    m_logo = logo;
    const auto iconButton = [](const QString& image) {
        auto* button = new kit::Button;
        QPointer<kit::Button> weak(button);
        kit::Theme::bind(button, QStringLiteral("homeBarIcon"), [weak, image](int theme) {
            if (!weak) return;
            weak->setBackgroundImage(kit::Image::named(image).withTintColor(GlobalPicker::themeHomeBarIcon().at(theme)));
            // Theme 0 dims the icon through the button's alpha, on top of the tint; the other
            // themes show the tint at full strength.
            weak->setAlpha(theme == 0 ? Opacity::secondaryIcon : 1.0);
        });
        // Negative insets enlarge the touch area: 5 above and below, and the scaled 10 at the
        // sides. As the icons stand a scaled 20 apart, the areas of two neighbours meet in the
        // middle of the gap without overlapping. A larger iconHitOutset would need a larger gap.
        button->setHitAreaInsets({-5, -scaledToWidth(kBar.iconHitOutset), -5, -scaledToWidth(kBar.iconHitOutset)});
        return button;
    };
    m_service = iconButton(QStringLiteral("nav_service"));
    m_message = iconButton(QStringLiteral("home_msg"));
    m_gift = new kit::Button;
    // The gift plays over the button, which takes its taps.
    m_giftAnimation = new kit::LottieView(QStringLiteral("homepage_gift"));
    m_giftAnimation->setLoopMode(kit::LottieLoopMode::Loop);
    m_giftAnimation->setUserInteractionEnabled(false);
    m_gift->addSubview(m_giftAnimation);
    m_giftAnimation->makeConstraints([](kit::ConstraintMaker& make) { make.edges().equalToSuperview(); });
    m_giftAnimation->play();
    loopWhileShown(m_giftAnimation);
    for (kit::View* v : {m_logo, static_cast<kit::View*>(m_gift), static_cast<kit::View*>(m_message), static_cast<kit::View*>(m_service)})
        m_content->addSubview(v);
    QPointer<BVHomeNavigationBar> weak(this);
    // The screen is looked up at the tap, not here, because the bar has no parent yet while its
    // constructor runs.
    const auto open = [weak](const QString& route) {
        if (weak) openOnNavigation(owningViewController(weak), route);
    };
    m_service->addAction(kit::ControlEvent::TouchUpInside, [open] { open(QStringLiteral("bv://account/customer/service")); });
    m_message->addAction(kit::ControlEvent::TouchUpInside, [open] { open(QStringLiteral("bv://account/system/notice")); });
    // The gift pushes the activity centre itself, no route between.
    m_gift->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        // Each link of this chain may be null: the bar deleted, not inside a screen, or its screen
        // not on a navigation stack. The tap then does nothing, and no activity list is made for
        // it.
        kit::ViewController* owner = weak ? owningViewController(weak) : nullptr;
        kit::NavigationController* navigation = owner ? owner->navigationController() : nullptr;
        if (!navigation) return;
        if (auto* list = qobject_cast<kit::ViewController*>(BVRouteScreens::makeScreen(BVScreenName::activityList)))
            navigation->pushViewController(list, true);
    });
}

// Places the content in the bottom navigationBarHeight() of the bar and centres the items
// vertically in it. Positions are counted from the leading edge and the placer mirrors them for
// right-to-left. The icons are laid from the trailing end inwards: with a width of 375 and a scale
// of 1, service starts at 375 - 20 - 22 = 333, messages at 333 - 20 - 24 = 289 and the gift at 289
// - 20 - 28 = 241.
void BVHomeNavigationBar::layoutSubviews() {
    const QRectF b = bounds();
    const double h = navigationBarHeight();
    m_content->setFrame({0, b.height() - h, b.width(), h});
    const kit::LeadingPlacer leading{b.width(), isInterfaceRightToLeft()};
    const auto place = [&](kit::View* v, double x, double w, double vh, double dy = 0) { leading(v, x, (h - vh) / 2 + dy, w, vh); };
    place(m_logo, scaledToWidth(kBar.side), scaledToWidth(kBar.logoWidth), scaledToWidth(kBar.logoHeight));
    const double gap = scaledToWidth(kBar.gap);
    double x = b.width() - gap - kBar.service;
    place(m_service, x, kBar.service, kBar.service);
    x -= gap + kBar.message;
    place(m_message, x, kBar.message, kBar.message);
    x -= gap + kBar.gift;
    // Centred 2 above the service icon's centre.
    place(m_gift, x, kBar.gift, kBar.gift, -kBar.giftRaise);
}

// ---- The screen ----

namespace {

// The page's own scroll, around the header and the lists. A list inside offers it each vertical
// move first: going up, the header scrolls away before the list moves; coming down, the list goes
// back to its start before the header comes back.
class BVHomeMainScrollView : public kit::ScrollView, public kit::NestedScrollParent {
public:
    // The list that scrolled with the page last: the one a tap on the tab takes back to its top.
    QPointer<kit::ScrollView> currentList;
    // Returns how much of a list's move the page used up; the list keeps the rest. A positive
    // delta scrolls up, and pastStart is the list's distance from its start, negative while it is
    // pulled beyond it.
    double nestedPreScroll(kit::ScrollView* list, double delta, double pastStart) override {
        // Noted before the checks below, so the list is remembered even while the page's scrolling
        // is switched off.
        if (list) currentList = list;
        if (!isScrollEnabled() || delta == 0) return 0;
        const double offset = contentOffset().y();
        double taken = 0;
        if (delta > 0) {
            // A list pulled beyond its start settles first. With pastStart -10 and delta 30, 20 is
            // left for the header; if the page is 5 short of its end, it takes 5 and the list gets
            // 25. The check on forHeader also keeps the clamp's upper bound above its lower one.
            const double forHeader = delta - std::max(0.0, -pastStart);
            if (forHeader > 0) taken = std::clamp(maximumContentOffset().y() - offset, 0.0, forHeader);
        } else {
            // Coming down, the list uses its own distance first. With pastStart 30 and delta -50,
            // 20 is left over; if the page is scrolled by 15, it takes -15 and the list gets -35.
            // At offset 0 nothing is taken, so a list's move does not pull the page beyond its
            // top.
            const double beyond = delta + std::max(0.0, pastStart);
            if (beyond < 0) taken = std::max(beyond, -std::max(0.0, offset));
        }
        if (taken != 0) setContentOffset({contentOffset().x(), offset + taken});
        return taken;
    }
};

} // namespace

// Receives the page's scroll callbacks and holds the reactive pieces, which keeps those types out
// of the header. The screen pointer is plain and set in the constructor; refresh stays null until
// viewDidLoad.
struct BVHomeViewController::Events : kit::ScrollViewDelegate {
    BVHomeViewController* screen = nullptr;
    BVRefreshHeader* refresh = nullptr;
    rx::PublishSubject<rx::Unit> getData;
    void scrollViewDidScroll(kit::ScrollView*) override { screen->scrolled(); }
    void scrollViewWillBeginDragging(kit::ScrollView*) override {
        // The hot instruments have a scroll view of their own inside the page. It is switched off
        // while the page is dragged, so that one finger does not move both, and the end of the
        // drag has to switch it on again.
        if (screen->m_header) screen->m_header->productView()->scrollView()->setScrollEnabled(false);
    }
    void scrollViewDidEndDragging(kit::ScrollView*, bool) override {
        if (screen->m_header) screen->m_header->productView()->scrollView()->setScrollEnabled(true);
    }
};

BVHomeViewController::BVHomeViewController(QObject* parent) : BVHomeViewController(BVHomeServices::live(), parent) {}

BVHomeViewController::BVHomeViewController(const BVHomeServices& services, QObject* parent)
    : kit::ViewController(parent), m_viewModel(std::make_unique<BVHomeViewModel>(services)), m_events(std::make_unique<Events>()) {
    m_events->screen = this;
}

BVHomeViewController::~BVHomeViewController() {
    // m_events is the scroll view's delegate and is destroyed with this object's members, so the
    // scroll view has to let go of it first.
    if (m_scroll) m_scroll->setDelegate(nullptr);
    // The account switcher was added to the window, not to this screen's view, so it would stay
    // there if it were not removed here. The pointer is null when no switcher was placed or it is
    // already gone.
    if (m_selectView) m_selectView->deleteLater();
}

double BVHomeViewController::scrollRatio() const {
    // The height is floored just as in the layout, so the ratio reaches 1 exactly at the end of
    // the scroll: a height of 412.6 counts as 412, giving 0.5 at offset 206 and 1 at 412. Without
    // a scroll view or a header height the ratio is 0.
    const double whole = std::floor(m_headerHeight);
    return m_scroll && whole > 0 ? m_scroll->contentOffset().y() / whole : 0;
}

// The refresh header is created in viewDidLoad, so this and isRefreshing need the view to be
// loaded.
void BVHomeViewController::beginRefresh() { m_events->refresh->beginRefreshing(); }
bool BVHomeViewController::isRefreshing() const { return m_events->refresh->isRefreshing(); }

void BVHomeViewController::viewDidLoad() {
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundBase());
    m_headerHeight = BVHomeHeaderView::initialHeight();

    m_scroll = new BVHomeMainScrollView;
    m_scroll->setShowsVerticalScrollIndicator(false);
    m_scroll->setAlwaysBounceVertical(true);
    // The page scrolls exactly its header away, so that the title bar pins right under the bar; the
    // lists below keep the home indicator's room themselves.
    m_scroll->setContentInsetAdjustmentBehavior(kit::ContentInsetAdjustment::Never);
    m_scroll->setDelegate(m_events.get());
    kit::themeBackgroundColor(m_scroll, GlobalPicker::themeBackgroundPage());
    view()->addSubview(m_scroll);

    m_header = new BVHomeHeaderView;
    QPointer<BVHomeViewController> weak(this);
    // The header does not keep its height itself: it reads it from the controller and hands
    // changes back through updateHeight, so there is one value for the layout and the scroll
    // ratio.
    m_header->currentHeight = [weak] { return weak ? weak->m_headerHeight : 0.0; };
    m_header->updateHeight = [weak](double height) {
        if (weak) weak->updateHeaderHeight(height);
    };
    m_scroll->addSubview(m_header);

    m_paging = new BVPagingListView;
    m_paging->headerScrollEnabled = false;
    m_paging->titleBarHeight = std::floor(scaledToWidth(kBar.titleBar));
    m_paging->titleBar()->setTitleFontSize(16);
    m_paging->titleBar()->setItemSpacing(20);
    m_paging->titleBar()->setLineIndicator(makeSegmentedLineIndicator());
    m_paging->titleBar()->setSideInset(kBar.titleInset);
    // Selected titles white or black in semibold, the others the same colour at 0.6.
    QPointer<BVPagingTitleBar> titleBar(m_paging->titleBar());
    kit::Theme::bind(m_paging->titleBar(), QStringLiteral("homeTitles"), [titleBar](int theme) {
        if (!titleBar) return;
        titleBar->setSelectedStyle(GlobalPicker::themeTextStrong().at(theme), kit::FontWeight::Semibold);
        titleBar->setNormalColor(GlobalPicker::themeHomeListTitleIdle().at(theme));
    });
    m_scroll->addSubview(m_paging);
    // Titles and screen names are matched by position, so a list added or moved in one has to be
    // added or moved in the other.
    const QStringList titles{sys::localized(QStringLiteral("财经日历")), sys::localized(QStringLiteral("新闻")), sys::localized(QStringLiteral("快讯"))};
    const QLatin1StringView lists[] = {BVScreenName::homeCalendarList, BVScreenName::homeNewsList, BVScreenName::homeBreakingList};
    std::vector<kit::View*> pages;
    for (QLatin1StringView name : lists) {
        auto* list = qobject_cast<kit::ViewController*>(BVRouteScreens::makeScreen(name));
        if (!list) list = new kit::ViewController;  // an empty list until its area registers it
        addChild(list);
        pages.push_back(list->view());
    }
    m_paging->setPages(titles, pages);
    // The lists out of view stay hidden until a swipe or a title tap brings them in, so that a
    // switch to or from the tab shows and hides the widgets of the list on screen alone.
    m_paging->setHidesPagesOutOfView(true);

    m_navBar = new BVHomeNavigationBar;
    view()->addSubview(m_navBar);

    m_events->refresh = new BVRefreshHeader;
    m_events->refresh->attach(m_scroll);
    // The callback takes its own copy of the subject, so it needs no access to the controller.
    const auto begin = m_viewModel->baseRefreshInputs.beginHeaderRefresh;
    m_events->refresh->setRefreshingCallback([begin] { begin.onNext(rx::Unit()); });

    auto& centre = sys::NotificationCenter::defaultCenter();
    rx::DisposeBag& bag = objectDisposeBag(this);
    sys::observe(centre, BVNotificationName::homeScrollEnabled).subscribe([weak](const BVScrollEnabling& change) {
        // An unset value leaves the scrolling as it is; only an explicit true or false changes it.
        if (weak && change.enabled) weak->m_scroll->setScrollEnabled(*change.enabled);
    }).disposed(bag);
    sys::observe(centre, BVNotificationName::hotProductClick).subscribe([weak](const BVHotProductPick& pick) {
        if (!weak) return;
        openOnNavigation(weak, QStringLiteral("bv://trade/product/detail?a=") + QString::fromUtf8(QUrl::toPercentEncoding(pick.id)));
    }).disposed(bag);
    centre.addObserver(BVNotificationName::homeTopClickKey, [weak](const sys::Notification&) {
        // Acts only when the header has scrolled away completely. The list jumps to its start at
        // once and the page then glides down over it. The tab style is posted right away, while
        // m_backToTop is left for scrolled() to update once the ratio falls below 1.
        if (!weak || weak->scrollRatio() < 1) return;
        if (kit::ScrollView* list = static_cast<BVHomeMainScrollView*>(weak->m_scroll.data())->currentList) list->setContentOffset({0, 0}, false);
        weak->m_scroll->setContentOffset({0, 0}, true);
        weak->applyTabStyle(false);
    }, bag);
    // The look asked for after a theme change: the system's while the app follows it.
    centre.addObserver(kit::Theme::updateNotification, [weak](const sys::Notification&) {
        if (weak) weak->m_interfaceStyle = followedInterfaceStyle();
    }, bag);
    // A user arriving by a deferred link is signed in behind the blocking overlay.
    BVProgressHUD::loadingBinder(BVOutsideServicesStore::shared().deferredLinkLoading().asObservable(),
                               sys::localized(QStringLiteral("同步用户信息中")))
        .disposed(bag);

    // The account switcher lies over the launch tab's window when that is this tab.
    if (BVUserDefaults::integer(BVUserDefaultsKey::tabBarIndex) == 0) {
        auto* panel = qobject_cast<kit::View*>(BVRouteScreens::makeScreen(BVScreenName::tradeBalanceSelect));
        kit::Window* window = currentKeyWindow();
        // Both the panel and a key window are needed. A panel made while there is no window is
        // deleted at once, since nothing would own it; deleting a null panel does nothing.
        if (panel && window) {
            m_selectView = panel;
            window->addSubview(panel);
            panel->makeConstraints([](kit::ConstraintMaker& make) {
                make.leading().trailing().bottom().equalToSuperview();
                // Starting below the navigation bar leaves the bar visible and tappable.
                make.top().equalToSuperview().offset(navigationBarTotalHeight());
            });
        } else {
            delete panel;
        }
    }
    // Comes last because the outputs deliver their current lists on subscription, and the handlers
    // reach straight into m_header and the refresh header.
    bindViewModel();
}

void BVHomeViewController::bindViewModel() {
    const auto output = m_viewModel->transform({m_events->getData.asObservable()});
    rx::DisposeBag& bag = objectDisposeBag(this);
    QPointer<BVHomeViewController> weak(this);
    output.bannerList.subscribe([weak](const QList<BVHomeBannerModel>& list) {
        if (weak) weak->m_header->bannerView()->setModelList(list);
    }).disposed(bag);
    output.noticeList.subscribe([weak](const QList<BVNoticeModel>& list) {
        if (weak) weak->m_header->afficheView()->setModelList(list);
    }).disposed(bag);
    output.advertsModel.subscribe([weak](const QList<BVAdvertModel>& list) {
        if (weak) weak->m_header->updateAdverts(list);
    }).disposed(bag);
    // Called from two sides, the view model's end signal and its errors. The check makes a second
    // call, or an error from a load without a pull, harmless.
    const auto endRefresh = [weak] {
        if (weak && weak->m_events->refresh->isRefreshing()) weak->m_events->refresh->endRefreshing();
    };
    m_viewModel->baserefreshOutputs.endHeaderRefreshRespond.asObservable().subscribe([endRefresh](const rx::Unit&) { endRefresh(); }).disposed(bag);
    m_viewModel->error.asObservable().subscribe([endRefresh](const rx::Error&) { endRefresh(); }).disposed(bag);
    // getData does not replay, so this first request has to follow transform and the
    // subscriptions; sent earlier it would be lost.
    m_events->getData.onNext(rx::Unit());
}

void BVHomeViewController::updateHeaderHeight(double height) {
    m_headerHeight = height;
    // Lays out at once, so the lists move together with the header's new height and the scroll
    // range fits it again.
    viewDidLayoutSubviews();
}

// Gives the lists the full height of the scroll view, which makes the scroll range equal to the
// header. With a view 800 high, a bar of 90 and a header of 412, the scroll view and the lists are
// 710 high, the content is 412 + 710 = 1122, and the page scrolls by 1122 - 710 = 412. Does
// nothing before the scroll view exists.
void BVHomeViewController::viewDidLayoutSubviews() {
    if (!m_scroll) return;
    const QRectF b = view()->bounds();
    const double bar = navigationBarTotalHeight();
    m_navBar->setFrame({0, 0, b.width(), bar});
    m_scroll->setFrame({0, bar, b.width(), std::max(0.0, b.height() - bar)});
    const double header = std::floor(m_headerHeight);
    m_header->setFrame({0, 0, b.width(), header});
    const double listHeight = m_scroll->frame().height();
    m_paging->setFrame({0, header, b.width(), listHeight});
    m_scroll->setContentSize({b.width(), header + listHeight});
    showListsInView();
}

void BVHomeViewController::showListsInView() {
    if (!m_paging) return;
    // Below what the page shows (under a tall header on a phone, the titles at most peeking in at
    // the bottom) the lists stay hidden, and show as the header scrolls up to bring them in.
    const double shownBottom = m_scroll->contentOffset().y() + m_scroll->bounds().height();
    // The pages start under the title bar. With a header of 700, a title bar of 42 and a scroll
    // view 710 high, they start at 742 and stay hidden until the offset passes 32.
    m_paging->pagesView()->setHidden(m_paging->frame().top() + m_paging->titleBarHeight >= shownBottom);
}

void BVHomeViewController::scrolled() {
    showListsInView();
    const bool backToTop = scrollRatio() >= 1;
    // Scrolling calls this constantly, so a notification goes out only when the header's end is
    // crossed. The new state is stored even while another page is showing, but posted only for the
    // current one.
    if (backToTop == m_backToTop) return;
    m_backToTop = backToTop;
    if (m_isCurrentPage) applyTabStyle(backToTop);
}

void BVHomeViewController::applyTabStyle(bool backToTop) {
    sys::post(sys::NotificationCenter::defaultCenter(), BVNotificationName::homeTabItemStyle, BVHomeTabStyle{backToTop});
}

void BVHomeViewController::viewWillAppear(bool animated) {
    kit::ViewController::viewWillAppear(animated);
    m_isCurrentPage = true;
    // The gift starts its hop again each time the tab comes back.
    if (kit::LottieView* gift = m_navBar ? m_navBar->giftAnimation() : nullptr) {
        gift->stop();
        // Playing starts again from the beginning because of the stop before it.
        gift->play();
    }
    if (!m_isShowAdPopup) {
        // Set before the call, so the popups are tried once per controller: a chain that cannot be
        // started is logged and not tried again on a later appearance.
        m_isShowAdPopup = true;
        if (!BVRouteScreens::makeAndCall(BVScreenName::homePopupChain, "startPopupChain")) qInfo().noquote() << "home popup chain: home";
    }
    // Worked out anew and posted even if unchanged, because viewWillDisappear reset the tab item
    // without touching m_backToTop.
    m_backToTop = scrollRatio() >= 1;
    applyTabStyle(m_backToTop);
    if (m_header) m_header->productView()->pageWillAppear();
}

void BVHomeViewController::viewWillDisappear(bool animated) {
    kit::ViewController::viewWillDisappear(animated);
    m_isCurrentPage = false;
    // The tab item goes back to its plain style even if the header is still scrolled away; the
    // next appearance restores it.
    applyTabStyle(false);
}

#include "moc_BVHomeViewController.cpp"
