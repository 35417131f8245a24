#include "trade/instrument/BVTradeDetailMenuViewController.h"

#include "base/BVHasDisposeBag.h"
#include "base/RightToLeft.h"
#include "base/ScreenMetrics.h"
#include "foundation/BVNotificationName.h"
#include "foundation/BVProductModel.h"
#include "foundation/GlobalPicker.h"
#include "foundation/stores/BVInstrumentStore.h"
#include "kit/control/Button.h"
#include "kit/list/TableView.h"
#include "kit/scroll/ScrollView.h"
#include "kit/theme/Theme.h"
#include "network/BVAPISession.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "trade/instrument/BVMenuSearchResults.h"
#include "trade/instrument/BVPageIndexObserver.h"
#include "trade/instrument/BVProductListViewController.h"
#include "trade/instrument/BVTradeDetailMenuViewModel.h"
#include "trade/instrument/BVTradeDetailOptionalViewController.h"
#include "trade/instrument/BVTradeDetailTabStrip.h"
#include "trade/instrument/BVTradeMenuHeaderView.h"

#include <QPointer>
#include <cmath>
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


struct BVTradeDetailMenuViewController::Private {
    BVTradeDetailMenuViewController* menu = nullptr;
    std::shared_ptr<BVTradeDetailMenuViewModel> viewModel;
    BVTradeMenuHeaderView* searchView = nullptr;
    kit::Button* switchButton = nullptr;
    BVTradeDetailTabStrip* segmentedView = nullptr;
    kit::View* lineView = nullptr;
    kit::ScrollView* listContainer = nullptr;
    QPointer<kit::TableView> searchTable;  // dies with the popup's view tree, which can go first
    std::optional<QStringList> titles;
    std::map<int, kit::ViewController*> lists;
    bool watchlistFirst = false;
    BVPageIndexObserver paging;
    BVMenuSearchResults search{[this] { return menu->prono; }, [](const BVProductModel& product) {
                                   sys::NotificationCenter::defaultCenter().post(
                                       BVNotificationName::productDetailSwitch, {},
                                       {{QStringLiteral("id"), product.id}, {QStringLiteral("prono"), product.prono}});
                               }};
};

BVTradeDetailMenuViewController::BVTradeDetailMenuViewController(std::shared_ptr<BVTradeDetailMenuViewModel> viewModel, QObject* parent)
    : kit::ViewController(parent), d(std::make_unique<Private>()) {
    d->menu = this;
    d->viewModel = viewModel ? std::move(viewModel) : std::make_shared<BVTradeDetailMenuViewModel>();
}

BVTradeDetailMenuViewController::~BVTradeDetailMenuViewController() {
    if (d->listContainer) d->listContainer->setDelegate(nullptr);
    BVMenuSearchResults::detach(d->searchTable);
}

BVTradeDetailMenuViewModel& BVTradeDetailMenuViewController::viewModel() const { return *d->viewModel; }

const QList<BVProductModel>& BVTradeDetailMenuViewController::searchResults() const { return d->search.results(); }

void BVTradeDetailMenuViewController::chooseSearchResult(int row) { d->search.choose(row); }

QStringList BVTradeDetailMenuViewController::titles() {
    if (!d->titles) {
        QStringList names;
        for (const BVProductCategoryModel& category : BVInstrumentStore::shared().productCategorys().value_or(QList<BVProductCategoryModel>()))
            names.append(category.name);
        d->watchlistFirst = isLoggedIn() || names.size() <= 1;
        d->titles = detailMenuTitles(names, isLoggedIn());
    }
    return *d->titles;
}

BVTradeMenuHeaderView* BVTradeDetailMenuViewController::searchView() {
    if (!d->searchView) d->searchView = new BVTradeMenuHeaderView;
    return d->searchView;
}

kit::Button* BVTradeDetailMenuViewController::switchButton() {
    if (!d->switchButton) {
        d->switchButton = new kit::Button;
        const QString name = isInterfaceRightToLeft() ? QStringLiteral("trade_product_switch") : QStringLiteral("trade_product_switch1");
        d->switchButton->setBackgroundImage(kit::Image::named(name).withRenderingMode(kit::Image::RenderingMode::Template));
        kit::Theme::bind(d->switchButton, QStringLiteral("tintColor"),
                         [button = d->switchButton](int index) { button->setTintColor(GlobalPicker::themeTextPrimary().at(index)); });
    }
    return d->switchButton;
}

BVTradeDetailTabStrip* BVTradeDetailMenuViewController::segmentedView() {
    if (!d->segmentedView) {
        d->segmentedView = new BVTradeDetailTabStrip;
        d->segmentedView->onTap = [this](int index) { selectTab(index); };
    }
    return d->segmentedView;
}

kit::ScrollView* BVTradeDetailMenuViewController::listContainerView() {
    if (!d->listContainer) {
        d->listContainer = makeHorizontalPager(&d->paging);
        d->paging.onPage = [this](int index) { selectTab(index); };
        kit::themeBackgroundColor(d->listContainer, GlobalPicker::themeBackgroundPage());
    }
    return d->listContainer;
}

kit::TableView* BVTradeDetailMenuViewController::searchTableView() {
    if (!d->searchTable) d->searchTable = d->search.makeTable();
    return d->searchTable;
}

kit::ViewController* BVTradeDetailMenuViewController::listAt(int index) {
    if (index < 0 || index >= titles().size()) return nullptr;
    if (auto found = d->lists.find(index); found != d->lists.end()) return found->second;
    kit::ViewController* page = nullptr;
    if (index == 0 && d->watchlistFirst) {
        auto* watchlist = new BVTradeDetailOptionalViewController;
        watchlist->prono = prono;
        page = watchlist;
    } else {
        const QList<BVProductCategoryModel> categories =
            BVInstrumentStore::shared().productCategorys().value_or(QList<BVProductCategoryModel>());
        const int category = isLoggedIn() ? index : index + 1;
        auto* list = new BVProductListViewController;
        list->prono = prono;
        if (category < categories.size()) {
            list->categoryModel = categories[category];
            list->typeId = categories[category].id;
        }
        page = list;
    }
    d->lists[index] = page;
    addChild(page, listContainerView());
    viewDidLayoutSubviews();
    return page;
}

void BVTradeDetailMenuViewController::selectTab(int index) {
    if (index < 0 || index >= titles().size()) return;
    segmentedView()->selectItem(index);
    listAt(index);
    const double width = listContainerView()->frame().width();
    listContainerView()->setContentOffset(QPointF(index * width, 0), false);
}

void BVTradeDetailMenuViewController::refreshCurrentInstrument() {
    searchTableView()->reloadData();
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::productDetailSelected, {}, {{QStringLiteral("prono"), prono}});
}

void BVTradeDetailMenuViewController::viewDidLoad() {
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundPage());
    d->lineView = new kit::View;
    kit::Theme::bind(d->lineView, QStringLiteral("line"), [line = d->lineView](int index) {
        QColor colour = GlobalPicker::themeTextPrimary().at(index);
        colour.setAlphaF(0.1f);
        line->setBackgroundColor(colour);
    });
    for (kit::View* v : {static_cast<kit::View*>(searchView()), static_cast<kit::View*>(switchButton()),
                         static_cast<kit::View*>(segmentedView()), d->lineView, static_cast<kit::View*>(listContainerView()),
                         static_cast<kit::View*>(searchTableView())})
        view()->addSubview(v);
    segmentedView()->setTitles(titles());
    listAt(0);

    // Search: the results cover tabs and pages while the box holds text.
    rx::DisposeBag& bag = objectDisposeBag(this);
    QPointer<BVTradeDetailMenuViewController> weak(this);
    d->search.bind(this, searchView(), searchTableView(), *d->viewModel, bag);
    sys::NotificationCenter::defaultCenter().addObserver(BVNotificationName::loginSuccess, [weak](const sys::Notification&) {
        if (!weak || !weak->d->titles || weak->d->watchlistFirst) return;
        // The pages move one place on: they are made again for their new tabs.
        weak->d->titles->prepend(sys::localized(QStringLiteral("自选")));
        weak->d->watchlistFirst = true;
        for (auto& [index, page] : weak->d->lists) {
            page->removeFromParent();
            page->deleteLater();
        }
        weak->d->lists.clear();
        weak->segmentedView()->setTitles(*weak->d->titles);
        weak->selectTab(0);
    }, bag);
}

void BVTradeDetailMenuViewController::viewDidLayoutSubviews() {
    const QRectF b = view()->bounds();
    const double top = navigationBarTotalHeight();
    const double inset = scaledToWidth(16);
    searchView()->setFrame(QRectF(inset, top - 36, b.width() - inset - scaledToWidth(48), 32));
    const double button = scaledToWidth(20);
    switchButton()->setFrame(QRectF(b.width() - inset - button, top - 36 + (32 - button) / 2, button, button));
    segmentedView()->setFrame(QRectF(0, top, b.width(), scaledToWidth(44)));
    d->lineView->setFrame(QRectF(0, top + scaledToWidth(44) - 1, b.width(), 1));
    const QRectF pages(0, top + scaledToWidth(44), b.width(), std::max(0.0, b.height() - top - scaledToWidth(44)));
    listContainerView()->setFrame(pages);
    listContainerView()->setContentSize(QSizeF(pages.width() * titles().size(), pages.height()));
    for (const auto& [index, page] : d->lists) page->view()->setFrame(QRectF(index * pages.width(), 0, pages.width(), pages.height()));
    searchTableView()->setFrame(QRectF(0, top, b.width(), b.height() - top));
}

#include "moc_BVTradeDetailMenuViewController.cpp"
