/*
 * Shows deposits, bonuses and commissions as three sections of day cards. The private struct holds
 * the current sections and answers the collection view's questions from them, while the controller
 * connects its subjects to the view model's inputs. Each new set of sections comes back through
 * show(), which either refills the visible cards or reloads the list. The first request goes out
 * at the end of bindViewModel(), once the subscriptions exist.
 */
#include "account/records/lists/BVDepositRecordViewController.h"
#include "account/records/lists/BVDepositRecordViewModel.h"

#include "account/records/lists/BVRecordDaysSource.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/progress/BVProgressHUD.h"
#include "base/model/SubscribeFor.h"
#include "kit/collection/CollectionView.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

#include <QPointer>

namespace {
const QString kDepositDayCellId = QStringLiteral("RecordCell");

} // namespace

struct BVDepositRecordViewController::Private : BVRecordDaysSource {
    Private() : BVRecordDaysSource(0) {}
    BVDepositRecordViewController* screen = nullptr;
    BVDepositSections sections;
    rx::PublishSubject<QString> queryChannel;

    // Section 0 is deposits and 1 is bonuses; any other number falls through to commissions, so a
    // fourth section would need its own branch here, in day() and in fill().
    qsizetype count(int section) const {
        return section == 0 ? sections.deposits.size() : section == 1 ? sections.bonuses.size() : sections.commissions.size();
    }
    // The pair is whether the day is open and how many rows it has. An index outside the section
    // reads as a closed, empty day.
    std::pair<bool, qsizetype> day(kit::IndexPath path) const override {
        const int item = path.item();
        if (item < 0 || item >= count(path.section)) return {false, 0};
        if (path.section == 0) return {sections.deposits[item].isSelect, sections.deposits[item].list.size()};
        const auto& days = path.section == 1 ? sections.bonuses : sections.commissions;
        return {days[item].isSelect, days[item].list.size()};
    }

    int numberOfSections(kit::CollectionView*) override { return 3; }
    int numberOfItems(kit::CollectionView*, int section) override { return int(count(section)); }
    kit::CollectionViewCell* cellForItem(kit::CollectionView* view, kit::IndexPath path) override {
        // The cast is unchecked, so this reuse id must only ever produce BVDepositRecordCell.
        auto* cell = static_cast<BVDepositRecordCell*>(view->dequeueReusableCell(kDepositDayCellId, path));
        fill(cell, path);
        return cell;
    }
    // Serves both fresh and on-screen cells, so a reused card must lose what its last day left
    // behind.
    void fill(BVDepositRecordCell* cell, kit::IndexPath path) {
        const int item = path.item();
        if (item >= count(path.section)) return;
        cell->tag = item;
        if (path.section == 0) {
            const auto& d = sections.deposits[item];
            cell->configure(d.isSelect, d.date, d.list, 0, swipeHost());
            cell->sectionIndex = path.section;
            cell->delegate = screen;
        } else {
            const auto& d = path.section == 1 ? sections.bonuses[item] : sections.commissions[item];
            // The section number doubles as the card's kind: 1 for bonuses, 2 for commissions.
            cell->configure(d.isSelect, d.date, d.list, path.section, otherScrollView.data());
            // A card that last showed a deposit day still points at the screen, so the delegate is
            // cleared here.
            cell->delegate = nullptr;
        }
    }
    // Shows `next`. When every day keeps its place and size (an order settled), the cards on
    // screen take their days again, each changing only the rows whose order changed, and the
    // list is not reloaded; any other change reloads it, as does a list of no days (whose empty
    // state follows the reload).
    void show(const BVDepositSections& next) {
        const bool days = !next.deposits.isEmpty() || !next.bonuses.isEmpty() || !next.commissions.isEmpty();
        // Compares old with new, so it has to run before the assignment below. A deposit day going
        // from 3 orders to 2 changes shape and forces a reload.
        const bool inPlace = days && sameDayShapes(sections.deposits, next.deposits) && sameDayShapes(sections.bonuses, next.bonuses) &&
                             sameDayShapes(sections.commissions, next.commissions);
        // Both the reload and the refill read this member, so it is replaced before either.
        sections = next;
        if (!inPlace) return list->reloadData();
        for (const kit::IndexPath& path : list->indexPathsForVisibleItems())
            if (auto* cell = static_cast<BVDepositRecordCell*>(list->cellForItem(path))) fill(cell, path);
    }
};

BVDepositRecordViewController::BVDepositRecordViewController(QObject* parent)
    : BVRecordDaysPage<BVDepositRecordViewModel>(parent), d(std::make_unique<Private>()) {
    // Set before the source is attached, because fill() hands this pointer to deposit cards as
    // their delegate.
    d->screen = this;
    attachDays(d.get());
}

// Defined here because destroying the unique_ptr needs the complete Private type.
BVDepositRecordViewController::~BVDepositRecordViewController() = default;

BVRecordOptionFilterView* BVDepositRecordViewController::channelFilter() const { return d->parts.channelFilter; }
const BVDepositSections& BVDepositRecordViewController::sections() const { return d->sections; }

// Counts days, not orders: two deposit days and one bonus day give 3, however many rows they hold.
int BVDepositRecordViewController::itemCount() {
    return int(d->sections.deposits.size() + d->sections.bonuses.size() + d->sections.commissions.size());
}

void BVDepositRecordViewController::setupUI() {
    Private* p = d.get();
    d->build(this, this, sys::localized(QStringLiteral("没有入金记录")), kDepositDayCellId, QStringLiteral("合计入金金额"),
             BVRecordOptionFilterView::Kind::DepositState, [p](const QString& channel) { p->queryChannel.onNext(channel); });
}

void BVDepositRecordViewController::bindViewModel() {
    BVDepositRecordViewModel& vm = viewModel();
    // The inputs are matched by position, so their order must follow the view model's input type.
    const auto output = vm.transform({reloadTrigger.asObservable(), d->getData.asObservable(), d->deleteItem.asObservable(),
                                      d->itemSelected.asObservable(), d->queryChannel.asObservable(), d->queryTime.asObservable(),
                                      d->queryState.asObservable()});
    rx::DisposeBag& bag = objectDisposeBag(this);
    subscribeFor(this, output.dataSource,
                 [](BVDepositRecordViewController& screen, const BVDepositSections& sections) { screen.d->show(sections); });
    d->bindTotal(this, output.totalValue, vm.hudLoading.asObservable());
    BVProgressHUD::loadingBinder(vm.deleteLoading.asObservable()).disposed(bag);
    // Must stay last: a publish subject does not replay, so a request sent before the
    // subscriptions above would be lost.
    d->getData.onNext(rx::Unit());
}

void BVDepositRecordViewController::toggleChannelFilter(bool animated) { d->parts.toggle(d->parts.channelFilter, animated); }

#include "moc_BVDepositRecordViewController.cpp"
