// The instrument bottom bar's view model: the alert and order counts, the leverage choices and
// margins, and the trading gate in front of the order form.
#include "BottomBarFixture.h"

#include "foundation/models/trade/BVProductModel.h"
#include "rx/BehaviorRelay.h"
#include "shared/keys/BVSharedNotificationNames.h"
#include "sys/EventPosting.h"
#include "sys/Localization.h"
#include "sys/UserDefaults.h"

#include <QJsonObject>

namespace {

using bvtest::BottomBarViewModelTest;
using bvtest::collect;

TEST_F(BottomBarViewModelTest, AlertCountReadsSignedDigitsOnlyAndFollowsAlertEvents) {
    rx::DisposeBag bag;
    const auto counts = collect(out->fixationNums.asObservable(), bag);
    // The whole text has to be a number: "3.5" gives 0, not 3.
    const QList<std::pair<QString, qint64>> cases{{"", 0}, {"3.5", 0}, {"abc", 0}, {"+4", 4}, {"-2", -2}};
    int id = 0;
    for (const auto& [text, expected] : cases) {
        // Each case gets a new id, because a record for the instrument already shown leaves the
        // count alone, as the end of this test checks.
        records.onNext(record(QString::number(++id), text));
        time.flush();
        EXPECT_EQ(counts->last(), expected) << text.toStdString();
    }
    // The last case left the count at -2. An event without "state" counts as a removal, and the
    // result is raised to 0 instead of going to -3.
    alerts.post("updatePriceAlertList", {}, {});
    time.flush();
    EXPECT_EQ(counts->last(), 0);
    alerts.post("updatePriceAlertList", {}, {{"state", true}});
    time.flush();
    EXPECT_EQ(counts->last(), 1);
    // The same instrument again keeps the count.
    records.onNext(record(QString::number(id), "9"));
    time.flush();
    EXPECT_EQ(counts->last(), 1);
}

// An alert added or removed moves the count by one, whether the poster sends the typed event or
// the user-info map; only a Boolean true "state" counts as added, and the count stays at 0 or above.
TEST_F(BottomBarViewModelTest, AlertCountHearsTheTypedEventAndTheMapForm) {
    rx::DisposeBag bag;
    const auto counts = collect(out->fixationNums.asObservable(), bag);
    // Starts the count at 1. The cases below build on one another, so their order matters: 2, 3,
    // 2, 1, 0, 0, 0.
    records.onNext(record("7", "1"));
    struct Case {
        const char* what;
        std::function<void()> post;
        qint64 count;
    };
    const auto typed = [this](bool added) {
        // Captures by value, because the returned function runs long after typed() has returned
        // and its parameter is gone.
        return [this, added] { sys::post(alerts, BVNotificationName::updatePriceAlertList, BVAlertListChange{added}); };
    };
    // As with typed(), info is copied into the returned function, since the maps passed in are
    // temporaries.
    const auto map = [this](const QVariantMap& info) { return [this, info] { alerts.post("updatePriceAlertList", {}, info); }; };
    const Case cases[] = {
        {"typed, added", typed(true), 2},
        {"map, state true", map({{"state", true}}), 3},
        {"typed, removed", typed(false), 2},
        {"map, state false", map({{"state", false}}), 1},
        {"map, state as text", map({{"state", "true"}}), 0},
        {"typed, removed at 0", typed(false), 0},
        {"map, another key", map({{"added", true}}), 0},
    };
    for (const Case& c : cases) {
        c.post();
        time.flush();
        EXPECT_EQ(counts->last(), c.count) << c.what;
    }
}

TEST_F(BottomBarViewModelTest, CountsThisInstrumentsOrdersOnly) {
    rx::DisposeBag bag;
    const auto counts = collect(out->ordersCount.asObservable(), bag);
    records.onNext(record("7", ""));
    // Only the group carries the instrument's id; its n items are left at their defaults, so the
    // count has to go by the group's id and the length of its list.
    const auto group = [](const QString& id, int n) {
        BVPSPositionModel g;
        g.futureId = id;
        g.list = QList<BVPSPositionItemModel>(n);
        return g;
    };
    BVPSPositionItemModel pending, other;
    pending.futureId = "7";
    other.futureId = "8";
    positions.positionList().accept({group("7", 3), group("8", 5), group("7", 1)});
    positions.entrustOrderList().accept({pending, other, pending});
    time.flush();
    // Positions first, then pending orders: the two groups for "7" hold 3 + 1 = 4 items, and two
    // of the three orders are for "7".
    EXPECT_EQ(counts->last(), std::pair(4, 2));
}

TEST_F(BottomBarViewModelTest, LeverageChoicesRememberedLeverageAndMargins) {
    rx::DisposeBag bag;
    const auto current = collect(out->currentMulti.asObservable(), bag);
    const auto pay = collect(out->payCashDeposit.asObservable(), bag);
    // Stored before the trade info arrives, so that the view model finds it when the choices come
    // in; 20 is among them and is restored.
    settings["ConfigQ7"] = "20";
    tradeInfo.onNext(info("100,50,20"));
    time.flush();
    EXPECT_EQ(current->last(), "20");
    settings["ConfigQ7"] = "30";  // no longer offered
    tradeInfo.onNext(info("100,50,20"));
    time.flush();
    // 30 is not in "100,50,20", so the stored value is passed over for 50, which is neither the
    // first nor the last choice.
    EXPECT_EQ(current->last(), "50");
    // Lots that are not a number must still give a formatted amount.
    lots.onNext("abc");
    time.flush();
    EXPECT_EQ(pay->last().first, "0.00");
    BVTradeDetailsPanelDataModel p;
    // Two different prices show that each margin follows its own side: at 1 lot and leverage 100
    // they come to 1,000.00 for buying and 900.00 for selling.
    p.buyPrice = 1000;
    p.salePrice = 900;
    panel.onNext(p);
    lots.onNext("1");
    multi.onNext("100");
    time.flush();
    EXPECT_EQ(current->last(), "100");
    // The choice goes back under the key that the remembered leverage is read from, replacing the
    // 30.
    EXPECT_EQ(sys::UserDefaults::standard().string("ConfigQ7"), "100");
    time.flush();
    EXPECT_EQ(pay->last(), std::pair(QString("1,000.00"), QString("900.00")));
}

TEST_F(BottomBarViewModelTest, GateStopsPausedTradingExpiredDemoAndMissingContacts) {
    rx::DisposeBag bag;
    const auto forms = collect(out->pushBuy, bag);
    const auto expired = collect(out->openDemoExpired, bag);
    const auto binder = collect(out->openBinderTipVC, bag);
    buy.onNext({});  // nobody signed in
    signIn("1");
    // The "0" is what stops the next tap, with a failure toast. The record with "1" further down
    // lets the gate go on to its next check.
    records.onNext(record("7", "", "0"));
    buy.onNext({});
    ASSERT_EQ(toast->shown.size(), 1);
    EXPECT_EQ(toast->shown[0].first, BVToastService::Failure);
    records.onNext(record("7", "", "1"));
    // A copy: the edits below reach the session only through accept().
    auto user = *session.userModel().value();
    user.demoOpen = false;
    user.demoExpireTime = "1700000000";
    session.userModel().accept(user);
    buy.onNext({});
    time.flush();
    EXPECT_EQ(expired->last(), std::pair(QString("1"), QString("1700000000")));
    // Takes the expiry check out of the way. The user still has demoOpen false, yet the later taps
    // get past that point.
    account.demoAccount().accept("0");
    user.email.clear();
    user.mobile.clear();
    session.userModel().accept(user);
    buy.onNext({});
    time.flush();
    // With both email and mobile empty, the tip opens once.
    EXPECT_EQ(*binder, QStringList{"2"});
    time.flush();
    // None of the four taps so far has opened a form; forms has been collecting since the start of
    // the test.
    EXPECT_TRUE(forms->isEmpty());
    user.email = "a@b.c";
    user.mobile = "1";
    session.userModel().accept(user);
    lots.onNext("0.5");
    buy.onNext({});
    time.flush();
    // Exactly one: the refused taps are not replayed once their obstacle is gone.
    ASSERT_EQ(forms->size(), 1);
    time.flush();
    // The lots text is handed on as typed.
    EXPECT_EQ(forms->last(), (VM::OrderFormTarget{"7", "Q7", 1, "0.5"}));
}

// Buy and sell taps while the identity answer is out: the latest tap's answer opens its form,
// an older tap's is dropped, whichever button it was.
TEST_F(BottomBarViewModelTest, TheLatestTapsGateAnswerOpensTheForm) {
    struct Case {
        const char* taps;  // 'b' buy, 's' sell, in order
        int buys, sells;
    };
    rx::PublishSubject<sys::JSON> status;
    answer = [&status](const BVAPI& api) {
        // take(1) ends each request with its first answer, so the one subject can serve all three
        // rounds.
        if (api.kind() == BVCase::getRealauthStatus) return status.asObservable().take(1).asSingle();
        return rx::Single<sys::JSON>::just(sys::JSON(QJsonObject()));
    };
    for (const Case& c : {Case{"bs", 0, 1}, Case{"sb", 1, 0}, Case{"bb", 1, 0}}) {
        SCOPED_TRACE(c.taps);
        // A new bag each round ends the previous round's collectors, and the lists below start
        // empty.
        rx::DisposeBag bag;
        const auto buys = collect(out->pushBuy, bag);
        const auto sells = collect(out->pushSell, bag);
        // The identity answer is written to the session's user, as the next test shows, so each
        // round signs in afresh.
        signIn("0", false);
        records.onNext(record("7", ""));
        for (const char* tap = c.taps; *tap; ++tap) (*tap == 'b' ? buy : sell).onNext({});
        time.flush();
        // Sent only after all the taps, and it reaches every request still waiting. If the older
        // tap were not dropped, "bs" would open a buy form as well.
        status.onNext(sys::JSON(QJsonObject{{"status", "1"}}));
        time.flush();
        EXPECT_EQ(buys->size(), c.buys);
        EXPECT_EQ(sells->size(), c.sells);
    }
}

// A second tap of the same button while the identity answer is out abandons the first tap's
// check: one answer refusing the user tells why once, from the newest tap.
TEST_F(BottomBarViewModelTest, ANewerTapAbandonsTheOlderTapsIdentityCheck) {
    rx::PublishSubject<sys::JSON> status;
    answer = [&status](const BVAPI& api) {
        if (api.kind() == BVCase::getRealauthStatus) return status.asObservable().take(1).asSingle();
        return rx::Single<sys::JSON>::just(sys::JSON(QJsonObject()));
    };
    rx::DisposeBag bag;
    const auto verify = collect(out->openVerifytipVC, bag);
    const auto forms = collect(out->pushBuy, bag);
    signIn("0", false);
    records.onNext(record("7", ""));
    buy.onNext({});
    buy.onNext({});
    time.flush();
    // One push answers every check still waiting, so a surviving first check would show up as a
    // second "2" in verify.
    status.onNext(sys::JSON(QJsonObject{{"status", "2"}}));
    time.flush();
    EXPECT_EQ(*verify, QStringList{"2"});
    EXPECT_TRUE(forms->isEmpty());
    // The refusal is also kept on the signed-in user, not just shown.
    EXPECT_EQ(session.userModel().value()->isRealName, "2");
}

} // namespace

// The star's change writes the server's watchlist: a tap while it runs sends nothing, and the first
// tap's reload, star and toast follow.
TEST_F(BottomBarViewModelTest, AStarTappedWhileItsChangeRunsIsDropped) {
    rx::DisposeBag bag;
    const auto selected = collect(out->isSelected.asObservable(), bag);
    records.onNext(record("7", ""));
    // Keeps the add request open until the test pushes an answer, so the later taps fall while the
    // change is running.
    rx::PublishSubject<sys::JSON> slowAdd;
    answer = [&](const BVAPI& api) {
        if (api.kind() == BVCase::addUserProduct) return slowAdd.asObservable().take(1).asSingle();
        if (api.kind() == BVCase::userProduct) return rx::Single<sys::JSON>::just(sys::JSON(QJsonArray{QJsonObject{{"id", "7"}}}));
        return rx::Single<sys::JSON>::just(sys::JSON(QJsonValue()));
    };
    // The first tap starts the add. If the next two were not dropped, they would show up as
    // further requests in the counts below.
    star.onNext(false);
    star.onNext(true);
    star.onNext(false);
    time.flush();
    int adds = 0, removes = 0;
    // Goes through everything sent so far; each comparison adds 0 or 1.
    for (const BVAPI& api : requests->sent) {
        adds += api.kind() == BVCase::addUserProduct;
        removes += api.kind() == BVCase::deleteUserProduct;
    }
    EXPECT_EQ(adds, 1);
    EXPECT_EQ(removes, 0);
    // This answer carries no list. The watchlist comes from the reload that follows, which the
    // stub answers with id "7".
    slowAdd.onNext(sys::JSON(QJsonValue()));
    time.flush();
    time.scheduler->advanceBy(std::chrono::milliseconds(100));
    EXPECT_EQ(selected->last(), true);
    EXPECT_EQ(toast->texts(), QStringList{sys::localized("已添加到自选")});
    // The one entry can only come from the reload's answer, so this shows that the reload took
    // place.
    EXPECT_EQ(instruments.userProductList().value().size(), 1);
}
