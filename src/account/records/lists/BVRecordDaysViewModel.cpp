#include "account/records/lists/BVRecordDaysViewModel.h"

#include "account/records/lists/BVRecordDaysViewModelPrivate.h"

#include "account/funds/BVAmountAllModel.h"
#include "account/records/lists/BVRecordDays.h"
#include "base/alert/BVToastService.h"
#include "base/model/ErrorTracker.h"
#include "foundation/device/BVClock.h"
#include "network/BVPageModel.h"
#include "rx/Rx.h"

#include <QSet>

namespace {

struct RecordDaysPage {
    int kind = 0;  // a BVRecordDaysViewModel::Load
    QString list;
    int page = 1;
    BVPageModel model;
    QString total;
};

} // namespace

BVRecordDaysViewModel::BVRecordDaysViewModel(std::shared_ptr<Private> data) : BVRefreshViewModel(std::move(data)) {}

BVRecordDaysViewModel::~BVRecordDaysViewModel() = default;

BVRecordDaysViewModel::Private* BVRecordDaysViewModel::d_func() const { return static_cast<Private*>(viewModelPrivate()); }

void BVRecordDaysViewModel::settleResult(const QString& id, const QString& state) {
    Private& pages = *d_func();
    if (!pages.days.settle || !pages.days.settle(pages.total, id, state)) return;
    pages.days.publish();
    pages.totalValue.accept(pages.total);
}

rx::Observable<QString> BVRecordDaysViewModel::bindDays(Days days, const DaysInput& input) {
    // The chains below hold the data they share; they end with this view model's bag.
    const std::shared_ptr<Private> pages = sharedD<Private>();
    pages->days = std::move(days);
    rx::DisposeBag& bag = disposeBag();
    refreshInputs.endFooterRefresh.onNext(BVFooterState::Hidden);

    // One page of the list the kind asks for, with the filters in force; a first page comes with
    // the total of the same query, and neither shows without the other.
    auto request = [pages](Load kind, int page) -> rx::Observable<RecordDaysPage> {
        const Days& days = pages->days;
        const auto [startTime, endTime] = pages->range.resolve(days.clock->now());
        const double start = double(startTime.toSecsSinceEpoch());
        const double end = double(endTime.toSecsSinceEpoch());
        const QString list = days.listFor(kind);
        auto pageAnswer = days.pageRequest(list, start, end, pages->status, page).map([kind, list, page](const sys::JSON& json) {
            return RecordDaysPage{int(kind), list, page, BVPageModel(json), {}};
        });
        if (kind == Load::More) return pageAnswer;
        // A failed total is not the list's failure: the pair gives nothing, and no error view.
        auto total = days.totalRequest(list, start, end).catchError([](const rx::Error&) { return rx::empty<sys::JSON>(); });
        return rx::zip(pageAnswer, total).map([](const std::tuple<RecordDaysPage, sys::JSON>& both) {
            RecordDaysPage answer = std::get<0>(both);
            answer.total = BVAmountAllModel(std::get<1>(both)).totalChange;
            return answer;
        });
    };
    auto load = [this, pages, request](Load kind) -> rx::Observable<RecordDaysPage> {
        rx::Observable<RecordDaysPage> page = rx::empty<RecordDaysPage>();
        switch (kind) {
        case Load::First: page = hudLoading.track(request(kind, 1)); break;
        case Load::Time:
        case Load::State:
        case Load::Other: page = pages->days.filterTracker->track(request(kind, 1)); break;
        case Load::Refresh: page = request(kind, 1); break;
        case Load::More:
            // Past the last page there is nothing to ask for.
            if (pages->page >= pages->lastPage) {
                refreshInputs.endFooterRefresh.onNext(BVFooterState::NoMoredData);
                return rx::empty<RecordDaysPage>();
            }
            page = request(kind, pages->page + 1);
            break;
        }
        return loading.track(error.track(page)).catchError([](const rx::Error&) { return rx::empty<RecordDaysPage>(); });
    };
    auto apply = [this, pages](const RecordDaysPage& answer) {
        const Load kind = Load(answer.kind);
        if (!pages->days.accepts(kind, answer.list)) return;
        pages->page = answer.page;
        if (kind == Load::More) {
            pages->days.show(kind, answer.list, answer.model.list, answer.model.data);
            pages->days.publish();
            refreshInputs.endFooterRefresh.onNext(BVRecordDays::footerAfterMore(pages->page, pages->lastPage));
            return;
        }
        // A pull reloads the first page but keeps the last page of the query that set it.
        if (kind != Load::Refresh) pages->lastPage = BVRecordDays::lastPage(answer.model.lastPage);
        const qsizetype shownDays = pages->days.show(kind, answer.list, answer.model.list, answer.model.data);
        pages->total = answer.total;
        pages->days.publish();
        pages->totalValue.accept(pages->total);
        if (kind == Load::Refresh) refreshInputs.endHeaderRefresh.onNext(rx::Unit());
        refreshInputs.endFooterRefresh.onNext(BVRecordDays::footerAfterLoad(shownDays, pages->page, pages->lastPage));
    };
    // Each kind of load keeps only its newest request; the kinds run side by side.
    auto row = [&bag, load, apply](const rx::Observable<Load>& triggers) { bag.insert(triggers.flatMapLatest(load).subscribe(apply)); };
    auto as = [](Load kind) { return [kind](const rx::Unit&) { return kind; }; };

    row(rx::merge(input.getData, input.reloadTrigger, pages->reloadAfterLoss.asObservable()).map(as(Load::First)));
    row(input.queryTime.distinctUntilChanged().map([pages](const BVDetailTimeRange& range) {
        pages->range = range;
        return Load::Time;
    }));
    row(input.queryState.distinctUntilChanged().map([pages](const QString& status) {
        pages->status = status;
        return Load::State;
    }));
    for (const rx::Observable<rx::Unit>& filter : input.otherFilters) row(filter.map(as(Load::Other)));
    row(refreshOutputs.headerRefreshRespond.asObservable().map(as(Load::Refresh)));
    row(refreshOutputs.footerRefreshRespond.asObservable().map(as(Load::More)));

    bag.insert(input.itemSelected.subscribe([pages](const std::pair<int, int>& at) {
        if (pages->days.toggle(at.first, at.second)) pages->days.publish();
    }));

    // A deletion: the id is the one shown at (day, row) now; it is sent once. A refusal shows the
    // row again (the card took it out), a lost answer reloads the first page instead of resending.
    bag.insert(input.deleteItem.subscribe([this, pages](const std::pair<int, int>& at) {
        const QString id = pages->days.idAt(at);
        if (id.isEmpty() || pages->deleting.contains(id)) return;
        pages->deleting.insert(id);
        auto done = [pages, id](bool removed) {
            pages->deleting.remove(id);
            if (removed) pages->days.remove(id);
            pages->days.publish();
        };
        BVRecordDays::sendDeletion(pages->days.deleteRequest(id), deleteLoading, pages->days.toast, pages->days.scheduler, disposeBag(), done,
                                   [reload = pages->reloadAfterLoss] { reload.onNext(rx::Unit()); });
    }));

    return pages->totalValue.asObservable().filter([](const QString& total) { return !total.isEmpty(); });
}
