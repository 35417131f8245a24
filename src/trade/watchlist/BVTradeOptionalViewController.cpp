/*
 * Assembles a paged screen with a header, a title bar and one list per instrument category.
 * viewDidLoad creates the paging view first, since the title bar style, the header and the pages
 * all hang on it. It then takes one copy of the store's categories and gives BVLazyPages the
 * titles together with a factory that makes the list for an index. Header taps hold the screen
 * weakly and leave through the app navigator or present the style switch.
 */
#include "trade/watchlist/BVTradeOptionalViewController.h"

#include "base/button/ButtonLayout.h"
#include "base/display/DesignValues.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "base/pager/BVLazyPages.h"
#include "base/screen/OwningViewController.h"
#include "base/strip/BVPagingListView.h"
#include "foundation/models/trade/BVProductModel.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/stores/BVInstrumentStore.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/image/Image.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "network/BVAPISession.h"
#include "rx/Observable.h"
#include "sys/Localization.h"
#include "trade/market/BVTradeSearchView.h"
#include "trade/market/BVTradeStyleSwitchViewController.h"
#include "trade/watchlist/BVTradeOptionalChildAllViewController.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

namespace {

// Design lengths of the watchlist page: its header is scaled to the screen width here, the titles'
// font size and spacing by the title bar itself.
struct WatchlistPageStyle {
    // Leaves room for the buttons' touch areas: 18 plus 6 above and 6 below is 30, within the 32
    // of the header.
    double headerHeight = 32;
    double sideInset = Design::sideInset; // the search field from the leading edge, the menu from the trailing one
    double buttonSize = 18;        // the edit and list-style buttons
    double buttonGap = 14;         // between the search field, the edit button and the menu
    // The two buttons' larger touch areas: above and below, then beside each
    double touchHeight = 6;
    // Together with the edit button's trailing 7 this fills the 14 of buttonGap exactly, so the
    // two touch areas meet without overlapping. Change the three values together.
    double menuTouchLeading = 7;
    double menuTouchTrailing = 16;
    // Equal to buttonGap, so the touch area reaches up to the search field's edge and no further.
    double editTouchLeading = 14;
    double editTouchTrailing = 7;
    double titleBarHeight = 42;
    double titleFont = Design::bodyFont;
    double titleSpacing = 20;
    double lineBottom = 5;         // the line under the chosen tab above the bar's bottom
};
constexpr WatchlistPageStyle kWatchlistPage{};

// The header: the search field, then the edit and the list-style buttons.
kit::View* watchlistHeader(kit::ViewController* screen) {
    // The header is laid out from the trailing edge inwards: the edit button anchors to the menu
    // and the search field to the edit button, so each must be added before the next one refers to
    // it.
    auto* header = new kit::View;
    kit::themeBackgroundColor(header, GlobalPicker::themeBackgroundBase());
    auto* menu = new kit::Button;
    setTintedBackgroundImage(menu, QStringLiteral("trade_menu"), GlobalPicker::themeTextPrimary());
    setHitAreaInsets(menu, {scaledToWidth(kWatchlistPage.touchHeight), scaledToWidth(kWatchlistPage.menuTouchLeading), scaledToWidth(kWatchlistPage.touchHeight), scaledToWidth(kWatchlistPage.menuTouchTrailing)});
    header->addSubview(menu);
    menu->makeConstraints([](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(kWatchlistPage.sideInset));
        make.centerY().equalToSuperview();
        make.width().height().equalTo(scaledToWidth(kWatchlistPage.buttonSize));
    });
    auto* edit = new kit::Button;
    setTintedBackgroundImage(edit, QStringLiteral("trade_edit"), GlobalPicker::themeTextPrimary());
    setHitAreaInsets(edit, {scaledToWidth(kWatchlistPage.touchHeight), scaledToWidth(kWatchlistPage.editTouchLeading), scaledToWidth(kWatchlistPage.touchHeight), scaledToWidth(kWatchlistPage.editTouchTrailing)});
    header->addSubview(edit);
    edit->makeConstraints([menu](kit::ConstraintMaker& make) {
        make.trailing().equalTo(menu->anchors().leading()).offset(-scaledToWidth(kWatchlistPage.buttonGap));
        make.centerY().equalToSuperview();
        make.width().height().equalTo(scaledToWidth(kWatchlistPage.buttonSize));
    });
    // The search field has no width of its own; it takes whatever the two buttons, the gaps and
    // the side inset leave.
    auto* search = new BVTradeSearchView;
    header->addSubview(search);
    search->makeConstraints([edit](kit::ConstraintMaker& make) {
        make.top().bottom().equalToSuperview();
        make.leading().equalToSuperview().offset(scaledToWidth(kWatchlistPage.sideInset));
        make.trailing().equalTo(edit->anchors().leading()).offset(-scaledToWidth(kWatchlistPage.buttonGap));
    });
    // The tap callbacks are stored in the header's views, so they hold the screen weakly and check
    // it before use.
    QPointer<kit::ViewController> owner(screen);
    // Read on each tap, so a screen that enters a navigation controller after its view has loaded
    // still navigates in it.
    const auto navigation = [owner]() -> QObject* { return owner ? owner->navigationController() : nullptr; };
    search->onHandle = [navigation] { appNavigator().open(QStringLiteral("bv://trade/add"), navigation()); };
    rx::DisposeBag& bag = objectDisposeBag(header);
    edit->tap()
        .subscribe([owner, navigation](const rx::Unit&) {
            if (isLoggedIn()) appNavigator().open(QStringLiteral("bv://trade/edit"), navigation());
            else appNavigator().open(QStringLiteral("bv://user/login"), owner.data());
        })
        .disposed(bag);
    menu->tap()
        .subscribe([owner](const rx::Unit&) {
            // Presenting needs a live screen; once it is gone the tap does nothing.
            if (owner) BVTradeStyleSwitchViewController::present(owner);
        })
        .disposed(bag);
    return header;
}

} // namespace

BVTradeOptionalViewController::BVTradeOptionalViewController(QObject* parent) : BaseViewController(parent) {}

// Defined here, where BVLazyPages is a complete type; the header only declares it, and the
// unique_ptr member cannot delete an incomplete type.
BVTradeOptionalViewController::~BVTradeOptionalViewController() = default;

// Null until viewDidLoad has created the pages. The index is passed on unchecked.
kit::ViewController* BVTradeOptionalViewController::page(int index) { return m_pages ? m_pages->page(index) : nullptr; }

void BVTradeOptionalViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    m_pagingView = BVLazyPages::fillScreen(*this, scaledInt(kWatchlistPage.titleBarHeight), kWatchlistPage.titleFont,
                                           kWatchlistPage.titleSpacing);
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundBase());
    // The chosen tab's title is in the accent colour, semibold.
    m_pagingView->titleBar()->setSelectedStyle(GlobalPicker::themeBlueColor(), kit::FontWeight::Semibold);
    m_pagingView->titleBar()->setLineBottomOffset(scaledToWidth(kWatchlistPage.lineBottom));
    m_pagingView->setHeaderView(watchlistHeader(this), scaledInt(kWatchlistPage.headerHeight));

    // Tab i lists category i; the first tab reads "全部". Without categories one tab lists all.
    const QList<BVProductCategoryModel> categories = BVInstrumentStore::shared().productCategories().value_or(QList<BVProductCategoryModel>());
    QStringList titles;
    for (const BVProductCategoryModel& category : categories) titles.append(category.name);
    // Guarantees that titles[0] exists for the assignment below.
    if (titles.isEmpty()) titles.append(QString());
    // Replaces the first category's name but not its id. Categories A, B, C give the titles 全部, B,
    // C, and the first list still receives A's id.
    titles[0] = sys::localized(QStringLiteral("全部"));
    // The factory can run long after this method returns, so it keeps its own copy of the
    // categories. That also keeps indices in step with the titles if the store's categories change
    // later.
    m_pages = std::make_unique<BVLazyPages>(this, m_pagingView, titles, [categories](int index) -> kit::ViewController* {
        auto* list = new BVTradeOptionalChildAllViewController;
        // Without categories the single tab has index 0 and 0 < 0 fails, so the list keeps its
        // default typeId.
        if (index < categories.size()) list->typeId = categories.at(index).id;
        return list;
    });
    // Requests the first list at once; the other indices are left to later requests.
    m_pages->page(0);
}

#include "moc_BVTradeOptionalViewController.cpp"
