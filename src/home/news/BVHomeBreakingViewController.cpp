/*
 * Feeds a collection view from the view model's list and keeps it looking like one card: the items
 * join the header and each other without gaps, and the last one carries the rounded bottom. The
 * private struct is both data source and delegate, and its list is the state they read. Events run
 * the other way through two relays: getData starts the first load and importantRelay carries the
 * header's switch. Each new list is stored and then reloads the view. Taps and committed previews
 * both end in openDetail, which checks the index.
 */
#include "home/news/BVHomeBreakingViewController.h"

#include "base/display/ScreenMetrics.h"
#include "base/model/BVHasDisposeBag.h"
#include "home/news/BVHomeBreakingCell.h"
#include "home/news/BVHomeBreakingDetailViewController.h"
#include "home/news/BVHomeBreakingHeaderView.h"
#include "home/news/BVHomeBreakingParts.h"
#include "home/news/BVHomeBreakingViewModel.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewDataSource.h"
#include "kit/collection/CollectionViewFlowLayout.h"
#include "kit/controller/NavigationController.h"
#include "rx/Rx.h"

#include <QPointer>
#include <algorithm>
#include <vector>

namespace {

// Design lengths of the flash card, scaled where used.
struct FlashListStyle {
    double side = 14;          // the card from the list's sides
    double headerHeight = 52;
    double itemExtra = 40;     // an item's height beyond its text's
    double cardBottom = 16;    // under the card
};
constexpr FlashListStyle kFlashList{};

} // namespace

struct BVHomeBreakingViewController::Private : kit::CollectionViewDataSource, kit::CollectionViewDelegateFlowLayout {
    BVHomeBreakingViewController* screen = nullptr;
    QList<BVHomeBreakingModel> list;
    rx::PublishRelay<rx::Unit> getData;
    rx::BehaviorRelay<bool> importantRelay{false};
    QPointer<BVHomeBreakingHeaderView> header;
    // The headers whose switch already feeds `importantRelay`: the list hands its header back on
    // every reload, and binding it again would only repeat its state.
    std::vector<QPointer<BVHomeBreakingHeaderView>> boundHeaders;

    // Rejects an index that no longer matches the list, such as 3 when a reload has left three
    // items.
    bool has(int index) const { return index >= 0 && index < list.size(); }
    // The card's width inside both sides: 375 - 28 = 347 at scale 1. The floor of 0 covers a list
    // that hasn't been given a width yet.
    double cardWidth(kit::CollectionView* view) const { return std::max(0.0, view->frame().width() - scaledToWidth(2 * kFlashList.side)); }

    int numberOfItems(kit::CollectionView*, int) override { return int(list.size()); }
    kit::CollectionViewCell* cellForItem(kit::CollectionView* view, kit::IndexPath path) override {
        auto* cell = static_cast<BVHomeBreakingCell*>(view->dequeueReusableCell(BVHomeBreakingCell::reuseIdentifier, path));
        if (has(path.item())) cell->configure(list.at(path.item()));
        // The last item closes the card the header opens.
        const bool last = path.item() == list.size() - 1;
        // Set for every item, not just the last: cells are reused, and one that once closed the
        // card would otherwise keep its rounded bottom in the middle of it. With three items, item
        // 2 is the last.
        cell->contentView()->setCornerRadius(last ? BVHomeBreakingParts::kFlashCardCorner : 0);
        cell->contentView()->setMaskedCorners(last ? unsigned(kit::BottomCorners) : unsigned(kit::AllCorners));
        cell->contentView()->setClipsToBounds(last);
        return cell;
    }
    kit::CollectionReusableView* viewForSupplementaryElement(kit::CollectionView* view, const QString& kind, kit::IndexPath path) override {
        if (kind != kit::CollectionView::elementKindSectionHeader) return nullptr;
        auto* made = static_cast<BVHomeBreakingHeaderView*>(view->dequeueReusableSupplementaryView(kind, BVHomeBreakingHeaderView::reuseIdentifier, path));
        if (!made) return nullptr;
        header = made;
        if (std::find(boundHeaders.begin(), boundHeaders.end(), made) == boundHeaders.end()) {
            // Drops headers that have been destroyed, so the vector doesn't keep growing. A new
            // header at an old address still counts as unbound, because a guarded pointer to a
            // destroyed object reads null.
            std::erase_if(boundHeaders, [](const QPointer<BVHomeBreakingHeaderView>& gone) { return !gone; });
            boundHeaders.emplace_back(made);
            // A copy, so the subscription holds no pointer into this struct. It relies on copies
            // of a relay sharing one state, which is how the switch's value reaches the view
            // model.
            const auto relay = importantRelay;
            made->importantRelay.asObservable().subscribe([relay](bool on) { relay.accept(on); }).disposed(objectDisposeBag(screen));
        }
        return made;
    }
    std::optional<QSizeF> sizeForItem(kit::CollectionView* view, kit::CollectionViewLayout*, kit::IndexPath path) override {
        const double text = has(path.item()) ? list.at(path.item()).cellHeight : 0;
        // cellHeight is added as it stands, while the extra 40 is scaled: a text of 60 at scale 1
        // gives an item of 100.
        return QSizeF(cardWidth(view), scaledToWidth(kFlashList.itemExtra) + text);
    }
    std::optional<kit::Insets> insetForSection(kit::CollectionView*, kit::CollectionViewLayout*, int) override {
        // No top inset, so the first item touches the header; the zero spacings below do the same
        // between items.
        return kit::Insets{0, scaledToWidth(kFlashList.side), scaledToWidth(kFlashList.cardBottom), scaledToWidth(kFlashList.side)};
    }
    std::optional<double> minimumLineSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) override { return 0; }
    std::optional<double> minimumInteritemSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) override { return 0; }
    std::optional<QSizeF> referenceSizeForHeader(kit::CollectionView* view, kit::CollectionViewLayout*, int) override {
        return QSizeF(cardWidth(view), scaledToWidth(kFlashList.headerHeight));
    }
    void didSelectItem(kit::CollectionView*, kit::IndexPath path) override { screen->openDetail(path.item()); }
    void scrollViewDidScroll(kit::ScrollView* scrollView) override {
        if (screen->listViewDidScrollCallback) screen->listViewDidScrollCallback(scrollView);
    }
    std::optional<kit::ContextMenuConfiguration> contextMenu(kit::CollectionView*, kit::IndexPath path) override {
        if (!has(path.item())) return std::nullopt;
        // The item is copied into the builder, so a reload while the menu is open can't change
        // what the preview shows.
        return previewMenu(path, [item = list.at(path.item())] {
            auto* detail = new BVHomeBreakingDetailViewController;
            detail->model = item;
            return detail;
        });
    }
    // The item the menu's identifier names, as the list holds it now.
    void willPerformPreviewAction(kit::CollectionView*, const kit::ContextMenuConfiguration& menu) override {
        screen->openDetail(committedItem(menu));
    }
};

BVHomeBreakingViewController::BVHomeBreakingViewController(QObject* parent)
    : BVPagedListScreen<BVNewsListScreenCore, BVHomeBreakingViewModel>(parent), d(std::make_unique<Private>()) {
    d->screen = this;
}

// The list was given raw pointers to d in setupUI. They are dropped in the destructor's body,
// while d still exists, as members are destroyed after it.
BVHomeBreakingViewController::~BVHomeBreakingViewController() { dropListSources(); }

const QList<BVHomeBreakingModel>& BVHomeBreakingViewController::list() const { return d->list; }

BVHomeBreakingHeaderView* BVHomeBreakingViewController::headerView() const { return d->header; }

void BVHomeBreakingViewController::setupUI() {
    kit::CollectionView* list = collectionView();
    // The header with the switch stays at the top while the items scroll under it.
    if (auto* flow = dynamic_cast<kit::CollectionViewFlowLayout*>(list->collectionViewLayout())) flow->setSectionHeadersPinToVisibleBounds(true);
    list->registerCell<BVHomeBreakingCell>(BVHomeBreakingCell::reuseIdentifier);
    list->registerSupplementaryView<BVHomeBreakingHeaderView>(kit::CollectionView::elementKindSectionHeader, BVHomeBreakingHeaderView::reuseIdentifier);
    installList(d.get(), d.get());
}

void BVHomeBreakingViewController::viewDidLoad() {
    BVPagedListScreen<BVNewsListScreenCore, BVHomeBreakingViewModel>::viewDidLoad();
    BVHomeBreakingViewModel& vm = viewModel();
    rx::DisposeBag& bag = objectDisposeBag(this);
    QPointer<BVHomeBreakingViewController> weak(this);
    bag.insert(vm.transform({d->getData.asObservable(), d->importantRelay.asObservable()}).list.subscribe([weak](const QList<BVHomeBreakingModel>& list) {
        if (!weak) return;
        // Stored before the reload, because the reload asks for the item count and sizes from this
        // list.
        weak->d->list = list;
        weak->collectionView()->reloadData();
    }));
    // A retry from the list's failure state loads the first page again.
    const rx::PublishSubject<rx::Unit> retry = vm.reloadTrigger;
    bag.insert(reloadTrigger.asObservable().subscribe([retry](const rx::Unit&) { retry.onNext(rx::Unit{}); }));
    // Comes last: a publish relay keeps nothing for later subscribers, so an event sent before
    // transform has subscribed would be lost and this load would not start.
    d->getData.accept(rx::Unit());
}

// Index and navigation controller are both checked here, so callers may pass an index that has
// gone stale.
void BVHomeBreakingViewController::openDetail(int index) {
    if (!d->has(index) || !navigationController()) return;
    auto* detail = new BVHomeBreakingDetailViewController;
    detail->model = d->list.at(index);
    navigationController()->pushViewController(detail, true);
}

#include "moc_BVHomeBreakingViewController.cpp"
