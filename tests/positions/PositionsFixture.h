#pragma once
// A fake app for the positions view models: requests the test answers (or holds), the store, the
// close-result collector, quotes, toasts, the clock and settings, all on virtual time.
#include "positions/results/BVCloseSuccessManage.h"
#include "positions/services/BVPositionsServices.h"
#include "rx/Rx.h"
#include "socket/BVMarketSocketModel.h"
#include "socket/BVMarketSocketStateModel.h"
#include "socket/UserEventRecords.h"
#include "support/FakeClock.h"
#include "support/FakeQuoteFeed.h"
#include "support/FakeRequests.h"
#include "support/FakeToast.h"
#include "support/TestStores.h"
#include "support/TestSupport.h"
#include "support/VirtualTime.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace bvtest {

// One open order of instrument `futureId` (quote code "Q" + id) as the positions endpoint sends it.
QJsonObject positionOrder(const QString& ordersn, const QString& futureId, const QString& orderType,
                          const QString& nums, double price, const QString& demoMode = QStringLiteral("1"));

// A group of orders of one instrument and direction, at the given latest prices.
QJsonObject positionGroup(const QString& orderType, const QJsonArray& orders, double buy = 0, double sale = 0);

// Its members' set-up and teardown and its functions compile once, in PositionsFixture.cpp, rather
// than in every test file.
struct PositionsFixture : testing::Test {
    PositionsFixture();
    ~PositionsFixture() override;

    bvtest::VirtualTime time;
    bvtest::TestStores stores{time.scheduler};
    BVSessionStore& session = stores.session;
    BVAccountStore& account = stores.account;
    BVPositionsStore& positions = stores.positions;
    BVFundsStore& funds = stores.funds;
    BVUIConfigStore& uiConfig = stores.uiConfig;
    rx::PublishSubject<BVMarketSocketTradeModel> trades;
    std::unique_ptr<BVCloseSuccessManage> closer;
    // Requests answer at once; an endpoint without an answer gets an empty array.
    std::shared_ptr<bvtest::FakeRequests> requests = std::make_shared<bvtest::FakeRequests>();
    std::shared_ptr<bvtest::FakeQuoteFeed> quotes = std::make_shared<bvtest::FakeQuoteFeed>();
    std::shared_ptr<bvtest::FakeToast> toast = std::make_shared<bvtest::FakeToast>();
    std::shared_ptr<bvtest::FakeClock> clock =
        std::make_shared<bvtest::FakeClock>(QDateTime(QDate(2026, 5, 20), QTime(15, 30), QTimeZone::utc()));
    rx::PublishSubject<rx::Unit> logins;
    rx::PublishSubject<BVMarketSocketEntrustModel> fills;
    bool marginReminder = false;
    int closeCompletions = 0;
    bool quickClose = false;

    void SetUp() override;
    BVPositionsServices services();
    void flush() { time.flush(); }
    // A quote of `quoteCode` on the feed, left waiting on the list queue until the next flush().
    void sendQuote(const QString& quoteCode, double buy, double sale) {
        BVMarketSocketModel q;
        q.quoteCode = quoteCode;
        q.buyPrice = buy;
        q.salePrice = sale;
        quotes->publish(q);
    }
};

} // namespace bvtest
