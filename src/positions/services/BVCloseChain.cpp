#include "positions/services/BVCloseChain.h"

#include "base/model/ActivityIndicator.h"
#include "base/model/ErrorTracker.h"
#include "base/alert/BVUnconfirmedNotice.h"
#include "foundation/models/account/BVBillInfo.h"
#include "foundation/models/trade/BVPSPositionModel.h"
#include "foundation/stores/BVFundsStore.h"
#include "foundation/stores/BVPositionsStore.h"
#include "foundation/stores/BVStoreUpdates.h"
#include "network/BVAPI.h"
#include "network/BVNetworkError.h"
#include "network/BVRecordRequests.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "socket/endpoints/BVSocketEndpoints.h"

namespace {

using CloseReloadAnswers = std::tuple<QList<BVPSPositionModel>, BVBillInfo>;

bool closeChainStillOpen(const QList<BVPSPositionModel>& groups, const QStringList& ordersns) {
    for (const BVPSPositionModel& group : groups)
        for (const BVPSPositionItemModel& order : group.list)
            if (ordersns.contains(order.ordersn)) return true;
    return false;
}

} // namespace

rx::Observable<QList<BVPSPositionModel>> reloadPositionsAndBill(const BVPositionsServices& services, const QString& demoMode,
                                                                const ActivityIndicator* progress, const ErrorTracker* errors) {
    auto positions = services.requests->requestJSON(BVEndpoint::positionList(QString(), demoMode)).asObservable()
                         .map([](const sys::JSON& json) { return BVPSPositionModel::groupsOf(json); });
    if (errors) positions = positions.doOnError([errors](const rx::Error& e) { errors->onError(e); });
    auto bill = requestRecord<BVBillInfo>(*services.requests, BVEndpoint::userBill()).asObservable();
    auto both = rx::zip(positions, bill).take(1);
    if (progress) both = progress->track(both);
    return both.map([services](const CloseReloadAnswers& answers) {
        const QList<BVPSPositionModel>& groups = std::get<0>(answers);
        publishPositions(*services.positions, *services.funds, groups, std::get<1>(answers));
        return groups;
    });
}

rx::Observable<rx::Unit> reloadPendingOrdersAndBill(const BVPositionsServices& services, const QString& account) {
    return rx::zip(services.requests->requestJSON(BVEndpoint::entrustOrderList(QString(), account)).asObservable()
                       .map([](const sys::JSON& json) { return BVPSPositionItemModel::list(json); }),
                   requestRecord<BVBillInfo>(*services.requests, BVEndpoint::userBill()).asObservable())
        .take(1)
        .map([services](const std::tuple<QList<BVPSPositionItemModel>, BVBillInfo>& answers) {
            services.positions->entrustOrderList().accept(std::get<0>(answers));
            services.funds->userBillInfo().accept(std::get<1>(answers));
            return rx::Unit();
        });
}

rx::Observable<rx::Unit> BVCloseChain::run(const BVAPI& close) const {
    const BVPositionsServices s = *services;
    const ActivityIndicator* hud = progress;
    const ErrorTracker* tracker = errors;
    const QString account = demoMode;
    const QStringList numbers = ordersns;
    const bool post = announce;
    // The groups go on for the lost-answer check.
    auto reload = [s, hud, tracker, account]() { return reloadPositionsAndBill(s, account, hud, tracker); };
    auto answer = s.requests->requestJSON(close).asObservable().take(1).map([](const sys::JSON&) { return rx::Unit(); });
    if (hud) answer = hud->track(answer);
    return answer.materialize().take(1).flatMap([s, reload, numbers, post](const rx::Event<rx::Unit>& event) {
        if (event.kind == rx::Event<rx::Unit>::Kind::Next) {
            if (post && s.closeCompleted) s.closeCompleted();
            return reload().mapToUnit().catchError([](const rx::Error&) { return rx::just(rx::Unit()); }).take(1);
        }
        if (!event.error) return rx::empty<rx::Unit>();
        const rx::Error error = *event.error;
        if (!BVNetworkError::answerLost(error)) return rx::empty<rx::Unit>();
        // The answer is lost, not the request: what the positions now say decides, the notice of
        // the unknown outcome standing until then.
        BVUnconfirmedNotice::hold(s.toast.get());
        const auto settle = [s] { BVUnconfirmedNotice::settle(s.toast.get()); };
        return reload()
            .doOn([settle](const QList<BVPSPositionModel>&) { settle(); }, [settle](const rx::Error&) { settle(); })
            .filter([numbers](const QList<BVPSPositionModel>& groups) { return !closeChainStillOpen(groups, numbers); })
            .mapToUnit()
            .catchError([](const rx::Error&) { return rx::empty<rx::Unit>(); })
            .take(1);
    });
}
