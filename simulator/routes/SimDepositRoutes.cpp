// Deposits: presets, methods, vouchers, the deposit order, its checkouts and its voucher photo.
#include "simulator/books/SimDepositBook.h"
#include "simulator/SimRouter.h"

#include <QFile>

namespace {

SimReply simDepositAnswer(const SimOrderBook::Answer& answer) {
    return answer ? SimReply::ok(*answer) : SimReply::fail(answer.error().status, answer.error().message);
}

} // namespace

void addDepositRoutes(SimRouter& router, SimDepositBook& deposits) {
    router.add(QStringLiteral("app.user/money_list"), {"POST", true, {}, [](SimCall&) { return SimReply::ok(SimDepositBook::presets()); }});
    router.add(QStringLiteral("app.user/get_paylist"), {"POST", true, {}, [](SimCall&) { return SimReply::ok(SimDepositBook::methods()); }});
    router.add(QStringLiteral("app.user/get_coupon"), {"POST", true, {}, [&deposits](SimCall& call) {
                   return SimReply::ok(deposits.coupons(*call.userId));
               }});
    router.add(QStringLiteral("app.user/recharge"), {"POST", true, {QStringLiteral("type"), QStringLiteral("money"), QStringLiteral("rmb_price")},
                                                     [&deposits](SimCall& call) {
                                                         return simDepositAnswer(deposits.recharge(*call.userId, call.body));
                                                     }});
    router.add(QStringLiteral("app.user/payonline"), {"POST", true, {QStringLiteral("orderid")}, [&deposits](SimCall& call) {
                   return simDepositAnswer(deposits.paymentPage(*call.userId, call.text(QStringLiteral("orderid"))));
               }});
    router.add(QStringLiteral("app.user/get_payorder_info"), {"POST", true, {QStringLiteral("orderid")}, [&deposits](SimCall& call) {
                   return simDepositAnswer(deposits.bankCheckout(*call.userId, call.text(QStringLiteral("orderid"))));
               }});
    router.add(QStringLiteral("app.index/get_coin_list"), {"POST", true, {QStringLiteral("orderid")}, [&deposits](SimCall& call) {
                   return simDepositAnswer(deposits.cryptoCheckout(*call.userId, call.text(QStringLiteral("orderid"))));
               }});
    router.add(QStringLiteral("app.user/add_xianxia_order"), {"POST", true, {QStringLiteral("orderid"), QStringLiteral("cert_img")},
                                                              [&deposits](SimCall& call) {
                                                                  return simDepositAnswer(deposits.addVoucher(
                                                                      *call.userId, call.text(QStringLiteral("orderid")),
                                                                      call.text(QStringLiteral("cert_img"))));
                                                              }});
}

SimReply simDepositPayPage(const SimRequest& request, SimDepositBook& deposits) {
    // "/pay/<id>", "/pay/<id>/pay" (POST), "/pay/<id>/receipt.txt", and the bank payee's QR picture.
    const QStringList parts = request.path.mid(5).split(QLatin1Char('/'));
    const QString id = parts.value(0);
    if (request.path == QLatin1String("/pay/payee/qr.png") && request.method == "GET") {
        QFile picture(QStringLiteral(":/sim/data/payee-qr.png"));
        if (picture.open(QIODevice::ReadOnly)) return SimReply::raw(200, picture.readAll(), "image/png");
    }
    if (parts.size() == 1 && request.method == "GET") return deposits.page(id);
    if (parts.size() == 2 && parts[1] == QLatin1String("pay") && request.method == "POST") {
        const auto paid = deposits.payFromPage(id);
        if (!paid) return SimReply::raw(paid.error().status, paid.error().message.toUtf8(), "text/plain; charset=utf-8");
        return deposits.page(id);
    }
    if (parts.size() == 2 && parts[1] == QLatin1String("receipt.txt") && deposits.order(id))
        return SimReply::raw(200, "Deposit " + id.toUtf8() + "\n", "application/octet-stream");
    return SimReply::raw(404, "Not found", "text/plain");
}
