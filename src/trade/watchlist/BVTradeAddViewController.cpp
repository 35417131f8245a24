/*
 * Assembles the search screen in two steps. setupUI builds the search bar, the recent-searches
 * header, the paging view and the results table; the rest of viewDidLoad uses all four, so they
 * must exist once the base viewDidLoad has returned. From there the search text drives everything:
 * it goes through the view model's transform, comes back as rows for m_results, and its being
 * empty or not decides whether the table or the pages are seen. The recent-searches header reports
 * its height back through callbacks. Subclasses change the page kind, the row cell and the result
 * action through three virtual methods.
 */
#include "trade/watchlist/BVTradeAddViewController.h"

#include "base/display/DesignValues.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/screen/BVTradeSearchNavigationBar.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "base/pager/BVLazyPages.h"
#include "base/strip/BVPagingListView.h"
#include "foundation/models/trade/BVProductModel.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/stores/BVInstrumentStore.h"
#include "kit/control/TextField.h"
#include "kit/controller/NavigationController.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/list/TableView.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "trade/market/BVMarketListPresenter.h"
#include "trade/market/BVTradeAddViewModel.h"
#include "trade/market/BVTradeMarketViewController.h"
#include "trade/watchlist/BVSearchHistory.h"
#include "trade/watchlist/BVTradeAddHistoryView.h"
#include "trade/watchlist/BVTradeAddRows.h"
#include "trade/watchlist/BVTradeAddSubViewController.h"
#include "trade/watchlist/BVTradeAddTableViewCell.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"
#include "trade/keys/BVTradeNotificationNames.h"

#include <QPointer>
#include <cmath>

namespace {

// Design lengths of the add screen: the empty state's offset and the title bar's height are scaled
// to the screen width here, the titles' font size and spacing by the title bar itself.
struct AddScreenStyle {
    double emptyLift = 120;       // the empty state is moved up by this
    double titleBarHeight = 42;
    double titleFont = Design::bodyFont;
    double titleSpacing = 30;
};
constexpr AddScreenStyle kAddScreen{};

// Unscaled: the recent searches' height until they have laid out, and the line under the chosen
// title above the bar's bottom.
constexpr int kAddHistoryHeight = 100;
constexpr double kAddTitlesLineBottom = 9;

} // namespace

BVTradeAddViewController::BVTradeAddViewController(QObject* parent) : BVBaseTableViewController<BVTradeAddViewModel>(parent) {
    // With stored searches the header starts at 100 and is corrected once the history view reports
    // its real height; without any it starts at 0, so no blank band stands above the pages.
    m_headerHeight = BVSearchHistory::stored().isEmpty() ? 0 : kAddHistoryHeight;
}

// Defined here because the header only forward-declares BVLazyPages and BVTradeAddRows, and a
// unique_ptr needs the complete type to destroy what it holds.
BVTradeAddViewController::~BVTradeAddViewController() = default;

QStringList BVTradeAddViewController::titles() { return BVTradeMarketViewController::titles(); }

// Null until viewDidLoad has created m_pages. The static cast holds because the factory given to
// BVLazyPages makes its pages through makePage alone.
BVTradeAddSubViewController* BVTradeAddViewController::page(int index) {
    return m_pages ? static_cast<BVTradeAddSubViewController*>(m_pages->page(index)) : nullptr;
}

// The height is kept even while there is no paging view: setupUI connects the header's callbacks
// before it creates m_pagingView, then passes the stored value on. The conversion to int drops any
// fraction.
void BVTradeAddViewController::setHeaderHeight(double height) {
    m_headerHeight = int(height);
    if (m_pagingView) m_pagingView->setHeaderView(m_headerView, m_headerHeight);
}

BVTradeAddSubViewController* BVTradeAddViewController::newPage() const { return new BVTradeAddSubViewController; }

// Page 0 is both the hot list and the page of the first category: it gets isHot "1" and that
// category's id. With three categories, index 2 gets "0" and the third category. An index past the
// list, as when the store has no categories yet, leaves typeid_ and categoryModel at their
// defaults.
BVTradeAddSubViewController* BVTradeAddViewController::makePage(int index) const {
    BVTradeAddSubViewController* page = newPage();
    page->isHot = index == 0 ? QStringLiteral("1") : QStringLiteral("0");
    const QList<BVProductCategoryModel> categories = BVInstrumentStore::shared().productCategories().value_or(QList<BVProductCategoryModel>());
    if (index < categories.size()) {
        page->typeid_ = categories.at(index).id;
        page->categoryModel = categories.at(index);
    }
    return page;
}

BVTradeAddTableViewCell* BVTradeAddViewController::makeRowCell() const { return new BVTradeAddTableViewCell(QStringLiteral("Cell")); }

// What is remembered is the text the user typed, not the name of the chosen instrument.
void BVTradeAddViewController::openSearchResult(const BVProductModel& row) {
    BVSearchHistory::remember(m_navBar->searchText.value());
    appNavigator().open(instrumentRoute(row), navigationController());
}

void BVTradeAddViewController::setupUI() {
    const kit::ColorPicker page = GlobalPicker::themeBackgroundBase();
    xNavBar()->setHidden(true);
    kit::themeBackgroundColor(view(), page);
    setEmptyDataSetTitle(sys::localized(QStringLiteral("未搜索到相关结果")));
    setEmptyDataSetImage(kit::Theme::index() == 0 ? QStringLiteral("tb_icon_search_empty") : QStringLiteral("tb_icon_search_empty_skin2"));
    setEmptyOffset(-scaledToWidth(kAddScreen.emptyLift));

    m_navBar = new BVTradeSearchNavigationBar;
    view()->addSubview(m_navBar);
    m_navBar->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().trailing().top().equalToSuperview();
        make.height().equalTo(navigationBarTotalHeight());
    });

    QPointer<BVTradeAddViewController> weak(this);
    m_headerView = new BVTradeAddHistoryView;
    // Both callbacks hold the screen weakly, so a late call from the header does nothing once the
    // screen is gone. A reported height of 84.6 becomes 84.
    m_headerView->updateHeight = [weak](double height) {
        if (weak) weak->setHeaderHeight(std::floor(height));
    };
    m_headerView->deleteBlock = [weak] {
        if (weak) weak->setHeaderHeight(0);
    };
    m_pagingView = new BVPagingListView;
    kit::themeBackgroundColor(m_pagingView, page);
    view()->addSubview(m_pagingView);
    m_pagingView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.top().equalTo(m_navBar->anchors().bottom());
        make.leading().trailing().bottom().equalToSuperview();
    });
    m_pagingView->setHeaderView(m_headerView, m_headerHeight);
    m_pagingView->titleBarHeight = std::floor(scaledToWidth(kAddScreen.titleBarHeight));
    BVPagingTitleBar* bar = m_pagingView->titleBar();
    kit::themeBackgroundColor(bar, page);
    bar->setTitleFontSize(kAddScreen.titleFont);
    bar->setItemSpacing(kAddScreen.titleSpacing);
    bar->setSelectedStyle(GlobalPicker::themeBlueColor(), kit::FontWeight::Semibold);
    bar->setLineBottomOffset(kAddTitlesLineBottom);

    // The results cover the pages while there is a search text.
    kit::TableView* table = tableView();
    // The table is added after the paging view so that it lies on top of it. Its top offset equals
    // the search bar's height, which leaves the bar uncovered. The factory calls the virtual
    // makeRowCell for each cell, so a subclass's row type is used here too.
    m_results = std::make_unique<BVTradeAddRows>(table, [this] { return makeRowCell(); });
    view()->addSubview(table);
    table->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(navigationBarTotalHeight());
        make.leading().trailing().bottom().equalToSuperview();
    });
}

void BVTradeAddViewController::viewDidLoad() {
    BVBaseTableViewController<BVTradeAddViewModel>::viewDidLoad();
    rx::DisposeBag& bag = objectDisposeBag(this);
    QPointer<BVTradeAddViewController> weak(this);

    // One category page per title; the first is the hot list of the first category.
    QStringList names = titles();
    // Without category names there is still one page; makePage then finds no category for index 0
    // and marks it hot only.
    if (names.isEmpty()) names.append(sys::localized(QStringLiteral("热门")));
    m_pages = std::make_unique<BVLazyPages>(this, m_pagingView, names, [this](int index) -> kit::ViewController* { return makePage(index); });
    m_pages->page(0);
    // The back swipe works on the first page; on the others the swipe pages.
    setPopInterceptor([weak] { return weak && weak->m_pagingView->selectedIndex() == 0; });

    BVTradeAddViewModel& vm = viewModel();
    // Only a changed text reaches the view model; the same text sent twice in a row counts once.
    // The subscription at the end of this method listens to the unfiltered stream instead.
    const rx::Observable<QString> searchText = m_navBar->searchText.asObservable().distinctUntilChanged();
    // The view model takes three inputs: the text, the reload trigger and the star taps in the
    // result rows. m_results must therefore exist before this call.
    const auto output = vm.transform({searchText, reloadTrigger.asObservable(), m_results->buttonTapped.asObservable()});
    bag.insert(output.list.subscribe([weak](const QList<BVProductModel>& rows) {
        if (weak) weak->m_results->setRows(rows);
    }));
    m_results->onSelect = [weak](const BVProductModel& row) {
        if (weak) weak->openSearchResult(row);
    };
    bindAddListLoading(vm, view(), bag);
    // The notification goes out for every text received, empty or repeated ones included. The
    // table is hidden for an empty text, which uncovers the pages and the recent searches.
    bag.insert(m_navBar->searchText.asObservable().subscribe([weak](const QString& text) {
        sys::NotificationCenter::defaultCenter().post(BVNotificationName::historySearchUpdate);
        if (weak) weak->tableView()->setHidden(text.isEmpty());
    }));
}

void BVTradeAddViewController::viewDidAppear(bool animated) {
    BVBaseTableViewController<BVTradeAddViewModel>::viewDidAppear(animated);
    // Puts the cursor in the search field on each appearance, so also on coming back from an
    // opened result.
    m_navBar->searchView()->textField()->becomeFirstResponder();
}

#include "moc_BVTradeAddViewController.cpp"
