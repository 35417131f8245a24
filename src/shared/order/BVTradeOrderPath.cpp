/*
 * Sends an order and then brings the app's store in line with the account. `place` sorts the
 * answer into placed, refused or unknown; a refusal ends there, while the other two go through
 * `reload`, which fetches three record sets together and stores them only as a whole. The caller's
 * `finished` step runs last, after the store has been filled or the reload has failed. For a lost
 * answer, a notice is held before the reload and settled after it.
 */
#include "shared/order/BVTradeOrderPath.h"

#include "base/alert/BVToastService.h"
#include "base/alert/BVUnconfirmedNotice.h"
#include "foundation/models/account/BVBillInfo.h"
#include "foundation/models/trade/BVPSPositionModel.h"
#include "foundation/stores/BVAppStores.h"
#include "foundation/stores/BVStoreUpdates.h"
#include "network/BVAPI.h"
#include "network/BVNetworkError.h"
#include "network/BVRecordRequests.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "socket/endpoints/BVSocketEndpoints.h"
#include "sys/Localization.h"
#include "sys/UserDefaults.h"

#include <memory>
#include <tuple>

void storeTradeData(const QList<BVPSPositionModel>& positions, const QList<BVPSPositionItemModel>& pending,
                    const BVBillInfo& bill) {
    // The bill comes before the pending orders in this call, unlike in the parameter list above.
    publishPositions(BVAppStores::positions(), BVAppStores::funds(), positions, bill, pending);
}

void saveSelectedMulti(const QString& pick, const QString& quoteCode) {
    sys::UserDefaults::standard().set(pick, QStringLiteral("Config") + quoteCode);
}

BVTradeOrderPath::Services BVTradeOrderPath::Services::live() {
    Services s;
    s.requests = BVRequestService::app();
    s.store = storeTradeData;
    s.toast = BVToastService::app();
    return s;
}

BVTradeOrderPath& BVTradeOrderPath::shared() {
    // Built on first use and kept until the program ends, so requests started through it can
    // outlast the screen that asked.
    static BVTradeOrderPath path(Services::live());
    return path;
}

BVTradeOrderPath::BVTradeOrderPath(Services services) : m_services(std::move(services)) {}

bool BVTradeOrderPath::outcomeUnknown(const rx::Error& error) { return BVNetworkError::answerLost(error); }

void BVTradeOrderPath::reload(const QString& demoMode, std::function<void(bool complete)> done) {
    using Lists = std::tuple<QList<BVPSPositionModel>, QList<BVPSPositionItemModel>, BVBillInfo>;
    // Copied so that the answer handler owns its store function and needs nothing from this object
    // when it runs.
    const auto store = m_services.store;
    // zip waits for all three answers, so one failed request sends the whole reload to the error
    // handler and nothing is stored. Positions from a new answer are thus never put beside an
    // older bill by this reload.
    rx::zip(requestRecords<BVPSPositionModel>(*m_services.requests, BVEndpoint::positionList(QString(), demoMode)).asObservable(),
            requestRecords<BVPSPositionItemModel>(*m_services.requests, BVEndpoint::entrustOrderList(QString(), demoMode)).asObservable(),
            requestRecord<BVBillInfo>(*m_services.requests, BVEndpoint::userBill()).asObservable(),
            [](const QList<BVPSPositionModel>& p, const QList<BVPSPositionItemModel>& e, const BVBillInfo& b) { return Lists(p, e, b); })
        .take(1)
        .subscribe(
            [store, done](const Lists& all) {
                // The store is filled before `done` runs, so a callback that reads it finds the
                // new lists.
                store(std::get<0>(all), std::get<1>(all), std::get<2>(all));
                if (done) done(true);
            },
            [done](const rx::Error&) {
                if (done) done(false);
            });
}

// The steps are moved into one shared object because the success handler, the error handler and
// the reload callback all need them after this function has returned.
void BVTradeOrderPath::place(const BVAPI& order, const QString& demoMode, Steps steps) {
    // Held by the request alone: nothing here depends on who asked.
    auto shared = std::make_shared<Steps>(std::move(steps));
    const auto toast = m_services.toast;
    // Captures `this` in order to call `reload`, so the path must outlive the request.
    const auto finish = [this, shared, demoMode, toast](Outcome outcome, const std::optional<BVTradeConfigModel>& placed) {
        reload(demoMode, [shared, outcome, placed, toast](bool reloaded) {
            // Runs whether or not the reload succeeded, so the notice held for a lost answer is
            // settled in both cases, and before the caller's last step.
            if (outcome == Outcome::unknown) BVUnconfirmedNotice::settle(toast.get());
            if (shared->finished) shared->finished(outcome, placed, reloaded);
        });
    };
    requestRecord<BVTradeConfigModel>(*m_services.requests, order).subscribe(
        [shared, finish](const BVTradeConfigModel& placed) {
            if (shared->placed) shared->placed(placed);
            finish(Outcome::placed, placed);
        },
        [shared, finish, toast](const rx::Error& error) {
            // A refusal skips the reload: `finished` gets no order and false for the reloaded
            // flag.
            if (!outcomeUnknown(error)) {
                if (shared->finished) shared->finished(Outcome::refused, std::nullopt, false);
                return;
            }
            // Must precede `finish`, whose reload callback settles what is held here.
            BVUnconfirmedNotice::hold(toast.get());
            finish(Outcome::unknown, std::nullopt);
        });
}
