// A closed or cancelled order's detail, the change of a pending order and the delete of a
// cancelled one, from the order book (an open or pending one's detail is a trading route).
#include "SimOrderBook.h"
#include "SimRouter.h"
#include "SimState.h"

namespace {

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
                   const auto order = book.findOrder(*call.userId, call.text(QStringLiteral("ordersn")));
                   if (!order || (order->state != SimOrderBook::State::Closed && order->state != SimOrderBook::State::Cancelled))
                       return SimReply::fail(404, QStringLiteral("The order was not found"));
                   return SimReply::ok(book.historyRecord(*order));
               }});
    router.add(QStringLiteral("app.trading/del_cancel_order"), {"POST", true, {QStringLiteral("order_id"), QStringLiteral("moni")}, [&book](SimCall& call) {
                   return pendingBookReply(book.deleteCancelled(*call.userId, call.text(QStringLiteral("moni")), call.text(QStringLiteral("order_id"))));
               }});
}
