/*
 * Loads, pages and trims the history by turning triggers into events and folding those events into
 * one list state. A request takes the filters in force when it is triggered; arrived pages,
 * handed-in lists and deletions then pass through historyStep one after another. The result goes
 * into a relay that paging and deleting read, so the next request starts from what the last event
 * left. endRefreshes then sets header, footer and scroll position. A failed request makes no event
 * and so leaves the list unchanged.
 */
#include "positions/history/BVPSHistoryViewModel.h"

#include "base/model/BVRefreshViewModelPrivate.h"
#include "base/alert/BVToastService.h"
#include "base/model/ErrorTracker.h"
#include "foundation/device/BVClock.h"
#include "foundation/formatting/Rounding.h"
#include "network/BVAPI.h"
#include "network/BVRecordRequests.h"
#include "network/BVRequestService.h"
#include "positions/endpoints/BVPositionsEndpoints.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

#include <algorithm>
#include <chrono>
#include <variant>

namespace {

constexpr int kHistoryPageSize = 20;

struct HistoryPage {
    int page = 1;
    qsizetype total = 0;
    QList<BVPSPositionItemModel> rows;
};

// How a load changes the list once its page has arrived.
enum class HistoryLoad { Replace, Refresh, More };

// The filters in force: the time range, the order's (status, side), the instrument and the account.
struct HistoryFilter {
    BVDetailTimeRange range;
    std::pair<QString, QString> order;
    QString futureId;
    QString demoMode;
};

struct HistoryList {
    QList<BVPSPositionItemModel> rows;
    qsizetype total = 0;
    int page = 1;
};

// What changes the list: an arrived page, a list handed in whole, a deleted record.
struct PageArrived {
    HistoryLoad kind;
    HistoryPage answer;
};
struct ListReset {
    QList<BVPSPositionItemModel> rows;
};
struct RecordDeleted {
    QString id;
};
using HistoryEvent = std::variant<PageArrived, ListReset, RecordDeleted>;

// Keeps the event next to the list it led to, because endRefreshes has to know which change took
// place. The default event only fills the scan's starting value.
struct HistoryStep {
    HistoryList list;
    HistoryEvent event = ListReset{};
};

// Builds the next state from the previous one and touches nothing outside, as a scan expects. If
// 20 rows are held and page 2 arrives as More with 20 more, the result is 40 rows at page 2; a
// page arriving as Replace or Refresh leaves just its own rows.
HistoryStep historyStep(HistoryStep step, const HistoryEvent& event) {
    HistoryList& list = step.list;
    if (const auto* arrived = std::get_if<PageArrived>(&event)) {
        list.page = arrived->answer.page;
        if (arrived->kind == HistoryLoad::More) {
            list.rows.append(arrived->answer.rows);
        } else {
            if (arrived->kind == HistoryLoad::Replace) list.total = arrived->answer.total;
            list.rows = arrived->answer.rows;
        }
    } else if (const auto* reset = std::get_if<ListReset>(&event)) {
        // A handed-in list counts as page 1, so the next page asked for is page 2.
        list.page = 1;
        list.rows = reset->rows;
    } else {
        const QString& id = std::get<RecordDeleted>(event).id;
        list.rows.removeIf([&id](const BVPSPositionItemModel& row) { return row.id == id; });
    }
    step.event = event;
    return step;
}

} // namespace

struct BVPSHistoryViewModel::Private : BVRefreshViewModel::Private {
    rx::BehaviorRelay<HistoryList> list{HistoryList()};
    rx::PublishSubject<rx::Unit> moveTop;
};

BVPSHistoryViewModel::BVPSHistoryViewModel(BVPositionsServices services)
    : BVRefreshViewModel(std::make_shared<Private>()), m_services(std::move(services)) {}

BVPSHistoryViewModel::~BVPSHistoryViewModel() = default;

// The cast holds because the constructor gives the base class this Private and no other type.
BVPSHistoryViewModel::Private* BVPSHistoryViewModel::d_func() const { return static_cast<Private*>(viewModelPrivate()); }

namespace {

// One request of page `page` with the filters `filter`.
rx::Observable<HistoryPage> historyPage(const BVPositionsServices& services, const HistoryFilter& filter, int page) {
    const auto [start, end] = filter.range.resolve(services.clock->now());
    // The pair is kept as (status, side) but passed with the side first. Both are strings, so the
    // compiler would not notice a swap.
    const BVAPI api = BVEndpoint::positionHistory(filter.futureId, double(start.toSecsSinceEpoch()), double(end.toSecsSinceEpoch()),
                                             filter.order.second, filter.order.first, filter.demoMode, page, kHistoryPageSize);
    return requestRecord<BVPSPositionItemPage>(*services.requests, api).asObservable().map([page](const BVPSPositionItemPage& answer) {
        // The page number is the one asked for, not one read from the answer. A total that cannot
        // be read becomes 0, which makes the paging below treat the list as complete.
        return HistoryPage{page, strictInteger(answer.total).value_or(0), answer.rows};
    });
}

// The list's footer and header after a change, and the move to the top after a new first page.
void endRefreshes(const HistoryStep& step, const BVRefreshViewModel::RefreshInput& refreshInputs, const rx::PublishSubject<rx::Unit>& moveTop) {
    const auto* arrived = std::get_if<PageArrived>(&step.event);
    // Handed-in lists and deletions leave the header, the footer and the scroll position alone.
    if (!arrived) return;
    const qsizetype rows = arrived->answer.rows.size();
    if (arrived->kind == HistoryLoad::More) {
        refreshInputs.endFooterRefresh.onNext(rows < 15 ? BVFooterState::NoMoredData : BVFooterState::Default);
        return;
    }
    if (arrived->kind == HistoryLoad::Replace) moveTop.onNext(rx::Unit());
    if (arrived->kind == HistoryLoad::Refresh) refreshInputs.endHeaderRefresh.onNext(rx::Unit());
    refreshInputs.endFooterRefresh.onNext(footerAfterFirstPage(rows, step.list.total));
}

// A delete names its record by id; only a cancelled record is deleted, each on its own.
rx::Observable<QString> deleteRecord(const BVPositionsServices& services, const ActivityIndicator& progress, const QString& id,
                                     const HistoryList& list) {
    const auto found = std::find_if(list.rows.cbegin(), list.rows.cend(), [&id](const BVPSPositionItemModel& row) { return row.id == id; });
    // A record that has left the list since the menu opened, or that is not cancelled, ends here
    // without a request.
    if (found == list.rows.cend() || found->status != QLatin1String("-1")) return rx::empty<QString>();
    // The account flag comes from the record itself, not from the current filter. A failure is
    // turned into an empty stream, so no deletion event follows and the row stays.
    return progress.track(services.requests->requestJSON(BVEndpoint::positionHistoryDelete(id, found->demoMode)).asObservable())
        .catchError([](const rx::Error&) { return rx::empty<sys::JSON>(); })
        .map([toast = services.toast, main = services.mainScheduler, id](const sys::JSON&) {
            // The message is only scheduled here. The id is returned at once, so the row can go
            // before the message appears 100 ms later.
            main->scheduleAfter(std::chrono::milliseconds(100), [toast] {
                if (toast) toast->show(BVToastService::Message, sys::localized(QStringLiteral("删除成功")));
            });
            return id;
        });
}

} // namespace

BVPSHistoryViewModel::PSHistoryOutput BVPSHistoryViewModel::transform(const PSHistoryInput& input) {
    auto* d = d_func();
    const BVPositionsServices services = m_services;
    // The footer stays hidden until a first page has arrived and endRefreshes sets its state.
    refreshInputs.endFooterRefresh.onNext(BVFooterState::Hidden);

    // Each filter asks its first page when it changes; every request reads all of them.
    const auto range = input.queryTime.distinctUntilChanged().share();
    const auto order = input.queryOrder.distinctUntilChanged().share();
    const auto breed = input.queryBreed.distinctUntilChanged().share();
    // combineLatest emits nothing until each source has a value, so the starting values let the
    // first load run before a filter is chosen. shareReplay hands the newest combination to later
    // subscribers.
    const auto filter = rx::combineLatest(range.startWith(BVDetailTimeRange()), order.startWith(std::pair<QString, QString>()),
                                          breed.startWith(QString()), demoFlags(services).startWith(QString()),
                                          [](const BVDetailTimeRange& r, const std::pair<QString, QString>& o, const QString& b, const QString& a) {
                                              return HistoryFilter{r, o, b, a};
                                          })
                            .shareReplay(1);
    const auto list = d->list.asObservable();
    // Makes the loader of a first page. Reported loads pass their errors to the error tracker and
    // show hudLoading when they replace the list; filter loads skip the tracker and use
    // queryLoading. The catch sits inside the single request, so a failure ends that request and
    // not the stream of triggers.
    const auto first = [this, services](HistoryLoad kind, bool reported) {
        return [this, services, kind, reported](const HistoryFilter& f) {
            auto page = loading.track(reported ? error.track(historyPage(services, f, 1)) : historyPage(services, f, 1));
            if (kind == HistoryLoad::Replace) page = reported ? hudLoading.track(page) : queryLoading.track(page);
            return page.map([kind](const HistoryPage& answer) { return HistoryEvent(PageArrived{kind, answer}); })
                .catchError([](const rx::Error&) { return rx::empty<HistoryEvent>(); });
        };
    };
    const auto withFilter = [filter](const auto& trigger) { return trigger.withLatestFrom(filter, [](const auto&, const HistoryFilter& f) { return f; }); };
    // The next page, unless the list holds every record already (an empty page then).
    const auto more = refreshOutputs.footerRefreshRespond.asObservable()
                          .withLatestFrom(rx::combineLatest(filter, list, [](const HistoryFilter& f, const HistoryList& l) { return std::pair{f, l}; }))
                          .flatMapLatest([this, services](const std::pair<HistoryFilter, HistoryList>& now) -> rx::Observable<HistoryEvent> {
                              const HistoryList& l = now.second;
                              // The empty page is sent as an event so that the footer's refresh
                              // still ends. With a total of 38, page 2 brings 18 rows and the
                              // footer stays at Default; the next pull finds 38 rows of 38, and
                              // the empty page sets NoMoredData.
                              if (l.rows.size() >= l.total) return rx::just(HistoryEvent(PageArrived{HistoryLoad::More, HistoryPage{l.page, l.total, {}}}));
                              return loading.track(error.track(historyPage(services, now.first, l.page + 1)))
                                  .map([](const HistoryPage& answer) { return HistoryEvent(PageArrived{HistoryLoad::More, answer}); })
                                  .catchError([](const rx::Error&) { return rx::empty<HistoryEvent>(); });
                          });
    // Deletes run side by side through flatMap, so a second one does not cancel the first. Each
    // looks up its record in the list as it was when the delete was asked for.
    const auto deleted = input.deleteItem.withLatestFrom(list, [](const QString& id, const HistoryList& l) { return std::pair{id, l}; })
                             .flatMap([this, services](const std::pair<QString, HistoryList>& ask) { return deleteRecord(services, queryLoading, ask.first, ask.second); })
                             .map([](const QString& id) { return HistoryEvent(RecordDeleted{id}); });
    // flatMapLatest works within its own branch: when the range changes twice in quick succession,
    // the answer to the first change is dropped.
    const auto steps = rx::merge(withFilter(rx::merge(input.getData, input.reloadTrigger)).flatMapLatest(first(HistoryLoad::Replace, true)),
                                 withFilter(input.otherRefresh).flatMapLatest(first(HistoryLoad::Replace, true)),
                                 withFilter(range).flatMapLatest(first(HistoryLoad::Replace, false)),
                                 withFilter(order).flatMapLatest(first(HistoryLoad::Replace, false)),
                                 withFilter(breed).flatMapLatest(first(HistoryLoad::Replace, false)),
                                 withFilter(refreshOutputs.headerRefreshRespond.asObservable()).flatMapLatest(first(HistoryLoad::Refresh, true)),
                                 more,
                                 input.resetHistoryList.map([](const QList<BVPSPositionItemModel>& rows) { return HistoryEvent(ListReset{rows}); }),
                                 deleted)
                           .scan(HistoryStep(), &historyStep)
                           .share();

    rx::DisposeBag& bag = disposeBag();
    // This has to come before the subscriptions to steps. The filter then receives a changed
    // range, order or instrument ahead of the branch that loads for it, so that load reads the new
    // value and not the previous one.
    rx::keepRunning(bag, filter);
    // The list first, then what follows from it.
    bag.insert(steps.map([](const HistoryStep& step) { return step.list; }).bind(d->list));
    bag.insert(steps.subscribe([this, d](const HistoryStep& step) { endRefreshes(step, refreshInputs, d->moveTop); }));
    // The list comes from the relay, so a subscriber gets the current rows at once, which are none
    // before the first load.
    return {list.map([](const HistoryList& l) { return l.rows; }), d->moveTop.asObservable()};
}
