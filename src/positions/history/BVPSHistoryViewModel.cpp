#include "positions/history/BVPSHistoryViewModel.h"

#include "base/alert/BVToastService.h"
#include "foundation/device/BVClock.h"
#include "foundation/formatting/Rounding.h"
#include "network/BVAPI.h"
#include "network/BVPageModel.h"
#include "network/BVRequestService.h"
#include "positions/endpoints/BVPositionsEndpoints.h"
#include "rx/Rx.h"
#include "sys/JSON.h"
#include "sys/Localization.h"

#include <chrono>

namespace {

constexpr int kHistoryPageSize = 20;

struct HistoryPage {
    int page = 1;
    qsizetype total = 0;
    QList<BVPSPositionItemModel> rows;
};

// How a load changes the list once its page has arrived.
enum class HistoryLoad { Replace, Refresh, More };

} // namespace

struct BVPSHistoryViewModel::Private {
    QList<BVPSPositionItemModel> rows;
    qsizetype total = 0;
    int page = 1;
    BVDetailTimeRange range;
    QString status;
    QString orderType;
    QString futureId;
    QString demoMode;
    rx::BehaviorRelay<QList<BVPSPositionItemModel>> list{{}};
    rx::PublishSubject<rx::Unit> moveTop;
};

BVPSHistoryViewModel::BVPSHistoryViewModel(BVPositionsServices services)
    : m_services(std::move(services)), d(std::make_shared<Private>()) {}

BVPSHistoryViewModel::~BVPSHistoryViewModel() = default;

BVPSHistoryViewModel::PSHistoryOutput BVPSHistoryViewModel::transform(const PSHistoryInput& input) {
    std::weak_ptr<Private> weak = d;
    rx::DisposeBag& bag = disposeBag();
    BVPositionsServices services = m_services;
    refreshInputs.endFooterRefresh.onNext(BVFooterState::Hidden);

    bag.insert(demoFlags(services).subscribe([weak](const QString& demoMode) {
        if (auto state = weak.lock()) state->demoMode = demoMode;
    }));

    // One request of page `page` with the filters in force now.
    auto request = [services, weak](int page) -> rx::Observable<HistoryPage> {
        auto state = weak.lock();
        if (!state) return rx::empty<HistoryPage>();
        const auto [start, end] = state->range.resolve(services.clock->now());
        const BVAPI api = BVEndpoint::positionHistory(state->futureId, double(start.toSecsSinceEpoch()), double(end.toSecsSinceEpoch()),
                                                 state->orderType, state->status, state->demoMode, page, kHistoryPageSize);
        return services.requests->requestJSON(api).asObservable().map([page](const sys::JSON& json) {
            const BVPageModel model(json);
            HistoryPage answer{page, strictInteger(model.total).value_or(0), {}};
            for (const sys::JSON& element : model.data) answer.rows.append(BVPSPositionItemModel(element));
            return answer;
        });
    };
    // Applies an arrived page to the list.
    auto apply = [this, weak](HistoryLoad kind, const HistoryPage& answer) {
        auto state = weak.lock();
        if (!state) return;
        state->page = answer.page;
        if (kind == HistoryLoad::More) {
            state->rows.append(answer.rows);
            state->list.accept(state->rows);
            refreshInputs.endFooterRefresh.onNext(answer.rows.size() < 15 ? BVFooterState::NoMoredData : BVFooterState::Default);
            return;
        }
        if (kind == HistoryLoad::Replace) state->total = answer.total;
        state->rows = answer.rows;
        state->list.accept(state->rows);
        if (kind == HistoryLoad::Replace) state->moveTop.onNext(rx::Unit());
        if (kind == HistoryLoad::Refresh) refreshInputs.endHeaderRefresh.onNext(rx::Unit());
        refreshInputs.endFooterRefresh.onNext(footerAfterFirstPage(answer.rows.size(), state->total));
    };
    // A first page whose failure goes to the error tracker.
    auto reported = [this, request](const rx::Unit&) {
        return hudLoading.track(loading.track(error.track(request(1)))).catchError([](const rx::Error&) {
            return rx::empty<HistoryPage>();
        });
    };
    // A first page of a new filter value, whose failure is dropped.
    auto filtered = [this, request] {
        return queryLoading.track(loading.track(request(1))).catchError([](const rx::Error&) { return rx::empty<HistoryPage>(); });
    };
    auto replace = [apply](const HistoryPage& answer) { apply(HistoryLoad::Replace, answer); };

    bag.insert(rx::merge(input.getData, input.reloadTrigger).flatMapLatest(reported).subscribe(replace));
    bag.insert(input.otherRefresh.flatMapLatest(reported).subscribe(replace));
    bag.insert(input.queryTime.distinctUntilChanged()
                   .flatMapLatest([weak, filtered](const BVDetailTimeRange& range) {
                       if (auto state = weak.lock()) state->range = range;
                       return filtered();
                   })
                   .subscribe(replace));
    bag.insert(input.queryOrder.distinctUntilChanged()
                   .flatMapLatest([weak, filtered](const std::pair<QString, QString>& order) {
                       if (auto state = weak.lock()) std::tie(state->status, state->orderType) = order;
                       return filtered();
                   })
                   .subscribe(replace));
    bag.insert(input.queryBreed.distinctUntilChanged()
                   .flatMapLatest([weak, filtered](const QString& futureId) {
                       if (auto state = weak.lock()) state->futureId = futureId;
                       return filtered();
                   })
                   .subscribe(replace));
    bag.insert(refreshOutputs.headerRefreshRespond.asObservable()
                   .flatMapLatest([this, request](const rx::Unit&) {
                       return loading.track(error.track(request(1))).catchError([](const rx::Error&) { return rx::empty<HistoryPage>(); });
                   })
                   .subscribe([apply](const HistoryPage& answer) { apply(HistoryLoad::Refresh, answer); }));
    // The next page, unless the list holds every record already (an empty page then).
    bag.insert(refreshOutputs.footerRefreshRespond.asObservable()
                   .flatMapLatest([this, weak, request](const rx::Unit&) -> rx::Observable<HistoryPage> {
                       auto state = weak.lock();
                       if (!state) return rx::empty<HistoryPage>();
                       if (state->rows.size() >= state->total) return rx::just(HistoryPage{state->page, state->total, {}});
                       return loading.track(error.track(request(state->page + 1))).catchError([](const rx::Error&) {
                           return rx::empty<HistoryPage>();
                       });
                   })
                   .subscribe([apply](const HistoryPage& answer) { apply(HistoryLoad::More, answer); }));
    bag.insert(input.resetHistoryList.subscribe([weak](const QList<BVPSPositionItemModel>& rows) {
        auto state = weak.lock();
        if (!state) return;
        state->page = 1;
        state->rows = rows;
        state->list.accept(rows);
    }));

    // A delete names its record by id; only cancelled records are deleted. Each runs on its own.
    bag.insert(input.deleteItem.subscribe([this, weak, services](const QString& id) {
        auto state = weak.lock();
        if (!state) return;
        const auto found = std::find_if(state->rows.cbegin(), state->rows.cend(),
                                        [&id](const BVPSPositionItemModel& row) { return row.id == id; });
        if (found == state->rows.cend() || found->status != QLatin1String("-1")) return;
        const QString demoMode = found->demoMode;
        auto answer = queryLoading.track(services.requests->requestJSON(BVEndpoint::positionHistoryDelete(id, demoMode)).asObservable());
        disposeBag().insert(answer.catchError([](const rx::Error&) { return rx::empty<sys::JSON>(); })
                                .subscribe([weak, services, id](const sys::JSON&) {
                                    auto state = weak.lock();
                                    if (!state) return;
                                    state->rows.removeIf([&id](const BVPSPositionItemModel& row) { return row.id == id; });
                                    state->list.accept(state->rows);
                                    const auto toast = services.toast;
                                    services.mainScheduler->scheduleAfter(std::chrono::milliseconds(100), [toast] {
                                        if (toast) toast->show(BVToastService::Message, sys::localized(QStringLiteral("删除成功")));
                                    });
                                }));
    }));

    PSHistoryOutput output;
    output.list = d->list.asObservable();
    output.moveTop = d->moveTop.asObservable();
    return output;
}
