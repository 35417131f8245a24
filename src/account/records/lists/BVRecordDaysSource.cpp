/*
 * Serves a records page's collection view as data source and delegate, and joins the page's filter
 * panels to the streams its view model listens to. Ranges, statuses and taps go out through
 * queryTime, queryState and itemSelected; the total and the loading state come back through
 * bindTotal. build comes first, since it sets the list and the parts that the other methods work
 * on.
 */
#include "account/records/lists/BVRecordDaysSource.h"

#include "account/records/lists/BVDepositRecordCell.h"
#include "account/records/lists/BVRecordFilterButtonView.h"
#include "account/records/lists/BVRecordOptionFilterView.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/progress/BVLoading.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "base/recordfilter/BVDetailTimeFilterView.h"
#include "base/screen/BVBaseCollectionController.h"
#include "kit/collection/CollectionView.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "foundation/palette/SurfaceColors.h"

namespace {
constexpr double kRecordDaysSideInset = 14;  // the day cards from the list's sides; scaled
} // namespace

BVRecordDaysSource::~BVRecordDaysSource() {
    // A collection that outlives this object must not call back into it.
    if (list) {
        list->setDataSource(nullptr);
        list->setCollectionDelegate(nullptr);
    }
}

void BVRecordDaysSource::build(BVBaseCollectionControllerCore* screen, BVRecordFilterButtonDelegate* delegate, const QString& emptyTitle,
                               const QString& cellId, const QString& totalTitle, BVRecordOptionFilterView::Kind stateKind,
                               std::function<void(const QString&)> channel) {
    screen->xNavBar()->setHidden(true);
    kit::themeBackgroundColor(screen->view(), GlobalPicker::themeBackgroundPage());
    screen->setEmptyDataSetTitle(emptyTitle);
    kit::CollectionView* collection = screen->collectionView();
    list = collection;
    collection->registerCell<BVDepositRecordCell>(cellId);
    collection->setDataSource(this);
    collection->setCollectionDelegate(this);
    // Read before the std::move below, which leaves channel in an unspecified state. An empty
    // function means a page without the channel filter.
    const bool withChannel = bool(channel);
    BVRecordDaysSource* self = this;
    // The range and status callbacks hold this object by plain pointer, so it must live as long as
    // the panels can call them.
    parts.build(screen->view(), collection, totalTitle, stateKind, withChannel, delegate,
                {std::move(channel), [self](const BVDetailTimeRange& range) { self->queryTime.onNext(range); },
                 [self](const QString& status) { self->queryState.onNext(status); }});
}

void BVRecordDaysSource::bindTotal(BVBaseCollectionControllerCore* screen, const rx::Observable<QString>& total,
                                   const rx::Observable<bool>& loading) {
    rx::DisposeBag& bag = objectDisposeBag(screen);
    QPointer<BVBaseCollectionControllerCore> weak(screen);
    BVRecordDaysSource* self = this;
    // The weak check comes before self is used: a value that arrives once the screen is gone is
    // dropped, as self may be gone too. The bag ends both subscriptions with the screen.
    total.subscribe([weak, self](const QString& value) {
        if (weak) self->parts.allView->setTotal(value);
    }).disposed(bag);
    loading.subscribe([weak](bool on) {
        if (weak) BVLoading::loadingBinder(weak->view(), on);
    }).disposed(bag);
}

void BVRecordDaysSource::toggleTimeFilter(bool animated) { parts.toggle(parts.timeFilter, animated); }
void BVRecordDaysSource::toggleOrderFilter(bool animated) { parts.toggle(parts.orderFilter, animated); }

QObject* BVRecordDaysSource::otherScrollViewObject() const { return otherScrollView.data(); }
// An object that is not a kit::ScrollView is stored as null, and swipeHost then falls back to the
// list.
void BVRecordDaysSource::setOtherScrollViewObject(QObject* scrollView) { otherScrollView = qobject_cast<kit::ScrollView*>(scrollView); }

kit::ScrollView* BVRecordDaysSource::swipeHost() const { return otherScrollView ? otherScrollView.data() : list.data(); }

std::optional<QSizeF> BVRecordDaysSource::sizeForItem(kit::CollectionView*, kit::CollectionViewLayout*, kit::IndexPath path) {
    const auto [open, orders] = day(path);
    return BVRecordPageParts::dayCardSize(open, orders);
}

std::optional<kit::Insets> BVRecordDaysSource::insetForSection(kit::CollectionView*, kit::CollectionViewLayout*, int) {
    // The section index is ignored, so with three sections each gets the same bottom inset.
    // m_bottomInset is a design length, scaled here like the sides.
    return kit::Insets{0, scaledToWidth(kRecordDaysSideInset), scaledToWidth(m_bottomInset), scaledToWidth(kRecordDaysSideInset)};
}

std::optional<double> BVRecordDaysSource::minimumLineSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) {
    return BVRecordPageParts::cardSpacing();
}

std::optional<double> BVRecordDaysSource::minimumInteritemSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) {
    return BVRecordPageParts::cardSpacing();
}

void BVRecordDaysSource::didSelectItem(kit::CollectionView* view, kit::IndexPath path) {
    // Whether a day is open is kept in its data, not in the collection's selection, so the
    // selection is cleared at once.
    view->deselectItem(path, false);
    // A tap on an item the section no longer holds is dropped: with 3 days left, item 3 sends
    // nothing.
    if (path.item() < numberOfItems(view, path.section)) itemSelected.onNext({path.section, path.item()});
}
