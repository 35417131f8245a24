/*
 * Puts the bar's view model between subjects a test pushes into and an output it reads, all on the
 * inherited virtual clock and stores. A test usually signs in, calls ready, sends a tap, flushes
 * the clock, then looks at collected outputs or at orders. Orders go through path and its own
 * pathRequests, apart from the requests behind the inherited services, and the lists the path
 * hands back land in the shared positions store. The subjects replay nothing, so a value sent
 * before anyone listens is lost.
 */
#pragma once
// The instrument bottom bar's view model on a fake app: its input streams, the trading settings and
// toasts, and an order path whose create_order answers wait for the test.
#include "MarketListFixture.h"
#include "shared/endpoints/BVSharedEndpoints.h"

#include "foundation/models/account/BVBillInfo.h"
#include "foundation/models/trade/BVPSPositionItemModel.h"
#include "foundation/models/trade/BVPSPositionModel.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/models/account/FundsPanelModel.h"
#include "rx/BehaviorRelay.h"
#include "sys/NotificationCenter.h"
#include "shared/bottombar/BVTradeDetailBottomViewModel.h"
#include "foundation/models/trade/BVTradeDetailInfoModel.h"
#include "foundation/models/trade/BVTradeDetailsDefaultModel.h"
#include "shared/instrument/BVTradeDetailsPanelDataModel.h"
#include "shared/order/BVTradeOrderPath.h"

#include <QJsonObject>

namespace bvtest {

// Every value `source` sends, kept while `bag` lives.
template <class T>
std::shared_ptr<QList<T>> collect(const rx::Observable<T>& source, rx::DisposeBag& bag) {
    // The subscription and the caller share the list, so it stays readable after the bag has ended
    // the subscription.
    auto list = std::make_shared<QList<T>>();
    bag.insert(source.subscribe([list](const T& v) { list->append(v); }));
    return list;
}

struct BottomBarViewModelTest : MarketListFixture {
    using VM = BVTradeDetailBottomViewModel;
    rx::PublishSubject<BVTradeDetailsDefaultModel> records;
    rx::PublishSubject<BVTradeDetailInfoModel> infos;
    rx::PublishSubject<bool> star;
    rx::PublishSubject<rx::Unit> early, positionsTap, buy, sell, buyOne, sellOne;
    rx::PublishSubject<BVTradeDetailsPanelDataModel> panel;
    rx::PublishSubject<BVTradeInfoModel> tradeInfo;
    rx::PublishSubject<BVTradeMarginLevelModel> levels;
    rx::PublishSubject<QString> lots, multi;
    sys::NotificationCenter alerts;  // the app-wide events the bar hears
    // Read at each call, so a test may change a setting after SetUp; a key not set reads as an
    // empty string.
    QMap<QString, QString> settings;
    bool reminder = true;
    // create_order answers wait for the test; the rest answer an empty object.
    rx::PublishSubject<sys::JSON> orderAnswer;
    // Filled as a request reaches the fake, before its answer, so a test can count orders still
    // waiting.
    QList<BVAPI> orders;
    std::shared_ptr<bvtest::FakeRequests> pathRequests = [this] {
        auto fake = std::make_shared<bvtest::FakeRequests>();
        fake->unanswered = sys::JSON(QJsonObject());
        fake->respond = [this](const BVAPI& api) -> std::optional<rx::Single<sys::JSON>> {
            if (api.kind() != BVCase::tradeOrder) return std::nullopt;
            orders.append(api);
            // The subject does not complete by itself; take(1) ends the stream so that it can be a
            // Single. One onNext answers every order waiting then, and an answer sent before the
            // order is lost.
            return orderAnswer.asObservable().take(1).asSingle();
        };
        return fake;
    }();
    BVTradeOrderPath path{{
        pathRequests,
        [this](const QList<BVPSPositionModel>& p, const QList<BVPSPositionItemModel>& e, const BVBillInfo&) {
            // The bill in the third argument is dropped, so the funds stay as the test set them.
            positions.positionList().accept(p);
            positions.entrustOrderList().accept(e);
        },
        std::make_shared<bvtest::FakeToast>(),
    }};
    // Declared after path, alerts and the subjects it is wired to, so it is destroyed before them.
    std::unique_ptr<VM> vm;
    std::optional<VM::BottomOutput> out;

    // A test may call this again after resetting out and vm; orders, settings and the stores carry
    // over, so it must clear what it counts.
    void SetUp() override {
        VM::Services s;
        s.market = services();
        s.setting = [this](const QString& key) { return settings.value(key); };
        s.marginReminderOn = [this] { return reminder; };
        // The return type must be spelled out: without the reference the lambda would return a
        // copy of path.
        s.orderPath = [this]() -> BVTradeOrderPath& { return path; };
        s.notifications = &alerts;
        vm = std::make_unique<VM>(s);
        // Inputs go by position and several share a type, so two swapped taps would still compile.
        out = vm->transform({records.asObservable(), infos.asObservable(), star.asObservable(), early.asObservable(),
                             positionsTap.asObservable(), buy.asObservable(), sell.asObservable(), buyOne.asObservable(),
                             sellOne.asObservable(), panel.asObservable(), tradeInfo.asObservable(), levels.asObservable(),
                             lots.asObservable(), multi.asObservable()});
    }

    static BVTradeDetailsDefaultModel record(const QString& id, const QString& alerts, const QString& tradeStatus = "1") {
        BVTradeDetailsDefaultModel m;
        m.id = id;
        m.quoteCode = "Q" + id;
        m.name = "Gold";
        m.fixationNums = alerts;
        m.tradeStatus = tradeStatus;
        return m;
    }
    // The quote code matches record("7", ...), and the default leverage 50 is one of the listed
    // choices.
    static BVTradeInfoModel info(const QString& multis = "100,50,20", const QString& def = "50") {
        BVTradeInfoModel m;
        m.quoteCode = "Q7";
        m.multi = multis;
        m.defaultMulti = def;
        m.minNums = "0.01";
        m.limitNums = "50";
        m.unitNum = "100";
        m.rate = "1";
        return m;
    }
    void signIn(const QString& demoMode, bool verified = true) {
        BVUserModel user;
        user.isRealName = verified ? "1" : "0";
        user.email = "a@b.c";
        user.mobile = "123";
        user.demoOpen = true;
        session.userModel().accept(user);
        account.demoAccount().accept(demoMode);
    }
    // A ready instrument: price 1.08 / 1.0795, 0.1 lot at 100 units, leverage 50.
    void ready(double usable, double equity = 100000, double margin = 0, const QString& tips = "50") {
        // With these inputs a buy needs 0.1 × 100 × 1.08 / 50 = 0.216, so usable funds of 0.2 stop
        // it and 100000 let it through.
        records.onNext(record("7", "0"));
        tradeInfo.onNext(info());
        BVTradeDetailsPanelDataModel p;
        p.buyPrice = 1.08;
        p.salePrice = 1.0795;
        panel.onNext(p);
        lots.onNext("0.1");
        BVTradeMarginLevelModel l;
        l.marginLevel = "100";
        l.tipsRate = tips;
        levels.onNext(l);
        // Funds come last, when prices, lots and levels are already in.
        FundsPanelModel f;
        f.usableBalance = usable;
        f.equity = equity;
        f.margin = margin;
        funds.fundsPanel().accept(f);
    }
};

} // namespace bvtest
