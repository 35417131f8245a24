// Order entry: the instrument's order-entry data, the margin-level thresholds and the user's
// vouchers for an instrument.
#include "simulator/books/SimOrderEntry.h"
#include "simulator/SimRouter.h"
#include "simulator/SimState.h"

#include <QDateTime>
#include <QJsonArray>
#include <cmath>

namespace {

// Scans the whole instrument list and returns a copy of the first match. The id is compared as
// text through QVariant, so it matches whether the JSON holds it as a number or as a string. No
// match gives nullopt, which the trade_info route turns into a 404.
std::optional<QJsonObject> orderInstrument(const SimState& state, const QString& id) {
    for (const QJsonObject& inst : state.instruments())
        if (inst.value(QStringLiteral("id")).toVariant().toString() == id) return inst;
    return std::nullopt;
}

QString contractUnitOf(const QJsonObject& inst) {
    // With type 1, "EURUSD" gives "EUR", its first three characters. In the default case "BTCUSD"
    // gives "BTC"; remove() edits in place, hence the copy of the const code. A missing typeid
    // reads as 0 and takes the default case too.
    const QString productCode = inst.value(QStringLiteral("prono")).toString();
    switch (inst.value(QStringLiteral("typeid")).toVariant().toInt()) {
    case 1: return productCode.left(3);
    case 2: return QStringLiteral("bbl");
    case 3: return QStringLiteral("oz");
    case 4: return QStringLiteral("Index");
    case 5: return QStringLiteral("Shares");
    default: return QString(productCode).remove(QStringLiteral("USD"));
    }
}

// The leverages offered: the usual ladder up to the instrument's maximum.
QString leveragesUpTo(int maximum) {
    // A maximum of 30 gives "1,5,10,20". Below 1 the result is an empty string, and 500 or more
    // gives the whole ladder.
    QStringList out;
    for (int step : {1, 5, 10, 20, 50, 100, 200, 300, 400, 500})
        if (step <= maximum) out.append(QString::number(step));
    return out.join(QLatin1Char(','));
}

} // namespace

QJsonObject simTradeInfo(const QJsonObject& inst) {
    const int digits = inst.value(QStringLiteral("jingdu")).toInt(2);
    const int maxMulti = inst.value(QStringLiteral("max_multi")).toVariant().toInt();
    const QString leverages = leveragesUpTo(maxMulti);
    // 100 is a step of the ladder, so it is on offer whenever the maximum reaches it. Otherwise
    // the last, highest step is taken: a maximum of 30 gives "20". Without a max_multi both texts
    // are empty, and seedOrder then counts a leverage of 1.
    const QString defaultMulti = maxMulti >= 100 ? QStringLiteral("100") : leverages.section(QLatin1Char(','), -1);
    const bool stocks = inst.value(QStringLiteral("typeid")).toVariant().toInt() == 5;
    // The numbers go out as text. The price step unit_price is ten to the minus digits, so 2
    // digits give "0.01" and 0 digits give "1".
    return {
        {QStringLiteral("id"), inst.value(QStringLiteral("id"))},
        {QStringLiteral("name"), inst.value(QStringLiteral("name"))},
        {QStringLiteral("prono"), inst.value(QStringLiteral("prono"))},
        {QStringLiteral("hq_prono"), inst.value(QStringLiteral("hq_prono"))},
        {QStringLiteral("feature"), inst.value(QStringLiteral("feature"))},
        {QStringLiteral("rate"), QStringLiteral("1")},
        {QStringLiteral("buy_nums"), stocks ? QStringLiteral("1,5,10,20,50") : QStringLiteral("0.01,0.1,0.5,1,2,5,10")},
        {QStringLiteral("multi"), leverages},
        {QStringLiteral("default_multi"), defaultMulti},
        {QStringLiteral("zhiying"), QStringLiteral("0")},
        {QStringLiteral("zhisun"), QStringLiteral("0")},
        {QStringLiteral("min_nums"), stocks ? QStringLiteral("1") : QStringLiteral("0.01")},
        {QStringLiteral("unit_price"), QString::number(std::pow(10.0, -digits), 'f', digits)},
        {QStringLiteral("limit_nums"), stocks ? QStringLiteral("500") : QStringLiteral("30")},
        {QStringLiteral("jingdu"), QString::number(digits)},
        {QStringLiteral("unit_num"), QString::number(inst.value(QStringLiteral("contract_size")).toInt(1))},
        {QStringLiteral("charge"), stocks ? QStringLiteral("1") : QStringLiteral("2.5")},
        {QStringLiteral("contract_unit"), contractUnitOf(inst)},
    };
}

// Derives the vouchers from the product id alone, so the same product gets the same voucher ids on
// each call and a used one can be recognised later. Product "135" has 135 % 4 = 3 vouchers, with
// ids 1350 to 1352, from templates 3, 0 and 1. Product "136" has none, nor has an id that is not a
// number, which reads as 0.
QJsonArray simVouchersFor(const QString& productId) {
    struct VoucherTemplate {
        const char* name;
        const char* money;
        const char* tradeNums;
        qint64 expiresIn;  // seconds from now
    };
    // The negative entry yields a voucher that ran out an hour ago, so a list can hold an expired
    // one. Expiry times count from the moment of the call and therefore move forward with each
    // request.
    static const VoucherTemplate kTemplates[] = {
        {"Welcome voucher", "5", "1", 3 * 86400 + 600},
        {"Weekend trading voucher", "10", "2", 5 * 3600 + 120},
        {"Flash voucher", "2.5", "0.5", 40 * 60 + 30},
        {"Spring voucher", "20", "5", -3600},
    };
    const int key = productId.toInt();
    const int count = key % 4;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    QJsonArray list;
    for (int i = 0; i < count; ++i) {
        const VoucherTemplate& t = kTemplates[(key + i) % 4];
        list.append(QJsonObject{
            {QStringLiteral("id"), QString::number(key * 10 + i)},
            {QStringLiteral("name"), QString::fromLatin1(t.name)},
            {QStringLiteral("description"), QStringLiteral("Deducted from the margin of one order")},
            {QStringLiteral("money"), QString::fromLatin1(t.money)},
            {QStringLiteral("trade_nums"), QString::fromLatin1(t.tradeNums)},
            {QStringLiteral("expiretime"), QString::number(now + t.expiresIn)},
            {QStringLiteral("product"), QJsonArray{QJsonObject{{QStringLiteral("id"), productId}}}},
        });
    }
    return list;
}

// The book is asked for on each user_coupon call, not once at registration; an empty function
// counts as no book.
void addOrderRoutes(SimRouter& router, std::function<const SimOrderBook*()> book) {
    router.add(QStringLiteral("app.future/trade_info"), {"POST", false, {QStringLiteral("future_id")}, [](SimCall& call) {
                   const auto inst = orderInstrument(call.state, call.text(QStringLiteral("future_id")));
                   if (!inst) return SimReply::fail(404, QStringLiteral("Instrument not found"));
                   return SimReply::ok(simTradeInfo(*inst));
               }});

    router.add(QStringLiteral("app.index/get_trade_config"), {"POST", false, {}, [](SimCall&) {
                   return SimReply::ok(QJsonObject{{QStringLiteral("bzj_rate"), QStringLiteral("100")},
                                                   {QStringLiteral("tips_rate"), QStringLiteral("150")}});
               }});

    router.add(QStringLiteral("app.coupon/user_coupon"), {"POST", true, {QStringLiteral("product_id")}, [book](SimCall& call) {
                   // A list by status takes precedence; only when that call returns nothing does
                   // the per-product list below apply.
                   if (const std::optional<QJsonArray> mine = simUserVouchersByStatus(call, book ? book() : nullptr)) return SimReply::ok(*mine);
                   // A voucher spent on an order is gone from the list.
                   QJsonArray left;
                   // The used mark is looked up by user and voucher id, so changing the id formula
                   // in simVouchersFor would bring spent vouchers back.
                   for (const QJsonValue& v : simVouchersFor(call.text(QStringLiteral("product_id"))))
                       if (!call.state.voucherUsed(*call.userId, v.toObject().value(QStringLiteral("id")).toString())) left.append(v);
                   return SimReply::ok(left);
               }});
}
