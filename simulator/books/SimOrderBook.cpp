/*
 * Runs the simulated trading: it checks and stores orders, fills and closes them at given prices,
 * and keeps each user's real ("0") and demo ("1") balance. Orders live in `m_orders`, while
 * `m_ordersAt` lists their positions by quote code so that a price change touches only its own
 * orders; both must change together, through `append` or the rebuild in `deleteCancelled`. A
 * market order is filled as soon as it is stored, a pending one when `priceMoved` reaches its
 * price, and `close` later books the profit. Margin is not taken from the balance but only held
 * back in `freeFunds` while an order is open or pending. Balance changes from orders pass through
 * `book`, which writes the ledger, and events queue up until `takeEvents` collects them.
 */
#include "simulator/books/SimOrderBook.h"

#include "simulator/books/SimOrderEntry.h"
#include "simulator/SimState.h"

#include <QDateTime>
#include <QTimeZone>
#include <algorithm>
#include <cmath>

namespace {

// A plain decimal number as the whole text ("12.5", "-3"); none for "", blanks or anything else.
std::optional<double> bookNumber(const QString& text) {
    if (text.isEmpty() || text.front().isSpace() || text.back().isSpace()) return std::nullopt;
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Request fields may come as text or as numbers. A number is written with up to 17 significant
// digits, enough to give the same double back when parsed: 100 becomes "100". A missing field,
// null or another type gives empty text, which callers treat as not given.
QString bookText(const QJsonObject& body, const char* key) {
    const QJsonValue value = body.value(QLatin1String(key));
    if (value.isString()) return value.toString().trimmed();
    if (value.isDouble()) return QString::number(value.toDouble(), 'g', 17);
    return {};
}

// Halves go away from zero, so 2.5 with 0 digits gives 3 and -2.5 gives -3.
double roundToDigits(double value, int digits) {
    const double factor = std::pow(10.0, digits);
    return std::round(value * factor) / factor;
}

double roundToCents(double value) { return roundToDigits(value, 2); }

QString fixedText(double value, int digits) { return QString::number(value, 'f', digits); }

// User 7's real account has the key "7/0" and the demo account "7/1".
QString accountKey(const QString& userId, const QString& demoMode) { return userId + QLatin1Char('/') + demoMode; }

// These are the codes for live records; `historyRecord` writes its own over them.
const char* orderStatusOf(SimOrderBook::State state) {
    switch (state) {
    case SimOrderBook::State::Pending: return "0";
    case SimOrderBook::State::Open: return "1";
    case SimOrderBook::State::Closed: return "2";
    case SimOrderBook::State::Cancelled: return "3";
    }
    return "";
}

const char* closeReasonText(SimOrderBook::CloseReason reason) {
    switch (reason) {
    case SimOrderBook::CloseReason::User: return "Closed by user";
    case SimOrderBook::CloseReason::TakeProfit: return "Take-profit reached";
    case SimOrderBook::CloseReason::StopLoss: return "Stop-loss reached";
    }
    return "";
}

SimOrderBook::Refusal refusal(int status, const QString& message) { return {status, message}; }

// The lots and leverage of an order against the instrument's order-entry data; none when they fit.
std::optional<SimOrderBook::Refusal> lotsAndLeverageRefusal(const QJsonObject& info, const QString& numsText, const QString& multi) {
    // Instrument data is read as text, so a field that is missing or not a string arrives empty
    // and takes the fallback below. With no limit given the fallback is 0, which refuses any size
    // that reaches the minimum.
    const auto infoText = [&info](const char* key) { return info.value(QLatin1String(key)).toString(); };
    const auto lots = bookNumber(numsText);
    const double minimum = bookNumber(infoText("min_nums")).value_or(0.01);
    const double limit = bookNumber(infoText("limit_nums")).value_or(0);
    if (!lots || *lots < minimum - 1e-9 || *lots > limit + 1e-9)
        return refusal(400, QStringLiteral("Lots must lie between %1 and %2").arg(infoText("min_nums"), infoText("limit_nums")));
    // The quotient is compared with its nearest whole number because decimal lots are not exact in
    // binary: 0.07 / 0.01 may miss 7 by a tiny amount and must still pass. With a minimum of 0.01,
    // a size of 0.015 gives 1.5 and is refused.
    if (const double steps = *lots / minimum; std::abs(steps - std::round(steps)) > 1e-6)
        return refusal(400, QStringLiteral("Lots must be a multiple of %1").arg(infoText("min_nums")));
    // Leverage is matched as text against the comma-separated list, so with "50,100" on offer
    // "100" passes and "100.0" does not.
    if (!infoText("multi").split(QLatin1Char(',')).contains(multi)) return refusal(400, QStringLiteral("This leverage is not offered"));
    return std::nullopt;
}

} // namespace

// Only the clock gets a default. Without a `prices` service there is no price for any instrument,
// and without `isOpen` every market counts as closed.
SimOrderBook::SimOrderBook(SimState& state, Services services) : m_state(state), m_services(std::move(services)) {
    if (!m_services.clock) m_services.clock = [] { return QDateTime::currentSecsSinceEpoch(); };
}

// The account is opened on first use with the balance in the user's `billInfo`. From then on the
// balance kept here is the one that counts, and a later change to `billInfo` does not reach it.
SimOrderBook::Account& SimOrderBook::account(const QString& userId, const QString& demoMode) {
    const QString key = accountKey(userId, demoMode);
    auto it = m_accounts.find(key);
    if (it != m_accounts.end()) return *it;
    const QJsonObject bill = m_state.userRecord(userId).value(QStringLiteral("billInfo")).toObject();
    Account fresh;
    // Going through a variant lets the amount be stored as a number or as text; one that cannot be
    // read starts the account at 0.
    fresh.balance = bookNumber(bill.value(demoMode == QLatin1String("0") ? QStringLiteral("amount") : QStringLiteral("mamount"))
                                   .toVariant().toString()).value_or(0);
    return *m_accounts.insert(key, fresh);
}

// Looks without opening an account, so const methods such as `bill` can tell an untouched account
// from one in use.
const SimOrderBook::Account* SimOrderBook::findAccount(const QString& userId, const QString& demoMode) const {
    auto it = m_accounts.find(accountKey(userId, demoMode));
    return it == m_accounts.end() ? nullptr : &*it;
}

// The first price of the pair is the buy price and the second the sale price. A buy order opens at
// the first and closes at the second; a sell order does the reverse.
std::optional<std::pair<double, double>> SimOrderBook::pricesOf(const QString& quoteCode) const {
    return m_services.prices ? m_services.prices(quoteCode) : std::nullopt;
}

// An unknown instrument gives an empty object, so callers fall back to 2 price digits and a
// contract size of 1.
QJsonObject SimOrderBook::instrumentOf(const Order& order) const { return m_state.instrument(order.futureId).value_or(QJsonObject()); }

// The profit if the order closed now. Buying 0.5 lots at 1.10000 with a sale price of 1.10250 and
// a contract size of 100000 gives 0.0025 * 0.5 * 100000 = 125.00. Without a price the order counts
// as even.
double SimOrderBook::floatingProfit(const Order& order) const {
    const auto prices = pricesOf(order.quoteCode);
    if (!prices) return 0;
    const QJsonObject inst = instrumentOf(order);
    const int digits = inst.value(QStringLiteral("jingdu")).toInt(2);
    const double unitNum = inst.value(QStringLiteral("contract_size")).toDouble(1);
    // Both prices are rounded to the instrument's digits before subtracting, as `close` does, so
    // the floating profit equals the booked one at the same price.
    const double quote = roundToDigits(order.buy ? prices->second : prices->first, digits);
    const double open = roundToDigits(order.price, digits);
    const double diff = order.buy ? quote - open : open - quote;
    return roundToCents(diff * bookNumber(order.nums).value_or(0) * unitNum);
}

// Funds that a new order may use. With a balance of 1000, an open order with margin 200 and profit
// 50, and a pending order with margin 100, the result is 1000 + 50 - 200 - 100 = 750. It can open
// the account, which is why it is not const.
double SimOrderBook::freeFunds(const QString& userId, const QString& demoMode) {
    double free = account(userId, demoMode).balance;
    for (const Order& order : std::as_const(m_orders)) {
        if (order.userId != userId || order.demoMode != demoMode) continue;
        if (order.state == State::Open) free += floatingProfit(order) - order.margin;
        else if (order.state == State::Pending) free -= order.margin;
    }
    return free;
}

// Checks run from account and instrument to lots, price, protections, voucher and funds, and the
// first failure is the answer. Orders, vouchers and balances change only after the last check, so
// a refused order has nothing to undo.
SimOrderBook::Answer SimOrderBook::createOrder(const QString& userId, const QJsonObject& body) {
    const QString demoMode = bookText(body, "moni");
    if (demoMode != QLatin1String("0") && demoMode != QLatin1String("1")) return std::unexpected(refusal(400, QStringLiteral("Unknown account")));
    const auto inst = m_state.instrument(bookText(body, "tid"));
    if (!inst) return std::unexpected(refusal(400, QStringLiteral("Unknown instrument")));
    const QJsonObject info = simTradeInfo(*inst);
    const auto infoText = [&info](const char* key) { return info.value(QLatin1String(key)).toString(); };
    const QString orderType = bookText(body, "ordertype");
    const QString buyType = bookText(body, "buytype");
    if ((orderType != QLatin1String("1") && orderType != QLatin1String("2"))
        || (buyType != QLatin1String("1") && buyType != QLatin1String("2")))
        return std::unexpected(refusal(400, QStringLiteral("Unknown order type")));
    // In the request `ordertype` gives the direction, 1 for buy and 2 for sell, while `buytype`
    // gives the kind, 1 for market and 2 for pending.
    const bool buy = orderType == QLatin1String("1");
    const bool market = buyType == QLatin1String("1");

    const QString numsText = bookText(body, "nums");
    const QString multi = bookText(body, "multi");
    // Once this passes, `lots` below is known to hold a number and can be read without another
    // test.
    if (const auto refused = lotsAndLeverageRefusal(info, numsText, multi)) return std::unexpected(*refused);
    const auto lots = bookNumber(numsText);

    const QString quoteCode = inst->value(QStringLiteral("hq_prono")).toString();
    const auto prices = pricesOf(quoteCode);
    double price = 0;
    if (market) {
        // Only a market order needs an open market and a current price; a pending order may be
        // placed while the market is closed.
        if (!m_services.isOpen || !m_services.isOpen(quoteCode)) return std::unexpected(refusal(400, QStringLiteral("market closed")));
        if (!prices) return std::unexpected(refusal(400, QStringLiteral("No price for this instrument")));
        price = buy ? prices->first : prices->second;
    } else {
        const auto limitPrice = bookNumber(bookText(body, "price"));
        if (!limitPrice || *limitPrice <= 0) return std::unexpected(refusal(400, QStringLiteral("Enter a valid pending price")));
        price = *limitPrice;
    }

    // Protections are checked against the price the user saw (a market order's sent price).
    const double reference = market ? bookNumber(bookText(body, "price")).value_or(price) : price;
    // An empty level means no protection on that side.
    const QString stopLoss = bookText(body, "stoploss");
    const QString stopProfit = bookText(body, "stop_profit");
    if (!stopLoss.isEmpty()) {
        const auto level = bookNumber(stopLoss);
        // A stop-loss equal to the reference is refused: for a buy at 100, 99.9 passes and 100
        // does not.
        if (!level || *level <= 0 || (buy ? *level >= reference : *level <= reference))
            return std::unexpected(refusal(400, buy ? QStringLiteral("The stop-loss must lie below the order price")
                                                    : QStringLiteral("The stop-loss must lie above the order price")));
    }
    if (!stopProfit.isEmpty()) {
        const auto level = bookNumber(stopProfit);
        // Here the equal level is allowed, so a buy at 100 may have a take-profit of 100.
        // `updatePending` and `setProtections` are stricter and refuse equality.
        if (!level || *level <= 0 || (buy ? *level < reference : *level > reference))
            return std::unexpected(refusal(400, buy ? QStringLiteral("The take-profit must not lie below the order price")
                                                    : QStringLiteral("The take-profit must not lie above the order price")));
    }

    const QString futureId = inst->value(QStringLiteral("id")).toString();
    const QString voucherId = bookText(body, "discount");
    double voucher = 0;
    if (!voucherId.isEmpty()) {
        QJsonObject found;
        for (const QJsonValue& v : simVouchersFor(futureId))
            if (v.toObject().value(QStringLiteral("id")).toString() == voucherId) found = v.toObject();
        // The voucher must be offered for this instrument, be unused by this user, expire later
        // than now and ask for no more lots than the order has. One that expires in this very
        // second no longer counts.
        const bool usable = !found.isEmpty() && !m_state.voucherUsed(userId, voucherId)
            && found.value(QStringLiteral("expiretime")).toString().toLongLong() > m_services.clock()
            && bookNumber(found.value(QStringLiteral("trade_nums")).toString()).value_or(0) <= *lots + 1e-9;
        if (!usable) return std::unexpected(refusal(400, QStringLiteral("This voucher cannot be used for this order")));
        voucher = bookNumber(found.value(QStringLiteral("money")).toString()).value_or(0);
    }

    // The full value of the position. With rate 1, 100000 units, 0.1 lots and a price of 1.1 it is
    // 11000, and leverage 100 makes the margin 110.00.
    const double contract = bookNumber(infoText("rate")).value_or(1) * bookNumber(infoText("unit_num")).value_or(1) * *lots * price;
    const double margin = roundToCents(contract / bookNumber(multi).value_or(1));
    const double fee = bookNumber(infoText("charge")).value_or(0);
    // Read before `fill` books the voucher and the fee, so that the answer can show the balance on
    // both sides of the order.
    const double before = account(userId, demoMode).balance;
    // The voucher lowers the need because `fill` credits it before charging the fee: margin 110,
    // fee 5 and voucher 10 require 105. The small tolerance lets an order pass that uses the funds
    // exactly.
    if (margin + fee - voucher > freeFunds(userId, demoMode) + 1e-9)
        return std::unexpected(refusal(400, QStringLiteral("Insufficient funds")));

    Order order;
    order.id = QString::number(m_nextId++);
    order.ordersn = QStringLiteral("BV%1%2").arg(QDateTime::fromSecsSinceEpoch(m_services.clock(), QTimeZone::utc()).toString(QStringLiteral("yyyyMMdd")), order.id);
    order.userId = userId;
    order.demoMode = demoMode;
    order.futureId = futureId;
    order.quoteCode = quoteCode;
    order.buy = buy;
    order.market = market;
    order.nums = numsText;
    order.multi = multi;
    order.price = price;
    order.stopLoss = stopLoss;
    order.stopProfit = stopProfit;
    order.margin = margin;
    order.fee = fee;
    order.voucher = voucher;
    order.voucherId = voucherId;
    order.createTime = m_services.clock();
    // The voucher is used up on placing, even by a pending order, so a second order cannot claim
    // it meanwhile; `cancelPending` gives it back.
    if (!voucherId.isEmpty()) m_state.setVoucherUsed(userId, voucherId, true);
    if (market) {
        // Stored first and filled in place, since `fill` changes the order it is given; filling
        // the local copy after this line would leave the stored one unfilled.
        append(order);
        fill(m_orders.last(), price);
    } else {
        order.state = State::Pending;
        // Remembers from which side the price has to come. With the buy price at 100, a pending
        // buy at 105 waits for a rise and one at 95 for a fall. Without a current price the field
        // keeps its default.
        if (prices) order.fillsAbove = price > (buy ? prices->first : prices->second);
        append(order);
    }

    // The answer is built from the stored order, because for a market order `fill` has changed
    // that one and not the local copy.
    const Order& placed = m_orders.last();
    return QJsonObject{
        {QStringLiteral("userid"), userId},
        {QStringLiteral("ordersn"), placed.ordersn},
        {QStringLiteral("createtime"), QString::number(placed.createTime)},
        {QStringLiteral("qhid"), futureId},
        {QStringLiteral("qhname"), inst->value(QStringLiteral("name"))},
        {QStringLiteral("prono"), inst->value(QStringLiteral("prono"))},
        {QStringLiteral("snums"), infoText("unit_num")},
        {QStringLiteral("nums"), placed.nums},
        {QStringLiteral("stoploss"), stopLoss},
        {QStringLiteral("stop_profit"), stopProfit},
        {QStringLiteral("price"), fixedText(placed.price, inst->value(QStringLiteral("jingdu")).toInt(2))},
        {QStringLiteral("jiaoyi_fee"), fixedText(fee, 2)},
        {QStringLiteral("discount"), fixedText(voucher, 2)},
        {QStringLiteral("baozhengjin"), fixedText(placed.margin, 2)},
        {QStringLiteral("buytype"), buyType},
        {QStringLiteral("ordertype"), orderType},
        {QStringLiteral("totalprice"), fixedText(contract, 2)},
        {QStringLiteral("type"), QStringLiteral("1")},
        {QStringLiteral("points"), QStringLiteral("0")},
        {QStringLiteral("money"), fixedText(placed.margin, 2)},
        {QStringLiteral("rate"), infoText("rate")},
        {QStringLiteral("btype"), QStringLiteral("1")},
        {QStringLiteral("account"), demoMode == QLatin1String("0") ? QStringLiteral("real") : QStringLiteral("demo")},
        {QStringLiteral("descrip"), QString()},
        {QStringLiteral("agent_id"), QStringLiteral("0")},
        {QStringLiteral("geye_rate"), QStringLiteral("0")},
        {QStringLiteral("geye"), QStringLiteral("0")},
        {QStringLiteral("multi"), multi},
        {QStringLiteral("trading_id"), placed.id},
        {QStringLiteral("before_amount"), fixedText(before, 2)},
        {QStringLiteral("after_amount"), fixedText(account(userId, demoMode).balance, 2)},
        {QStringLiteral("orderid"), placed.id},
        {QStringLiteral("jingdu"), QString::number(inst->value(QStringLiteral("jingdu")).toInt(2))},
        {QStringLiteral("trade_unit"), orderRecord(placed).value(QStringLiteral("trade_unit"))},
        {QStringLiteral("moni"), demoMode},
    };
}

// Turns a stored order into an open position at the given price and books its voucher and fee. It
// is used for market orders at once and for pending ones from `priceMoved`; the earlier state is
// noted first because it decides which event goes out.
void SimOrderBook::fill(Order& order, double price) {
    const bool wasPending = order.state == State::Pending;
    const QJsonObject inst = instrumentOf(order);
    const double lots = bookNumber(order.nums).value_or(0);
    // The margin is worked out again from the actual fill price, which for a pending order may
    // differ from the price it was placed at.
    order.margin = roundToCents(inst.value(QStringLiteral("contract_size")).toDouble(1) * lots * price
                                / bookNumber(order.multi).value_or(1));
    order.price = price;
    order.state = State::Open;
    // `book` looks up the same account, which exists by now, so nothing is inserted while this
    // reference is held.
    Account& acc = account(order.userId, order.demoMode);
    // The credit goes before the charge so that the ledger's running balance shows the voucher
    // first. Orders without a voucher get no such entry.
    if (order.voucher != 0) book(order, QStringLiteral("1"), order.voucher, QStringLiteral("2"));
    // Only the fee leaves the balance. The margin is held back through the order's open state
    // alone.
    book(order, QStringLiteral("2"), -order.fee, QStringLiteral("2"));
    acc.fees += order.fee;
    ++acc.trades;
    const QString unit = orderRecord(order).value(QStringLiteral("trade_unit")).toString();
    // A pending order that has filled is announced as "position", a market order as "trade" with
    // `saletype` 1; `close` sends "trade" with `saletype` 2.
    if (wasPending) {
        m_events.append({order.userId, QStringLiteral("position"),
                         {{"ordersn", order.ordersn}, {"price", fixedText(price, inst.value(QStringLiteral("jingdu")).toInt(2))},
                          {"moni", order.demoMode}, {"pro_name", inst.value(QStringLiteral("name"))}, {"nums", order.nums},
                          {"ordertype", order.buy ? QStringLiteral("1") : QStringLiteral("2")}, {"trade_unit", unit}}});
    } else {
        m_events.append({order.userId, QStringLiteral("trade"),
                         {{"ordersn", order.ordersn}, {"moni", order.demoMode}, {"ykprice", QStringLiteral("0.00")},
                          {"pro_name", inst.value(QStringLiteral("name"))}, {"nums", order.nums}, {"saletype", QStringLiteral("1")},
                          {"trade_unit", unit}}});
    }
}

// Ends an open order at the given price, which the caller must have chosen from the closing side:
// the sale price for a buy, the buy price for a sell. It does not check the state, so pass open
// orders only.
void SimOrderBook::close(Order& order, double price, CloseReason reason) {
    const QJsonObject inst = instrumentOf(order);
    const int digits = inst.value(QStringLiteral("jingdu")).toInt(2);
    // A sell gains when the price falls: opened at 1.2000 and closed at 1.1950, the difference is
    // +0.0050.
    const double diff = order.buy ? roundToDigits(price, digits) - roundToDigits(order.price, digits)
                                  : roundToDigits(order.price, digits) - roundToDigits(price, digits);
    order.profit = roundToCents(diff * bookNumber(order.nums).value_or(0) * inst.value(QStringLiteral("contract_size")).toDouble(1));
    order.closePrice = price;
    order.closeReason = reason;
    // Set before `book` and `orderRecord` run, because both read the state to describe the order.
    // Leaving the open state also frees the margin, so no separate booking returns it.
    order.state = State::Closed;
    order.endTime = m_services.clock();
    Account& acc = account(order.userId, order.demoMode);
    // A loss is booked as a negative amount by the same call.
    book(order, QStringLiteral("3"), order.profit, QStringLiteral("3"));
    acc.realised += order.profit;
    m_events.append({order.userId, QStringLiteral("trade"),
                     {{"ordersn", order.ordersn}, {"moni", order.demoMode}, {"ykprice", fixedText(order.profit, 2)},
                      {"pro_name", inst.value(QStringLiteral("name"))}, {"nums", order.nums}, {"saletype", QStringLiteral("2")},
                      {"trade_unit", orderRecord(order).value(QStringLiteral("trade_unit"))}}});
}

// Closes every open order of the account that `match` picks, or none if one of their markets is
// closed or has no price. Positions are collected first, then all are checked, then all are
// closed.
SimOrderBook::Answer SimOrderBook::closeMatching(const QString& userId, const QString& demoMode,
                                                 const std::function<bool(const Order&)>& match) {
    QList<qsizetype> targets;
    for (qsizetype i = 0; i < m_orders.size(); ++i) {
        const Order& order = m_orders.at(i);
        if (order.userId == userId && order.demoMode == demoMode && order.state == State::Open && match(order)) targets.append(i);
    }
    // No match means that the order is unknown, belongs to another user or account, or is no
    // longer open; the answer does not tell these apart.
    if (targets.isEmpty()) return std::unexpected(refusal(409, QStringLiteral("The order is not open")));
    // Testing every target before closing the first keeps a group from being closed only in part.
    for (qsizetype i : targets)
        if (!m_services.isOpen || !m_services.isOpen(m_orders.at(i).quoteCode) || !pricesOf(m_orders.at(i).quoteCode))
            return std::unexpected(refusal(400, QStringLiteral("market closed")));
    for (qsizetype i : targets) {
        Order& order = m_orders[i];
        const auto prices = pricesOf(order.quoteCode);
        close(order, order.buy ? prices->second : prices->first, CloseReason::User);
    }
    return QJsonValue(QJsonValue::Null);
}

SimOrderBook::Answer SimOrderBook::closeOrder(const QString& userId, const QString& demoMode, const QString& orderId) {
    return closeMatching(userId, demoMode, [&orderId](const Order& order) { return order.id == orderId; });
}

// Closes one instrument's orders in one direction, the same grouping that `positions` shows. Any
// `orderType` other than "1" means the sell side.
SimOrderBook::Answer SimOrderBook::closeGroup(const QString& userId, const QString& demoMode, const QString& futureId,
                                              const QString& orderType) {
    const bool buy = orderType == QLatin1String("1");
    return closeMatching(userId, demoMode, [&](const Order& order) { return order.futureId == futureId && order.buy == buy; });
}

// Unlike `closeMatching`, it passes over orders whose market is closed or has no price and closes
// the rest. The answer lists the closed order numbers, one inner list for each instrument, and is
// an empty list rather than a refusal when nothing could be closed.
SimOrderBook::Answer SimOrderBook::closeAll(const QString& userId, const QString& demoMode) {
    QStringList instruments;
    QHash<QString, QJsonArray> numbers;
    for (Order& order : m_orders) {
        if (order.userId != userId || order.demoMode != demoMode || order.state != State::Open) continue;
        if (!m_services.isOpen || !m_services.isOpen(order.quoteCode)) continue;
        const auto prices = pricesOf(order.quoteCode);
        if (!prices) continue;
        close(order, order.buy ? prices->second : prices->first, CloseReason::User);
        // The separate list keeps instruments in the order they were first met, since a hash has
        // no fixed order.
        if (!instruments.contains(order.futureId)) instruments.append(order.futureId);
        numbers[order.futureId].append(order.ordersn);
    }
    QJsonArray list;
    for (const QString& id : std::as_const(instruments)) list.append(numbers.value(id));
    return QJsonObject{{QStringLiteral("order_sn_list"), list}};
}

// Nothing is booked, because placing a pending order took nothing from the balance; the change of
// state alone releases the held margin.
SimOrderBook::Answer SimOrderBook::cancelPending(const QString& userId, const QString& demoMode, const QString& orderId) {
    for (Order& order : m_orders) {
        if (order.id != orderId || order.userId != userId || order.demoMode != demoMode || order.state != State::Pending) continue;
        order.state = State::Cancelled;
        order.endTime = m_services.clock();
        // Undoes the marking done by `createOrder`, so the voucher can go with another order.
        if (!order.voucherId.isEmpty()) m_state.setVoucherUsed(userId, order.voucherId, false);
        return QJsonValue(QJsonValue::Null);
    }
    return std::unexpected(refusal(409, QStringLiteral("The order is not pending")));
}

SimOrderBook::Answer SimOrderBook::orderDetail(const QString& userId, const QString& ordersn) const {
    for (const Order& order : m_orders) {
        if (order.ordersn != ordersn || order.userId != userId) continue;
        // A cancelled order is treated as not existing and ends in the 404 below; `findOrder` does
        // return it.
        if (order.state != State::Cancelled) return orderRecord(order);
    }
    return std::unexpected(refusal(404, QStringLiteral("The order does not exist")));
}

// Replaces both levels of an open order at once. An empty text removes that level, so a caller
// changing just one has to send the other again.
SimOrderBook::Answer SimOrderBook::setProtections(const QString& userId, const QString& demoMode, const QString& orderId,
                                                  const QString& stopProfit, const QString& stopLoss) {
    Order* found = nullptr;
    for (Order& order : m_orders)
        if (order.id == orderId && order.userId == userId && order.demoMode == demoMode && order.state == State::Open) found = &order;
    if (!found) return std::unexpected(refusal(409, QStringLiteral("The order is not open")));
    const auto prices = pricesOf(found->quoteCode);
    if (!prices) return std::unexpected(refusal(400, QStringLiteral("No price for this instrument")));
    // The price the order would close at now.
    const double current = found->buy ? prices->second : prices->first;
    const bool buy = found->buy;
    // Levels are compared with the current closing price, not the opening price. A buy that has
    // risen from 100 to 110 may therefore have its stop-loss at 105, which locks in a gain, while
    // a take-profit must lie above 110.
    if (!stopProfit.isEmpty()) {
        const auto level = bookNumber(stopProfit);
        if (!level || *level <= 0 || (buy ? *level <= current : *level >= current))
            return std::unexpected(refusal(400, buy ? QStringLiteral("The take-profit must lie above the current price")
                                                    : QStringLiteral("The take-profit must lie below the current price")));
    }
    if (!stopLoss.isEmpty()) {
        const auto level = bookNumber(stopLoss);
        if (!level || *level <= 0 || (buy ? *level >= current : *level <= current))
            return std::unexpected(refusal(400, buy ? QStringLiteral("The stop-loss must lie below the current price")
                                                    : QStringLiteral("The stop-loss must lie above the current price")));
    }
    // Stored only after both levels have passed, so a refusal keeps the old pair.
    found->stopProfit = stopProfit;
    found->stopLoss = stopLoss;
    return QJsonValue(QJsonValue::Null);
}

// Applies a new price to the orders of one instrument: pending ones may fill, open ones may reach
// a protection. Neither `fill` nor `close` adds or removes orders, so the stored positions stay
// right during the loop.
void SimOrderBook::priceMoved(const QString& quoteCode, double buy, double sale) {
    // Only the instrument's own orders: the market moves every instrument a large book holds on
    // every tick.
    for (const qsizetype at : m_ordersAt.value(quoteCode)) {
        Order& order = m_orders[at];
        if (order.state == State::Pending) {
            const double side = order.buy ? buy : sale;
            // The fill takes the market price and not the price asked for: a pending buy at 95
            // that sees the price drop to 94.8 opens at 94.8.
            if (order.fillsAbove ? side >= order.price : side <= order.price) fill(order, side);
        }
        // An order filled just above continues from here, so it can open and reach a protection on
        // the same price change.
        if (order.state != State::Open) continue;
        // The closing side is the opposite of the one used for filling.
        const double side = order.buy ? sale : buy;
        const auto loss = bookNumber(order.stopLoss);
        const auto profit = bookNumber(order.stopProfit);
        // The stop-loss is tested first and wins if both levels are met. The order closes at the
        // price that came, not at its level: a buy with a stop at 99 closes at 98.5 when the price
        // jumps there. A level left empty parses to none and is skipped.
        if (loss && (order.buy ? side <= *loss : side >= *loss)) close(order, side, CloseReason::StopLoss);
        else if (profit && (order.buy ? side >= *profit : side <= *profit)) close(order, side, CloseReason::TakeProfit);
    }
}

// Pending orders count as well, because they too depend on `priceMoved` being called for their
// instrument.
QSet<QString> SimOrderBook::heldQuoteCodes() const {
    QSet<QString> codes;
    for (const Order& order : m_orders)
        if (order.state == State::Open || order.state == State::Pending) codes.insert(order.quoteCode);
    return codes;
}

// Builds the full record that the lists, details and events draw on. It reads the instrument,
// prices and market state anew on each call, so the same order can give different records over
// time.
QJsonObject SimOrderBook::orderRecord(const Order& order) const {
    const QJsonObject inst = instrumentOf(order);
    const int digits = inst.value(QStringLiteral("jingdu")).toInt(2);
    const auto prices = pricesOf(order.quoteCode);
    const bool open = m_services.isOpen && m_services.isOpen(order.quoteCode);
    const QString flag = open ? QStringLiteral("1") : QStringLiteral("0");
    // The closing fields are filled only for a closed order. A cancelled one keeps the values of
    // an open order here, apart from its end time and `order_status`.
    const bool closed = order.state == State::Closed;
    const double unitNum = inst.value(QStringLiteral("contract_size")).toDouble(1);
    const double lots = bookNumber(order.nums).value_or(0);
    return {
        {QStringLiteral("id"), order.id},
        {QStringLiteral("userid"), order.userId},
        {QStringLiteral("ordersn"), order.ordersn},
        {QStringLiteral("qhid"), order.futureId},
        {QStringLiteral("qhname"), inst.value(QStringLiteral("name"))},
        {QStringLiteral("prono"), inst.value(QStringLiteral("prono"))},
        {QStringLiteral("hq_prono"), order.quoteCode},
        {QStringLiteral("nums"), order.nums},
        {QStringLiteral("stop_profit"), order.stopProfit},
        {QStringLiteral("stoploss"), order.stopLoss},
        {QStringLiteral("price"), fixedText(order.price, digits)},
        {QStringLiteral("jiaoyi_fee"), fixedText(order.fee, 2)},
        {QStringLiteral("discount"), fixedText(order.voucher, 2)},
        {QStringLiteral("baozhengjin"), fixedText(order.margin, 2)},
        {QStringLiteral("buytype"), order.market ? QStringLiteral("1") : QStringLiteral("2")},
        {QStringLiteral("totalprice"), fixedText(unitNum * lots * order.price, 2)},
        {QStringLiteral("ordertype"), order.buy ? QStringLiteral("1") : QStringLiteral("2")},
        {QStringLiteral("type"), QStringLiteral("1")},
        {QStringLiteral("snums"), fixedText(unitNum, 0)},
        {QStringLiteral("points"), QStringLiteral("0")},
        {QStringLiteral("money"), fixedText(order.margin, 2)},
        {QStringLiteral("rate"), QStringLiteral("1")},
        {QStringLiteral("jingdu"), QString::number(digits)},
        {QStringLiteral("createtime"), QString::number(order.createTime)},
        {QStringLiteral("endtime"), order.endTime ? QString::number(order.endTime) : QString()},
        {QStringLiteral("saletype_name"), closed ? QString::fromLatin1(closeReasonText(order.closeReason)) : QString()},
        {QStringLiteral("saletype"), closed ? QStringLiteral("2") : QStringLiteral("1")},
        {QStringLiteral("ykprice"), closed ? fixedText(order.profit, 2) : QStringLiteral("0.00")},
        {QStringLiteral("saleprice"), closed ? fixedText(order.closePrice, digits) : QStringLiteral("0")},
        {QStringLiteral("btype"), QStringLiteral("1")},
        {QStringLiteral("multi"), order.multi},
        {QStringLiteral("geye_amount"), QStringLiteral("0")},
        {QStringLiteral("geye_rate"), QStringLiteral("0")},
        {QStringLiteral("is_new"), QStringLiteral("0")},
        {QStringLiteral("moneyinfo"), QJsonObject()},
        {QStringLiteral("keep_money"), QStringLiteral("0")},
        {QStringLiteral("close_price"), closed ? fixedText(order.closePrice, digits) : QStringLiteral("0")},
        {QStringLiteral("buy_price"), prices ? fixedText(prices->first, digits) : QString()},
        {QStringLiteral("sale_price"), prices ? fixedText(prices->second, digits) : QString()},
        {QStringLiteral("trade_status"), flag},
        {QStringLiteral("status"), flag},
        {QStringLiteral("typeid"), inst.value(QStringLiteral("typeid")).toVariant().toString()},
        {QStringLiteral("feature"), inst.value(QStringLiteral("feature"))},
        {QStringLiteral("order_status"), QLatin1String(orderStatusOf(order.state))},
        {QStringLiteral("trade_unit"),
         inst.value(QStringLiteral("typeid")).toVariant().toString() == QLatin1String("5") ? QStringLiteral("Shares") : QStringLiteral("Lots")},
        {QStringLiteral("moni"), order.demoMode},
        {QStringLiteral("chicang2history"), closed ? QStringLiteral("1") : QStringLiteral("0")},
    };
}

// In the history both `status` and `order_status` tell how the order ended, -1 for cancelled and 2
// for closed, so the market flag from `orderRecord` is replaced.
QJsonObject SimOrderBook::historyRecord(const Order& order) const {
    QJsonObject record = orderRecord(order);
    const QString status = order.state == State::Cancelled ? QStringLiteral("-1") : QStringLiteral("2");
    record.insert(QStringLiteral("status"), status);
    record.insert(QStringLiteral("order_status"), status);
    return record;
}

// Open orders are grouped by instrument and direction, so buys and sells of instrument 12 form two
// groups, "12/1" and "12/2". An empty `futureId` takes all instruments.
QJsonArray SimOrderBook::positions(const QString& userId, const QString& demoMode, const QString& futureId) const {
    // Groups come out in the order of their first order; the hash alone would not keep that.
    QStringList keys;
    QHash<QString, QJsonArray> lists;
    for (const Order& order : m_orders) {
        if (order.userId != userId || order.demoMode != demoMode || order.state != State::Open) continue;
        if (!futureId.isEmpty() && order.futureId != futureId) continue;
        const QString key = order.futureId + (order.buy ? QStringLiteral("/1") : QStringLiteral("/2"));
        if (!lists.contains(key)) keys.append(key);
        lists[key].append(orderRecord(order));
    }
    QJsonArray groups;
    for (const QString& key : std::as_const(keys)) {
        // A key is listed only when an order is added under it, so there is a first record. The
        // shared fields can come from it because the whole group has the same instrument and
        // direction.
        const QJsonObject first = lists.value(key).first().toObject();
        groups.append(QJsonObject{
            {QStringLiteral("name"), first.value(QStringLiteral("qhname"))},
            {QStringLiteral("ordertype"), first.value(QStringLiteral("ordertype"))},
            {QStringLiteral("list"), lists.value(key)},
            {QStringLiteral("trade_status"), first.value(QStringLiteral("trade_status"))},
            {QStringLiteral("status"), first.value(QStringLiteral("status"))},
            {QStringLiteral("buy_price"), first.value(QStringLiteral("buy_price"))},
            {QStringLiteral("sale_price"), first.value(QStringLiteral("sale_price"))},
        });
    }
    return groups;
}

QJsonArray SimOrderBook::pendingOrders(const QString& userId, const QString& demoMode, const QString& futureId) const {
    QJsonArray list;
    for (const Order& order : m_orders)
        if (order.userId == userId && order.demoMode == demoMode && order.state == State::Pending
            && (futureId.isEmpty() || order.futureId == futureId))
            list.append(orderRecord(order));
    return list;
}

// Lifts the demo balance to the fixed amount and refuses when it is already there or above. The
// change is made directly, with no ledger entry and no event, and open demo orders stay as they
// are.
SimOrderBook::Answer SimOrderBook::resetDemoBalance(const QString& userId) {
    Account& demo = account(userId, QStringLiteral("1"));
    if (demo.balance >= kDemoResetAmount)
        return std::unexpected(Refusal{400, QStringLiteral("The demo balance is not below %1").arg(fixedText(kDemoResetAmount, 2))});
    demo.balance = kDemoResetAmount;
    return QJsonValue(QJsonValue::Null);
}

// Starts from the user's stored `billInfo` and writes the live figures over it, leaving other
// fields alone. As it does not open accounts, an untouched account shows its stored amount.
QJsonObject SimOrderBook::bill(const QString& userId) const {
    QJsonObject bill = m_state.userRecord(userId).value(QStringLiteral("billInfo")).toObject();
    // Reads from the copy that is being changed, so a field has to be read before it is replaced.
    // Each insert below does so, because its value is worked out first.
    const auto seed = [&bill](const char* key) { return bookNumber(bill.value(QLatin1String(key)).toVariant().toString()).value_or(0); };
    for (const QString& demoMode : {QStringLiteral("0"), QStringLiteral("1")}) {
        const bool real = demoMode == QLatin1String("0");
        double locked = 0;
        int open = 0;
        for (const Order& order : m_orders) {
            if (order.userId != userId || order.demoMode != demoMode) continue;
            if (order.state == State::Open) ++open;
            if (order.state == State::Open || order.state == State::Pending) locked += order.margin;
        }
        const Account* acc = findAccount(userId, demoMode);
        const double balance = acc ? acc->balance : seed(real ? "amount" : "mamount");
        bill.insert(real ? QStringLiteral("amount") : QStringLiteral("mamount"), fixedText(balance, 2));
        bill.insert(real ? QStringLiteral("lock_amount") : QStringLiteral("lock_mamount"), fixedText(locked, 2));
        // Balance less held margin, without floating profit: 1000 with margins of 200 and 100
        // gives 700. `freeFunds` would also count the profit of open orders.
        bill.insert(real ? QStringLiteral("net_amount") : QStringLiteral("net_mamount"), fixedText(balance - locked, 2));
        bill.insert(real ? QStringLiteral("chicang") : QStringLiteral("moni_chicang"), QString::number(open));
        // The totals exist for the real account only. The account counts from zero since it was
        // opened here, so its figures are added to the stored ones.
        if (real && acc) {
            bill.insert(QStringLiteral("trade_charge"), fixedText(seed("trade_charge") + acc->fees, 2));
            bill.insert(QStringLiteral("trade_nums"), QString::number(int(seed("trade_nums")) + acc->trades));
            bill.insert(QStringLiteral("ykprice"), fixedText(seed("ykprice") + acc->realised, 2));
            bill.insert(QStringLiteral("yingkuis"), fixedText(seed("yingkuis") + acc->realised, 2));
            bill.insert(QStringLiteral("chongzhis"), fixedText(seed("chongzhis") + acc->deposits, 2));
            bill.insert(QStringLiteral("tixians"), fixedText(seed("tixians") + acc->withdrawals, 2));
        }
    }
    return bill;
}

// Returns copies, the latest to end first. The stable sort keeps orders that ended in the same
// second in their stored order.
QList<SimOrderBook::Order> SimOrderBook::history(const QString& userId, const QString& demoMode) const {
    QList<Order> done;
    for (const Order& order : m_orders)
        if (order.userId == userId && order.demoMode == demoMode && (order.state == State::Closed || order.state == State::Cancelled))
            done.append(order);
    std::stable_sort(done.begin(), done.end(), [](const Order& a, const Order& b) { return a.endTime > b.endTime; });
    return done;
}

QList<SimOrderBook::Order> SimOrderBook::ordersIn(const QString& userId, const QString& demoMode, State state) const {
    QList<Order> found;
    for (const Order& order : m_orders)
        if (order.userId == userId && order.demoMode == demoMode && order.state == state) found.append(order);
    return found;
}

// Hands over the queued events and leaves the queue empty, so each event is given out once.
QList<SimOrderBook::Event> SimOrderBook::takeEvents() { return std::exchange(m_events, {}); }

// Adds to the real account and counts the sum in its deposits. The event carries the new balance
// as `amount`, not the sum deposited.
void SimOrderBook::creditDeposit(const QString& userId, double amount, const QString& orderId, const QString& ordersn) {
    Account& acc = account(userId, QStringLiteral("0"));
    const double before = acc.balance;
    acc.balance = roundToCents(before + amount);
    acc.deposits += amount;
    SimFundsLedger::Entry entry;
    entry.userId = userId;
    entry.demoMode = QStringLiteral("0");
    entry.mark = QStringLiteral("4");
    entry.amount = amount;
    entry.before = before;
    entry.after = acc.balance;
    entry.time = m_services.clock();
    entry.description = QStringLiteral("Deposit ") + orderId;
    entry.ordersn = ordersn;
    m_ledger.add(entry);
    m_events.append({userId, QStringLiteral("order_amount"),
                     QJsonObject{{QStringLiteral("amount"), fixedText(acc.balance, 2)}, {QStringLiteral("id"), orderId},
                                 {QStringLiteral("state"), QStringLiteral("1")}}});
}

// `amount` is signed: negative takes the money out, positive puts it back as a refund, and the
// description follows the sign. The withdrawals total is left to `countWithdrawn`, so a withdrawal
// that is refunded does not enter it through this method.
void SimOrderBook::bookWithdrawal(const QString& userId, double amount, const QString& orderId, const QString& ordersn,
                                  const QString& state, qint64 time) {
    Account& acc = account(userId, QStringLiteral("0"));
    const double before = acc.balance;
    acc.balance = roundToCents(before + amount);
    SimFundsLedger::Entry entry;
    entry.userId = userId;
    entry.demoMode = QStringLiteral("0");
    entry.mark = QStringLiteral("7");
    entry.amount = amount;
    entry.before = before;
    entry.after = acc.balance;
    // The caller supplies the time here, whereas the other bookings take it from the clock.
    entry.time = time;
    entry.description = (amount < 0 ? QStringLiteral("Withdrawal ") : QStringLiteral("Withdrawal refund ")) + ordersn;
    entry.ordersn = ordersn;
    m_ledger.add(entry);
    m_events.append({userId, QStringLiteral("order_withdraw"),
                     QJsonObject{{QStringLiteral("amount"), fixedText(acc.balance, 2)}, {QStringLiteral("id"), orderId},
                                 {QStringLiteral("state"), state}}});
}

// Adds to the withdrawals total without touching the balance, which `bookWithdrawal` changes; the
// event therefore repeats the current balance.
void SimOrderBook::countWithdrawn(const QString& userId, double amount, const QString& orderId, const QString& state) {
    Account& acc = account(userId, QStringLiteral("0"));
    acc.withdrawals += amount;
    m_events.append({userId, QStringLiteral("order_withdraw"),
                     QJsonObject{{QStringLiteral("amount"), fixedText(acc.balance, 2)}, {QStringLiteral("id"), orderId},
                                 {QStringLiteral("state"), state}}});
}

// Credits the real account and returns the id of the ledger entry. It does not count as a deposit
// and queues no event.
QString SimOrderBook::creditCommission(const QString& userId, double amount) {
    Account& acc = account(userId, QStringLiteral("0"));
    const double before = acc.balance;
    acc.balance = roundToCents(before + amount);
    SimFundsLedger::Entry entry;
    entry.userId = userId;
    entry.demoMode = QStringLiteral("0");
    entry.mark = QStringLiteral("6");
    entry.amount = amount;
    entry.before = before;
    entry.after = acc.balance;
    entry.time = m_services.clock();
    entry.description = QStringLiteral("Commission transfer");
    // The number joins the time and the amount in cents. Rounding rather than cutting off matters:
    // 0.29 * 100 can come out just under 29 and would otherwise lose a cent.
    entry.ordersn = QStringLiteral("CT%1%2").arg(entry.time).arg(qint64(std::llround(amount * 100)));
    return m_ledger.add(entry).id;
}

// Opens the account when it has not been used yet, so the answer is then the stored amount.
double SimOrderBook::balance(const QString& userId, const QString& demoMode) { return account(userId, demoMode).balance; }

// The one place where an order changes a balance: it adds the signed amount, rounds to cents and
// records the balance before and after. `mark` tells what the booking is for and picks the
// description.
void SimOrderBook::book(Order& order, const QString& mark, double amount, const QString& typeName) {
    Account& acc = account(order.userId, order.demoMode);
    const double before = acc.balance;
    acc.balance = roundToCents(before + amount);
    const QJsonObject inst = instrumentOf(order);
    static const QHash<QString, QString> descriptions{{QStringLiteral("1"), QStringLiteral("Voucher")},
                                                      {QStringLiteral("2"), QStringLiteral("Margin and fee")},
                                                      {QStringLiteral("3"), QStringLiteral("Profit and loss")}};
    SimFundsLedger::Entry entry;
    entry.userId = order.userId;
    entry.demoMode = order.demoMode;
    entry.mark = mark;
    entry.amount = amount;
    entry.before = before;
    entry.after = acc.balance;
    entry.time = m_services.clock();
    entry.description = descriptions.value(mark) + QStringLiteral(" ") + inst.value(QStringLiteral("name")).toString();
    entry.ordersn = order.ordersn;
    entry.typeName = typeName;
    // The status comes from the order's state at this moment, so `close` has to set the state
    // before it books.
    entry.order = {{"id", order.id}, {"qhname", inst.value(QStringLiteral("name"))}, {"userid", order.userId},
                   {"ordersn", order.ordersn}, {"status", order.state == State::Closed ? "2" : "1"}};
    if (mark == QLatin1String("1")) entry.coupon = {{"id", order.voucherId}, {"name", QStringLiteral("Trading voucher")},
                                                   {"price", fixedText(order.voucher, 2)}};
    m_ledger.add(entry);
}

// Stores an order exactly as given, without checks, funds, ledger entries or events. Only a
// missing id or order number is filled in. A given id does not move `m_nextId`, so it must not be
// one that the counter will still hand out.
void SimOrderBook::seed(Order order) {
    if (order.id.isEmpty()) order.id = QString::number(m_nextId++);
    if (order.ordersn.isEmpty())
        order.ordersn = QStringLiteral("BV%1%2").arg(QDateTime::fromSecsSinceEpoch(order.createTime, QTimeZone::utc()).toString(QStringLiteral("yyyyMMdd")), order.id);
    append(order);
}

// The size before adding is the position the order is about to get, so the index has to be written
// first. Orders put into `m_orders` in another way would be missed by `priceMoved`.
void SimOrderBook::append(const Order& order) {
    m_ordersAt[order.quoteCode].append(m_orders.size());
    m_orders.append(order);
}

// Changes price, lots, leverage and protections of a pending order. Everything is checked before
// the first field is written, so a refusal leaves the order as it was.
SimOrderBook::Answer SimOrderBook::updatePending(const QString& userId, const QJsonObject& body) {
    const QString demoMode = bookText(body, "moni");
    const QString orderId = bookText(body, "order_id");
    const auto found = std::find_if(m_orders.begin(), m_orders.end(), [&](const Order& order) {
        return order.id == orderId && order.userId == userId && order.demoMode == demoMode && order.state == State::Pending;
    });
    if (found == m_orders.end()) return std::unexpected(refusal(409, QStringLiteral("The order is not pending")));
    Order& order = *found;
    const QJsonObject inst = instrumentOf(order);
    const QJsonObject info = simTradeInfo(inst);
    const auto infoText = [&info](const char* key) { return info.value(QLatin1String(key)).toString(); };

    const auto price = bookNumber(bookText(body, "price"));
    const auto prices = pricesOf(order.quoteCode);
    // With no current price the order's old price serves as the measure for the range check and
    // the fill direction.
    const double side = prices ? (order.buy ? prices->first : prices->second) : order.price;
    if (!price || *price <= 0) return std::unexpected(refusal(400, QStringLiteral("Enter a valid pending price")));
    // With a current price of 100 the new one may be anything from 50 to 200, both ends included.
    if (*price < side * 0.5 - 1e-9 || *price > side * 2 + 1e-9)
        return std::unexpected(refusal(400, QStringLiteral("The pending price must lie between half and twice the current price")));
    const QString numsText = bookText(body, "nums");
    const QString multi = bookText(body, "multi");
    if (const auto refused = lotsAndLeverageRefusal(info, numsText, multi)) return std::unexpected(*refused);
    const auto lots = bookNumber(numsText);
    const QString stopLoss = bookText(body, "stoploss");
    const QString stopProfit = bookText(body, "stop_profit");
    if (!stopLoss.isEmpty()) {
        const auto level = bookNumber(stopLoss);
        // Both levels are measured against the new pending price, so moving the price can make a
        // level that was accepted before invalid.
        if (!level || *level <= 0 || (order.buy ? *level >= *price : *level <= *price))
            return std::unexpected(refusal(400, order.buy ? QStringLiteral("The stop-loss must lie below the order price")
                                                          : QStringLiteral("The stop-loss must lie above the order price")));
    }
    if (!stopProfit.isEmpty()) {
        const auto level = bookNumber(stopProfit);
        if (!level || *level <= 0 || (order.buy ? *level <= *price : *level >= *price))
            return std::unexpected(refusal(400, order.buy ? QStringLiteral("The take-profit must lie above the order price")
                                                          : QStringLiteral("The take-profit must lie below the order price")));
    }
    const double contract = bookNumber(infoText("rate")).value_or(1) * bookNumber(infoText("unit_num")).value_or(1) * *lots * *price;
    const double margin = roundToCents(contract / bookNumber(multi).value_or(1));
    // `freeFunds` has already held back the old margin, so only the increase must be covered:
    // going from 100 to 130 needs 30. A smaller margin gives a negative need, which passes unless
    // the free funds lie even lower.
    if (margin - order.margin > freeFunds(userId, demoMode) + 1e-9) return std::unexpected(refusal(400, QStringLiteral("Insufficient funds")));
    order.price = *price;
    order.nums = numsText;
    order.multi = multi;
    order.stopLoss = stopLoss;
    order.stopProfit = stopProfit;
    order.margin = margin;
    // Decided anew, because the new price may lie on the other side of the market: moving a buy
    // from 95 to 105 with the price at 100 turns waiting for a fall into waiting for a rise.
    order.fillsAbove = *price > side;
    return QJsonValue(QJsonValue::Null);
}

SimOrderBook::Answer SimOrderBook::deleteCancelled(const QString& userId, const QString& demoMode, const QString& orderId) {
    for (qsizetype i = 0; i < m_orders.size(); ++i) {
        const Order& order = m_orders.at(i);
        if (order.id != orderId || order.userId != userId || order.demoMode != demoMode) continue;
        // An order in another state leaves the loop and gets the same refusal as an unknown one.
        if (order.state != State::Cancelled) break;
        // `order` refers to the element removed here and must not be read after this line.
        m_orders.removeAt(i);
        // The orders after it moved up a place.
        m_ordersAt.clear();
        for (qsizetype at = 0; at < m_orders.size(); ++at) m_ordersAt[m_orders.at(at).quoteCode].append(at);
        return QJsonValue(QJsonValue::Null);
    }
    return std::unexpected(refusal(400, QStringLiteral("Only a cancelled order can be deleted")));
}

// Returns a copy of the order in whatever state it is, so changing the result does not change the
// book.
std::optional<SimOrderBook::Order> SimOrderBook::findOrder(const QString& userId, const QString& ordersn) const {
    for (const Order& order : m_orders)
        if (order.ordersn == ordersn && order.userId == userId) return order;
    return std::nullopt;
}
