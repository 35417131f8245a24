#include "trade/instrument/menu/BVInstrumentMenu.h"

#include "base/model/BVHasDisposeBag.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"
#include "foundation/stores/BVInstrumentStore.h"
#include "kit/control/Button.h"
#include "kit/list/TableView.h"
#include "kit/scroll/ScrollView.h"
#include "kit/theme/Theme.h"
#include "network/BVAPISession.h"
#include "network/keys/BVNetworkNotificationNames.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "sys/EventPosting.h"
#include "trade/instrument/menu/BVMenuSearchResults.h"
#include "trade/instrument/menu/BVPageIndexObserver.h"
#include "trade/instrument/menu/BVProductListViewController.h"
#include "trade/instrument/menu/BVTradeDetailMenuViewModel.h"
#include "trade/instrument/menu/BVTradeDetailOptionalViewController.h"
#include "trade/instrument/page/BVTradeDetailTabStrip.h"
#include "trade/instrument/menu/BVTradeMenuHeaderView.h"
#include "trade/keys/BVTradeNotificationNames.h"
#include "trade/palette/TradePalette.h"

#include <QPointer>
#include <map>

QStringList detailMenuTitles(const QStringList& categoryNames, bool loggedIn) {
    QStringList titles = categoryNames;
    if (!titles.isEmpty()) {
        if (loggedIn) titles[0] = sys::localized(QStringLiteral("自选"));
        else titles.removeFirst();
    }
    // Without categories the watchlist tab (or its empty state) stands alone.
    if (titles.isEmpty()) titles.append(sys::localized(QStringLiteral("自选")));
    return titles;
}

namespace {

QList<BVProductCategoryModel> menuCategories() {
    return BVInstrumentStore::shared().productCategories().value_or(QList<BVProductCategoryModel>());
}

} // namespace

struct BVInstrumentMenu::Private {
    BVInstrumentMenu* menu = nullptr;
    const BVInstrumentMenuTable& table;
    std::shared_ptr<BVTradeDetailMenuViewModel> viewModel;
    BVTradeMenuHeaderView* searchView = nullptr;
    kit::Button* switchButton = nullptr;
    BVTradeDetailTabStrip* segmentedView = nullptr;
    kit::View* lineView = nullptr;
    // Views die with the popup's view tree, which can go before the menu does.
    QPointer<kit::ScrollView> listContainer;
    QPointer<kit::TableView> searchTable;
    std::optional<QStringList> titles;
    std::map<int, kit::ViewController*> lists;
    bool watchlistFirst = false;
    BVPageIndexObserver paging;
    BVMenuSearchResults search{[this] { return menu->productCode; }, [this](const BVProductModel& product) {
                                   sys::post(sys::NotificationCenter::defaultCenter(), table.pickNotification,
                                             BVInstrumentPick{product.id, product.productCode});
                               }};

    Private(BVInstrumentMenu* m, const BVInstrumentMenuTable& t) : menu(m), table(t) {}

    // Pages are made again for new titles (after signing in).
    void dropPages() {
        for (auto& [index, page] : lists) {
            page->removeFromParent();
            page->deleteLater();
        }
        lists.clear();
    }
};

BVInstrumentMenu::BVInstrumentMenu(const BVInstrumentMenuTable& table, std::shared_ptr<BVTradeDetailMenuViewModel> viewModel,
                                   QObject* parent)
    : kit::ViewController(parent), d(std::make_unique<Private>(this, table)) {
    d->viewModel = viewModel ? std::move(viewModel) : std::make_shared<BVTradeDetailMenuViewModel>();
}

BVInstrumentMenu::~BVInstrumentMenu() {
    if (d->listContainer) d->listContainer->setDelegate(nullptr);
    BVMenuSearchResults::detach(d->searchTable);
}

BVTradeDetailMenuViewModel& BVInstrumentMenu::viewModel() const { return *d->viewModel; }

const QList<BVProductModel>& BVInstrumentMenu::searchResults() const { return d->search.results(); }

void BVInstrumentMenu::chooseSearchResult(int row) { d->search.choose(row); }

QStringList BVInstrumentMenu::titles() {
    if (!d->titles) {
        QStringList names;
        for (const BVProductCategoryModel& category : menuCategories()) names.append(category.name);
        d->watchlistFirst = isLoggedIn() || names.size() <= 1;
        d->titles = detailMenuTitles(names, isLoggedIn());
    }
    return *d->titles;
}

BVTradeMenuHeaderView* BVInstrumentMenu::searchView() {
    if (!d->searchView) d->searchView = new BVTradeMenuHeaderView;
    return d->searchView;
}

kit::Button* BVInstrumentMenu::switchButton() {
    if (!d->switchButton) {
        d->switchButton = new kit::Button;
        d->table.dressSwitchButton(d->switchButton);
        kit::Theme::bind(d->switchButton, QStringLiteral("tintColor"),
                         [button = d->switchButton](int index) { button->setTintColor(GlobalPicker::themeTextPrimary().at(index)); });
    }
    return d->switchButton;
}

BVTradeDetailTabStrip* BVInstrumentMenu::segmentedView() {
    if (!d->segmentedView) {
        d->segmentedView = new BVTradeDetailTabStrip;
        d->segmentedView->onTap = [this](int index) { selectTab(index); };
    }
    return d->segmentedView;
}

kit::ScrollView* BVInstrumentMenu::listContainerView() {
    if (!d->listContainer) {
        d->listContainer = makeHorizontalPager(&d->paging);
        d->paging.onPage = [this](int index) { selectTab(index); };
        kit::themeBackgroundColor(d->listContainer, GlobalPicker::themeBackgroundPage());
    }
    return d->listContainer;
}

kit::TableView* BVInstrumentMenu::searchTableView() {
    if (!d->searchTable) d->searchTable = d->search.makeTable();
    return d->searchTable;
}

kit::View* BVInstrumentMenu::lineView() const { return d->lineView; }

kit::ViewController* BVInstrumentMenu::listAt(int index) {
    if (index < 0 || index >= titles().size()) return nullptr;
    if (auto found = d->lists.find(index); found != d->lists.end()) return found->second;
    kit::ViewController* page = nullptr;
    if (index == 0 && d->watchlistFirst) {
        BVTradeDetailOptionalViewController* watchlist = d->table.makeWatchlistPage();
        watchlist->productCode = productCode;
        page = watchlist;
    } else {
        const QList<BVProductCategoryModel> categories = menuCategories();
        const int category = isLoggedIn() ? index : index + 1;
        BVProductListViewController* list = d->table.makeCategoryPage();
        list->productCode = productCode;
        if (category < categories.size()) {
            list->categoryModel = categories[category];
            list->typeId = categories[category].id;
        }
        page = list;
    }
    d->lists[index] = page;
    addChild(page, listContainerView());
    if (isViewLoaded()) viewDidLayoutSubviews();
    return page;
}

void BVInstrumentMenu::layoutPages(const QSizeF& page) {
    listContainerView()->setContentSize(QSizeF(page.width() * titles().size(), page.height()));
    for (const auto& [index, list] : d->lists) list->view()->setFrame(QRectF(index * page.width(), 0, page.width(), page.height()));
}

void BVInstrumentMenu::selectTab(int index) {
    if (index < 0 || index >= titles().size()) return;
    segmentedView()->selectItem(index);
    listAt(index);
    listContainerView()->setContentOffset(QPointF(index * listContainerView()->frame().width(), 0), false);
}

void BVInstrumentMenu::refreshCurrentInstrument() {
    searchTableView()->reloadData();
    sys::post(sys::NotificationCenter::defaultCenter(), BVNotificationName::productDetailSelected, BVInstrumentShown{productCode});
}

void BVInstrumentMenu::viewDidLoad() {
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundPage());
    d->lineView = new kit::View;
    kit::Theme::bind(d->lineView, QStringLiteral("line"), [line = d->lineView](int index) {
        line->setBackgroundColor(GlobalPicker::themeHairline().at(index));
    });
    for (kit::View* v : {static_cast<kit::View*>(searchView()), static_cast<kit::View*>(switchButton()),
                         static_cast<kit::View*>(segmentedView()), d->lineView, static_cast<kit::View*>(listContainerView()),
                         static_cast<kit::View*>(searchTableView())})
        view()->addSubview(v);
    segmentedView()->setTitles(titles());
    listAt(0);

    // Search: the results cover tabs and pages while the box holds text.
    rx::DisposeBag& bag = objectDisposeBag(this);
    QPointer<BVInstrumentMenu> weak(this);
    d->search.bind(this, searchView(), searchTableView(), *d->viewModel, bag);
    sys::NotificationCenter::defaultCenter().addObserver(BVNotificationName::loginSuccess, [weak](const sys::Notification&) {
        if (!weak || !weak->d->titles || weak->d->watchlistFirst) return;
        // The pages move one place on: they are made again for their new tabs.
        weak->d->titles->prepend(sys::localized(QStringLiteral("自选")));
        weak->d->watchlistFirst = true;
        weak->d->dropPages();
        weak->segmentedView()->setTitles(*weak->d->titles);
        weak->selectTab(0);
    }, bag);
}

#include "moc_BVInstrumentMenu.cpp"
