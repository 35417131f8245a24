/*
 * Builds the object graph a positions benchmark runs on. The members are made with the struct, and
 * services() then creates the close-result collector and hands out a BVPositionsServices that
 * points into them. A trade sent through the trades subject reaches the collector by the
 * observable given to it there.
 */
#pragma once

#include "network/BVAPI.h"
#include "positions/results/BVCloseSuccessManage.h"
#include "positions/services/BVPositionsServices.h"
#include "rx/Rx.h"
#include "socket/BVMarketSocketModel.h"
#include "socket/UserEventRecords.h"
#include "support/FakeClock.h"
#include "support/FakeQuoteFeed.h"
#include "support/FakeRequests.h"
#include "support/TestStores.h"
#include "ImmediateScheduler.h"
#include "sys/JSON.h"

#include <QDateTime>
#include <memory>

namespace bench {

// The positions screens' app for a benchmark: one immediate scheduler for everything, the stores,
// the quote and close-event streams, the close-result collector, and the services over them with
// the requests given.
struct PositionsBenchApp {
    // Declared before the stores because members initialise in declaration order and the stores
    // are constructed from it.
    std::shared_ptr<rx::Scheduler> scheduler = std::make_shared<ImmediateScheduler>();
    bvtest::TestStores stores{scheduler};
    BVAccountStore& account = stores.account;
    BVPositionsStore& positions = stores.positions;
    BVFundsStore& funds = stores.funds;
    std::shared_ptr<bvtest::FakeQuoteFeed> quotes = std::make_shared<bvtest::FakeQuoteFeed>();
    rx::PublishSubject<BVMarketSocketTradeModel> trades;
    rx::PublishSubject<rx::Unit> never;
    std::unique_ptr<BVCloseSuccessManage> closer;

    // The result holds raw pointers to the stores and the collector, so this struct must outlive
    // it. A second call replaces the collector, which ends the one an earlier result points to.
    BVPositionsServices services(std::function<rx::Single<sys::JSON>(const BVAPI&)> request) {
        BVCloseSuccessManage::Services env;
        env.trades = trades.asObservable();
        env.mainScheduler = scheduler;
        closer = std::make_unique<BVCloseSuccessManage>(env);
        BVPositionsServices s;
        auto requests = std::make_shared<bvtest::FakeRequests>();
        // The function is captured by copy, so it may outlive this call.
        requests->respond = [request](const BVAPI& api) { return std::optional(request(api)); };
        s.requests = requests;
        s.session = &stores.session;
        s.account = &stores.account;
        s.positions = &stores.positions;
        s.funds = &stores.funds;
        s.uiConfig = &stores.uiConfig;
        s.closer = closer.get();
        s.quoteFeed = quotes;
        s.mainScheduler = scheduler;
        // Background work shares the main scheduler, so it finishes before schedule() returns, and
        // delayed work runs without its delay.
        s.backgroundScheduler = scheduler;
        s.clock = std::make_shared<bvtest::FakeClock>(QDateTime::currentDateTime());
        s.quickClose = [] { return false; };
        s.loginSuccess = never.asObservable();
        return s;
    }
};

} // namespace bench
