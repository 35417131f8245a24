// The simulator's withdrawal orders: the hold booked into the real account's ledger, the review that
// pays an order out, the refusal and the cancel that give the money back, and the exact price.
#include "simulator/SimServer.h"
#include "simulator/books/SimWithdrawBook.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace {

// Drives the withdrawal book directly, with no HTTP in between, and reads the effects back from
// the user's bill, the ledger and the queued events. Three of the fixture tests add a fixed order
// of 50.00 with a 2.50 fee, then look at its hold or let it be paid, refused or cancelled. An
// order's state is "0" while it waits, "1" once paid, "2" when refused and "-1" when cancelled.
// Review time is moved on through the login book's clock, so no test waits for it. The remaining
// tests check the price arithmetic, the hold after a new password and the seeded accounts.
const QString kWithdrawUser = QStringLiteral("10101");

class SimWithdrawBookTest : public testing::Test {
protected:
    void SetUp() override {
        // The books start unseeded because the tests count exactly: the refusal test expects four
        // ledger entries and four events, and seeded ones could add to them.
        auto created = SimServer::create(SimOptions{.seedBooks = false});
        ASSERT_TRUE(created.has_value());
        server = std::move(*created);
    }
    SimWithdrawBook& book() { return server->withdrawals(); }
    QString bill(const char* key) { return server->book().bill(kWithdrawUser).value(QLatin1String(key)).toString(); }
    // Amounts are whole cents, so the hold is 5000 + 250 = 5250 cents, the 52.5 the tests look
    // for; the price is 50 at a rate of 7.2. Callers must use the order that add() returns, since
    // the one built here has no id, ordersn or state set.
    SimWithdrawBook::Order fifty() {
        SimWithdrawBook::Order order;
        order.userId = kWithdrawUser;
        order.cents = 5000;
        order.feeCents = 250;
        order.rmbPrice = QStringLiteral("360.000000");
        order.currency = QStringLiteral("CNY");
        order.walletId = QStringLiteral("1");
        order.walletType = QStringLiteral("bank");
        return book().add(order);
    }
    // Keeps the withdrawal events and drops whatever else was taken with them. A test calls it
    // once, after its last step, and reads the events in the order they were raised.
    QList<SimOrderBook::Event> withdrawEvents() {
        QList<SimOrderBook::Event> out;
        for (const auto& event : server->book().takeEvents())
            if (event.type == QLatin1String("order_withdraw")) out.append(event);
        return out;
    }

    std::unique_ptr<SimServer> server;
};

} // namespace

TEST_F(SimWithdrawBookTest, AddHoldsMoneyAndFeeAndBooksKindSeven) {
    const QString before = bill("amount");
    const SimWithdrawBook::Order order = fifty();
    EXPECT_EQ(order.state, "0");
    EXPECT_TRUE(order.ordersn.startsWith(QStringLiteral("TX")));
    EXPECT_EQ(bill("amount"), QString::number(before.toDouble() - 52.5, 'f', 2));
    // The ledger lists the newest entry first: in the refusal test index 0 is a refund, although
    // both holds were booked before it.
    const auto entries = server->book().ledger().entries(kWithdrawUser, QStringLiteral("0"));
    ASSERT_FALSE(entries.isEmpty());
    EXPECT_EQ(entries.first().mark, "7");
    // One entry carries money and fee together, -(50.00 + 2.50), so a refund can undo it with a
    // single entry too.
    EXPECT_DOUBLE_EQ(entries.first().amount, -52.5);
    EXPECT_EQ(entries.first().ordersn, order.ordersn);
    const auto events = withdrawEvents();
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].data.value(QStringLiteral("amount")).toString(), bill("amount"));
    EXPECT_EQ(events[0].data.value(QStringLiteral("state")).toString(), "0");
    const QJsonObject record = SimWithdrawBook::record(*book().order(order.id));
    EXPECT_EQ(record.value(QStringLiteral("money")).toString(), "50.00");
    EXPECT_EQ(record.value(QStringLiteral("fee")).toString(), "2.50");
    EXPECT_EQ(record.value(QStringLiteral("rmb_price")).toString(), "360.000000");
}

TEST_F(SimWithdrawBookTest, ReviewPaysOutOnlyOnceItsTimeHasPassed) {
    const QString paidBefore = bill("tixians");
    const QString id = fifty().id;
    // Stops one second short of the review time, so even an explicit reviewDue() must leave the
    // order waiting. The next advance of 1 lands exactly on the limit, which already counts as
    // passed.
    server->state().loginBook().advance(SimWithdrawBook::kReviewSeconds - 1);
    book().reviewDue();
    EXPECT_EQ(book().order(id)->state, "0");
    server->state().loginBook().advance(1);
    const QString held = bill("amount");
    // No reviewDue() call comes after the second advance: the order must show as paid without one.
    EXPECT_EQ(book().orders(kWithdrawUser).first().state, "1");
    EXPECT_EQ(bill("amount"), held);  // the hold was the payment
    // The paid total grows by the 50 alone; the 2.50 fee was taken with the hold but is not
    // counted as paid out.
    EXPECT_EQ(bill("tixians"), QString::number(paidBefore.toDouble() + 50, 'f', 2));
    // A paid order is neither refused nor cancelled.
    EXPECT_TRUE(book().settle(id).isEmpty());
    EXPECT_EQ(book().cancel(kWithdrawUser, id).error().status, 409);
}

TEST_F(SimWithdrawBookTest, RefusalAndCancelGiveTheHeldMoneyBack) {
    const QString before = bill("amount");
    const QString refused = fifty().id;
    const QString cancelled = fifty().id;
    EXPECT_EQ(book().cancel(QStringLiteral("10086"), cancelled).error().status, 404);  // another user's
    ASSERT_TRUE(book().cancel(kWithdrawUser, cancelled).has_value());
    // Settling with no id refuses the orders still waiting and returns their ids. The cancel has
    // to come first, so that this also shows a cancelled order is left alone and not refunded
    // twice.
    EXPECT_EQ(book().settle(QString()), QJsonArray{refused});
    EXPECT_EQ(book().order(refused)->state, "2");
    EXPECT_EQ(book().order(cancelled)->state, "-1");
    // Two holds of 52.5 went out and two refunds of 52.5 came back, so the fee is returned along
    // with the money.
    EXPECT_EQ(bill("amount"), before);
    const auto entries = server->book().ledger().entries(kWithdrawUser, QStringLiteral("0"));
    ASSERT_EQ(entries.size(), 4);
    EXPECT_DOUBLE_EQ(entries[0].amount, 52.5);
    EXPECT_EQ(book().countSince(kWithdrawUser, 0), 1);  // the cancelled one does not count
    const auto states = withdrawEvents();
    // Two adds, one cancel and one refusal raise an event each; the refusal came last, hence the
    // "2" below.
    ASSERT_EQ(states.size(), 4);
    EXPECT_EQ(states.last().data.value(QStringLiteral("state")).toString(), "2");
}

TEST(SimWithdrawMoney, ConvertedPriceIsTheExactProductToSixPlaces) {
    EXPECT_EQ(simWithdrawPrice(10000, "7.2"), "720.000000");
    // 70589.69 x 19.80275 is exactly 1397869.9836475, a tie at the seventh place. The sixth digit,
    // 7, is odd, so it rounds up to the even 8; binary floating point can't hold the tie exactly.
    EXPECT_EQ(simWithdrawPrice(7058969, "19.80275"), "1397869.983648");  // a double gives ...647
    EXPECT_EQ(simWithdrawPrice(100, "0.0000015"), "0.000002");  // halves go to the even neighbour
    EXPECT_EQ(simWithdrawPrice(100, "0.0000025"), "0.000002");
    EXPECT_EQ(simWithdrawPrice(100, "0.00000251"), "0.000003");
    // A price must be plain digits with an optional fraction: no sign, no exponent, and no point
    // without digits after it.
    for (const char* bad : {"", "x", "1.", "-1", "1e2"}) EXPECT_FALSE(simWithdrawPrice(100, bad)) << bad;
    EXPECT_EQ(simWithdrawMoneyText(1250), "12.50");
}

TEST_F(SimWithdrawBookTest, ANewPasswordStartsTheHold) {
    const qint64 before = book().holdEnds(kWithdrawUser);
    server->state().setPassword(kWithdrawUser, QStringLiteral("Newer1234!"));
    const qint64 after = book().holdEnds(kWithdrawUser);
    EXPECT_GT(after, before);
    // The hold runs 86400 seconds, one day, from the stored time of the password change.
    EXPECT_EQ(server->state().userRecord(kWithdrawUser).value("password_updatetime").toString().toLongLong() + 86400, after);
}

TEST(SimWithdrawSeeds, EveryStoredAccountHoldsAValueForEachFieldOfItsChannel) {
    // The client sends every field of the chosen channel, the read-only ones too, so a stored
    // account's content names them all; a seeded one missing a field would open its edit form as
    // already changed.
    auto created = SimServer::create(SimOptions{.seedBooks = true});
    ASSERT_TRUE(created.has_value());
    std::unique_ptr<SimServer> server = std::move(*created);
    int checked = 0;
    for (const QString& user : {QStringLiteral("10101"), QStringLiteral("10102")})
        for (const QJsonValue kind : server->withdrawals().methodTypes(user))
            for (const QJsonValue wallet : kind.toObject().value("user_wallets").toArray()) {
                const QJsonObject stored = wallet.toObject();
                const QJsonObject content = stored.value("wallet_content").toObject();
                for (const QJsonValue form : kind.toObject().value("currency_forms").toArray())
                    for (const QJsonValue channel : form.toObject().value("channels").toArray()) {
                        // An id may be a JSON number or text; going through toVariant() makes both
                        // comparable, where QJsonValue::toString() would turn a number into an
                        // empty string. Channels other than the account's own are skipped.
                        if (channel.toObject().value("id").toVariant().toString() != stored.value("withdraw_channel_id").toVariant().toString()) continue;
                        for (const QJsonValue field : channel.toObject().value("wallet_field").toArray()) {
                            const QString key = field.toObject().value("key").toString();
                            EXPECT_TRUE(content.contains(key)) << user.toStdString() << " " << stored.value("id").toVariant().toString().toStdString() << " " << key.toStdString();
                            ++checked;
                        }
                    }
            }
    // Guards against a hollow pass: if no account or no channel matched, the loops would check
    // nothing and the test would still succeed.
    EXPECT_GT(checked, 4);
}
