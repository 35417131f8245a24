/*
 * Bundles fake requests, quotes, toasts and stores into the services a live-list view model takes.
 * A test adjusts answer or loggedIn, passes services() to its view model, moves the clock, and
 * checks the stores or the requests sent. Requests reach the answer function through the fake's
 * respond hook, which services() installs, so it must be called before the view model sends
 * anything.
 */
#pragma once
// A fake app for the live-list view models: requests answered by the test, the store, quote and
// state streams, the visible codes and toasts, all on virtual time.
#include "network/BVAPI.h"
#include "rx/Rx.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "socket/BVMarketSocketModel.h"
#include "socket/BVMarketSocketStateModel.h"
#include "support/FakeQuoteFeed.h"
#include "support/FakeRequests.h"
#include "support/FakeToast.h"
#include "support/TestStores.h"
#include "support/VirtualTime.h"
#include "sys/JSON.h"
#include "shared/market/BVMarketListServices.h"

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace bvtest {


// Rows "1".."n" with instrument codes "P1".."Pn" and quote codes "Q1".."Qn".
inline QJsonArray marketRows(int first, int count) {
    QJsonArray rows;
    // Starts at first and makes count rows: (21, 20) gives 21 to 40, and a count of zero an empty
    // array.
    for (int i = first; i < first + count; ++i)
        rows.append(QJsonObject{{"id", QString::number(i)}, {"prono", QStringLiteral("P%1").arg(i)},
                                {"hq_prono", QStringLiteral("Q%1").arg(i)},
                                {"name", QStringLiteral("Instrument %1").arg(i)}, {"selected", "0"}, {"inventory", "0"}});
    return rows;
}

// The total is passed on as given, so a page may claim more rows than it holds.
inline QJsonObject marketPage(int first, int count, const QString& total) {
    return {{"total", total}, {"data", marketRows(first, count)}};
}

struct MarketListFixture : testing::Test {
    bvtest::VirtualTime time;
    bvtest::TestStores stores{time.scheduler};
    // These refer into stores, so test and view model change the same objects; stores must stay
    // declared above them.
    BVSessionStore& session = stores.session;
    BVAccountStore& account = stores.account;
    BVPositionsStore& positions = stores.positions;
    BVFundsStore& funds = stores.funds;
    BVInstrumentStore& instruments = stores.instruments;
    std::shared_ptr<bvtest::FakeRequests> requests = std::make_shared<bvtest::FakeRequests>();
    std::shared_ptr<bvtest::FakeQuoteFeed> quotes = std::make_shared<bvtest::FakeQuoteFeed>();
    std::shared_ptr<bvtest::FakeToast> toast = std::make_shared<bvtest::FakeToast>();
    bool loggedIn = true;
    // The answer to each request; a page of 20 out of 40 unless a test says otherwise.
    std::function<rx::Single<sys::JSON>(const BVAPI&)> answer = [](const BVAPI& api) {
        if (api.kind() == BVCase::protocolList) {
            const int page = int(api.body()->value("page").toInt());
            // Page 2 starts at (2 - 1) * 20 + 1 = 21. The total stays 40 whatever page is asked
            // for.
            return rx::Single<sys::JSON>::just(sys::JSON(marketPage((page - 1) * 20 + 1, 20, "40")));
        }
        return rx::Single<sys::JSON>::just(sys::JSON(QJsonArray()));
    };

    BVMarketListServices services() {
        BVMarketListServices s;
        // Looks answer up at each request, so a test can replace it even after the view model is
        // built.
        requests->respond = [this](const BVAPI& api) { return std::optional(answer(api)); };
        s.requests = requests;
        // Plain pointers into the fixture: the view model must not outlive it.
        s.session = &session;
        s.account = &account;
        s.positions = &positions;
        s.funds = &funds;
        s.instruments = &instruments;
        s.quoteFeed = quotes;
        s.mainScheduler = time.scheduler;
        s.isLoggedIn = [this] { return loggedIn; };
        s.toast = toast;
        return s;
    }

    // Pages in the order sent, repeats included, so a page loaded twice shows up.
    QList<qint64> requestedPages() const {
        QList<qint64> pages;
        for (const BVAPI& api : requests->sent)
            if (api.kind() == BVCase::protocolList) pages.append(api.body()->value("page").toInteger());
        return pages;
    }
};

} // namespace bvtest
