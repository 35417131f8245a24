// The broker's order book: checks, fills at the current price, pending orders, the one close
// routine with its stops, the bill, and the user events it queues.
#include "simulator/books/SimOrderBook.h"
#include "simulator/SimState.h"

#include <QDateTime>
#include <QJsonArray>
#include <cmath>
#include <gtest/gtest.h>

namespace {

const QString kDemoUser = QStringLiteral("10086");
const QString kGold = QStringLiteral("114");  // XAUUSD: 100 units a lot, two decimals, fee 2.5
const QString kGoldCode = QStringLiteral("XAUUSD");

struct Book {
    SimState state = *SimState::load(QStringLiteral(":/sim/data"), 1);
    QHash<QString, std::pair<double, double>> prices{{kGoldCode, {2340.00, 2339.65}}};
    QSet<QString> closed;
    qint64 now = QDateTime::currentSecsSinceEpoch();  // vouchers expire by the wall clock
    SimOrderBook book{state, SimOrderBook::Services{
                                 [this](const QString& code) -> std::optional<std::pair<double, double>> {
                                     if (!prices.contains(code)) return std::nullopt;
                                     return prices.value(code);
                                 },
                                 [this](const QString& code) { return !closed.contains(code); },
                                 [this] { return now; }}};

    static QJsonObject order(const QString& lots, const QString& side = QStringLiteral("1"), const QString& type = QStringLiteral("1")) {
        return {{"tid", kGold}, {"price", "2340.00"}, {"nums", lots}, {"multi", "100"}, {"baozhengjin", "0"},
                {"jiaoyi_price", "2.5"}, {"ordertype", side}, {"stoploss", ""}, {"stop_profit", ""}, {"discount", ""},
                {"buytype", type}, {"moni", "1"}};
    }
    QJsonObject place(const QJsonObject& body) {
        const auto answer = book.createOrder(kDemoUser, body);
        EXPECT_TRUE(answer.has_value()) << (answer ? "" : qPrintable(answer.error().message));
        return answer ? answer->toObject() : QJsonObject();
    }
    QJsonObject bill() const { return book.bill(kDemoUser); }
    QJsonArray groups() const { return book.positions(kDemoUser, QStringLiteral("1"), {}); }
    void move(double buy, double sale) {
        prices.insert(kGoldCode, {buy, sale});
        book.priceMoved(kGoldCode, buy, sale);
    }
};

QString field(const QJsonValue& value, const char* key) { return value.toObject().value(QLatin1String(key)).toVariant().toString(); }
// The first order of a group.
QJsonObject firstOrder(const QJsonValue& group) { return group.toObject().value(QStringLiteral("list")).toArray().first().toObject(); }

} // namespace

TEST(SimOrderBook, MarketOrdersFillAtTheSidePriceAndBookMarginFeeAndAnEvent) {
    Book sim;
    const QJsonObject buy = sim.place(Book::order(QStringLiteral("0.5")));
    EXPECT_EQ(field(buy, "price"), "2340.00");  // a buy fills at the buy price
    EXPECT_EQ(field(buy, "baozhengjin"), "1170.00");  // 100 x 0.5 x 2340 / 100
    EXPECT_EQ(field(buy, "before_amount"), "100000.00");
    EXPECT_EQ(field(buy, "after_amount"), "99997.50");
    EXPECT_EQ(field(buy, "moni"), "1");
    const QJsonObject sell = sim.place(Book::order(QStringLiteral("0.2"), QStringLiteral("2")));
    EXPECT_EQ(field(sell, "price"), "2339.65");  // a sell at the sale price

    const auto events = sim.book.takeEvents();
    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(events[0].type, "trade");
    EXPECT_EQ(field(events[0].data, "saletype"), "1");
    EXPECT_EQ(field(events[0].data, "ordersn"), field(buy, "ordersn"));
    EXPECT_TRUE(sim.book.takeEvents().isEmpty());

    // One group per instrument and side, with live prices.
    const QJsonArray groups = sim.groups();
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(field(groups[0], "ordertype"), "1");
    EXPECT_EQ(field(groups[0], "sale_price"), "2339.65");
    EXPECT_EQ(field(firstOrder(groups[0]), "ordersn"), field(buy, "ordersn"));
    EXPECT_EQ(field(firstOrder(groups[0]), "snums"), "100");
    EXPECT_EQ(field(groups[1], "ordertype"), "2");
    EXPECT_TRUE(sim.book.positions(kDemoUser, QStringLiteral("0"), {}).isEmpty());  // the real account is apart
    EXPECT_TRUE(sim.book.positions(kDemoUser, QStringLiteral("1"), QStringLiteral("101")).isEmpty());

    const QJsonObject bill = sim.bill();
    EXPECT_EQ(field(bill, "mamount"), "99995.00");
    EXPECT_EQ(field(bill, "lock_mamount"), "1637.93");  // 1170.00 + 467.93
    EXPECT_EQ(field(bill, "moni_chicang"), "2");
    EXPECT_EQ(field(bill, "amount"), "12450.38");
    EXPECT_EQ(sim.book.heldQuoteCodes(), QSet<QString>{kGoldCode});
}

TEST(SimOrderBook, RefusedOrdersSayWhyAndBookNothing) {
    struct Case {
        const char* what;
        std::function<void(QJsonObject&, Book&)> change;
        const char* message;
    };
    const Case cases[] = {
        {"unknown instrument", [](QJsonObject& o, Book&) { o["tid"] = "999"; }, "Unknown instrument"},
        {"unknown account", [](QJsonObject& o, Book&) { o["moni"] = "2"; }, "Unknown account"},
        {"lots under the minimum", [](QJsonObject& o, Book&) { o["nums"] = "0.001"; }, "Lots must lie between 0.01 and 30"},
        {"lots over the limit", [](QJsonObject& o, Book&) { o["nums"] = "31"; }, "Lots must lie between 0.01 and 30"},
        {"lots off the step", [](QJsonObject& o, Book&) { o["nums"] = "0.015"; }, "Lots must be a multiple of 0.01"},
        {"lots not a number", [](QJsonObject& o, Book&) { o["nums"] = "1,5"; }, "Lots must lie between 0.01 and 30"},
        {"leverage not offered", [](QJsonObject& o, Book&) { o["multi"] = "7"; }, "This leverage is not offered"},
        {"market closed", [](QJsonObject&, Book& b) { b.closed.insert(kGoldCode); }, "market closed"},
        {"buy stop-loss at the price", [](QJsonObject& o, Book&) { o["stoploss"] = "2340.00"; }, "The stop-loss must lie below the order price"},
        {"sell stop-loss below", [](QJsonObject& o, Book&) { o["ordertype"] = "2"; o["stoploss"] = "2300"; }, "The stop-loss must lie above the order price"},
        {"buy take-profit below", [](QJsonObject& o, Book&) { o["stop_profit"] = "2339.99"; }, "The take-profit must not lie below the order price"},
        {"stop-loss not a number", [](QJsonObject& o, Book&) { o["stoploss"] = "abc"; }, "The stop-loss must lie below the order price"},
        {"voucher for more lots", [](QJsonObject& o, Book&) { o["nums"] = "0.4"; o["discount"] = "1140"; }, "This voucher cannot be used for this order"},
        {"expired voucher", [](QJsonObject& o, Book&) { o["discount"] = "1141"; }, "This voucher cannot be used for this order"},
        {"voucher of another instrument", [](QJsonObject& o, Book&) { o["discount"] = "1010"; }, "This voucher cannot be used for this order"},
        {"more than the free funds", [](QJsonObject& o, Book&) { o["nums"] = "30"; o["multi"] = "1"; }, "Insufficient funds"},
        {"pending without a price", [](QJsonObject& o, Book&) { o["buytype"] = "2"; o["price"] = ""; }, "Enter a valid pending price"},
    };
    for (const Case& c : cases) {
        Book sim;
        QJsonObject body = Book::order(QStringLiteral("1"));
        c.change(body, sim);
        const auto answer = sim.book.createOrder(kDemoUser, body);
        ASSERT_FALSE(answer.has_value()) << c.what;
        EXPECT_EQ(answer.error().status, 400) << c.what;
        EXPECT_EQ(answer.error().message, c.message) << c.what;
        EXPECT_TRUE(sim.groups().isEmpty()) << c.what;
        EXPECT_EQ(field(sim.bill(), "mamount"), "100000.00") << c.what;
        EXPECT_TRUE(sim.book.takeEvents().isEmpty()) << c.what;
    }
}

TEST(SimOrderBook, AVoucherPaysTheFeeOnceAndAnOrderMayUseAllItsFreeFunds) {
    Book sim;
    QJsonObject body = Book::order(QStringLiteral("0.5"));
    body["discount"] = "1140";  // 2.50 for at least 0.5 lots
    const QJsonObject placed = sim.place(body);
    EXPECT_EQ(field(placed, "discount"), "2.50");
    EXPECT_EQ(field(sim.bill(), "mamount"), "100000.00");
    EXPECT_TRUE(sim.state.voucherUsed(kDemoUser, QStringLiteral("1140")));
    EXPECT_FALSE(sim.book.createOrder(kDemoUser, body).has_value());  // spent

    // Free funds: balance + floating profit - margins. 2340 at leverage 1 for 100 units is 234000
    // a lot; whatever is left buys the largest whole number of hundredths.
    sim.move(2340.00, 2339.65);  // the open buy is 17.50 down
    const double free = 100000.00 - 17.50 - 1170.00;
    QJsonObject all = Book::order(QString::number(std::floor((free - 2.5) / 234000.0 * 100) / 100, 'f', 2));
    all["multi"] = "1";
    EXPECT_TRUE(sim.book.createOrder(kDemoUser, all).has_value());
    all["nums"] = "0.01";
    EXPECT_EQ(sim.book.createOrder(kDemoUser, all).error().message, "Insufficient funds");
}

TEST(SimOrderBook, PendingOrdersWaitForTheirPriceThenFillWithAPositionEvent) {
    Book sim;
    QJsonObject below = Book::order(QStringLiteral("1"));
    below["buytype"] = "2";
    below["price"] = "2330";
    const QJsonObject limit = sim.place(below);
    QJsonObject above = below;
    above["ordertype"] = "2";
    above["price"] = "2350";
    sim.place(above);
    EXPECT_EQ(sim.book.pendingOrders(kDemoUser, QStringLiteral("1"), kGold).size(), 2);
    EXPECT_TRUE(sim.groups().isEmpty());
    EXPECT_EQ(field(sim.bill(), "mamount"), "100000.00");  // the fee is due at the fill
    EXPECT_EQ(field(sim.bill(), "lock_mamount"), "4680.00");  // 2330 and 2350 lots held meanwhile
    EXPECT_TRUE(sim.book.takeEvents().isEmpty());

    sim.move(2331.00, 2330.65);  // not yet: the buy waits for a buy price of 2330 or less
    EXPECT_TRUE(sim.book.takeEvents().isEmpty());
    sim.move(2329.90, 2329.55);
    auto events = sim.book.takeEvents();
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].type, "position");
    EXPECT_EQ(field(events[0].data, "ordersn"), field(limit, "ordersn"));
    EXPECT_EQ(field(events[0].data, "price"), "2329.90");
    EXPECT_EQ(field(events[0].data, "ordertype"), "1");
    EXPECT_EQ(sim.groups().size(), 1);
    EXPECT_EQ(field(sim.bill(), "mamount"), "99997.50");

    sim.move(2350.35, 2350.00);  // the sell waits for a sale price of 2350 or more
    events = sim.book.takeEvents();
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(field(events[0].data, "price"), "2350.00");
    EXPECT_TRUE(sim.book.pendingOrders(kDemoUser, QStringLiteral("1"), {}).isEmpty());
}

TEST(SimOrderBook, OneCloseRoutineBooksTheProfitForUserClosesAndStops) {
    Book sim;
    QJsonObject protectedBuy = Book::order(QStringLiteral("0.5"));
    protectedBuy["stop_profit"] = "2345";
    const QJsonObject first = sim.place(protectedBuy);
    QJsonObject protectedSell = Book::order(QStringLiteral("0.2"), QStringLiteral("2"));
    protectedSell["stoploss"] = "2344";
    const QJsonObject second = sim.place(protectedSell);
    const QJsonObject third = sim.place(Book::order(QStringLiteral("0.1")));
    sim.book.takeEvents();

    // 2345.65 reaches the buy's take-profit (sale side) and the sell's stop-loss (buy side).
    sim.move(2346.00, 2345.65);
    auto events = sim.book.takeEvents();
    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(field(events[0].data, "ordersn"), field(first, "ordersn"));
    EXPECT_EQ(field(events[0].data, "saletype"), "2");
    EXPECT_EQ(field(events[0].data, "ykprice"), "282.50");    // (2345.65 - 2340.00) x 0.5 x 100
    EXPECT_EQ(field(events[1].data, "ykprice"), "-127.00");   // (2339.65 - 2346.00) x 0.2 x 100
    const auto history = sim.book.history(kDemoUser, QStringLiteral("1"));
    ASSERT_EQ(history.size(), 2);
    EXPECT_EQ(sim.book.orderRecord(history[0]).value(QStringLiteral("saletype_name")).toString(), "Take-profit reached");
    EXPECT_EQ(sim.book.orderRecord(history[1]).value(QStringLiteral("saletype_name")).toString(), "Stop-loss reached");

    // A user close: by the order's id; a second close of it, or a closed market, is refused.
    const QString id = field(third, "orderid");
    sim.closed.insert(kGoldCode);
    EXPECT_EQ(sim.book.closeOrder(kDemoUser, QStringLiteral("1"), id).error().status, 400);
    sim.closed.clear();
    EXPECT_TRUE(sim.book.closeOrder(kDemoUser, QStringLiteral("1"), id).has_value());
    EXPECT_EQ(sim.book.closeOrder(kDemoUser, QStringLiteral("1"), id).error().status, 409);
    EXPECT_EQ(sim.book.closeOrder(QStringLiteral("10101"), QStringLiteral("1"), field(first, "orderid")).error().status, 409);
    events = sim.book.takeEvents();
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(field(events[0].data, "ykprice"), "56.50");  // (2345.65 - 2340.00) x 0.1 x 100

    // Balance: 100000 - 3 fees + 282.50 - 127.00 + 56.50; nothing locked any more.
    EXPECT_EQ(field(sim.bill(), "mamount"), "100204.50");
    EXPECT_EQ(field(sim.bill(), "lock_mamount"), "0.00");
    EXPECT_TRUE(sim.book.heldQuoteCodes().isEmpty());
}

TEST(SimOrderBook, GroupAndAllClosesAndCancelsTargetWhatIsStillThere) {
    Book sim;
    sim.prices.insert(QStringLiteral("EURUSD"), {1.08550, 1.08538});
    sim.place(Book::order(QStringLiteral("0.1")));
    sim.place(Book::order(QStringLiteral("0.2")));
    const QString c = field(sim.place(Book::order(QStringLiteral("0.3"), QStringLiteral("2"))), "ordersn");
    QJsonObject euro = Book::order(QStringLiteral("0.01"));
    euro["tid"] = "101";
    euro["price"] = "1.0855";
    const QString d = field(sim.place(euro), "ordersn");
    QJsonObject pending = Book::order(QStringLiteral("0.5"));
    pending["buytype"] = "2";
    pending["price"] = "2000";
    pending["discount"] = "1140";
    const QString pendingId = field(sim.place(pending), "orderid");
    sim.book.takeEvents();

    EXPECT_TRUE(sim.book.closeGroup(kDemoUser, QStringLiteral("1"), kGold, QStringLiteral("1")).has_value());
    EXPECT_EQ(sim.book.takeEvents().size(), 2);
    EXPECT_EQ(sim.book.closeGroup(kDemoUser, QStringLiteral("1"), kGold, QStringLiteral("1")).error().status, 409);

    sim.closed.insert(QStringLiteral("EURUSD"));  // close-all leaves a closed market's orders open
    const auto all = sim.book.closeAll(kDemoUser, QStringLiteral("1"));
    ASSERT_TRUE(all.has_value());
    EXPECT_EQ(all->toObject().value(QStringLiteral("order_sn_list")).toArray(), (QJsonArray{QJsonArray{c}}));
    EXPECT_EQ(sim.groups().size(), 1);
    EXPECT_EQ(field(firstOrder(sim.groups().first()), "ordersn"), d);
    EXPECT_EQ(field(sim.groups().first(), "status"), "0");

    EXPECT_TRUE(sim.state.voucherUsed(kDemoUser, QStringLiteral("1140")));
    EXPECT_TRUE(sim.book.cancelPending(kDemoUser, QStringLiteral("1"), pendingId).has_value());
    EXPECT_FALSE(sim.state.voucherUsed(kDemoUser, QStringLiteral("1140")));  // given back
    EXPECT_EQ(sim.book.cancelPending(kDemoUser, QStringLiteral("1"), pendingId).error().status, 409);
    EXPECT_TRUE(sim.book.pendingOrders(kDemoUser, QStringLiteral("1"), {}).isEmpty());
    EXPECT_EQ(field(sim.bill(), "lock_mamount"), field(firstOrder(sim.groups().first()), "baozhengjin"));
}

TEST(SimOrderBook, ProtectionsOfAnOpenOrderLieBeyondTheClosingPriceAndCloseItOnTheWalk) {
    Book sim;
    const QJsonObject buy = sim.place(Book::order(QStringLiteral("0.5")));
    const QString number = field(buy, "ordersn");
    const QString id = field(firstOrder(sim.groups()[0]), "id");
    sim.book.takeEvents();
    // A buy closes at the sale price, 2339.65 now.
    struct Case {
        const char* profit;
        const char* loss;
        bool accepted;
    };
    for (const Case& c : {Case{"2339.65", "", false}, Case{"", "2339.65", false}, Case{"abc", "", false},
                          Case{"2345", "2330", true}, Case{"", "", true}, Case{"2345", "", true}}) {
        const auto answer = sim.book.setProtections(kDemoUser, QStringLiteral("1"), id, QLatin1String(c.profit), QLatin1String(c.loss));
        EXPECT_EQ(answer.has_value(), c.accepted) << c.profit << " / " << c.loss;
        if (!answer) {
            EXPECT_EQ(answer.error().status, 400);
        }
    }
    EXPECT_EQ(sim.book.setProtections(kDemoUser, QStringLiteral("0"), id, {}, {}).error().status, 409) << "the other account";

    const auto open = sim.book.orderDetail(kDemoUser, number);
    ASSERT_TRUE(open.has_value());
    EXPECT_EQ(field(*open, "stop_profit"), "2345");
    EXPECT_EQ(field(*open, "stoploss"), "");
    EXPECT_EQ(field(*open, "chicang2history"), "0");
    EXPECT_EQ(sim.book.orderDetail(QStringLiteral("99999"), number).error().status, 404) << "another user's order";
    EXPECT_EQ(sim.book.orderDetail(kDemoUser, QStringLiteral("nope")).error().status, 404);

    sim.move(2346.0, 2345.5);
    const auto events = sim.book.takeEvents();
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(field(events[0].data, "ordersn"), number);
    EXPECT_EQ(field(events[0].data, "saletype"), "2");
    const auto closed = sim.book.orderDetail(kDemoUser, number);
    ASSERT_TRUE(closed.has_value());
    EXPECT_EQ(field(*closed, "chicang2history"), "1");
    EXPECT_EQ(sim.book.setProtections(kDemoUser, QStringLiteral("1"), id, {}, {}).error().status, 409);
}

TEST(SimOrderBook, APendingOrderChangesWithinItsLimitsAndOnlyCancelledOrdersAreDeleted) {
    Book sim;
    QJsonObject pending = Book::order(QStringLiteral("1"));
    pending["buytype"] = "2";
    pending["price"] = "2330";
    const QJsonObject placed = sim.place(pending);
    const QString id = field(placed, "orderid");
    const auto update = [&](const QString& price, const QString& lots, const QString& loss, const QString& profit) {
        return sim.book.updatePending(kDemoUser, {{"order_id", id}, {"price", price}, {"nums", lots}, {"multi", "100"},
                                                  {"stoploss", loss}, {"stop_profit", profit}, {"moni", "1"}});
    };
    struct Refused { const char *price, *lots, *loss, *profit; };
    // Beyond twice or half the buy price of 2340, lots out of range, levels on the wrong side.
    for (const Refused& r : {Refused{"4681", "1", "", ""}, Refused{"1169", "1", "", ""}, Refused{"2300", "0", "", ""},
                             Refused{"2300", "9999", "", ""}, Refused{"2300", "1", "2300", ""}, Refused{"2300", "1", "", "2299"}}) {
        const auto answer = update(QLatin1String(r.price), QLatin1String(r.lots), QLatin1String(r.loss), QLatin1String(r.profit));
        ASSERT_FALSE(answer.has_value()) << r.price << " " << r.lots << " " << r.loss << " " << r.profit;
        EXPECT_EQ(answer.error().status, 400);
        EXPECT_FALSE(answer.error().message.isEmpty());
    }
    ASSERT_TRUE(update(QStringLiteral("2320"), QStringLiteral("2"), QStringLiteral("2300"), QStringLiteral("2400")).has_value());
    const QJsonArray rows = sim.book.pendingOrders(kDemoUser, QStringLiteral("1"), {});
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(field(rows.first(), "price"), "2320.00");
    EXPECT_EQ(field(rows.first(), "nums"), "2");
    EXPECT_EQ(field(rows.first(), "stoploss"), "2300");
    EXPECT_EQ(field(rows.first(), "baozhengjin"), "4640.00");
    sim.move(2321, 2320.65);
    EXPECT_TRUE(sim.book.takeEvents().isEmpty()) << "the new price waits";

    EXPECT_EQ(sim.book.deleteCancelled(kDemoUser, QStringLiteral("1"), id).error().status, 400) << "still pending";
    ASSERT_TRUE(sim.book.cancelPending(kDemoUser, QStringLiteral("1"), id).has_value());
    const auto cancelled = sim.book.findOrder(kDemoUser, field(placed, "ordersn"));
    ASSERT_TRUE(cancelled.has_value());
    EXPECT_EQ(cancelled->state, SimOrderBook::State::Cancelled);
    EXPECT_TRUE(sim.book.deleteCancelled(kDemoUser, QStringLiteral("1"), id).has_value());
    EXPECT_FALSE(sim.book.findOrder(kDemoUser, field(placed, "ordersn")).has_value());
    EXPECT_TRUE(sim.book.history(kDemoUser, QStringLiteral("1")).isEmpty());
}

// A price move reaches the moving instrument's own orders, also once an order placed before them
// has been deleted and the later ones have moved up a place.
TEST(SimOrderBook, APriceMoveFillsItsInstrumentsOrdersAfterAnEarlierOrderWasDeleted) {
    Book sim;
    const QString silverCode = QStringLiteral("XAGUSD");
    sim.prices.insert(silverCode, {27.512, 27.490});
    QJsonObject gold = Book::order(QStringLiteral("1"));
    gold["buytype"] = "2";
    gold["price"] = "2330";
    QJsonObject silver = gold;
    silver["tid"] = "115";
    silver["price"] = "27.000";
    const QString deleted = field(sim.place(gold), "orderid");
    const QString silverOrder = field(sim.place(silver), "ordersn");
    const QString goldOrder = field(sim.place(gold), "ordersn");
    ASSERT_TRUE(sim.book.cancelPending(kDemoUser, QStringLiteral("1"), deleted).has_value());
    ASSERT_TRUE(sim.book.deleteCancelled(kDemoUser, QStringLiteral("1"), deleted).has_value());

    sim.prices.insert(silverCode, {26.900, 26.880});
    sim.book.priceMoved(silverCode, 26.900, 26.880);
    EXPECT_EQ(sim.book.findOrder(kDemoUser, silverOrder)->state, SimOrderBook::State::Open) << "silver crossed its level";
    EXPECT_EQ(sim.book.findOrder(kDemoUser, goldOrder)->state, SimOrderBook::State::Pending) << "gold did not move";
    sim.move(2329, 2328.65);
    EXPECT_EQ(sim.book.findOrder(kDemoUser, goldOrder)->state, SimOrderBook::State::Open);
}
