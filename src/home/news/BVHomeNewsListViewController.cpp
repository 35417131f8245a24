/*
 * Shows one category's articles as rows that join into a single rounded card, and opens or
 * previews the one picked. Private serves as both data source and delegate and holds the current
 * list; the view model's stream replaces that list and reloads the collection view, which then
 * reads its rows back from Private. Taps and committed previews both end in openArticle, which
 * builds the article's route. The category id has to be set before the view loads, since
 * viewDidLoad passes it on once.
 */
#include "home/news/BVHomeNewsListViewController.h"

#include "base/display/ScreenMetrics.h"
#include "base/model/BVHasDisposeBag.h"
#include "foundation/routing/BVURLNavigator.h"
#include "home/news/BVHomeNewsCell.h"
#include "home/news/BVHomeNewsDetailsViewController.h"
#include "home/news/BVHomeNewsViewModel.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewDataSource.h"
#include "kit/controller/NavigationController.h"
#include "rx/Rx.h"

#include <QPointer>
#include <QUrl>

namespace {

// Design lengths of the article card, scaled to the screen width where used.
struct NewsListStyle {
    double side = 14;        // the card from the list's sides
    double itemHeight = 88;
    double cardBottom = 12;  // under the card
};
constexpr NewsListStyle kNewsList{};
// The card's corners; not scaled.
constexpr double kNewsCardCorner = 14;

} // namespace

// Lives exactly as long as the screen that owns it, so the plain back pointer needs no guard.
struct BVHomeNewsListViewController::Private : kit::CollectionViewDataSource, kit::CollectionViewDelegateFlowLayout {
    BVHomeNewsListViewController* screen = nullptr;
    QList<BVHomeNewsModel> list;
    rx::PublishRelay<rx::Unit> getData;

    // Row numbers come from the view or from a menu opened earlier, and the list may have been
    // replaced since, so they are checked here before the list is read.
    bool has(int index) const { return index >= 0 && index < list.size(); }

    int numberOfItems(kit::CollectionView*, int) override { return int(list.size()); }
    kit::CollectionViewCell* cellForItem(kit::CollectionView* view, kit::IndexPath path) override {
        auto* cell = static_cast<BVHomeNewsCell*>(view->dequeueReusableCell(BVHomeNewsCell::reuseIdentifier, path));
        if (has(path.item())) cell->configure(list.at(path.item()));
        // The first and last items round the card's corners; the last shows no separator.
        const int count = view->numberOfItems(path.section);
        const int i = path.item();
        // A single row rounds all corners. With three rows, row 0 rounds the top, row 2 the
        // bottom, and row 1 gets 0, which means square.
        const unsigned corners = count == 1 ? unsigned(kit::AllCorners) : i == 0 ? unsigned(kit::TopCorners) : i == count - 1 ? unsigned(kit::BottomCorners) : 0u;
        // Radius, mask and clipping are set for square rows as well, because a reused cell may
        // still carry the rounding of an end row.
        cell->contentView()->setCornerRadius(corners ? kNewsCardCorner : 0);
        cell->contentView()->setMaskedCorners(corners ? corners : unsigned(kit::AllCorners));
        cell->contentView()->setClipsToBounds(corners != 0);
        cell->lineView()->setHidden(i == count - 1);
        return cell;
    }
    // The card spans the list less its sides, on every width the list takes.
    std::optional<QSizeF> sizeForItem(kit::CollectionView* view, kit::CollectionViewLayout*, kit::IndexPath) override {
        // At scale 1 a list 375 wide gives rows of 375 - 2 x 14 = 347. The lower bound of 0 covers
        // a list that has no width yet.
        return QSizeF(std::max(0.0, view->frame().width() - scaledToWidth(2 * kNewsList.side)), scaledToWidth(kNewsList.itemHeight));
    }
    std::optional<kit::Insets> insetForSection(kit::CollectionView*, kit::CollectionViewLayout*, int) override {
        // The side insets are the same lengths sizeForItem takes off the width, so a row fills the
        // line exactly; change both together.
        return kit::Insets{0, scaledToWidth(kNewsList.side), scaledToWidth(kNewsList.cardBottom), scaledToWidth(kNewsList.side)};
    }
    // No gap between rows, or the card would show as separate strips.
    std::optional<double> minimumLineSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) override { return 0; }
    std::optional<double> minimumInteritemSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) override { return 0; }
    void didSelectItem(kit::CollectionView*, kit::IndexPath path) override { screen->openArticle(path.item()); }
    void scrollViewDidScroll(kit::ScrollView* scrollView) override {
        if (screen->listViewDidScrollCallback) screen->listViewDidScrollCallback(scrollView);
    }
    std::optional<kit::ContextMenuConfiguration> contextMenu(kit::CollectionView*, kit::IndexPath path) override {
        if (!has(path.item())) return std::nullopt;
        // The id is copied into the closure, so a reload while the menu is open does not change
        // which article is previewed.
        return previewMenu(path, [id = list.at(path.item()).id] {
            auto* article = new BVHomeNewsDetailsViewController;
            article->id = id;
            return article;
        });
    }
    // The item the menu's identifier names, as the list holds it now.
    void willPerformPreviewAction(kit::CollectionView*, const kit::ContextMenuConfiguration& menu) override {
        screen->openArticle(committedItem(menu));
    }
};

BVHomeNewsListViewController::BVHomeNewsListViewController(QObject* parent)
    : BVPagedListScreen<BVNewsListScreenCore, BVHomeNewsListViewModel>(parent), d(std::make_unique<Private>()) {
    d->screen = this;
}

// This body runs before the member d is destroyed, so the list lets go of its sources while they
// still exist.
BVHomeNewsListViewController::~BVHomeNewsListViewController() { dropListSources(); }

const QList<BVHomeNewsModel>& BVHomeNewsListViewController::list() const { return d->list; }

void BVHomeNewsListViewController::setupUI() {
    kit::CollectionView* list = collectionView();
    list->registerCell<BVHomeNewsCell>(BVHomeNewsCell::reuseIdentifier);
    // The same object is passed for both roles, data source and delegate.
    installList(d.get(), d.get());
}

void BVHomeNewsListViewController::viewDidLoad() {
    BVPagedListScreen<BVNewsListScreenCore, BVHomeNewsListViewModel>::viewDidLoad();
    QPointer<BVHomeNewsListViewController> weak(this);
    BVHomeNewsListViewModel& vm = viewModel();
    rx::DisposeBag& bag = objectDisposeBag(this);
    bag.insert(vm.transform({id, reloadTrigger.asObservable(), d->getData.asObservable()}).list.subscribe([weak](const QList<BVHomeNewsModel>& list) {
        if (!weak) return;
        // The list is replaced before the reload, because the reload asks Private for counts and
        // cells.
        weak->d->list = list;
        weak->collectionView()->reloadData();
    }));
    // A publish relay does not replay, so the first load is sent only after the subscription above
    // exists; sent earlier, it would be lost.
    d->getData.accept(rx::Unit());
}

// Does nothing for a row that is no longer in the list.
void BVHomeNewsListViewController::openArticle(int index) {
    if (!d->has(index)) return;
    kit::NavigationController* navigation = navigationController();
    // As a page inside another screen this controller may have no navigation controller of its
    // own, so the parents are searched upwards until one has it. If none does, the navigator is
    // given null.
    for (kit::ViewController* up = parentViewController(); !navigation && up; up = up->parentViewController()) navigation = up->navigationController();
    // Encoding keeps the id in one piece within the query: "a&b" becomes "a%26b" instead of ending
    // the parameter at the &.
    appNavigator().open(QStringLiteral("bv://home/news/detail?a=") + QString::fromUtf8(QUrl::toPercentEncoding(d->list.at(index).id)), navigation);
}

#include "moc_BVHomeNewsListViewController.cpp"
