#pragma once
// A fake app for the positions view models: requests the test answers (or holds), the store, the
// close-result collector, quotes, toasts and settings, all on virtual time.
#include "foundation/stores/BVAccountStore.h"
#include "foundation/stores/BVFundsStore.h"
#include "foundation/stores/BVSessionStore.h"
#include "foundation/stores/BVStartupStore.h"
#include "network/BVAPI.h"
#include "positions/results/BVCloseSuccessManage.h"
#include "positions/tab/BVPositionsServices.h"
#include "rx/Rx.h"
#include "socket/BVMarketSocketModel.h"
#include "socket/BVMarketSocketStateModel.h"
#include "socket/UserEventRecords.h"
#include "support/TestSupport.h"
#include "support/VirtualTime.h"
#include "sys/JSON.h"

#include <QJsonArray>
#include <QTimeZone>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <map>

namespace bvtest {

// One open order of instrument `futureId` (quote code "Q" + id) as the positions endpoint sends it.
QJsonObject positionOrder(const QString& ordersn, const QString& futureId, const QString& orderType,
                          const QString& nums, double price, const QString& moni = QStringLiteral("1"));

// A group of orders of one instrument and direction, at the given latest prices.
QJsonObject positionGroup(const QString& orderType, const QJsonArray& orders, double buy = 0, double sale = 0);

// Its members' set-up and teardown and its functions compile once, in PositionsFixture.cpp, rather
// than in every test file.
struct PositionsFixture : testing::Test {
    PositionsFixture();
    ~PositionsFixture() override;

    bvtest::VirtualTime time;
    BVSessionStore session;
    BVAccountStore account;
    BVFundsStore funds{{time.scheduler, &account}};
    BVStartupStore startup;
    rx::PublishSubject<BVMarketSocketTradeModel> trades;
    std::unique_ptr<BVCloseSuccessManage> closer;
    rx::PublishSubject<BVMarketSocketModel> quotes;
    rx::PublishSubject<BVMarketSocketStateModel> states;
    rx::PublishSubject<rx::Unit> logins;
    rx::PublishSubject<BVMarketSocketEnturstModel> fills;
    bool marginReminder = false;
    QList<BVAPI> sent;
    QStringList toasts;
    int closeCompletions = 0;
    bool quickClose = false;
    QDateTime now = QDateTime(QDate(2026, 5, 20), QTime(15, 30), QTimeZone::utc());
    // Answers by endpoint; an endpoint without one answers an empty array. A held endpoint answers
    // only when the test releases it.
    std::map<BVAPI::Case, sys::JSON> answers;
    std::map<BVAPI::Case, rx::Error> failures;
    std::map<BVAPI::Case, std::shared_ptr<rx::PublishSubject<sys::JSON>>> held;

    void SetUp() override;
    void hold(BVAPI::Case kind);
    void release(BVAPI::Case kind, const sys::JSON& json);
    BVPositionsServices services();
    QList<BVAPI::Case> sentKinds() const;
    QJsonObject lastBody(BVAPI::Case kind) const;
    void flush() { time.flush(); }
};

} // namespace bvtest
