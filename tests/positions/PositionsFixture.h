#pragma once
// A fake app for the positions view models: requests the test answers (or holds), the store, the
// close-result collector, quotes, toasts and settings, all on virtual time.
#include "foundation/BVGlobalDataManager.h"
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
inline QJsonObject positionOrder(const QString& ordersn, const QString& futureId, const QString& orderType,
                                 const QString& nums, double price, const QString& moni = QStringLiteral("1")) {
    return {{"id", QStringLiteral("id-") + ordersn}, {"ordersn", ordersn}, {"qhid", futureId},
            {"hq_prono", QStringLiteral("Q") + futureId}, {"ordertype", orderType}, {"nums", nums}, {"price", price},
            {"snums", "100000"}, {"rate", "1"}, {"geye_amount", "0"}, {"jingdu", "4"}, {"multi", "100"},
            {"moni", moni}, {"is_new", "0"}, {"trade_unit", "lot"}, {"createtime", "1779291000"}};
}

// A group of orders of one instrument and direction, at the given latest prices.
inline QJsonObject positionGroup(const QString& orderType, const QJsonArray& orders, double buy = 0, double sale = 0) {
    return {{"name", "Instrument"}, {"ordertype", orderType}, {"list", orders}, {"status", "1"}, {"trade_status", "1"},
            {"buy_price", buy}, {"sale_price", sale}};
}

struct PositionsFixture : testing::Test {
    bvtest::VirtualTime time;
    BVGlobalDataManager store{{time.scheduler, nullptr}};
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

    void SetUp() override {
        BVCloseSuccessManage::Environment env;
        env.trades = trades.asObservable();
        env.clock = time.scheduler;
        env.presenter.showCloseNotice = [](const BVTradeCloseNotice&) {};
        env.presenter.showCloseAllSuccess = [](const QList<BVCloseSummaryItem>&) {};
        env.presenter.ratingPrompt = [](double) {};
        env.presenter.closeCompleted = [] {};
        closer = std::make_unique<BVCloseSuccessManage>(env);
    }

    void hold(BVAPI::Case kind) { held[kind] = std::make_shared<rx::PublishSubject<sys::JSON>>(); }
    void release(BVAPI::Case kind, const sys::JSON& json) {
        auto subject = held.at(kind);
        held.erase(kind);
        subject->onNext(json);
        subject->onCompleted();
    }

    BVPositionsServices services() {
        BVPositionsServices s;
        s.request = [this](const BVAPI& api) {
            sent.append(api);
            if (auto found = held.find(api.kind()); found != held.end())
                return found->second->asObservable().take(1).asSingle();
            if (auto failed = failures.find(api.kind()); failed != failures.end())
                return rx::Single<sys::JSON>::error(failed->second);
            if (auto found = answers.find(api.kind()); found != answers.end()) return rx::Single<sys::JSON>::just(found->second);
            return rx::Single<sys::JSON>::just(sys::JSON(QJsonArray()));
        };
        s.store = &store;
        s.closer = closer.get();
        s.quotes = quotes.asObservable();
        s.states = states.asObservable();
        s.trades = trades.asObservable();
        s.mainScheduler = time.scheduler;
        s.listScheduler = time.scheduler;
        s.now = [this] { return now; };
        s.quickClose = [this] { return quickClose; };
        s.showToast = [this](const QString& text) { toasts.append(text); };
        s.closeCompleted = [this] { ++closeCompletions; };
        s.loginSuccess = logins.asObservable();
        s.fills = fills.asObservable();
        s.marginReminder = [this] { return marginReminder; };
        return s;
    }

    QList<BVAPI::Case> sentKinds() const {
        QList<BVAPI::Case> kinds;
        for (const BVAPI& api : sent) kinds.append(api.kind());
        return kinds;
    }
    QJsonObject lastBody(BVAPI::Case kind) const {
        for (qsizetype i = sent.size() - 1; i >= 0; --i)
            if (sent.at(i).kind() == kind) return sent.at(i).body().value_or(QJsonObject());
        return {};
    }
    void flush() { time.flush(); }
};

} // namespace bvtest
