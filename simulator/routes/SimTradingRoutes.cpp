// Orders, positions, pending orders and the bill, all from the order book.
#include "simulator/books/SimOrderBook.h"
#include "simulator/SimRouter.h"
#include "simulator/SimState.h"

namespace {

// The book chooses the status and message of a refusal and they are passed on unchanged, so a
// handler that replies through here needs no error branch of its own.
SimReply bookReply(const SimOrderBook::Answer& answer) {
    if (!answer) return SimReply::fail(answer.error().status, answer.error().message);
    return SimReply::ok(*answer);
}

// The account flag of a request: "0" real, "1" demo; anything else is refused.
bool knownAccount(const QString& demoMode) { return demoMode == QLatin1String("0") || demoMode == QLatin1String("1"); }

} // namespace

// The handlers capture `book` by reference and run long after this function returns, so the book
// must live as long as the router can call them. They also dereference call.userId without testing
// it and rely on it being set before they run.
void addTradingRoutes(SimRouter& router, SimOrderBook& book) {
    // createOrder gets the whole body, not single fields, so reading and judging the values is
    // left to the book.
    router.add(QStringLiteral("app.trading/create_order"),
               {"POST", true, {QStringLiteral("tid"), QStringLiteral("nums"), QStringLiteral("ordertype"), QStringLiteral("moni")},
                [&book](SimCall& call) { return bookReply(book.createOrder(*call.userId, call.body)); }});

    // The result of positions goes straight into an ok reply and has no error to carry, so a bad
    // account flag has to be refused here: "0" and "1" pass, while "2" or an empty text ends in a
    // 400.
    router.add(QStringLiteral("app.trading/chicang"), {"POST", true, {QStringLiteral("future_id"), QStringLiteral("moni")}, [&book](SimCall& call) {
                   const QString demoMode = call.text(QStringLiteral("moni"));
                   if (!knownAccount(demoMode)) return SimReply::fail(400, QStringLiteral("Unknown account"));
                   return SimReply::ok(book.positions(*call.userId, demoMode, call.text(QStringLiteral("future_id"))));
               }});
    router.add(QStringLiteral("app.trading/pending_order"), {"POST", true, {QStringLiteral("future_id"), QStringLiteral("moni")}, [&book](SimCall& call) {
                   const QString demoMode = call.text(QStringLiteral("moni"));
                   // Checked before the book is asked, for the same reason as in the positions
                   // route: the list itself cannot report a refusal.
                   if (!knownAccount(demoMode)) return SimReply::fail(400, QStringLiteral("Unknown account"));
                   return SimReply::ok(book.pendingOrders(*call.userId, demoMode, call.text(QStringLiteral("future_id"))));
               }});
    // Takes no account flag and no fields: the user id alone selects the bill.
    router.add(QStringLiteral("app.user/getUserBill"),
               {"GET", true, {}, [&book](SimCall& call) { return SimReply::ok(book.bill(*call.userId)); }});

    // The account flag is passed on as sent, without knownAccount, because closeOrder returns an
    // Answer and a refusal can travel through bookReply.
    router.add(QStringLiteral("app.trading/pingcang"), {"POST", true, {QStringLiteral("order_id"), QStringLiteral("moni")}, [&book](SimCall& call) {
                   return bookReply(book.closeOrder(*call.userId, call.text(QStringLiteral("moni")), call.text(QStringLiteral("order_id"))));
               }});
    router.add(QStringLiteral("app.trading/pingcang_pro"),
               {"POST", true, {QStringLiteral("future_id"), QStringLiteral("ordertype"), QStringLiteral("moni")}, [&book](SimCall& call) {
                    // No order id is involved: the group to close is selected by user, account,
                    // instrument and order type together.
                    return bookReply(book.closeGroup(*call.userId, call.text(QStringLiteral("moni")), call.text(QStringLiteral("future_id")),
                                                     call.text(QStringLiteral("ordertype"))));
                }});
    // Only the account narrows this one, so it spans instruments and order types within that
    // account.
    router.add(QStringLiteral("app.trading/pingcang_all"), {"POST", true, {QStringLiteral("moni")}, [&book](SimCall& call) {
                   return bookReply(book.closeAll(*call.userId, call.text(QStringLiteral("moni"))));
               }});
    // The lookup goes by user id and order number, with no account flag.
    router.add(QStringLiteral("app.trading/chicang_detail"), {"POST", true, {QStringLiteral("ordersn")}, [&book](SimCall& call) {
                   return bookReply(book.orderDetail(*call.userId, call.text(QStringLiteral("ordersn"))));
               }});
    router.add(QStringLiteral("app.trading/loss_profit"),
               {"POST", true, {QStringLiteral("order_id"), QStringLiteral("profit_price"), QStringLiteral("loss_price"), QStringLiteral("moni")},
                [&book](SimCall& call) {
                    // Both prices are trimmed before the book sees them, so " 1.25 " arrives as
                    // "1.25" and a field of blanks arrives as an empty text. They stay text;
                    // turning them into numbers is the book's task.
                    return bookReply(book.setProtections(*call.userId, call.text(QStringLiteral("moni")), call.text(QStringLiteral("order_id")),
                                                         call.text(QStringLiteral("profit_price")).trimmed(),
                                                         call.text(QStringLiteral("loss_price")).trimmed()));
                }});
    router.add(QStringLiteral("app.trading/del_pending_order"), {"POST", true, {QStringLiteral("order_id"), QStringLiteral("moni")}, [&book](SimCall& call) {
                   return bookReply(book.cancelPending(*call.userId, call.text(QStringLiteral("moni")), call.text(QStringLiteral("order_id"))));
               }});
}
