// A closed or cancelled order's detail, the change of a pending order and the delete of a
// cancelled one, from the order book (an open or pending one's detail is a trading route); the
// detail also tells the trades of the seeded ledger that no order of the book stands behind.
#include "simulator/books/SimOrderBook.h"
#include "simulator/SimRouter.h"
#include "simulator/SimState.h"

#include <cmath>

namespace {

// A trade of the seeded ledger that no order of the book stands behind (an account seeded without
// closed orders of its own), as the closed order its changes tell: opened at the instrument's
// price an hour before its last change, closed with the profit its profit-and-loss change booked.
std::optional<SimOrderBook::Order> ledgerTrade(const SimOrderBook& book, const SimState& state, const QString& userId, const QString& ordersn) {
    std::optional<SimOrderBook::Order> trade;
    for (const QString& demoMode : {QStringLiteral("0"), QStringLiteral("1")}) {
        for (const SimFundsLedger::Entry& entry : book.ledger().entries(userId, demoMode)) {
            if (entry.ordersn != ordersn || entry.order.value(QStringLiteral("qhid")).toString().isEmpty()) continue;
            if (!trade) {
                const QJsonObject inst = state.instrument(entry.order.value(QStringLiteral("qhid")).toString()).value_or(QJsonObject());
                SimOrderBook::Order order;
                order.id = entry.order.value(QStringLiteral("id")).toString();
                order.ordersn = ordersn;
                order.userId = userId;
                order.demoMode = demoMode;
                order.futureId = entry.order.value(QStringLiteral("qhid")).toString();
                order.quoteCode = inst.value(QStringLiteral("hq_prono")).toString();
                order.buy = entry.order.value(QStringLiteral("ordertype")).toString() != QLatin1String("2");
                order.nums = entry.order.value(QStringLiteral("nums")).toString();
                order.multi = entry.order.value(QStringLiteral("multi")).toString();
                order.state = SimOrderBook::State::Closed;
                order.price = inst.value(QStringLiteral("price")).toVariant().toDouble();
                order.closePrice = order.price;
                const double leverage = std::max(order.multi.toDouble(), 1.0);
                order.margin = std::round(inst.value(QStringLiteral("contract_size")).toDouble(1) * order.nums.toDouble() * order.price / leverage * 100) / 100.0;
                order.fee = 2.5;
                order.endTime = entry.time;  // the newest change comes first
                trade = order;
            }
            trade->createTime = entry.time - 3600;
            if (entry.mark != QLatin1String("3")) continue;
            const QJsonObject inst = state.instrument(trade->futureId).value_or(QJsonObject());
            const double size = inst.value(QStringLiteral("contract_size")).toDouble(1) * trade->nums.toDouble();
            const double factor = std::pow(10.0, inst.value(QStringLiteral("jingdu")).toInt(2));
            trade->profit = entry.amount;
            const double move = size > 0 ? entry.amount / size : 0;
            trade->closePrice = std::round((trade->buy ? trade->price + move : trade->price - move) * factor) / factor;
        }
        if (trade) return trade;
    }
    return trade;
}

SimReply pendingBookReply(const SimOrderBook::Answer& answer) {
    if (!answer) return SimReply::fail(answer.error().status, answer.error().message);
    return SimReply::ok(*answer);
}

} // namespace

void addPendingRoutes(SimRouter& router, SimOrderBook& book) {
    router.add(QStringLiteral("app.trading/update_pending_order"),
               {"POST", true, {QStringLiteral("order_id"), QStringLiteral("price"), QStringLiteral("nums"), QStringLiteral("multi"), QStringLiteral("moni")},
                [&book](SimCall& call) { return pendingBookReply(book.updatePending(*call.userId, call.body)); }});
    // A closed or cancelled order by its number.
    router.add(QStringLiteral("app.trading/order_detail"), {"POST", true, {QStringLiteral("ordersn")}, [&book](SimCall& call) {
                   auto order = book.findOrder(*call.userId, call.text(QStringLiteral("ordersn")));
                   if (!order) order = ledgerTrade(book, call.state, *call.userId, call.text(QStringLiteral("ordersn")));
                   if (!order || (order->state != SimOrderBook::State::Closed && order->state != SimOrderBook::State::Cancelled))
                       return SimReply::fail(404, QStringLiteral("The order was not found"));
                   return SimReply::ok(book.historyRecord(*order));
               }});
    router.add(QStringLiteral("app.trading/del_cancel_order"), {"POST", true, {QStringLiteral("order_id"), QStringLiteral("moni")}, [&book](SimCall& call) {
                   return pendingBookReply(book.deleteCancelled(*call.userId, call.text(QStringLiteral("moni")), call.text(QStringLiteral("order_id"))));
               }});
}
