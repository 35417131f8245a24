/*
 * Turns the tab's inputs into view state and runs its two jobs, the pull to refresh and the
 * close-all. transform keeps the latest segment, filters and account in one shared State, which a
 * job reads when it starts. Positions, pending orders and the bill go to the stores, from which
 * the counts and the empty state are derived; history rows travel through a subject in State
 * instead. A failed pull reports to the error tracker and yields nothing, while the close-all
 * handles its failures itself.
 */
#include "positions/tab/BVPositionsViewModel.h"

#include "base/alert/BVToastService.h"
#include "base/alert/BVUnconfirmedNotice.h"
#include "base/model/ActivityIndicator.h"
#include "base/model/BVBaseRefresh.h"
#include "base/model/ErrorTracker.h"
#include "foundation/device/BVClock.h"
#include "foundation/models/account/BVBillInfo.h"
#include "foundation/models/trade/BVPSPositionModel.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/stores/BVFundsStore.h"
#include "foundation/stores/BVPositionsStore.h"
#include "foundation/stores/BVSessionStore.h"
#include "foundation/stores/BVStoreUpdates.h"
#include "network/BVAPI.h"
#include "network/BVNetworkError.h"
#include "network/BVRecordRequests.h"
#include "network/BVRequestService.h"
#include "positions/endpoints/BVPositionsEndpoints.h"
#include "positions/records/BVPositionCloseAllModel.h"
#include "positions/results/BVCloseSuccessManage.h"
#include "positions/services/BVCloseChain.h"
#include "rx/Rx.h"
#include "socket/endpoints/BVSocketEndpoints.h"
#include "sys/Localization.h"

#include <QDebug>
#include <QSet>
#include <chrono>

// Counts orders, not groups: groups of 2 and 3 orders with 4 pending give {5, 4}.
std::pair<int, int> positionOrderCounts(const QList<BVPSPositionModel>& groups, qsizetype pending) {
    int open = 0;
    for (const BVPSPositionModel& group : groups) open += int(group.list.size());
    return {open, int(pending)};
}

// Held by shared pointer, so the subscriptions and running loads that captured it keep it alive.
struct BVPositionsViewModel::State {
    int segment = 0;
    BVDetailTimeRange range;  // the preset ranges count back from each request
    QString status;
    QString orderType;
    QString breed;
    // The latest value of demoFlags, passed on to the requests; empty until the first one arrives.
    QString account;
    rx::PublishSubject<QList<BVPSPositionItemModel>> history;
};

BVPositionsViewModel::BVPositionsViewModel(BVPositionsServices services) : m_services(std::move(services)) {}

BVPositionsViewModel::~BVPositionsViewModel() = default;

// Meant to run once per view model: a second call would add another set of subscriptions, and each
// pull would then load twice.
BVPositionsViewModel::PositionsOutput BVPositionsViewModel::transform(const PositionsInput& input) {
    auto state = std::make_shared<State>();
    const BVSessionStore& session = *m_services.session;
    const BVPositionsStore& store = *m_services.positions;
    rx::DisposeBag& bag = disposeBag();

    // These subscriptions come before the refresh one, so values replayed on subscribing are in
    // State before a pull can read them.
    bag.insert(demoFlags(m_services).subscribe([state](const QString& account) { state->account = account; }));
    bag.insert(input.segmentSelectIndex.subscribe([state](int index) { state->segment = index; }));
    bag.insert(input.queryTime.subscribe([state](const BVDetailTimeRange& range) { state->range = range; }));
    bag.insert(input.queryOrder.subscribe([state](const std::pair<QString, QString>& order) {
        state->status = order.first;
        state->orderType = order.second;
    }));
    bag.insert(input.queryBreed.subscribe([state](const QString& breed) { state->breed = breed; }));

    // Only the newest pull loads; each ends the refresh when its lists are stored.
    bag.insert(baserefreshOutputs.headerRefreshRespond.asObservable()
                   .flatMapLatest([this, state](const rx::Unit&) { return loadSegment(state); })
                   .subscribe([this](const rx::Unit&) { baseRefreshInputs.endHeaderRefresh.onNext(rx::Unit()); }));

    // One close-all at a time: a confirmation while one runs sends nothing.
    bag.insert(input.closeAllPosition
                   .flatMapFirst([this, state](const rx::Unit&) { return closeAll(state->account); })
                   .subscribe([](const rx::Unit&) {}));

    // combineLatest waits for a value from each side, so the false at the start lets the account
    // flag alone decide until a user arrives. A missing user emits nothing and leaves the last
    // answer standing.
    rx::Observable<bool> verified = session.userModel().asObservable()
                                        .compactMap([](const std::optional<BVUserModel>& user) { return user; })
                                        .map([](const BVUserModel& user) { return user.isRealName == QLatin1String("1"); })
                                        .startWith(false);
    PositionsOutput output;
    output.demoAccount = demoFlags(m_services);
    // Either condition hides the cover: an unverified user with flag "1" does not see it, with any
    // other flag does. Repeated results are dropped, so the view changes only when the decision
    // does.
    output.unverifiedHide = rx::combineLatest(verified, demoFlags(m_services))
                                .map([](const std::tuple<bool, QString>& both) {
                                    return std::get<0>(both) || std::get<1>(both) == QLatin1String("1");
                                })
                                .distinctUntilChanged();
    output.hasNoPosition = store.positionList().asObservable().map(
        [](const QList<BVPSPositionModel>& groups) { return groups.isEmpty(); });
    // Emits once both lists have reported, then again whenever either changes.
    output.orderNumber = rx::combineLatest(store.positionList().asObservable(), store.entrustOrderList().asObservable())
                             .map([](const std::tuple<QList<BVPSPositionModel>, QList<BVPSPositionItemModel>>& lists) {
                                 return positionOrderCounts(std::get<0>(lists), std::get<1>(lists).size());
                             });
    output.resetHistoryList = state->history.asObservable();
    return output;
}

// Segments 0 and 1 load positions, pending orders and the bill; the history segment its first page
// and the bill. A failure of any request (the bill too) reaches the error tracker, which ends the pull.
rx::Observable<rx::Unit> BVPositionsViewModel::loadSegment(const std::shared_ptr<State>& state) {
    const std::shared_ptr<BVRequestService> requests = m_services.requests;
    auto request = [requests](const BVAPI& api) { return requests->requestJSON(api); };
    BVPositionsStore* store = m_services.positions;
    BVFundsStore* funds = m_services.funds;
    // Copied at the start, so switching accounts during the load does not mix two accounts in one
    // set of requests.
    const QString account = state->account;
    // Reports the failure, then completes without a value. The zip around it then emits nothing,
    // so the answers are stored together or not at all.
    auto tracked = [this]<class T>(const rx::Observable<T>& source) {
        return source.catchError([this](const rx::Error& failure) {
            error.onError(failure);
            return rx::empty<T>();
        });
    };
    // Captures by reference, which holds because it is called only before loadSegment returns.
    auto bill = [&] { return tracked(request(BVEndpoint::userBill()).asObservable().map([](const sys::JSON& json) { return BVBillInfo(json); })); };
    if (state->segment == 0 || state->segment == 1) {
        auto loads = rx::zip(tracked(request(BVEndpoint::positionList(QString(), account)).asObservable()
                                         .map([](const sys::JSON& json) { return BVPSPositionModel::groupsOf(json); })),
                             tracked(request(BVEndpoint::entrustOrderList(QString(), account)).asObservable()
                                         .map([](const sys::JSON& json) { return BVPSPositionItemModel::list(json); })),
                             bill());
        using Answers = std::tuple<QList<BVPSPositionModel>, QList<BVPSPositionItemModel>, BVBillInfo>;
        // The stores are captured as raw pointers and must outlive the load. The Unit follows the
        // storing, so the pull ends with the new lists already in place.
        return loading.track(loads.map([store, funds](const Answers& answers) {
            publishPositions(*store, *funds, std::get<0>(answers), std::get<2>(answers), std::get<1>(answers));
            return rx::Unit();
        }));
    }
    const auto range = state->range.resolve(m_services.clock->now());
    // Order type goes before status here, the reverse of the pair the history page sends. Both are
    // strings, so a swap would compile.
    const BVAPI history = BVEndpoint::positionHistory(state->breed, double(range.first.toSecsSinceEpoch()),
                                                 double(range.second.toSecsSinceEpoch()), state->orderType,
                                                 state->status, account, 1, 20);
    auto loads = rx::zip(tracked(requestRecord<BVPSPositionItemPage>(*requests, history).asObservable()
                                     .map([](const BVPSPositionItemPage& page) { return page.rows; })),
                         bill());
    // Rows and bill are handed out before the Unit that ends the pull; if either request fails,
    // neither is.
    return loading.track(loads.map([funds, state](const std::tuple<QList<BVPSPositionItemModel>, BVBillInfo>& answers) {
        state->history.onNext(std::get<0>(answers));
        funds->userBillInfo().accept(std::get<1>(answers));
        return rx::Unit();
    }));
}

// The collector gathers the close events from before the request on. A failed request or an
// answer without order numbers ends the close-all at once; otherwise the overlay stays until the
// collector reports the close-all finished (summary shown, or its time limit), then the open
// positions and the bill are reloaded.
rx::Observable<rx::Unit> BVPositionsViewModel::closeAll(const QString& account) {
    BVPositionsServices services = m_services;
    BVCloseSuccessManage* closer = services.closer;
    // Runs as soon as closeAll is called, not on subscription. flatMapFirst in transform calls it
    // only when no other close-all is running.
    closer->beginCloseAll();
    auto answer = services.requests->requestJSON(BVEndpoint::tradeCloseAllOrders(account)).asObservable().catchError([closer, services, account](const rx::Error& e) {
        closer->closeAllFailed();
        // An error that still counts as an answer leaves nothing in doubt, so the close-all ends
        // here without a reload.
        if (!BVNetworkError::answerLost(e)) return rx::empty<sys::JSON>();
        // Nobody knows what was closed: the reloaded lists tell, the notice standing until then.
        BVUnconfirmedNotice::hold(services.toast.get());
        const auto settle = [services] { BVUnconfirmedNotice::settle(services.toast.get()); };
        // Whether the reload works or fails, the notice is settled. The result is then turned into
        // an empty stream of JSON, so the code below does not take the reload for an answer to the
        // close-all.
        return reloadPositionsAndBill(services, account)
            .map([settle](const QList<BVPSPositionModel>&) {
                settle();
                return rx::Unit();
            })
            .catchError([settle](const rx::Error&) {
                settle();
                return rx::empty<rx::Unit>();
            })
            .flatMap([](const rx::Unit&) { return rx::empty<sys::JSON>(); });
    });
    auto finished = answer.flatMap([services, closer, account](const sys::JSON& json) -> rx::Observable<rx::Unit> {
        const BVPositionCloseAllModel model(json);
        const QStringList numbers = model.allOrderNumbers();
        if (numbers.isEmpty()) {
            closer->closeAllFailed();
            const auto toast = services.toast;
            // The stream completes at once and the message follows 100 ms later, after the
            // overlay's tracking has ended. The toast is captured by value because closeAll is
            // over by then.
            services.mainScheduler->scheduleAfter(std::chrono::milliseconds(100), [toast] {
                if (toast) toast->show(BVToastService::Message, sys::localized(QStringLiteral("当前暂无可平仓的订单")));
            });
            return rx::empty<rx::Unit>();
        }
        qDebug().noquote() << "close all:" << numbers.join(QLatin1Char(',')) << "\n------------------";
        // Subscribed before the answer is handed on, so that an at-once summary is not missed.
        auto over = closer->allOver.asObservable().take(1);
        // Waiting starts before closeAllAnswered is called, and disposing the stream stops the
        // waiting. Passing the numbers as a set merges duplicates: A, B, A becomes A and B.
        return rx::Observable<rx::Unit>::create([closer, over, numbers](const rx::Observer<rx::Unit>& observer) {
            rx::Disposable waiting = over.subscribe(observer);
            closer->closeAllAnswered(QSet<QString>(numbers.begin(), numbers.end()));
            return waiting;
        });
    });
    // The tracking spans the reload too, so the overlay stays up and a further confirmation is
    // ignored until the lists are back. A failed reload ends quietly, since the orders have been
    // dealt with by then.
    return hudLoading.track(finished.flatMap([services, account](const rx::Unit&) {
        return reloadPositionsAndBill(services, account).mapToUnit().catchError([](const rx::Error&) { return rx::empty<rx::Unit>(); });
    }));
}
