/*
 * Shows withdrawals as one card per day and connects the filters, taps and deletes to the view
 * model. User actions leave through the subjects of the data source d, the view model answers with
 * a complete list of days, and show() decides whether visible cards are refilled or the whole list
 * reloads. The constructor attaches the data source, and binding ends by asking for the first
 * load.
 */
#include "account/records/lists/BVWithdrawalRecordViewController.h"

#include "account/records/lists/BVRecordDaysSource.h"
#include "account/records/lists/BVRecordOptionFilterView.h"
#include "account/records/lists/BVWithdrawalRecordViewModel.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/progress/BVProgressHUD.h"
#include "base/model/SubscribeFor.h"
#include "kit/collection/CollectionView.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

#include <QPointer>

namespace {
const QString kWithdrawalDayCellId = QStringLiteral("BVWithdrawalRecordV2Cell");
} // namespace

// Data source of the day list. The section of a path is ignored and its item is used directly as
// an index into days, so days and the collection view must change together, through show().
struct BVWithdrawalRecordViewController::Private : BVRecordDaysSource {
    Private() : BVRecordDaysSource(12) {}
    BVWithdrawalRecordViewController* screen = nullptr;
    QList<BVWithdrawalRecordSectionModel> days;

    // Gives the day's isSelect flag and its number of orders. A path outside the list, such as
    // item 3 when there are 3 days, gives {false, 0} instead of reading past the end.
    std::pair<bool, qsizetype> day(kit::IndexPath path) const override {
        if (path.item() < 0 || path.item() >= days.size()) return {false, 0};
        return {days[path.item()].isSelect, days[path.item()].list.size()};
    }
    int numberOfItems(kit::CollectionView*, int) override { return int(days.size()); }
    kit::CollectionViewCell* cellForItem(kit::CollectionView* view, kit::IndexPath path) override {
        auto* cell = static_cast<BVDepositRecordCell*>(view->dequeueReusableCell(kWithdrawalDayCellId, path));
        fill(cell, path);
        return cell;
    }
    void fill(BVDepositRecordCell* cell, kit::IndexPath path) {
        if (path.item() >= days.size()) return;
        // Set on each fill, because a reused cell may still carry the index of another day.
        cell->tag = path.item();
        const auto& day = days[path.item()];
        cell->configure(day.isSelect, day.date, day.list, swipeHost());
        cell->delegate = screen;
    }
    // Shows `next`. When every day keeps its place and size (an order settled), the cards on
    // screen take their days again, each changing only the rows whose order changed; any other
    // change, or no days (whose empty state follows the reload), reloads the list.
    void show(const QList<BVWithdrawalRecordSectionModel>& next) {
        // Compared before days is overwritten, since the old sizes are needed. Days of 2 and 3
        // orders followed by 2 and 3 stay in place; 2 and 2, after a delete, reloads.
        const bool inPlace = !next.isEmpty() && sameDayShapes(days, next);
        // Has to come before both branches: reloading and refilling each read days.
        days = next;
        if (!inPlace) return list->reloadData();
        for (const kit::IndexPath& path : list->indexPathsForVisibleItems())
            if (auto* cell = static_cast<BVDepositRecordCell*>(list->cellForItem(path))) fill(cell, path);
    }
};

BVWithdrawalRecordViewController::BVWithdrawalRecordViewController(QObject* parent)
    : BVRecordDaysPage<BVWithdrawalRecordViewModel>(parent), d(std::make_unique<Private>()) {
    d->screen = this;
    attachDays(d.get());
}

BVWithdrawalRecordViewController::~BVWithdrawalRecordViewController() = default;

const QList<BVWithdrawalRecordSectionModel>& BVWithdrawalRecordViewController::list() const { return d->days; }

int BVWithdrawalRecordViewController::itemCount() {
    return int(d->days.size());
}

void BVWithdrawalRecordViewController::setupUI() {
    d->build(this, this, sys::localized(QStringLiteral("没有出金记录")), kWithdrawalDayCellId, QStringLiteral("合计出金金额"),
             BVRecordOptionFilterView::Kind::WithdrawalState);
}

void BVWithdrawalRecordViewController::bindViewModel() {
    BVWithdrawalRecordViewModel& vm = viewModel();
    // A tap arrives as a pair and only its second number, the day, goes on: (0, 4) becomes 4.
    const auto output = vm.transform({reloadTrigger.asObservable(), d->getData.asObservable(), d->queryTime.asObservable(),
                                      d->queryState.asObservable(), d->itemSelected.asObservable().map([](const std::pair<int, int>& at) { return at.second; }),
                                      d->deleteItem.asObservable()});
    rx::DisposeBag& bag = objectDisposeBag(this);
    subscribeFor(this, output.list, [](BVWithdrawalRecordViewController& screen, const QList<BVWithdrawalRecordSectionModel>& days) {
        screen.d->show(days);
    });
    d->bindTotal(this, output.totalValue, vm.hudLoading.asObservable());
    // A filter's load blocks the page; a delete does not (its order has left the card already).
    BVProgressHUD::loadingBinder(vm.queryLoading.asObservable()).disposed(bag);
    // Sent last, so that the list, the total and the loading indicator are already subscribed when
    // the first load starts.
    d->getData.onNext(rx::Unit());
}

#include "moc_BVWithdrawalRecordViewController.cpp"
