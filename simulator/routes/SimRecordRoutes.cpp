// The deposit and withdrawal records: orders by day in the client's time zone, filtered by time
// range and status, a page at a time; one order's detail; the delete of a cancelled one; and the
// transaction records over the ledger. Seeds the demo user's deposit and withdrawal orders: those
// behind the ledger's deposits and withdrawals, and unpaid, refused or failed and cancelled ones.
#include "simulator/books/SimDepositBook.h"
#include "simulator/routes/SimRecordRoutes.h"
#include "simulator/SimRouter.h"
#include "simulator/SimState.h"
#include "simulator/books/SimWithdrawBook.h"

#include <QDateTime>
#include <QJsonArray>
#include <functional>
#include <QTimeZone>
#include <cmath>

namespace {

std::optional<qint64> recordBound(const QString& text) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return qint64(value);
}

QString recordCents(qint64 cents) {
    return QStringLiteral("%1%2.%3").arg(cents < 0 ? "-" : "").arg(std::abs(cents) / 100).arg(std::abs(cents) % 100, 2, 10, QLatin1Char('0'));
}

// The book's states as the records tell them: "1" credited, "2" failed, "-1" cancelled or
// expired, "0" waiting (unpaid, or paid and not yet settled).
QString depositRecordStatus(const QString& bookState) {
    if (bookState == QLatin1String("2")) return QStringLiteral("1");
    if (bookState == QLatin1String("3")) return QStringLiteral("2");
    if (bookState == QLatin1String("-1")) return QStringLiteral("-1");
    return QStringLiteral("0");
}

// The voucher picture of a seeded order is one the simulator serves itself.
constexpr char kSeededVoucherPicture[] = "/pmsync/images/strategy/voucher.gif";

QJsonObject depositRecord(const SimDepositBook::Order& order, const SimOrderBook& book, const QString& origin) {
    QJsonObject method;
    for (const QJsonValue& m : SimDepositBook::methods())
        if (m.toObject().value(QStringLiteral("id")).toString() == order.methodId) method = m.toObject();
    const QString status = depositRecordStatus(order.state);
    const QString rate = method.value(QStringLiteral("moneyRate")).toString();
    static const char* const statusTexts[][2] = {{"1", "Credited"}, {"2", "Failed"}, {"-1", "Cancelled"}, {"0", "Pending"}};
    QString statusText;
    for (const auto& pair : statusTexts)
        if (status == QLatin1String(pair[0])) statusText = QString::fromLatin1(pair[1]);
    QJsonObject json;
    for (const char* key : {"bankno", "mobile", "payno", "bankname", "discount", "validtime", "oldamount", "sysuser", "idcard", "bankid",
                            "issys", "name", "agent_id", "audittime", "descrip", "before_amount", "after_amount", "coupon_name",
                            "description", "amount", "rece_amount"})
        json.insert(QLatin1String(key), QString());
    json.insert(QStringLiteral("id"), order.id);
    json.insert(QStringLiteral("ordersn"), order.ordersn);
    json.insert(QStringLiteral("userid"), order.userId);
    json.insert(QStringLiteral("price"), recordCents(order.cents));
    json.insert(QStringLiteral("payprice"), order.rmbPrice);
    json.insert(QStringLiteral("amount"), recordCents(order.cents));
    json.insert(QStringLiteral("currency_symbol"), order.currencySymbol);
    json.insert(QStringLiteral("currency_name"), order.currency);
    json.insert(QStringLiteral("paytype"), order.methodId);
    json.insert(QStringLiteral("paytype_text"), method.value(QStringLiteral("name")).toString());
    json.insert(QStringLiteral("tag"), order.tag);
    json.insert(QStringLiteral("network"), method.value(QStringLiteral("network")).toString());
    json.insert(QStringLiteral("logo_img_text"), method.value(QStringLiteral("logo_img_text")).toString());
    json.insert(QStringLiteral("bankcode"), order.bankCode);
    // "0" without a coupon; with one, what the coupon was.
    json.insert(QStringLiteral("coupon_id"), order.voucherId.isEmpty() ? QStringLiteral("0") : order.voucherId);
    const QJsonObject voucher = SimDepositBook::voucher(order.voucherId);
    if (!voucher.isEmpty()) {
        json.insert(QStringLiteral("coupon_name"), voucher.value(QStringLiteral("name")));
        json.insert(QStringLiteral("discount"), voucher.value(QStringLiteral("money")));
        json.insert(QStringLiteral("description"), voucher.value(QStringLiteral("description")));
        json.insert(QStringLiteral("validtime"), voucher.value(QStringLiteral("validtime")));
    }
    json.insert(QStringLiteral("status"), status);
    json.insert(QStringLiteral("status_text"), statusText);
    json.insert(QStringLiteral("remark"), order.remark);
    json.insert(QStringLiteral("createtime"), QString::number(order.createTime));
    json.insert(QStringLiteral("paytime"), order.payTime > 0 ? QString::number(order.payTime) : QStringLiteral("0"));
    json.insert(QStringLiteral("cert_img"), order.voucherImage.startsWith(QLatin1Char('/')) ? origin + order.voucherImage : order.voucherImage);
    json.insert(QStringLiteral("precision"), QStringLiteral("2"));
    json.insert(QStringLiteral("count_rate"), rate);
    // A credited order tells the balance after its booking, as the ledger holds it.
    for (const SimFundsLedger::Entry& entry : book.ledger().entries(order.userId, QStringLiteral("0")))
        if (entry.mark == QLatin1String("4") && entry.ordersn == order.ordersn)
            json.insert(QStringLiteral("after_amount"), recordCents(qint64(std::llround(entry.after * 100))));
    return json;
}

// A page of records grouped by day (the day's start in the client's zone, newest first), with the
// counters of a paged list. `times` holds the creation time of every record that matches, in the
// list's order; `recordAt` makes the record of one of them, so only the page's are made.
QJsonObject recordDaysPage(const SimCall& call, const QList<qint64>& times, const std::function<QJsonObject(qsizetype)>& recordAt) {
    const int page = std::max(1, call.number(QStringLiteral("page"), 1));
    const int size = std::clamp(call.number(QStringLiteral("size"), 20), 1, 100);
    const QByteArray zoneId = call.text(QStringLiteral("timezone")).toUtf8();
    const QTimeZone zone = QTimeZone::isTimeZoneIdAvailable(zoneId) ? QTimeZone(zoneId) : QTimeZone::utc();
    QJsonArray days;
    QString day;
    QJsonArray list;
    for (qsizetype i = qsizetype(page - 1) * size; i < times.size() && i < qsizetype(page) * size; ++i) {
        const QString start = QString::number(QDateTime::fromSecsSinceEpoch(times[i], zone).date().startOfDay(zone).toSecsSinceEpoch());
        if (start != day && !list.isEmpty()) {
            days.append(QJsonObject{{QStringLiteral("date"), day}, {QStringLiteral("list"), list}});
            list = {};
        }
        day = start;
        list.append(recordAt(i));
    }
    if (!list.isEmpty()) days.append(QJsonObject{{QStringLiteral("date"), day}, {QStringLiteral("list"), list}});
    const qsizetype last = std::max<qsizetype>(1, (times.size() + size - 1) / size);
    return {{QStringLiteral("total"), QString::number(times.size())},
            {QStringLiteral("per_page"), QString::number(size)},
            {QStringLiteral("current_page"), QString::number(page)},
            {QStringLiteral("last_page"), QString::number(last)},
            {QStringLiteral("data"), days}};
}

// The time range a records call asks for, read once for the whole book.
struct RecordRange {
    std::optional<qint64> from, to;
    RecordRange(const SimCall& call, const char* startKey = "start_time", const char* endKey = "end_time")
        : from(recordBound(call.text(QLatin1String(startKey)))), to(recordBound(call.text(QLatin1String(endKey)))) {}
    bool contains(qint64 time) const { return !(from && time < *from) && !(to && time > *to); }
};

// The page of a book's orders that the call asks for: those of its status ("" for all) and time
// range, newest first as the book gives them, a record made only for each order on the page.
template <class Order>
QJsonObject orderDaysPage(const SimCall& call, const QList<Order>& orders, const std::function<QString(const Order&)>& statusOf,
                          const std::function<QJsonObject(const Order&)>& recordOf) {
    const QString status = call.text(QStringLiteral("status"));
    const RecordRange range(call);
    QList<qsizetype> found;
    QList<qint64> times;
    for (qsizetype i = 0; i < orders.size(); ++i) {
        const Order& order = orders.at(i);
        if (!status.isEmpty() && statusOf(order) != status) continue;
        if (!range.contains(order.createTime)) continue;
        found.append(i);
        times.append(order.createTime);
    }
    return recordDaysPage(call, times, [&](qsizetype i) { return recordOf(orders.at(found.at(i))); });
}

// A trade's change as the transaction records carry it: profit and loss as type "1", margin and
// fee as "2" (with whether the position has closed), the trade's order in full; an adjustment
// without a trade has no order.
QJsonObject transactionRecord(const SimFundsLedger::Entry& entry, const SimOrderBook& book, const SimState& state) {
    QJsonObject json = SimFundsLedger::record(entry);
    const bool profit = entry.mark == QLatin1String("3");
    json.insert(QStringLiteral("type_name"), profit ? QStringLiteral("1") : QStringLiteral("2"));
    QJsonObject order = entry.order;
    if (const auto found = book.findOrder(entry.userId, entry.ordersn)) {
        const bool closed = found->state == SimOrderBook::State::Closed || found->state == SimOrderBook::State::Cancelled;
        json.insert(QStringLiteral("chicang_type"), closed ? QStringLiteral("1") : QStringLiteral("0"));
        const QJsonObject instrument = state.instrument(found->futureId).value_or(QJsonObject());
        order.insert(QStringLiteral("qhid"), found->futureId);
        order.insert(QStringLiteral("qhname"), instrument.value(QStringLiteral("name")).toString());
        order.insert(QStringLiteral("prono"), instrument.value(QStringLiteral("prono")).toString());
        order.insert(QStringLiteral("nums"), found->nums);
        order.insert(QStringLiteral("multi"), found->multi);
        order.insert(QStringLiteral("ordertype"), found->buy ? QStringLiteral("1") : QStringLiteral("2"));
        order.insert(QStringLiteral("trade_unit"), book.orderRecord(*found).value(QStringLiteral("trade_unit")).toString());
        order.insert(QStringLiteral("discount"), recordCents(qint64(std::llround(found->voucher * 100))));
        order.insert(QStringLiteral("from_coupon_id"), found->voucherId);
    } else if (!order.isEmpty()) {
        if (!order.contains(QStringLiteral("ordertype"))) order.insert(QStringLiteral("ordertype"), QStringLiteral("1"));
        if (!order.contains(QStringLiteral("discount"))) order.insert(QStringLiteral("discount"), QStringLiteral("0"));
    }
    // A change that belongs to no trade (an adjustment) carries no order at all.
    if (!order.isEmpty()) json.insert(QStringLiteral("order"), order);
    return json;
}

// A withdrawal order as the records carry it: the amount as "price", the received amount in the
// wallet's currency, the wallet, and the balance after its booking when the ledger holds it.
QJsonObject withdrawalRecord(const SimWithdrawBook::Order& order, const SimOrderBook& book) {
    QJsonObject json;
    for (const char* key : {"bankname", "lock_admin_id", "agent_id", "kind", "bankno", "bankid", "getprice", "name", "descrip", "oldamount",
                            "mobile", "sysuser", "typeid", "cashpoint", "bankzh", "idcard", "amount", "wallettype_flag", "logo_img_text",
                            "after_amount"})
        json.insert(QLatin1String(key), QString());
    json.insert(QStringLiteral("id"), order.id);
    json.insert(QStringLiteral("ordersn"), order.ordersn);
    json.insert(QStringLiteral("userid"), order.userId);
    json.insert(QStringLiteral("price"), simWithdrawMoneyText(order.cents));
    json.insert(QStringLiteral("amount"), simWithdrawMoneyText(order.cents + order.feeCents));
    json.insert(QStringLiteral("rmbprice"), order.rmbPrice);
    json.insert(QStringLiteral("count_rate"), order.rate);
    json.insert(QStringLiteral("currency_symbol"), order.currency == QLatin1String("USD") || order.currency == QLatin1String("USDT") ? QStringLiteral("$") : order.currency);
    // The places the payout currency is paid in (every wallet's currency here pays in cents), as
    // the withdrawal's channel tells them.
    json.insert(QStringLiteral("precision"), QStringLiteral("2"));
    json.insert(QStringLiteral("status"), order.state);
    static const char* const texts[][2] = {{"0", "Processing"}, {"1", "Paid out"}, {"2", "Failed"}, {"-1", "Cancelled"}};
    for (const auto& pair : texts)
        if (order.state == QLatin1String(pair[0])) json.insert(QStringLiteral("status_text"), QString::fromLatin1(pair[1]));
    json.insert(QStringLiteral("createtime"), QString::number(order.createTime));
    json.insert(QStringLiteral("audittime"), order.doneTime > 0 ? QString::number(order.doneTime) : QStringLiteral("0"));
    json.insert(QStringLiteral("remark"), order.remark);
    json.insert(QStringLiteral("wallet_type"), order.walletType);
    json.insert(QStringLiteral("wallet_type_name"), order.walletTypeName);
    // The wallet type's logo, as the withdrawal methods show it.
    if (!SimDepositBook::methodLogo(order.walletType).isEmpty())
        json.insert(QStringLiteral("logo_img_text"), SimDepositBook::logoAddress(order.walletType));
    json.insert(QStringLiteral("name"), order.walletName);
    json.insert(QStringLiteral("wallet_content_arr"), order.walletContent);
    for (const SimFundsLedger::Entry& entry : book.ledger().entries(order.userId, QStringLiteral("0")))
        if (entry.mark == QLatin1String("7") && entry.ordersn == order.ordersn)
            json.insert(QStringLiteral("after_amount"), recordCents(qint64(std::llround(entry.after * 100))));
    return json;
}

SimReply recordAnswer(const SimOrderBook::Answer& answer) {
    return answer ? SimReply::ok(*answer) : SimReply::fail(answer.error().status, answer.error().message);
}

} // namespace

void addRecordRoutes(SimRouter& router, SimDepositBook& deposits, SimWithdrawBook& withdrawals, SimOrderBook& book) {
    // Transaction records: the margin and profit-and-loss changes of the account in use, by
    // direction ("1" buy, "4" sell), kind ("1" margin, "4" profit and loss) and instrument code;
    // "" and "0" mean all.
    router.add(QStringLiteral("app.user/amount_log"), {"POST", true, {}, [&book](SimCall& call) {
                   const QString demoMode = call.state.userRecord(*call.userId).value(QStringLiteral("moni")).toString() == QLatin1String("1")
                                            ? QStringLiteral("1")
                                            : QStringLiteral("0");
                   const QString direction = call.text(QStringLiteral("ordertype"));
                   const QString kind = call.text(QStringLiteral("paytype"));
                   const QString productCode = call.text(QStringLiteral("prono"));
                   const auto all = [](const QString& v) { return v.isEmpty() || v == QLatin1String("0"); };
                   QJsonArray found;
                   const RecordRange range(call, "starttime", "endtime");
                   for (const SimFundsLedger::Entry& entry : book.ledger().entries(*call.userId, demoMode)) {
                       if (entry.mark != QLatin1String("2") && entry.mark != QLatin1String("3")) continue;
                       if (!range.contains(entry.time)) continue;
                       if (!all(kind) && (kind == QLatin1String("4")) != (entry.mark == QLatin1String("3"))) continue;
                       const QJsonObject json = transactionRecord(entry, book, call.state);
                       const QJsonObject order = json.value(QStringLiteral("order")).toObject();
                       if (order.isEmpty() && (!all(direction) || !productCode.isEmpty())) continue;
                       if (!all(direction) && (direction == QLatin1String("1")) != (order.value(QStringLiteral("ordertype")).toString() == QLatin1String("1")))
                           continue;
                       if (!productCode.isEmpty() && order.value(QStringLiteral("prono")).toString() != productCode) continue;
                       found.append(json);
                   }
                   const int page = std::max(1, call.number(QStringLiteral("page"), 1));
                   const int size = std::clamp(call.number(QStringLiteral("size"), 20), 1, 100);
                   QJsonArray rows;
                   for (qsizetype i = qsizetype(page - 1) * size; i < found.size() && i < qsizetype(page) * size; ++i) rows.append(found.at(i));
                   return SimReply::ok(QJsonObject{{QStringLiteral("total"), QString::number(found.size())},
                                                   {QStringLiteral("per_page"), QString::number(size)},
                                                   {QStringLiteral("current_page"), QString::number(page)},
                                                   {QStringLiteral("last_page"), QString::number(std::max<qsizetype>(1, (found.size() + size - 1) / size))},
                                                   {QStringLiteral("list"), rows}});
               }});
    router.add(QStringLiteral("app.user/get_tixian_order"), {"POST", true, {}, [&withdrawals, &book](SimCall& call) {
                   return SimReply::ok(orderDaysPage<SimWithdrawBook::Order>(
                       call, withdrawals.orders(*call.userId), [](const SimWithdrawBook::Order& order) { return order.state; },
                       [&book](const SimWithdrawBook::Order& order) { return withdrawalRecord(order, book); }));
               }});
    router.add(QStringLiteral("app.user/tixian_order_detail"), {"POST", true, {QStringLiteral("id")}, [&withdrawals, &book](SimCall& call) {
                   const auto order = withdrawals.order(call.text(QStringLiteral("id")));
                   if (!order || order->userId != *call.userId) return SimReply::fail(404, QStringLiteral("Unknown order"));
                   return SimReply::ok(withdrawalRecord(*order, book));
               }});
    router.add(QStringLiteral("app.user/del_tixian_order"), {"POST", true, {QStringLiteral("id")}, [&withdrawals](SimCall& call) {
                   return recordAnswer(withdrawals.remove(*call.userId, call.text(QStringLiteral("id"))));
               }});
    router.add(QStringLiteral("app.user/get_chongzhi_order"), {"POST", true, {}, [&deposits, &book](SimCall& call) {
                   const QString origin = call.state.httpOrigin();
                   return SimReply::ok(orderDaysPage<SimDepositBook::Order>(
                       call, deposits.orders(*call.userId), [](const SimDepositBook::Order& order) { return depositRecordStatus(order.state); },
                       [&book, &origin](const SimDepositBook::Order& order) { return depositRecord(order, book, origin); }));
               }});
    router.add(QStringLiteral("app.user/recharge_order_detail"), {"POST", true, {QStringLiteral("id")}, [&deposits, &book](SimCall& call) {
                   const auto order = deposits.order(call.text(QStringLiteral("id")));
                   if (!order || order->userId != *call.userId) return SimReply::fail(404, QStringLiteral("Unknown order"));
                   deposits.orders(*call.userId);  // expires what is due
                   return SimReply::ok(depositRecord(*deposits.order(order->id), book, call.state.httpOrigin()));
               }});
    router.add(QStringLiteral("app.recharge/delete_order"), {"POST", true, {QStringLiteral("id")}, [&deposits](SimCall& call) {
                   return recordAnswer(deposits.remove(*call.userId, call.text(QStringLiteral("id"))));
               }});
}

void seedRecordBooks(SimOrderBook& book, SimDepositBook& deposits, qint64 now) {
    const QString demo = QStringLiteral("10086");
    // The ledger's credited deposits of the real account, as settled orders.
    int n = 0;
    for (const SimFundsLedger::Entry& entry : book.ledger().entries(demo, QStringLiteral("0"))) {
        if (entry.mark != QLatin1String("4") || entry.order.isEmpty()) continue;
        SimDepositBook::Order order;
        order.id = entry.order.value(QStringLiteral("id")).toString();
        order.ordersn = entry.order.value(QStringLiteral("ordersn")).toString();
        order.userId = demo;
        order.methodId = QStringLiteral("11");
        order.tag = QStringLiteral("usdt");
        order.cents = qint64(std::llround(entry.amount * 100));
        order.rmbPrice = recordCents(order.cents);
        order.currency = QStringLiteral("USDT");
        order.currencySymbol = QStringLiteral("$");
        order.state = QStringLiteral("2");
        order.createTime = entry.time - 600;
        order.expireTime = order.createTime + 1800;
        order.payTime = entry.time;
        // Some came with a transfer voucher, some used a coupon.
        if (n % 3 == 0) order.voucherImage = QString::fromLatin1(kSeededVoucherPicture);
        if (n % 2 == 0) order.voucherId = QStringLiteral("901");
        deposits.addPast(order);
        ++n;
    }
    // The rest up to 40: one busy day of 7 five days ago (around noon UTC), then one every three
    // days; awaiting payment (until a year on), failed and cancelled in turn, and one unpaid order
    // of a minute ago that expires as usual.
    const qint64 busyDay = (now / 86400 - 5) * 86400 + 12 * 3600;
    for (int i = 0; n < 40; ++i, ++n) {
        SimDepositBook::Order order;
        order.userId = demo;
        const bool bank = i % 2 == 1;
        order.methodId = bank ? QStringLiteral("12") : QStringLiteral("13");
        order.tag = bank ? QStringLiteral("bank_alipay") : QStringLiteral("ewallet");
        order.cents = 10000 + i * 2500;
        order.currency = bank ? QStringLiteral("CNY") : QStringLiteral("USD");
        order.currencySymbol = bank ? QStringLiteral("¥") : QStringLiteral("$");
        order.rmbPrice = bank ? simConvertedPrice(order.cents, QStringLiteral("7.25")).value_or(QString()) : recordCents(order.cents);
        order.bankCode = bank ? QStringLiteral("ICBC") : QString();
        order.createTime = i < 7 ? busyDay - i * 900 : now - 86400 * (3 * (i - 7) + 1) - 3600 * (i % 5);
        order.expireTime = now + 365 * 86400;
        switch (i % 3) {
        case 0: order.state = QStringLiteral("0"); break;
        case 1: order.state = QStringLiteral("3"); order.remark = QStringLiteral("The payment was declined by the bank"); break;
        default: order.state = QStringLiteral("-1"); break;
        }
        if (n == 39) {
            order.state = QStringLiteral("0");
            order.payTime = 0;
            order.createTime = now - 60;
            order.expireTime = order.createTime + 1800;
        }
        deposits.addPast(order);
    }
}

void seedWithdrawalRecords(SimOrderBook& book, SimWithdrawBook& withdrawals, qint64 now) {
    const QString demo = QStringLiteral("10086");
    const QJsonObject wallet{{"network", "TRC20"}, {"address", "T9yD14Nj9j7xAB4dbGeiX9h8unkKHxuWwb"}};
    // The ledger's withdrawals of the real account, paid out.
    int n = 0;
    for (const SimFundsLedger::Entry& entry : book.ledger().entries(demo, QStringLiteral("0"))) {
        if (entry.mark != QLatin1String("7") || entry.order.isEmpty()) continue;
        SimWithdrawBook::Order order;
        order.id = entry.order.value(QStringLiteral("id")).toString();
        order.ordersn = entry.order.value(QStringLiteral("ordersn")).toString();
        order.userId = demo;
        order.cents = qint64(std::llround(-entry.amount * 100));
        order.rmbPrice = simWithdrawPrice(order.cents, QStringLiteral("1")).value_or(QString());
        order.currency = QStringLiteral("USDT");
        order.rate = QStringLiteral("1");
        order.walletType = QStringLiteral("usdt");
        order.walletTypeName = QStringLiteral("USDT");
        order.walletContent = wallet;
        order.state = QStringLiteral("1");
        order.createTime = entry.time - 1800;
        order.doneTime = entry.time;
        withdrawals.addPast(order);
        ++n;
    }
    // The rest up to 12: one refused with its reason, cancelled ones (none in review: the review and
    // a refusal move held money, which a seeded order never held).
    for (int i = 0; n < 12; ++i, ++n) {
        SimWithdrawBook::Order order;
        order.userId = demo;
        order.cents = 5000 + i * 2500;
        order.rmbPrice = simWithdrawPrice(order.cents, QStringLiteral("1")).value_or(QString());
        order.currency = QStringLiteral("USDT");
        order.rate = QStringLiteral("1");
        order.walletType = QStringLiteral("usdt");
        order.walletTypeName = QStringLiteral("USDT");
        order.walletContent = wallet;
        order.createTime = now - 86400 * (4 * i + 2) - 3600 * i;
        order.state = i == 0 ? QStringLiteral("2") : QStringLiteral("-1");
        if (i == 0) order.remark = QStringLiteral("The wallet address could not be verified");
        order.doneTime = order.createTime + 3600;
        withdrawals.addPast(order);
    }
}
