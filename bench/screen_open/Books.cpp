/*
 * Prepares the simulator's data for the screen-open bench in two stages: the large market is
 * written to disk before the simulator starts, as its folder goes into the start options, and the
 * books are filled on the running simulator before the app's start-up load.
 */
#include "Books.h"

#include "../support/SimulatorSeeds.h"
#include "simulator/books/SimDepositBook.h"
#include "simulator/books/SimOrderBook.h"
#include "simulator/SimServer.h"

#include <algorithm>

namespace screen_open {

QString checkoutOrderId() { return QStringLiteral("80001"); }

namespace {

void seedCheckoutOrder(SimServer& server, const QString& userId) {
    const qint64 now = server.state().loginBook().now();
    SimDepositBook::Order order;
    order.id = checkoutOrderId();
    order.userId = userId;
    order.methodId = QStringLiteral("12");
    order.tag = QStringLiteral("bank_alipay");
    order.cents = 50'000;
    // 50,000 cents is 500.00, so this price is 7.25 times the amount.
    order.rmbPrice = QStringLiteral("3625.00");
    order.currency = QStringLiteral("CNY");
    order.currencySymbol = QStringLiteral("¥");
    order.createTime = now - 60;
    order.expireTime = now + 7 * 86'400;
    server.deposits().addPast(order);
}

} // namespace

void seedBooks(SimServer& server, const QString& userId, int scaleOrders) {
    // The trader works on the demo account, whose book the simulator seeds with orders.
    server.state().setUserValue(userId, QStringLiteral("moni"), QStringLiteral("1"));
    seedCheckoutOrder(server, userId);
    if (scaleOrders <= 0) return;
    const qint64 now = server.state().loginBook().now();
    const qsizetype open = server.book().ordersIn(userId, QStringLiteral("1"), SimOrderBook::State::Open).size();
    // Tops up to the total asked for: with 12 orders already open, 1,000 asked adds 988. A book
    // already larger is left as it is.
    bench::seedOpenOrders(server, userId, std::max(0, scaleOrders - int(open)), now - 60);
    bench::seedDepositOrders(server, userId, kScaleRecords, now - 600);
    bench::seedMessages(server, userId, kScaleMessages);
    // Rounded up: 286 a day, 2,002 a week.
    server.state().calendarReleasesPerDay = kScaleReleasesPerDay;
}

bool writeLargeMarket(const QString& dir) { return bench::writeLargeMarketData(dir, kScaleInstruments); }

} // namespace screen_open
