#include "account/funds/BVRecordPagesViewModel.h"

#include "base/model/ErrorTracker.h"
#include "foundation/device/BVClock.h"
#include "foundation/formatting/Rounding.h"
#include "network/BVPageModel.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "sys/JSON.h"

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

} // namespace

// The rows shown, the server's total and the last page shown.
struct BVRecordPagesViewModel::Private {
    Pages pages;
    qsizetype shown = 0;
    qsizetype total = 0;
    int page = 1;
    // A pull is under way: whichever load ends the switch's turn, the header's spinner ends too.
    bool pulling = false;
};

BVRecordPagesViewModel::Services BVRecordPagesViewModel::Services::live() { return {BVRequestService::app(), BVClock::app()}; }

BVRecordPagesViewModel::BVRecordPagesViewModel(Services services)
    : m_services(std::move(services)), d(std::make_shared<Private>()) {}

BVRecordPagesViewModel::~BVRecordPagesViewModel() = default;

BVFooterState BVRecordPagesViewModel::moreRecordsFooterState(qsizetype count) {
    return footerAfterNextPage(count);
}

void BVRecordPagesViewModel::bindPages(Pages pages, const PagesInput& input) {
    d->pages = std::move(pages);
    std::weak_ptr<Private> weak = d;
    refreshInputs.endFooterRefresh.onNext(BVFooterState::Hidden);

    auto request = [weak](RecordPagesLoad kind, int page) -> rx::Observable<RecordPagesAnswer> {
        auto counts = weak.lock();
        if (!counts) return rx::empty<RecordPagesAnswer>();
        return counts->pages.request(page).map([kind, page](const sys::JSON& json) {
            const BVPageModel model(json);
            return RecordPagesAnswer{kind, page, strictInteger(model.total).value_or(0), model.list, false};
        });
    };
    // The load with the trackers its kind shows; a failure changes nothing.
    // The pull's own answer, or the newer load that took its place, ends the header's spinner.
    auto endPull = [this](Private& counts) {
        if (!counts.pulling) return;
        counts.pulling = false;
        refreshInputs.endHeaderRefresh.onNext(rx::Unit());
    };
    auto load = [this, weak, request, endPull](RecordPagesLoad kind) -> rx::Observable<RecordPagesAnswer> {
        auto counts = weak.lock();
        if (!counts) return rx::empty<RecordPagesAnswer>();
        rx::Observable<RecordPagesAnswer> page = rx::empty<RecordPagesAnswer>();
        switch (kind) {
        case RecordPagesLoad::First: page = error.track(hudLoading.track(request(kind, 1))); break;
        case RecordPagesLoad::Filter:
            page = queryLoading.track(request(kind, 1));
            if (counts->pages.filterErrorsTracked) page = error.track(page);
            break;
        case RecordPagesLoad::Refresh: counts->pulling = true; [[fallthrough]];
        case RecordPagesLoad::Silent: page = error.track(request(kind, 1)); break;
        case RecordPagesLoad::More:
            if (counts->shown >= counts->total) return rx::just(RecordPagesAnswer{kind, counts->page, counts->total, {}, true});
            page = error.track(request(kind, counts->page + 1));
            break;
        }
        return loading.track(page).catchError([endPull, weak](const rx::Error&) {
            // A newer load that took the place of a pull and failed still ends its spinner.
            if (auto failed = weak.lock()) endPull(*failed);
            return rx::empty<RecordPagesAnswer>();
        });
    };
    auto apply = [this, weak, endPull](const RecordPagesAnswer& answer) {
        auto counts = weak.lock();
        if (!counts) return;
        if (answer.kind == RecordPagesLoad::More) {
            endPull(*counts);
            if (answer.skipped) {
                refreshInputs.endFooterRefresh.onNext(BVFooterState::NoMoredData);
                return;
            }
            counts->page = answer.page;
            counts->shown += answer.rows.size();
            counts->pages.show(answer.rows, true);
            refreshInputs.endFooterRefresh.onNext(moreRecordsFooterState(answer.rows.size()));
            return;
        }
        // A silent reload keeps the total and the footer; a pull may keep the total.
        const bool silent = answer.kind == RecordPagesLoad::Silent;
        const bool keepTotal = silent || (answer.kind == RecordPagesLoad::Refresh && counts->pages.pullKeepsTotal);
        counts->page = 1;
        if (!keepTotal) counts->total = answer.total;
        counts->shown = answer.rows.size();
        counts->pages.show(answer.rows, false);
        endPull(*counts);
        if (!silent) refreshInputs.endFooterRefresh.onNext(footerAfterFirstPage(counts->shown, counts->total));
    };
    auto kindOf = [](RecordPagesLoad kind) { return [kind](const rx::Unit&) { return kind; }; };
    disposeBag().insert(rx::merge(input.firstLoads.map(kindOf(RecordPagesLoad::First)), input.filters.map(kindOf(RecordPagesLoad::Filter)),
                                  input.silentReloads.map(kindOf(RecordPagesLoad::Silent)),
                                  refreshOutputs.headerRefreshRespond.asObservable().map(kindOf(RecordPagesLoad::Refresh)),
                                  refreshOutputs.footerRefreshRespond.asObservable().map(kindOf(RecordPagesLoad::More)))
                            .flatMapLatest(load)
                            .subscribe(apply));
}
