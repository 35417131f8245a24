/*
 * Builds the positions tab and carries events between its views, its pages and its view model.
 * viewDidLoad lays out the views first and binds the view model last, because the bindings write
 * straight into views that setupUI makes. User input goes into the relay and subjects of Private,
 * bindViewModel hands these to the view model's transform, and the outputs come back as title
 * counts, cover visibility and the state of the close-all button. History rows pass through
 * Private once more to reach the history page. Callbacks stored for later hold the controller
 * weakly, so one that fires after its destruction does nothing.
 */
#include "positions/tab/BVPositionsViewController.h"

#include "base/display/DesignValues.h"
#include "base/model/ActivityIndicator.h"
#include "foundation/screens/BVPositionsScreenNames.h"
#include "foundation/screens/BVShellScreenNames.h"
#include "foundation/stores/BVPositionsStore.h"
#include "shared/keys/BVSharedUserDefaultsKeys.h"
#include "shared/panels/BVTradeBalanceSelectView.h"
#include "base/text/AppFont.h"
#include "base/alert/BVAlertView.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/progress/BVProgressHUD.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/InterfaceStyle.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/pager/BVLazyPages.h"
#include "base/refresh/BVRefreshHeader.h"
#include "base/strip/BVPagingListView.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/stores/BVSessionStore.h"
#include "kit/text/Label.h"
#include "kit/collection/CollectionView.h"
#include "kit/control/Button.h"
#include "kit/controller/ViewController.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/refresh/RefreshHeader.h"
#include "kit/scroll/ScrollView.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Window.h"
#include "positions/history/BVPSHistoryViewController.h"
#include "positions/list/BVPSPositionsViewController.h"
#include "positions/sheets/BVClosedAllAlertView.h"
#include "positions/switching/BVPositionUserChangeView.h"
#include "positions/tab/BVPSHeaderView.h"
#include "base/strip/BVSegmentedIndicatorLineView.h"
#include "positions/list/BVPositionStateViews.h"
#include "positions/tab/BVPositionsNavigationBar.h"
#include "positions/services/BVPositionsServices.h"
#include "positions/tab/BVPositionsViewModel.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "sys/EventPosting.h"
#include "sys/Notification.h"
#include "base/model/BVBaseRefresh.h"
#include "base/model/ErrorTracker.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"
#include "shared/keys/BVSharedNotificationNames.h"

#include <QFontMetricsF>
#include <QPointer>

namespace {

// Design lengths of the positions tab, scaled to the screen width where used.
struct PositionsTabStyle {
    double titleBarHeight = 42;
    double balanceFadeDistance = 166; // how far the funds card scrolls while the bar's balance fades in
    double closeAllFont = Design::captionFont;
    double closeAllPadding = 16;      // added to the title's width
    double closeAllHeight = 22;
    double closeAllCorner = 11;
    double closeAllTrailing = 16;
    double markWidth = 18;            // the line under the selected title
    double markHeight = 2;
    double markCorner = 1;
    double markBottom = 6;            // above the bar's bottom
};
constexpr PositionsTabStyle kPositionsTab{};

// Unscaled: the title bar's font and the gap between its titles, the close-all button's border.
constexpr double kPositionsTitleFont = 14;
constexpr double kPositionsTitleSpacing = 6;
constexpr double kCloseAllBorder = 1;

// The mark under the selected title: a short accent line just above the bar's bottom, centred on
// the title (its badge beside it).
BVSegmentedIndicatorLineView* positionsTitleMark() {
    auto* line = new BVSegmentedIndicatorLineView;
    line->indicatorColor = GlobalPicker::themeBlueColor();
    line->indicatorWidth = scaledToWidth(kPositionsTab.markWidth);
    line->indicatorHeight = scaledToWidth(kPositionsTab.markHeight);
    line->indicatorCornerRadius = scaledToWidth(kPositionsTab.markCorner);
    line->verticalOffset = scaledToWidth(kPositionsTab.markBottom);
    return line;
}

// A page another area builds, by class name; an empty themed page with the title until it exists.
kit::ViewController* segmentPage(const QString& className, const QString& title) {
    // makeScreen hands back a plain QObject, so the cast decides: an object that is no view
    // controller is deleted here and the plain page takes its place. The caller gets a page in
    // every case and need not check for null.
    if (QObject* made = BVRouteScreens::makeScreen(className)) {
        if (auto* screen = qobject_cast<kit::ViewController*>(made)) return screen;
        delete made;
    }
    auto* page = new kit::ViewController;
    page->setTitle(title);
    kit::themeBackgroundColor(page->view(), GlobalPicker::themeBackgroundPage());
    return page;
}

} // namespace

// State shared by the setup, the stored callbacks and the bindings. The views held by raw pointer
// are made in setupUI, so the accessors return null until viewDidLoad has run. The two panels live
// on the window instead of in this screen's view, hence QPointers, which turn null if a panel is
// deleted elsewhere.
struct BVPositionsViewController::Private {
    BVPositionsServices services;
    std::unique_ptr<BVPositionsViewModel> viewModel;
    BVPositionsNavigationBar* navBar = nullptr;
    BVPSHeaderView* headerView = nullptr;
    BVPagingListView* pagingView = nullptr;
    std::unique_ptr<BVLazyPages> pages;
    kit::Button* oneClickCloseButton = nullptr;
    BVPositionUnverifiedView* unverifiedView = nullptr;
    BVPositionUnloggedView* unloggedView = nullptr;
    QPointer<BVPositionUserChangeView> selectView;
    QPointer<BVTradeBalanceSelectView> billSelectView;
    // The header of the first page whose list took one. Ending a refresh goes through the list of
    // headers below, not through this pointer.
    BVRefreshHeader* refreshHeader = nullptr;
    // Every page's list pulls to refresh the tab.
    std::vector<QPointer<BVRefreshHeader>> refreshHeaders;
    // Starts at the card's default height and follows heightUpdate. The history page's
    // constrainToTop scrolls by it.
    double headerHeight = 0;
    // Set on the first appearance, so that returning to the tab does not start the popup chain
    // again.
    bool isShowAdPopup = false;
    kit::Appearance interfaceStyle{};  // Unspecified until a theme change
    // Starts true, so the close-all action does nothing until the positions have been reported.
    bool hasNoPosition = true;
    // A relay replays its latest index to a late subscriber, so a segment accepted before
    // bindViewModel runs still reaches the view model. The subjects below pass on only what is
    // sent after someone subscribes.
    rx::BehaviorRelay<int> selectIndex{0};
    rx::PublishSubject<rx::Unit> closeAllPosition;
    rx::PublishSubject<BVDetailTimeRange> queryTime;
    // The first page of history each pull of the history page loads, handed to that page.
    rx::PublishSubject<QList<BVPSPositionItemModel>> historyLists;
    // Status first, order type second; the view model unpacks the pair in that order, and as both
    // are strings the compiler would not notice a swap.
    rx::PublishSubject<std::pair<QString, QString>> queryOrder;
    rx::PublishSubject<QString> queryBreed;
};

BVPositionsViewController::BVPositionsViewController(QObject* parent)
    : BVPositionsViewController(BVPositionsServices::live(), parent) {}

// Makes no views. The default header height is set here because setupUI gives it to the paging
// view before the card has reported one of its own.
BVPositionsViewController::BVPositionsViewController(const BVPositionsServices& services, QObject* parent)
    : BaseViewController(parent), d(std::make_unique<Private>()) {
    d->services = services;
    d->viewModel = std::make_unique<BVPositionsViewModel>(services);
    d->headerHeight = BVPSHeaderView::defaultHeight();
}

// The panels are subviews of the window, so they would not go with this screen's view and are
// removed here. deleteLater leaves the deletion to the event loop, so a panel whose own handler is
// still running is not destroyed under it. The checks cover a panel never placed or already gone.
BVPositionsViewController::~BVPositionsViewController() {
    if (d->selectView) d->selectView->deleteLater();
    if (d->billSelectView) d->billSelectView->deleteLater();
}

BVPositionsNavigationBar* BVPositionsViewController::navBar() const { return d->navBar; }
BVPSHeaderView* BVPositionsViewController::headerView() const { return d->headerView; }
BVPagingListView* BVPositionsViewController::pagingView() const { return d->pagingView; }
kit::Button* BVPositionsViewController::oneClickCloseButton() const { return d->oneClickCloseButton; }
BVPositionUnverifiedView* BVPositionsViewController::unverifiedView() const { return d->unverifiedView; }
BVPositionUnloggedView* BVPositionsViewController::unloggedView() const { return d->unloggedView; }
BVPositionUserChangeView* BVPositionsViewController::selectView() const { return d->selectView; }
BVTradeBalanceSelectView* BVPositionsViewController::billSelectView() const { return d->billSelectView; }
kit::Appearance BVPositionsViewController::overrideUserInterfaceStyle() const { return d->interfaceStyle; }
BVPositionsViewModel* BVPositionsViewController::viewModel() const { return d->viewModel.get(); }
BVRefreshHeader* BVPositionsViewController::refreshHeader() const { return d->refreshHeader; }

// Null before setupUI has run. Index 0 is the one segment whose page is built directly as this
// type, so the cast fits no other index.
BVPSPositionsViewController* BVPositionsViewController::positionsPage() const {
    return d->pages ? qobject_cast<BVPSPositionsViewController*>(d->pages->madePage(0)) : nullptr;
}

void BVPositionsViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    // The tab puts its own bar at the top of the view, in the place of the base screen's bar.
    xNavBar()->setHidden(true);
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundPage());
    // Must precede the subscriptions below: a source that answers as soon as it is subscribed to
    // would otherwise reach views that are still null.
    setupUI();
    QPointer<BVPositionsViewController> weak(this);
    rx::DisposeBag& bag = objectDisposeBag(this);
    // Signed in or not is all this cover looks at. Whether the user is verified is the other
    // cover's matter, driven by the view model.
    d->services.session->userModel().asObservable().subscribe([weak](const std::optional<BVUserModel>& user) {
        if (weak) weak->d->unloggedView->setHidden(user.has_value());
    }).disposed(bag);
    // A pick without an index is ignored, and selectSegment drops an index outside the three
    // segments.
    sys::observe(sys::NotificationCenter::defaultCenter(), BVNotificationName::seePositionEntrustList)
        .subscribe([weak](const BVPositionsListPick& pick) {
            if (weak && pick.index) weak->selectSegment(*pick.index);
        })
        .disposed(bag);
    // Setting the counts the title bar already holds changes no number; it makes the bar go
    // through setNumbers again under the new theme. The style stored next is what
    // overrideUserInterfaceStyle returns from then on.
    sys::NotificationCenter::defaultCenter().addObserver(kit::Theme::updateNotification, [weak](const sys::Notification&) {
        if (!weak) return;
        weak->d->pagingView->titleBar()->setNumbers(weak->d->pagingView->titleBar()->numbers());
        weak->d->interfaceStyle = followedInterfaceStyle();
    }, bag);
    bindViewModel();
}

// Adds the views from back to front: bar, paging view, unverified cover, signed-out cover. The
// last one added therefore lies on top when both covers are visible. The close-all button is made
// after the pages, so callbacks that can run before that have to allow for its being null.
void BVPositionsViewController::setupUI() {
    Private* p = d.get();
    p->navBar = new BVPositionsNavigationBar;
    view()->addSubview(p->navBar);
    p->navBar->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().leading().trailing().equalToSuperview();
        make.height().equalTo(navigationBarTotalHeight());
    });
    // Matches a header offset of 0; onHeaderOffset raises it from there.
    p->navBar->balanceInfoView()->setAlpha(0);

    p->headerView = new BVPSHeaderView(p->services);
    p->pagingView = new BVPagingListView;
    p->pagingView->titleBarHeight = scaledToWidth(kPositionsTab.titleBarHeight);
    p->pagingView->titleBar()->setTitleFontSize(kPositionsTitleFont);
    p->pagingView->titleBar()->setItemSpacing(kPositionsTitleSpacing);
    p->pagingView->titleBar()->setSelectedStyle(GlobalPicker::themeBlueColor(), kit::FontWeight::Semibold);
    p->pagingView->titleBar()->setLineIndicator(positionsTitleMark());
    p->pagingView->setHeaderView(p->headerView, p->headerHeight);
    view()->addSubview(p->pagingView);
    p->pagingView->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().trailing().bottom().equalToSuperview();
        make.top().equalToSuperview().offset(navigationBarTotalHeight());
    });
    QPointer<BVPositionsViewController> weak(this);
    // The new height is stored as well as applied, because constrainToTop reads it later. Without
    // that the history page would scroll by the old height.
    p->headerView->heightUpdate = [weak](double height) {
        if (!weak) return;
        weak->d->headerHeight = height;
        weak->d->pagingView->setHeaderView(weak->d->headerView, height);
    };
    const QStringList titles{sys::localized(QStringLiteral("持仓")), sys::localized(QStringLiteral("挂单")),
                             sys::localized(QStringLiteral("历史"))};
    const BVPositionsServices services = p->services;
    // The builder can run long after setupUI has returned, whenever a page is first needed, so it
    // captures copies of the services and titles and not references to locals.
    p->pages = std::make_unique<BVLazyPages>(this, p->pagingView, titles, [weak, services, titles](int index) -> kit::ViewController* {
        kit::ViewController* page = nullptr;
        if (index == 0) page = new BVPSPositionsViewController(services);
        else if (index == 1) page = segmentPage(BVScreenName::pendingOrders, titles.at(1));
        else page = segmentPage(BVScreenName::positionHistory, titles.at(2));
        // The cast tells whether the route really made the history page. The plain page from
        // segmentPage fails it and goes without the filter wiring, yet attachRefresh still looks
        // at it for a list.
        if (auto* history = qobject_cast<BVPSHistoryViewController*>(page); history && weak) weak->attachHistory(history);
        if (weak) weak->attachRefresh(page);
        return page;
    });
    // Records the segment for the next pull and shows the button on the first segment only. The
    // null check matters during setup, when a selection can arrive before the button exists; the
    // button then takes its first state from the starting segment.
    p->pages->onSelect = [weak](int index) {
        if (!weak) return;
        weak->d->selectIndex.accept(index);
        if (weak->d->oneClickCloseButton) weak->d->oneClickCloseButton->setHidden(index != 0);
    };
    // Asked for whatever segment opens first: with a stored index of 2, setup asks for pages 0 and
    // 2.
    p->pages->page(0);
    // As the funds card scrolls away, the bar's balance fades in and the account image goes.
    p->pagingView->onHeaderOffset = [weak](double offset) {
        if (!weak) return;
        // Where scaling leaves the distance at 166, an offset of 83 gives an alpha of 0.5 and 166
        // or more gives 1. Pulling the list down makes the offset negative, which the clamp holds
        // at 0.
        weak->d->navBar->balanceInfoView()->setAlpha(std::clamp(offset / scaledToWidth(kPositionsTab.balanceFadeDistance), 0.0, 1.0));
        weak->d->navBar->liveImageView()->setHidden(offset > 0);
    };
    // The stored index is forced into the three segments: 5 opens the last one and -1 the first.
    const int first = std::clamp(p->services.positions->positionIndex, 0, 2);
    p->pages->page(first);
    p->pagingView->selectIndex(first, false);

    p->oneClickCloseButton = new kit::Button(sys::localized(QStringLiteral("一键平仓")));
    p->oneClickCloseButton->setTitleColor(GlobalPicker::warnButtonRed());
    p->oneClickCloseButton->titleLabel()->setFont(appFont(scaledToWidth(kPositionsTab.closeAllFont)));
    p->oneClickCloseButton->setBorderColor(GlobalPicker::warnButtonRed());
    p->oneClickCloseButton->setBorderWidth(kCloseAllBorder);
    p->oneClickCloseButton->setCornerRadius(scaledToWidth(kPositionsTab.closeAllCorner));
    p->oneClickCloseButton->setClipsToBounds(true);
    // Two switches govern the button: hidden follows the segment, alpha follows whether positions
    // exist. It is seen only when both allow it, so neither has to know about the other, and the
    // alpha stays 0 until the view model reports positions.
    p->oneClickCloseButton->setHidden(first != 0);
    p->oneClickCloseButton->setAlpha(0);
    p->pagingView->titleBar()->addSubview(p->oneClickCloseButton);
    // Centred in the title bar at its trailing end (the left in right-to-left languages), whatever
    // height the bar has when this screen lays out.
    const double closeWidth =
        QFontMetricsF(appFont(scaledToWidth(kPositionsTab.closeAllFont))).horizontalAdvance(p->oneClickCloseButton->title()) + scaledToWidth(kPositionsTab.closeAllPadding);
    // The width is measured once, with the button's own font, and captured by value because it is
    // a local. A title 48 wide with 16 of padding gives 64.
    p->oneClickCloseButton->makeConstraints([closeWidth](kit::ConstraintMaker& make) {
        make.centerY().equalToSuperview();
        make.width().equalTo(closeWidth);
        make.height().equalTo(scaledToWidth(kPositionsTab.closeAllHeight));
        // Moving inward is a positive offset from the left edge but a negative one from the right,
        // hence the sign change.
        if (isInterfaceRightToLeft()) make.left().equalToSuperview().offset(scaledToWidth(kPositionsTab.closeAllTrailing));
        else make.right().equalToSuperview().offset(-scaledToWidth(kPositionsTab.closeAllTrailing));
    });
    p->oneClickCloseButton->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) weak->oneClickCloseButtonAction();
    });

    p->unverifiedView = new BVPositionUnverifiedView(p->services.session->userModel().asObservable());
    // Hidden until the view model has decided, so a verified user does not see the cover flash up
    // during setup.
    p->unverifiedView->setHidden(true);
    view()->addSubview(p->unverifiedView);
    p->unverifiedView->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().trailing().bottom().equalToSuperview();
        make.top().equalToSuperview().offset(navigationBarTotalHeight());
    });
    p->unloggedView = new BVPositionUnloggedView;
    view()->addSubview(p->unloggedView);
    p->unloggedView->makeConstraints([](kit::ConstraintMaker& make) { make.edges().equalToSuperview(); });
}

// The history page takes the lists of the tab's pulls and tells the tab its filters, so that a pull
// reloads what the page shows; opening a filter panel scrolls the funds card away.
void BVPositionsViewController::attachHistory(BVPSHistoryViewController* history) {
    Private* p = d.get();
    // The subject keeps nothing: a list pulled before the page subscribes is not delivered to it
    // later.
    history->resetHistoryList = p->historyLists.asObservable();
    QPointer<BVPositionsViewController> weak(this);
    // Reads the height when called, so it uses the card's latest one. Rounding down keeps the
    // requested offset within the header: 210.6 becomes 210.
    history->constrainToTop = [weak] {
        if (weak) weak->d->pagingView->setHeaderOffset(std::floor(weak->d->headerHeight));
    };
    // The subscriptions go into the page's bag and not the controller's, so they end with the page
    // that feeds them.
    rx::DisposeBag& bag = objectDisposeBag(history);
    bag.insert(history->queryTime().subscribe([weak](const BVDetailTimeRange& range) {
        if (weak) weak->d->queryTime.onNext(range);
    }));
    bag.insert(history->queryOrder().subscribe([weak](const std::pair<QString, QString>& order) {
        if (weak) weak->d->queryOrder.onNext(order);
    }));
    bag.insert(history->queryBreed().subscribe([weak](const QString& breed) {
        if (weak) weak->d->queryBreed.onNext(breed);
    }));
}

// A page's list (its first scroll view) pulls to refresh the tab, unless the page refreshes it itself.
void BVPositionsViewController::attachRefresh(kit::ViewController* page) {
    // The list must already be in the page's view at this moment; a page that adds its scroll view
    // later gets no header from here.
    auto* list = page->view()->findChild<kit::ScrollView*>();
    if (!list || list->findChild<kit::RefreshHeader*>()) return;
    auto* header = new BVRefreshHeader;
    header->attach(list);
    QPointer<BVPositionsViewController> weak(this);
    // Whichever page is pulled, the same refresh starts. The view model picks what to load from
    // the selected segment.
    header->setRefreshingCallback([weak] {
        if (weak) weak->beginRefresh();
    });
    if (!d->refreshHeader) d->refreshHeader = header;
    d->refreshHeaders.emplace_back(header);
}

// A pull may begin on one page and end after the user has moved to another, so every header still
// alive is told to stop, not just the visible one.
void BVPositionsViewController::endRefreshing() {
    for (const QPointer<BVRefreshHeader>& header : d->refreshHeaders)
        if (header) header->endRefreshing();
}

// The account panel lives on the key window, under the bar, from the tab's first appearance; so
// does the funds drop-down when the positions tab is the launch tab.
void BVPositionsViewController::placeSelectView() {
    if (d->selectView) return;
    kit::Window* window = this->window() ? this->window() : currentKeyWindow();
    if (!window) return;
    d->selectView = new BVPositionUserChangeView(d->services);
    window->addSubview(d->selectView);
    // A plain frame does not follow the window, so viewDidLayoutSubviews sets it anew. In a window
    // 800 high with a bar of 90, the panel starts at 90 and is 710 high.
    d->selectView->setFrame({0, navigationBarTotalHeight(), window->bounds().width(), window->bounds().height() - navigationBarTotalHeight()});
    // Decided once, together with the account panel: the early return at the top means a later
    // change of the stored tab does not add the drop-down.
    if (BVUserDefaults::integer(BVUserDefaultsKey::tabBarIndex) != 2) return;
    d->billSelectView =
        new BVTradeBalanceSelectView(d->services.session, d->services.account, d->services.funds, d->services.uiConfig);
    window->addSubview(d->billSelectView);
    d->billSelectView->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().trailing().bottom().equalToSuperview();
        make.top().equalToSuperview().offset(navigationBarTotalHeight());
    });
}

void BVPositionsViewController::viewDidAppear(bool animated) {
    BaseViewController::viewDidAppear(animated);
    placeSelectView();
}

void BVPositionsViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    placeSelectView();
    // The flag is set before the call, so an appearance triggered by the chain itself cannot start
    // it a second time.
    if (!d->isShowAdPopup) {
        d->isShowAdPopup = true;
        // The positions popup chain belongs to the start-up popups; its starter is made by class name.
        BVRouteScreens::makeAndCall(BVScreenName::positionsPopupChain, "startPopupChain");
    }
    d->pagingView->titleBar()->setNumbers(d->pagingView->titleBar()->numbers());
}

void BVPositionsViewController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    placeSelectView();
    // Measured against the panel's superview, not this screen's view, because the frame is in that
    // superview's coordinates.
    if (d->selectView) {
        if (kit::View* root = d->selectView->superview())
            d->selectView->setFrame({0, navigationBarTotalHeight(), root->bounds().width(),
                                     root->bounds().height() - navigationBarTotalHeight()});
    }
}

// Connects both directions once, from viewDidLoad. The subscriptions share the controller's bag,
// and the outputs use the views without null checks, so setupUI must have run.
void BVPositionsViewController::bindViewModel() {
    Private* p = d.get();
    BVPositionsViewModel::PositionsInput input{p->selectIndex.asObservable(), p->closeAllPosition.asObservable(),
                                               p->queryTime.asObservable(), p->queryOrder.asObservable(),
                                               p->queryBreed.asObservable()};
    const auto output = p->viewModel->transform(input);
    rx::DisposeBag& bag = objectDisposeBag(this);
    QPointer<BVPositionsViewController> weak(this);
    output.demoAccount.subscribe([weak](const QString& kind) {
        if (weak) weak->d->navBar->applyAccountKind(kind);
    }).disposed(bag);
    output.unverifiedHide.subscribe([weak](bool hide) {
        if (weak) weak->d->unverifiedView->setHidden(hide);
    }).disposed(bag);
    // The flag is kept besides the alpha because oneClickCloseButtonAction checks it: a tap that
    // reaches the transparent button still closes nothing.
    output.hasNoPosition.subscribe([weak](bool none) {
        if (!weak) return;
        weak->d->hasNoPosition = none;
        weak->d->oneClickCloseButton->setAlpha(none ? 0 : 1);
    }).disposed(bag);
    // The view model counts two lists for three titles, so the history title gets -1: three open
    // and two pending orders give {3, 2, -1}.
    output.orderNumber.subscribe([weak](const std::pair<int, int>& counts) {
        if (weak) weak->d->pagingView->titleBar()->setNumbers({counts.first, counts.second, -1});
    }).disposed(bag);
    output.resetHistoryList.subscribe([weak](const QList<BVPSPositionItemModel>& list) {
        if (weak) weak->d->historyLists.onNext(list);
    }).disposed(bag);
    BVProgressHUD::loadingBinder(p->viewModel->hudLoading.asObservable()).disposed(bag);
    p->viewModel->baserefreshOutputs.endHeaderRefreshRespond.asObservable().subscribe([weak](const rx::Unit&) {
        if (weak) weak->endRefreshing();
    }).disposed(bag);
    // A failed load completes without a result, so the normal end above never comes for it.
    // Without this the pulled header would keep spinning.
    p->viewModel->error.asObservable().subscribe([weak](const rx::Error&) {
        if (weak) weak->endRefreshing();
    }).disposed(bag);
}

// Needs the pages and the button, so call it only after viewDidLoad. The relay and button are set
// here as well as in onSelect, so the outcome does not depend on whether a selection made in code
// reports back; doing both with the same index is harmless.
void BVPositionsViewController::selectSegment(int index) {
    if (index < 0 || index > 2) return;
    d->pages->page(index);
    d->pagingView->selectIndex(index, false);
    d->selectIndex.accept(index);
    d->oneClickCloseButton->setHidden(index != 0);
}

void BVPositionsViewController::beginRefresh() { d->viewModel->baseRefreshInputs.beginHeaderRefresh.onNext(rx::Unit()); }

// Sends the close-all without looking at the positions again. If the last one closed while the
// alert was open, the view model deals with an answer that holds no order numbers.
void BVPositionsViewController::confirmCloseAll() { d->closeAllPosition.onNext(rx::Unit()); }

// Only asks; nothing is sent until the user confirms. The alert holds the controller weakly
// because it may still be up when the tab is gone.
void BVPositionsViewController::oneClickCloseButtonAction() {
    if (d->hasNoPosition) return;
    auto* alert = new BVClosedAllAlertView;
    QPointer<BVPositionsViewController> weak(this);
    alert->sureBlock = [weak] {
        if (weak) weak->confirmCloseAll();
    };
    BVAlertView::showAlert(alert);
}

#include "moc_BVPositionsViewController.cpp"
