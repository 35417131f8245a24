#include "account/records/BVRecordDaysViewModel.h"

#include "account/funds/BVAmountAllModel.h"
#include "account/records/BVRecordDays.h"
#include "base/alert/BVToastService.h"
#include "foundation/device/BVClock.h"
#include "network/BVPageModel.h"
#include "rx/Rx.h"
#include "sys/JSON.h"

#include <QSet>

namespace {

// What a records load is for, and so how its page changes the list.
enum class RecordDaysLoad { First, Filter, Refresh, More };

struct RecordDaysPage {
    RecordDaysLoad kind = RecordDaysLoad::First;
    QString list;
    int page = 1;
    BVPageModel model;
    QString total;
};

} // namespace

struct BVRecordDaysViewModel::Private {
    Days days;
    int page = 1;
    int lastPage = 1;
    BVDetailTimeRange range;
    QString status;
    QString total;
    QSet<QString> deleting;
    rx::BehaviorRelay<QString> totalValue{QString()};
    rx::PublishSubject<rx::Unit> reloadAfterLoss;
};

BVRecordDaysViewModel::BVRecordDaysViewModel() : d(std::make_shared<Private>()) {}

BVRecordDaysViewModel::~BVRecordDaysViewModel() = default;

void BVRecordDaysViewModel::settleResult(const QString& id, const QString& state) {
    Private& pages = *d;
    if (!pages.days.settle || !pages.days.settle(pages.total, id, state)) return;
    pages.days.publish();
    pages.totalValue.accept(pages.total);
}

rx::Observable<QString> BVRecordDaysViewModel::bindDays(Days days, const DaysInput& input) {
    d->days = std::move(days);
    std::weak_ptr<Private> weak = d;
    rx::DisposeBag& bag = disposeBag();
    refreshInputs.endFooterRefresh.onNext(BVFooterState::Hidden);

    // One page of the list in force with the filters in force; a first page comes with the total
    // of the same query, and neither shows without the other.
    auto request = [weak](RecordDaysLoad kind, int page) -> rx::Observable<RecordDaysPage> {
        auto pages = weak.lock();
        if (!pages) return rx::empty<RecordDaysPage>();
        const Days& days = pages->days;
        const auto [startTime, endTime] = pages->range.resolve(days.clock->now());
        const double start = double(startTime.toSecsSinceEpoch());
        const double end = double(endTime.toSecsSinceEpoch());
        const QString list = days.listInForce();
        auto pageAnswer = days.pageRequest(start, end, pages->status, page).map([kind, list, page](const sys::JSON& json) {
            return RecordDaysPage{kind, list, page, BVPageModel(json), {}};
        });
        if (kind == RecordDaysLoad::More) return pageAnswer;
        return rx::zip(pageAnswer, days.totalRequest(start, end)).map([](const std::tuple<RecordDaysPage, sys::JSON>& both) {
            RecordDaysPage answer = std::get<0>(both);
            answer.total = BVAmountAllModel(std::get<1>(both)).totalChange;
            return answer;
        });
    };
    auto load = [this, weak, request](RecordDaysLoad kind) -> rx::Observable<RecordDaysPage> {
        auto pages = weak.lock();
        if (!pages) return rx::empty<RecordDaysPage>();
        rx::Observable<RecordDaysPage> page = rx::empty<RecordDaysPage>();
        switch (kind) {
        case RecordDaysLoad::First: page = hudLoading.track(request(kind, 1)); break;
        case RecordDaysLoad::Filter: page = pages->days.filterTracker->track(request(kind, 1)); break;
        case RecordDaysLoad::Refresh: page = request(kind, 1); break;
        case RecordDaysLoad::More:
            if (pages->page >= pages->lastPage) {
                refreshInputs.endFooterRefresh.onNext(BVFooterState::NoMoredData);
                return rx::empty<RecordDaysPage>();
            }
            page = request(kind, pages->page + 1);
            break;
        }
        return loading.track(error.track(page)).catchError([](const rx::Error&) { return rx::empty<RecordDaysPage>(); });
    };
    auto apply = [this, weak](const RecordDaysPage& answer) {
        auto pages = weak.lock();
        if (!pages || answer.list != pages->days.listInForce()) return;
        pages->page = answer.page;
        if (answer.kind == RecordDaysLoad::More) {
            pages->days.show(answer.model, true);
            pages->days.publish();
            refreshInputs.endFooterRefresh.onNext(BVRecordDays::footerAfterMore(pages->page, pages->lastPage));
            return;
        }
        pages->lastPage = BVRecordDays::lastPage(answer.model.lastPage);
        const qsizetype shownDays = pages->days.show(answer.model, false);
        pages->total = answer.total;
        pages->days.publish();
        pages->totalValue.accept(pages->total);
        if (answer.kind == RecordDaysLoad::Refresh) refreshInputs.endHeaderRefresh.onNext(rx::Unit());
        refreshInputs.endFooterRefresh.onNext(BVRecordDays::footerAfterLoad(shownDays, pages->page, pages->lastPage));
    };
    auto kindOf = [](RecordDaysLoad kind) { return [kind](const rx::Unit&) { return kind; }; };

    auto times = input.queryTime.distinctUntilChanged().map([weak](const BVDetailTimeRange& range) {
        if (auto pages = weak.lock()) pages->range = range;
        return RecordDaysLoad::Filter;
    });
    auto statuses = input.queryState.distinctUntilChanged().map([weak](const QString& status) {
        if (auto pages = weak.lock()) pages->status = status;
        return RecordDaysLoad::Filter;
    });
    bag.insert(rx::merge(rx::merge(input.getData, input.reloadTrigger, d->reloadAfterLoss.asObservable()).map(kindOf(RecordDaysLoad::First)),
                         input.otherFilters.map(kindOf(RecordDaysLoad::Filter)), times, statuses,
                         refreshOutputs.headerRefreshRespond.asObservable().map(kindOf(RecordDaysLoad::Refresh)),
                         refreshOutputs.footerRefreshRespond.asObservable().map(kindOf(RecordDaysLoad::More)))
                   .flatMapLatest(load)
                   .subscribe(apply));

    bag.insert(input.itemSelected.subscribe([weak](int day) {
        auto pages = weak.lock();
        if (pages && pages->days.toggle(day)) pages->days.publish();
    }));

    // A deletion: the id is the one shown at (day, row) now; it is sent once. A refusal shows the
    // row again (the card took it out), a lost answer reloads the first page instead of resending.
    bag.insert(input.deleteItem.subscribe([this, weak](const std::pair<int, int>& at) {
        auto pages = weak.lock();
        if (!pages) return;
        const QString id = pages->days.idAt(at);
        if (id.isEmpty() || pages->deleting.contains(id)) return;
        pages->deleting.insert(id);
        auto done = [weak, id](bool removed) {
            auto pages = weak.lock();
            if (!pages) return;
            pages->deleting.remove(id);
            if (removed) pages->days.remove(id);
            pages->days.publish();
        };
        BVRecordDays::sendDeletion(pages->days.deleteRequest(id), deleteLoading, pages->days.toast, pages->days.scheduler, disposeBag(), done,
                                   [weak] {
                                       if (auto pages = weak.lock()) pages->reloadAfterLoss.onNext(rx::Unit());
                                   });
    }));

    return d->totalValue.asObservable().filter([](const QString& total) { return !total.isEmpty(); });
}
