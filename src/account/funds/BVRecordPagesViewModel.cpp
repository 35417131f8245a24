#include "account/funds/BVRecordPagesViewModel.h"

#include "account/funds/BVRecordPagesViewModelPrivate.h"

#include "base/model/ErrorTracker.h"
#include "foundation/device/BVClock.h"
#include "foundation/formatting/Rounding.h"
#include "network/BVPageModel.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"

#include <optional>
#include <utility>

namespace {

// What a load is for, and so how its page changes the list.
enum class RecordPagesLoad { First, Filter, Silent, Refresh, More };

struct RecordPagesAnswer {
    RecordPagesLoad kind = RecordPagesLoad::First;
    int page = 1;
    qsizetype total = 0;
    QList<sys::JSON> rows;
    bool skipped = false;  // a load more with every record shown already: nothing was sent
};

// A load starts, or ends with its page or (a failure) none.
struct RecordPagesEvent {
    RecordPagesLoad kind = RecordPagesLoad::First;
    bool started = false;
    std::optional<RecordPagesAnswer> answer;
};

struct RecordPagesStep {
    BVRecordPagesCounts counts;
    RecordPagesEvent event;
    bool endsPull = false;
};

RecordPagesStep recordPagesStep(BVRecordPagesCounts counts, const RecordPagesEvent& event, bool pullKeepsTotal) {
    RecordPagesStep step{counts, event, false};
    BVRecordPagesCounts& next = step.counts;
    if (event.started) {
        if (event.kind == RecordPagesLoad::Refresh) next.pulling = true;
        return step;
    }
    step.endsPull = next.pulling;
    next.pulling = false;
    if (!event.answer || event.answer->skipped) return step;
    const RecordPagesAnswer& answer = *event.answer;
    if (answer.kind == RecordPagesLoad::More) {
        next.page = answer.page;
        next.shown += answer.rows.size();
        return step;
    }
    // A silent reload keeps the total; a pull may keep it.
    const bool keepTotal = answer.kind == RecordPagesLoad::Silent || (answer.kind == RecordPagesLoad::Refresh && pullKeepsTotal);
    next.page = 1;
    if (!keepTotal) next.total = answer.total;
    next.shown = answer.rows.size();
    return step;
}

} // namespace

BVRecordPagesViewModel::Services BVRecordPagesViewModel::Services::live() { return {BVRequestService::app(), BVClock::app()}; }

BVRecordPagesViewModel::BVRecordPagesViewModel(Services services, std::shared_ptr<Private> data)
    : BVRefreshViewModel(std::move(data)), m_services(std::move(services)) {}

BVRecordPagesViewModel::~BVRecordPagesViewModel() = default;

BVRecordPagesViewModel::Private* BVRecordPagesViewModel::d_func() const { return static_cast<Private*>(viewModelPrivate()); }

BVFooterState BVRecordPagesViewModel::moreRecordsFooterState(qsizetype count) {
    return footerAfterNextPage(count);
}

void BVRecordPagesViewModel::bindPages(Pages pages, const PagesInput& input) {
    refreshInputs.endFooterRefresh.onNext(BVFooterState::Hidden);
    const rx::BehaviorRelay<BVRecordPagesCounts> counts = d_func()->counts;

    const auto request = [pages](RecordPagesLoad kind, int page) {
        return pages.request(page).map([kind, page](const sys::JSON& json) {
            const BVPageModel model(json);
            return RecordPagesAnswer{kind, page, strictInteger(model.total).value_or(0), model.list, false};
        });
    };
    // The load with the trackers its kind shows; it ends with its page, or with none when it fails.
    const auto load = [this, pages, request](RecordPagesLoad kind, const BVRecordPagesCounts& now) -> rx::Observable<RecordPagesEvent> {
        rx::Observable<RecordPagesAnswer> page = rx::empty<RecordPagesAnswer>();
        switch (kind) {
        case RecordPagesLoad::First: page = error.track(hudLoading.track(request(kind, 1))); break;
        case RecordPagesLoad::Filter:
            page = queryLoading.track(request(kind, 1));
            if (pages.filterErrorsTracked) page = error.track(page);
            break;
        case RecordPagesLoad::Refresh:
        case RecordPagesLoad::Silent: page = error.track(request(kind, 1)); break;
        case RecordPagesLoad::More:
            if (now.shown >= now.total) return rx::just(RecordPagesEvent{kind, false, RecordPagesAnswer{kind, now.page, now.total, {}, true}});
            page = error.track(request(kind, now.page + 1));
            break;
        }
        return loading.track(page)
            .map([kind](const RecordPagesAnswer& answer) { return RecordPagesEvent{kind, false, answer}; })
            .catchError([kind](const rx::Error&) { return rx::just(RecordPagesEvent{kind, false, std::nullopt}); });
    };
    const auto kindOf = [](RecordPagesLoad kind) { return [kind](const rx::Unit&) { return kind; }; };
    const auto kinds = rx::merge(input.firstLoads.map(kindOf(RecordPagesLoad::First)), input.filters.map(kindOf(RecordPagesLoad::Filter)),
                                 input.silentReloads.map(kindOf(RecordPagesLoad::Silent)),
                                 refreshOutputs.headerRefreshRespond.asObservable().map(kindOf(RecordPagesLoad::Refresh)),
                                 refreshOutputs.footerRefreshRespond.asObservable().map(kindOf(RecordPagesLoad::More)));
    // Every load goes through one switch: a newer one drops the older one's answer. A load's start
    // is counted before it runs, so a pull is under way before anything can end it; the load then
    // reads the counts as they stand. One subscription takes every ask, also one made as it starts.
    const auto events = kinds.flatMapLatest([load, counts](RecordPagesLoad kind) {
        return rx::concat(rx::just(RecordPagesEvent{kind, true, std::nullopt}),
                          rx::deferred<RecordPagesEvent>([load, counts, kind] { return load(kind, counts.value()); }));
    });
    const bool pullKeepsTotal = pages.pullKeepsTotal;
    const auto steps = events.withLatestFrom(counts.asObservable(), [pullKeepsTotal](const RecordPagesEvent& event, const BVRecordPagesCounts& now) {
        return recordPagesStep(now, event, pullKeepsTotal);
    });

    // The counts first, then the rows, the header's spinner and the footer, in the order each kind
    // shows them.
    rx::DisposeBag& bag = disposeBag();
    bag.insert(steps.subscribe([this, pages, counts](const RecordPagesStep& step) {
        counts.accept(step.counts);
        if (step.event.started) return;
        const auto endPull = [this, &step] {
            if (step.endsPull) refreshInputs.endHeaderRefresh.onNext(rx::Unit());
        };
        const std::optional<RecordPagesAnswer>& answer = step.event.answer;
        if (!answer) {
            endPull();
        } else if (answer->kind == RecordPagesLoad::More) {
            endPull();
            if (answer->skipped) {
                refreshInputs.endFooterRefresh.onNext(BVFooterState::NoMoredData);
                return;
            }
            pages.show(answer->rows, true);
            refreshInputs.endFooterRefresh.onNext(moreRecordsFooterState(answer->rows.size()));
        } else {
            pages.show(answer->rows, false);
            endPull();
            // A silent reload keeps the footer.
            if (answer->kind != RecordPagesLoad::Silent) refreshInputs.endFooterRefresh.onNext(footerAfterFirstPage(step.counts.shown, step.counts.total));
        }
    }));
}
