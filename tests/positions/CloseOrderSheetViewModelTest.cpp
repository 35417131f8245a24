// The single order's close confirmation view model: its texts, the live profit net of the overnight
// fee and its grey while not trading, and one close per confirmation with its reload, also when the
// answer is lost or the reload fails.
#include "CloseSheetFixture.h"
#include "PositionsFixture.h"
#include "network/BVNetworkError.h"
#include "positions/closing/BVClosePositionAlertViewModel.h"
#include "positions/endpoints/BVPositionsEndpoints.h"
#include "socket/endpoints/BVSocketEndpoints.h"
#include "sys/JSON.h"

namespace {

using bvtest::closeSheetQuote;
using bvtest::closeSheetState;
using bvtest::positionGroup;
using bvtest::positionOrder;

// Drives the single order's sheet from the order to the reload after its close. give() hands over
// an order, quotes and trading states change its profit and tone, tap() confirms, and the fake
// requests decide how the close and the reload end. give() and tap() flush by themselves, while a
// published quote or state needs its own flush(). The view model remembers a running and a
// finished close, so each test starts with a new one.
struct CloseOrderSheetTest : bvtest::PositionsFixture {
    std::unique_ptr<BVClosePositionAlertViewModel> viewModel;
    rx::PublishSubject<BVPSPositionItemModel> model;
    rx::PublishSubject<rx::Unit> confirm;
    QStringList names, tradeNums, leverages;
    QList<BVCloseRiseFall> values;
    int successes = 0;
    rx::DisposeBag bag;

    void SetUp() override {
        PositionsFixture::SetUp();
        viewModel = std::make_unique<BVClosePositionAlertViewModel>(services());
        const auto out = viewModel->transform({model.asObservable(), confirm.asObservable()});
        out.name.subscribe([this](const QString& v) { names.append(v); }).disposed(bag);
        out.tradeNum.subscribe([this](const QString& v) { tradeNums.append(v); }).disposed(bag);
        out.leverage.subscribe([this](const QString& v) { leverages.append(v); }).disposed(bag);
        out.riseFall.subscribe([this](const BVCloseRiseFall& v) { values.append(v); }).disposed(bag);
        out.closeUpdateSuccess.subscribe([this](const rx::Unit&) { ++successes; }).disposed(bag);
    }
    void TearDown() override { bag = rx::DisposeBag(); }

    // Buy 2 lots at 1.2000 with 3 of overnight fee; instrument code "P7", quote code "Q7".
    static BVPSPositionItemModel order(const QString& type = QStringLiteral("1")) {
        QJsonObject json = positionOrder("A1", "7", type, "2", 1.2);
        json.insert("geye_amount", "3");
        json.insert("prono", "P7");
        json.insert("qhname", "EURUSD");
        json.insert("multi", "100");
        json.insert("trade_unit", "Lots");
        // With both flags at "1" the order starts as trading, so its profit shows the colour of
        // its sign until a state event greys it.
        json.insert("status", "1");
        json.insert("trade_status", "1");
        return BVPSPositionItemModel(sys::JSON(json));
    }
    void give(const BVPSPositionItemModel& o) {
        model.onNext(o);
        flush();
    }
    void tap() {
        confirm.onNext(rx::Unit());
        flush();
    }
    int closeRequests() const { return int(requests->kinds().count(BVCase::tradeCloseOrder)); }
};

TEST_F(CloseOrderSheetTest, TextsAndTheLiveProfitNetOfTheFeeOnBothSides) {
    give(order());
    EXPECT_EQ(names.last(), "EURUSD");
    // The lot count and its unit are joined without a blank.
    EXPECT_EQ(tradeNums.last(), "2Lots");
    EXPECT_EQ(leverages.last(), "100");
    const qsizetype before = values.size();
    quotes->publish(closeSheetQuote("P7", 1.2, 1.3));  // the instrument code is not the quote code
    flush();
    EXPECT_EQ(values.size(), before);
    // The buy closes at the sale price 1.2010. Taking the buy price 1.2012 instead would give 240
    // - 3 = 237.
    quotes->publish(closeSheetQuote("Q7", 1.2012, 1.2010));
    flush();
    EXPECT_NEAR(values.last().amount, 197, 1e-6);  // 100000 x (1 x (2 x 0.0010)) - 3
    EXPECT_EQ(values.last().tone, BVPSProfitTone::rise);

    // The second order replaces the first in the same view model. It closes at 1.1990, a gain of
    // 0.0010 again; the sale price 1.1992 would give 160 - 3 = 157.
    give(order("2"));
    quotes->publish(closeSheetQuote("Q7", 1.1990, 1.1992));
    flush();
    EXPECT_NEAR(values.last().amount, 197, 1e-6) << "a sell closes at the buy price";

    // Not trading: grey whatever the sign, and back to the sign colours after.
    quotes->publish(closeSheetState("P7", "1", "0"));
    flush();
    EXPECT_EQ(values.last().tone, BVPSProfitTone::closed);
    // No quote comes between the two state events, so the view model has to colour the profit it
    // already holds anew.
    quotes->publish(closeSheetState("P7", "1", "1"));
    flush();
    EXPECT_EQ(values.last().tone, BVPSProfitTone::rise);

    // A lot count that is no number gives exactly 0 in the neutral tone. The fee is not taken off
    // alone, which would show -3, and the price of 1.3 has no effect.
    BVPSPositionItemModel unreadable = order();
    unreadable.nums = QStringLiteral("abc");
    give(unreadable);
    quotes->publish(closeSheetQuote("Q7", 1.3, 1.3));
    flush();
    EXPECT_EQ(values.last(), (BVCloseRiseFall{0, BVPSProfitTone::flat}));
}

TEST_F(CloseOrderSheetTest, OneConfirmationClosesOnceThenReloadsAndCompletes) {
    // A tap without an order is dropped and not kept for later: after the order and two more taps
    // the count is still 1.
    tap();
    EXPECT_EQ(closeRequests(), 0) << "before the order";
    give(order());
    // The held answer keeps the close running, so the second of the two taps meets a close in
    // progress.
    requests->hold(BVCase::tradeCloseOrder);
    tap();
    tap();  // while the close runs
    EXPECT_EQ(closeRequests(), 1);
    EXPECT_EQ(closer->ordersn(), "A1") << "the collector knows the order before the request";
    EXPECT_EQ(requests->lastBody(BVCase::tradeCloseOrder).value("order_id").toString(), "id-A1");
    EXPECT_EQ(requests->lastBody(BVCase::tradeCloseOrder).value("moni").toString(), "1");
    // Set before the close is answered, because that answer starts the reload which asks for the
    // bill.
    requests->answers[BVCase::userBill] = sys::JSON(QJsonObject{{"mamount", "10"}});
    requests->release(BVCase::tradeCloseOrder, sys::JSON(QJsonValue()));
    flush();
    EXPECT_EQ(closeCompletions, 1);
    EXPECT_TRUE(requests->kinds().contains(BVCase::positionList));
    EXPECT_TRUE(requests->kinds().contains(BVCase::userBill));
    EXPECT_EQ(successes, 1);
    tap();
    EXPECT_EQ(closeRequests(), 1) << "a closed order is not closed again";
}

TEST_F(CloseOrderSheetTest, ARefusedCloseCompletesNothingAndMayBeConfirmedAgain) {
    give(order());
    // An answer with an error code settles the matter: the order is still open, so no positions
    // are loaded and nothing is announced.
    requests->failures[BVCase::tradeCloseOrder] = BVNetworkError::make(400, QStringLiteral("market closed"));
    tap();
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(closeCompletions, 0);
    EXPECT_FALSE(requests->kinds().contains(BVCase::positionList));
    // Without the failure the next close is accepted, which shows that a refusal leaves the view
    // model ready for another confirmation.
    requests->failures.erase(BVCase::tradeCloseOrder);
    tap();
    EXPECT_EQ(closeRequests(), 2);
    EXPECT_EQ(successes, 1);
}

TEST_F(CloseOrderSheetTest, AnAcceptedCloseCompletesEvenWhenTheReloadFails) {
    give(order());
    // Success stands for the accepted close and not for the reload. Were it withheld, the user
    // could confirm an order that is already closed.
    requests->failures[BVCase::positionList] = BVNetworkError::make(500, QStringLiteral("busy"));
    tap();
    EXPECT_EQ(successes, 1);
}

TEST_F(CloseOrderSheetTest, ALostAnswerIsSettledByThePositionsNotByAResend) {
    give(order());
    // This failure stays in place for both taps, so the two closes differ only in what the
    // reloaded positions list.
    requests->failures[BVCase::tradeCloseOrder] = BVNetworkError::transport(BVNetworkError::connectionLost, QStringLiteral("dropped"));
    // Still listed: not done, nothing resent.
    requests->answers[BVCase::positionList] = sys::JSON(QJsonArray{positionGroup("1", {positionOrder("A1", "7", "1", "2", 1.2)})});
    // "A1" is still listed, so the close does not count as done and the sheet accepts a new
    // confirmation.
    tap();
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(closeRequests(), 1);
    // Gone from the positions: the close happened.
    requests->answers[BVCase::positionList] = sys::JSON(QJsonArray());
    // The second close loses its answer too, but "A1" is now missing from the positions, and that
    // alone makes it a success.
    tap();
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(closeRequests(), 2) << "one per confirmation";
}

} // namespace
