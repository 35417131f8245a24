#include "trade/landscape/BVLeftDetailMenuViewController.h"

#include "base/BVHasDisposeBag.h"
#include "base/RightToLeft.h"
#include "base/ScreenMetrics.h"
#include "foundation/BVNotificationName.h"
#include "foundation/BVProductModel.h"
#include "foundation/GlobalPicker.h"
#include "foundation/stores/BVInstrumentStore.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/list/TableView.h"
#include "kit/scroll/ScrollView.h"
#include "kit/theme/Theme.h"
#include "network/BVAPISession.h"
#include "network/BVConsole.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "trade/instrument/BVMenuSearchResults.h"
#include "trade/instrument/BVPageIndexObserver.h"
#include "trade/instrument/BVTradeDetailMenuViewController.h"
#include "trade/instrument/BVTradeDetailTabStrip.h"
#include "trade/instrument/BVTradeMenuHeaderView.h"
#include "trade/landscape/BVLeftListViewController.h"

#include <QPointer>
#include <map>

double leftMenuContentLeading(double leftInset, double rightInset, double plain) {
    if (leftInset > 0) {
        BVConsole::print(QStringLiteral("刘海在左边，高度: ") + QString::number(leftInset));
        BVConsole::print(QStringLiteral("刘海在左边，高度: ") + QString::number(rightInset));
        return leftInset;
    }
    if (rightInset > 0) {
        BVConsole::print(QStringLiteral("刘海在右边，高度: ") + QString::number(rightInset));
        BVConsole::print(QStringLiteral("刘海在右边，高度: ") + QString::number(leftInset));
        return 34;
    }
    BVConsole::print(QStringLiteral("无刘海或竖屏"));
    return plain;
}

namespace {

QList<BVProductCategoryModel> menuCategories() {
    return BVInstrumentStore::shared().productCategorys().value_or(QList<BVProductCategoryModel>());
}

} // namespace

struct BVLeftDetailMenuViewController::Private {
    BVLeftDetailMenuViewController* menu = nullptr;
    std::shared_ptr<BVTradeDetailMenuViewModel> viewModel;
    BVTradeMenuHeaderView* searchView = nullptr;
    kit::Button* switchButton = nullptr;
    BVTradeDetailTabStrip* segmentedView = nullptr;
    kit::View* lineView = nullptr;
    // Views die with the popup's view tree, which can go before this panel does.
    QPointer<kit::ScrollView> listContainer;
    QPointer<kit::TableView> table;
    std::optional<QStringList> titles;
    std::map<int, kit::ViewController*> lists;
    BVPageIndexObserver paging;
    double leading = 0;
    kit::Insets notchInsets{-1, -1, -1, -1};
    BVMenuSearchResults search{[this] { return menu->prono; }, [](const BVProductModel& product) {
                                   sys::NotificationCenter::defaultCenter().post(
                                       BVNotificationName::sideProductDetailSwitch, {},
                                       {{QStringLiteral("id"), product.id}, {QStringLiteral("prono"), product.prono}});
                               }};

    // Pages are made again for new titles (after signing in).
    void dropPages() {
        for (auto& [index, page] : lists) {
            page->removeFromParent();
            page->deleteLater();
        }
        lists.clear();
    }
};

BVLeftDetailMenuViewController::BVLeftDetailMenuViewController(std::shared_ptr<BVTradeDetailMenuViewModel> viewModel, QObject* parent)
    : kit::ViewController(parent), d(std::make_unique<Private>()) {
    d->menu = this;
    d->viewModel = viewModel ? std::move(viewModel) : std::make_shared<BVTradeDetailMenuViewModel>();
}

BVLeftDetailMenuViewController::~BVLeftDetailMenuViewController() {
    if (d->listContainer) d->listContainer->setDelegate(nullptr);
    BVMenuSearchResults::detach(d->table);
}

QStringList BVLeftDetailMenuViewController::titles() {
    if (!d->titles) {
        QStringList names;
        for (const BVProductCategoryModel& category : menuCategories()) names.append(category.name);
        d->titles = detailMenuTitles(names, isLoggedIn());
    }
    return *d->titles;
}

BVKLineLeftMenuSearchView* BVLeftDetailMenuViewController::searchView() {
    if (!d->searchView) d->searchView = new BVKLineLeftMenuSearchView;
    return d->searchView;
}

kit::Button* BVLeftDetailMenuViewController::switchButton() {
    if (!d->switchButton) {
        d->switchButton = new kit::Button;
        kit::Image image = kit::Image::named(QStringLiteral("trade_product_switch1")).withRenderingMode(kit::Image::RenderingMode::Template);
        d->switchButton->setBackgroundImage(isInterfaceRightToLeft() ? image.horizontallyFlipped() : image);
        kit::Theme::bind(d->switchButton, QStringLiteral("tintColor"),
                         [button = d->switchButton](int index) { button->setTintColor(GlobalPicker::themeTextPrimary().at(index)); });
        d->switchButton->setHitAreaInsets(isInterfaceRightToLeft() ? kit::Insets{-6, -16, -6, -2} : kit::Insets{-6, -2, -6, -16});
    }
    return d->switchButton;
}

BVTradeDetailTabStrip* BVLeftDetailMenuViewController::segmentedView() {
    if (!d->segmentedView) {
        d->segmentedView = new BVTradeDetailTabStrip;
        d->segmentedView->onTap = [this](int index) { selectTab(index); };
    }
    return d->segmentedView;
}

kit::ScrollView* BVLeftDetailMenuViewController::listContainerView() {
    if (!d->listContainer) {
        d->listContainer = makeHorizontalPager(&d->paging);
        d->paging.onPage = [this](int index) { selectTab(index); };
        kit::themeBackgroundColor(d->listContainer, GlobalPicker::themeBackgroundPage());
    }
    return d->listContainer;
}

kit::TableView* BVLeftDetailMenuViewController::tableView() {
    if (!d->table) d->table = d->search.makeTable();
    return d->table;
}

const QList<BVProductModel>& BVLeftDetailMenuViewController::searchResults() const { return d->search.results(); }

void BVLeftDetailMenuViewController::chooseSearchResult(int row) { d->search.choose(row); }

kit::ViewController* BVLeftDetailMenuViewController::listAt(int index) {
    if (index < 0 || index >= titles().size()) return nullptr;
    if (auto found = d->lists.find(index); found != d->lists.end()) return found->second;
    kit::ViewController* page = nullptr;
    const QList<BVProductCategoryModel> categories = menuCategories();
    const bool watchlistTab = index == 0 && (isLoggedIn() || categories.size() <= 1);
    if (watchlistTab) {
        auto* watchlist = new BVLeftOptionalViewController;
        watchlist->prono = prono;
        page = watchlist;
    } else {
        const int category = isLoggedIn() ? index : index + 1;
        auto* list = new BVLeftListViewController;
        list->prono = prono;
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

void BVLeftDetailMenuViewController::selectTab(int index) {
    if (index < 0 || index >= titles().size()) return;
    segmentedView()->selectItem(index);
    listAt(index);
    listContainerView()->setContentOffset(QPointF(index * listContainerView()->frame().width(), 0), false);
}

void BVLeftDetailMenuViewController::refreshCurrentInstrument() {
    tableView()->reloadData();
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::productDetailSelected, {}, {{QStringLiteral("prono"), prono}});
}

double BVLeftDetailMenuViewController::contentLeading() const { return d->leading; }

void BVLeftDetailMenuViewController::viewDidLoad() {
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundPage());
    d->lineView = new kit::View;
    kit::Theme::bind(d->lineView, QStringLiteral("line"), [line = d->lineView](int index) {
        QColor colour = GlobalPicker::themeTextPrimary().at(index);
        colour.setAlphaF(0.1f);
        line->setBackgroundColor(colour);
    });
    for (kit::View* v : {static_cast<kit::View*>(searchView()), static_cast<kit::View*>(switchButton()),
                         static_cast<kit::View*>(segmentedView()), d->lineView, static_cast<kit::View*>(listContainerView()),
                         static_cast<kit::View*>(tableView())})
        view()->addSubview(v);
    segmentedView()->setTitles(titles());
    listAt(0);

    rx::DisposeBag& bag = objectDisposeBag(this);
    QPointer<BVLeftDetailMenuViewController> weak(this);
    // The results cover tabs and pages while the box holds text.
    d->search.bind(this, searchView(), tableView(), *d->viewModel, bag);
    sys::NotificationCenter::defaultCenter().addObserver(BVNotificationName::loginSuccess, [weak](const sys::Notification&) {
        if (!weak || !weak->d->titles) return;
        const QString watchlist = sys::localized(QStringLiteral("自选"));
        if (!weak->d->titles->isEmpty() && weak->d->titles->first() == watchlist) return;
        weak->d->titles->prepend(watchlist);
        weak->d->dropPages();
        weak->segmentedView()->setTitles(*weak->d->titles);
        weak->selectTab(0);
    }, bag);
}

void BVLeftDetailMenuViewController::viewDidLayoutSubviews() {
    const QRectF b = view()->bounds();
    const kit::Insets safe = view()->safeAreaInsets();
    if (safe.left != d->notchInsets.left || safe.right != d->notchInsets.right) {
        d->notchInsets = safe;
        d->leading = leftMenuContentLeading(safe.left, safe.right, scaledToWidth(20));
    }
    const bool rtl = isInterfaceRightToLeft();
    // Frames from the leading edge, turned round for right to left.
    const auto place = [&](kit::View* v, double leading, double top, double width, double height) {
        v->setFrame(QRectF(rtl ? b.width() - leading - width : leading, top, width, height));
    };
    const double lead = d->leading;
    const double searchTop = scaledToWidth(12), searchHeight = scaledToWidth(28);
    place(searchView(), lead, searchTop, std::max(0.0, b.width() - lead - scaledToWidth(48)), searchHeight);
    const double button = scaledToWidth(20);
    place(switchButton(), b.width() - scaledToWidth(16) - button, searchTop + (searchHeight - button) / 2, button, button);
    const double tabsTop = searchTop + searchHeight, tabsHeight = scaledToWidth(44);
    place(segmentedView(), lead, tabsTop, b.width() - lead, tabsHeight);
    const double pixel = 1.0 / view()->devicePixelRatioF();
    place(d->lineView, lead, tabsTop + tabsHeight - pixel, b.width() - lead, pixel);
    const double pagesTop = tabsTop + tabsHeight;
    const QSizeF page(b.width() - lead, std::max(0.0, b.height() - pagesTop));
    place(listContainerView(), lead, pagesTop, page.width(), page.height());
    listContainerView()->setContentSize(QSizeF(page.width() * titles().size(), page.height()));
    for (const auto& [index, list] : d->lists) list->view()->setFrame(QRectF(index * page.width(), 0, page.width(), page.height()));
    tableView()->setFrame(QRectF(0, tabsTop, b.width(), std::max(0.0, b.height() - tabsTop)));
}

#include "moc_BVLeftDetailMenuViewController.cpp"
