/*
 * Runs the funds changes list, with Private as the list's source and delegate and as the holder of
 * the subjects that feed the view model. Bar taps toggle a panel, a panel's choice goes into
 * queryTime or queryState, and the view model's output comes back through showRows as the rows the
 * cells read. setupUI must run before bindViewModel, because binding sends the first request and
 * its rows need a list to land in.
 */
#include "account/funds/BVFundsDetailViewController.h"

#include "account/funds/BVFundsDetailCell.h"
#include "account/funds/BVFundsDetailStateFilterView.h"
#include "account/funds/BVFundsDetailViewModel.h"
#include "base/display/ScreenMetrics.h"
#include "base/recordfilter/BVDetailTimeFilterView.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/screens/BVAccountScreenNames.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewDataSource.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/ViewController.h"
#include "kit/list/ContextMenu.h"
#include "rx/Rx.h"

#include <QUrl>

namespace {
const QString kFundsCellId = QStringLiteral("BVFundsDetailCell");
// Design lengths of the funds records list, scaled to the screen's width.
struct FundsListStyle {
    double filterBarHeight = 35;
    double cardSide = 14;       // the cards from the screen's sides
    double cardHeight = 84;
    double cardGap = 12;
    double listBottom = 12;     // under the last card
};
constexpr FundsListStyle kFundsList;

} // namespace

// The list is given this object as a plain pointer, so it must be detached before the object goes.
// The subjects live here so that the panels' handlers and the view model's input share them.
struct BVFundsDetailViewController::Private : kit::CollectionViewDataSource, kit::CollectionViewDelegateFlowLayout {
    BVFundsDetailViewController* screen = nullptr;
    BVFundsDetailFilterButtonView* buttonView = nullptr;
    BVDetailTimeFilterView* timeFilter = nullptr;
    BVFundsDetailStateFilterView* orderFilter = nullptr;
    rx::PublishSubject<rx::Unit> getData;
    rx::PublishSubject<rx::Unit> refreshGetData;
    rx::PublishSubject<BVDetailTimeRange> queryTime;
    rx::PublishSubject<QString> queryState;

    int numberOfItems(kit::CollectionView*, int) override { return int(screen->listData().size()); }
    kit::CollectionViewCell* cellForItem(kit::CollectionView* view, kit::IndexPath path) override {
        const QList<BVFundsDetailModel>& listData = screen->listData();
        auto* cell = static_cast<BVFundsDetailCell*>(view->dequeueReusableCell(kFundsCellId, path));
        // A cell has to be returned even for a path outside the rows; it is then left unconfigured
        // instead of reading past the end.
        if (path.item() >= 0 && path.item() < listData.size()) cell->configure(listData.at(path.item()));
        // The corners depend on the count as well as the row: when 20 rows grow to 40, row 19 is
        // no longer last and loses its bottom corners. showRows reloads the whole list, so visible
        // cards are set again.
        cell->setCorners(path.item(), int(listData.size()));
        return cell;
    }
    std::optional<QSizeF> sizeForItem(kit::CollectionView*, kit::CollectionViewLayout*, kit::IndexPath) override {
        // The width leaves out the same side margins that insetForSection applies, 14 design units
        // on each side, so one card fills a row. Both read cardSide and must keep doing so.
        return QSizeF(screenWidth() - scaledToWidth(2 * kFundsList.cardSide), scaledToWidth(kFundsList.cardHeight));
    }
    std::optional<kit::Insets> insetForSection(kit::CollectionView*, kit::CollectionViewLayout*, int) override {
        return kit::Insets{0, scaledToWidth(kFundsList.cardSide), scaledToWidth(kFundsList.listBottom), scaledToWidth(kFundsList.cardSide)};
    }
    std::optional<double> minimumLineSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) override { return scaledToWidth(kFundsList.cardGap); }
    std::optional<double> minimumInteritemSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) override { return 0; }
    void didSelectItem(kit::CollectionView*, kit::IndexPath path) override { screen->selectRow(path.item()); }
    // A long press previews the change's detail, with no actions; a tap on the preview opens it.
    std::optional<kit::ContextMenuConfiguration> contextMenu(kit::CollectionView*, kit::IndexPath path) override {
        const QList<BVFundsDetailModel>& listData = screen->listData();
        if (path.item() < 0 || path.item() >= listData.size()) return std::nullopt;
        kit::ContextMenuConfiguration menu;
        // The path travels in the menu's identifier, which is how willPerformPreviewAction finds
        // the row when the preview is tapped.
        menu.identifier = QVariant::fromValue(path);
        const QString id = listData.at(path.item()).id;
        // The id is captured by value because the rows may be replaced before the preview is
        // built. The result is null when the registered screen is not a kit::ViewController.
        menu.previewController = [id]() -> kit::ViewController* {
            auto* detail = qobject_cast<kit::ViewController*>(BVRouteScreens::makeScreen(BVScreenName::fundsChangeDetail));
            if (detail) detail->setProperty("id", id);
            return detail;
        };
        return menu;
    }
    void willPerformPreviewAction(kit::CollectionView*, const kit::ContextMenuConfiguration& menu) override {
        if (!menu.identifier.canConvert<kit::IndexPath>()) return;
        // selectRow checks the index again, so a list that became shorter while the preview was
        // open opens nothing. If the rows changed but the index still fits, the row now at that
        // place is opened.
        screen->selectRow(menu.identifier.value<kit::IndexPath>().item());
    }
};

BVFundsDetailViewController::BVFundsDetailViewController(QObject* parent)
    : BVRecordListPage(parent), d(std::make_unique<Private>()) {
    d->screen = this;
}

// Members are destroyed after this body and before the base class, so the list has to let go of
// Private here, while it still exists.
BVFundsDetailViewController::~BVFundsDetailViewController() { detachList(); }

BVFundsDetailFilterButtonView* BVFundsDetailViewController::buttonView() const { return d->buttonView; }
BVDetailTimeFilterView* BVFundsDetailViewController::timeFilter() const { return d->timeFilter; }
BVFundsDetailStateFilterView* BVFundsDetailViewController::orderFilter() const { return d->orderFilter; }

void BVFundsDetailViewController::setupUI() {
    // The cell type is registered under the same id that cellForItem dequeues, and before any rows
    // arrive.
    setUpList(d.get())->registerCell<BVFundsDetailCell>(kFundsCellId);
    d->timeFilter = new BVDetailTimeFilterView;
    d->orderFilter = new BVFundsDetailStateFilterView;
    d->buttonView = new BVFundsDetailFilterButtonView;
    d->buttonView->delegate = this;
    // setUpList has already added the list, so the panels come after it and the bar last. This
    // order keeps an open panel over the cards and the bar over the panels.
    for (kit::View* part : std::initializer_list<kit::View*>{d->timeFilter, d->orderFilter, d->buttonView}) view()->addSubview(part);

    Private* p = d.get();
    // Each closer is given a panel together with the button that opens it, so the pairs must
    // match: dates with timeButton, kinds with orderButton. Both use m_filters, the switch that
    // the toggles use too, which is how the page keeps one panel open at most.
    d->timeFilter->hideSelf = m_filters.closer(d->timeFilter, d->buttonView, d->buttonView->timeButton());
    // The handlers hold Private by raw pointer and must not be called after the page is gone.
    d->timeFilter->timeConfig = [p](const BVDetailTimeRange& range) { p->queryTime.onNext(range); };
    d->orderFilter->hideSelf = m_filters.closer(d->orderFilter, d->buttonView, d->buttonView->orderButton());
    d->orderFilter->orderConfig = [p](const QString& type) { p->queryState.onNext(type); };
}

void BVFundsDetailViewController::viewDidLayoutSubviews() {
    BVRecordListPage::viewDidLayoutSubviews();
    layoutUnderFilterBar(view()->bounds(), d->buttonView, scaledToWidth(kFundsList.filterBarHeight), {collectionView(), d->timeFilter, d->orderFilter});
}

void BVFundsDetailViewController::bindViewModel() {
    BVFundsDetailViewModel& vm = viewModel();
    // The subjects do not replay past values, so transform has to subscribe to them before
    // anything is sent.
    const auto output = vm.transform({reloadTrigger.asObservable(), d->getData.asObservable(), d->refreshGetData.asObservable(),
                                      d->queryTime.asObservable(), d->queryState.asObservable()});
    // Subscribes to the rows first and then fires getData, which starts the first page.
    showRows(output.list, d->getData);
}

void BVFundsDetailViewController::toggleTimeFilter(bool animated) { m_filters.toggle(d->timeFilter, animated); }
void BVFundsDetailViewController::toggleStateFilter(bool animated) { m_filters.toggle(d->orderFilter, animated); }

QString BVFundsDetailViewController::detailRoute(const BVFundsDetailModel& model) {
    return QStringLiteral("bv://account/funds/change/detai?a=") + QString::fromUtf8(QUrl::toPercentEncoding(model.id));
}

void BVFundsDetailViewController::selectRow(int index) {
    // Taps and preview taps both end here, so this one check covers an index that no longer has a
    // row.
    if (index < 0 || index >= listData().size()) return;
    BVURLNavigator::shared().open(detailRoute(listData().at(index)), navigationController());
}

#include "moc_BVFundsDetailViewController.cpp"
