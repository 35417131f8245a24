/*
 * Takes a deposit from a chosen amount and method through payment to the credit on the user's
 * account. `recharge` checks a request and appends an order; the checkout methods describe how to
 * pay it; `payFromPage` credits it at once, while `addVoucher` only marks it paid and leaves the
 * credit to `settle`. An order's state is "0" unpaid, "1" paid but not credited, "2" credited or
 * "-1" expired, and expiry happens lazily: methods that act on the state run `expireDue` first.
 * Which vouchers are taken is kept in the shared `SimState`, so orders and voucher lists have to
 * agree through it. Amounts stay whole cents until the final credit.
 */
#include "simulator/books/SimDepositBook.h"

#include "simulator/SimState.h"

#include <QJsonDocument>
#include <algorithm>
#include <vector>

namespace {

// One way to pay. `tag` picks the special treatment in `methods` and `recharge`, so several
// methods may share one. `rate` is how much of `currency` one USD costs, kept as decimal text so
// that the conversion can work on its digits without a floating-point error.
struct SimDepositMethod {
    const char* id;
    const char* tag;
    const char* name;
    const char* rate;
    const char* currency;
    const char* symbol;
    // The largest deposit, in USD cents whatever the method's currency: 500000 is 5,000 USD.
    qint64 maxCents;
    const char* logo;  // its picture's name under the static host's "payways/"
};

const SimDepositMethod kSimDepositMethods[] = {
    {"11", "usdt", "USDT", "1", "USDT", "$", 5000000, "usdt"},
    {"12", "bank_alipay", "Bank transfer", "7.25", "CNY", "¥", 2000000, "bank"},
    {"13", "ewallet", "PayQuick", "1", "USD", "$", 500000, "payquick"},
    {"14", "ewallet", "WalletGo", "1", "USD", "$", 500000, "walletgo"},
};

// The method logos the simulator draws: a round plate with a mark. The e-wallet group has one too.
struct SimDepositLogo {
    // Has to equal a method's `logo`, or the e-wallet group's name, for `methodLogo` to find the
    // picture.
    const char* name;
    const char* plate;
    const char* mark;  // SVG drawn in white over the plate, on a 64 × 64 grid
};

const SimDepositLogo kSimDepositLogos[] = {
    {"usdt", "#26A17B",
     "<rect x=\"18\" y=\"16\" width=\"28\" height=\"8\" fill=\"#FFFFFF\"/><rect x=\"28\" y=\"16\" width=\"8\" height=\"34\" fill=\"#FFFFFF\"/>"
     "<ellipse cx=\"32\" cy=\"33\" rx=\"15\" ry=\"4.5\" fill=\"none\" stroke=\"#FFFFFF\" stroke-width=\"3\"/>"},
    {"bank", "#3B6FD4",
     "<path d=\"M32 14l20 10v4H12v-4zM16 31h5v15h-5zm9 0h5v15h-5zm9 0h5v15h-5zm9 0h5v15h-5zM12 48h40v4H12z\" fill=\"#FFFFFF\"/>"},
    {"payquick", "#F08A24",
     "<path d=\"M36 12L18 36h12l-4 16 20-26H34z\" fill=\"#FFFFFF\"/>"},
    {"walletgo", "#7B4FD6",
     "<rect x=\"14\" y=\"20\" width=\"36\" height=\"26\" rx=\"5\" fill=\"#FFFFFF\"/>"
     "<rect x=\"36\" y=\"29\" width=\"14\" height=\"8\" rx=\"3\" fill=\"#7B4FD6\"/><circle cx=\"40\" cy=\"33\" r=\"2\" fill=\"#FFFFFF\"/>"},
    {"ewallet", "#1FA39A",
     "<rect x=\"16\" y=\"12\" width=\"32\" height=\"40\" rx=\"6\" fill=\"#FFFFFF\"/>"
     "<rect x=\"20\" y=\"18\" width=\"24\" height=\"24\" rx=\"2\" fill=\"#1FA39A\"/><circle cx=\"32\" cy=\"47\" r=\"2.5\" fill=\"#1FA39A\"/>"},
};

// Name and code of each bank. Clients send the code, `recharge` stores it in the order and
// `bankCheckout` turns it back into the name. The first row is also the fallback there.
const char* const kSimDepositBanks[][2] = {{"Industrial Bank", "ICBC"}, {"Agricultural Bank", "ABC"}, {"Bank of Commerce", "BOCM"}};

// `money` is text for display, while `minCents` is the figure `recharge` compares with the
// deposit.
struct SimDepositVoucher {
    const char* id;
    const char* name;
    const char* money;
    qint64 minCents;
};

const SimDepositVoucher kSimDepositVouchers[] = {
    {"901", "Deposit bonus 10", "10", 10000},
    {"902", "Deposit bonus 50", "50", 50000},
};

// Gives a pointer into the static table, good for the whole run, or null for an unknown id, which
// is how `recharge` tells a bad method.
const SimDepositMethod* simDepositMethod(const QString& id) {
    for (const SimDepositMethod& m : kSimDepositMethods)
        if (id == QLatin1String(m.id)) return &m;
    return nullptr;
}

const SimDepositVoucher* simDepositVoucher(const QString& id) {
    for (const SimDepositVoucher& v : kSimDepositVouchers)
        if (id == QLatin1String(v.id)) return &v;
    return nullptr;
}

// The sign is written apart from the number because -5 cents has a whole part of 0, which would
// lose it: the result is "-0.05". The cents are padded to two digits, so 1005 gives "10.05".
QString simCentsText(qint64 cents) {
    return QStringLiteral("%1%2.%3").arg(cents < 0 ? "-" : "").arg(std::abs(cents) / 100).arg(std::abs(cents) % 100, 2, 10, QLatin1Char('0'));
}

SimOrderBook::Refusal simDepositRefusal(int status, const QString& message) { return {status, message}; }

} // namespace

// Reads an amount as whole cents without going through a double. Digits and at most one point are
// taken, so a sign, a space or an exponent gives none, and so do "12." and ".5". The limit of 12
// whole digits keeps the result within 64 bits.
std::optional<qint64> simCents(const QString& text) {
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() > 2 || parts[0].isEmpty() || parts[0].size() > 12) return std::nullopt;
    if (parts.size() == 2 && (parts[1].isEmpty() || parts[1].size() > 2)) return std::nullopt;
    for (const QString& part : parts)
        for (const QChar c : part)
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    // Padding makes one decimal count as tens of cents: "12.5" has the fraction "50" and gives
    // 1250.
    const QString fraction = parts.size() == 2 ? (parts[1] + QStringLiteral("00")).left(2) : QStringLiteral("00");
    return parts[0].toLongLong() * 100 + fraction.toLongLong();
}

// Converts USD cents at a decimal rate and gives text with two decimals, or none for a malformed
// rate. The rounding is written for amounts of zero or more.
std::optional<QString> simConvertedPrice(qint64 cents, const QString& rate) {
    const QStringList parts = rate.split(QLatin1Char('.'));
    if (parts.size() > 2 || parts[0].isEmpty() || parts[0].size() > 6 || (parts.size() == 2 && parts[1].size() > 8)) return std::nullopt;
    for (const QString& part : parts)
        for (const QChar c : part)
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    const int places = parts.size() == 2 ? int(parts[1].size()) : 0;
    // Dropping the point turns the rate into a whole number: "7.25" becomes 725 with 2 places,
    // undone below by dividing by 100.
    const qint64 rateUnits = (parts[0] + (parts.size() == 2 ? parts[1] : QString())).toLongLong();
    // cents × rate units carries 2 + places decimals; back to 2, halves to even.
    const __int128 product = __int128(cents) * rateUnits;
    // The product may need far more than 64 bits, since a rate can have 14 digits and an amount
    // from `simCents` just as many.
    __int128 scale = 1;
    for (int i = 0; i < places; ++i) scale *= 10;
    __int128 quotient = product / scale;
    const __int128 remainder = product % scale;
    // At 7.25, 1002 cents give 726450, that is 7264 and a half, which stays at the even 7264 or
    // "72.64"; 1006 cents give 7293 and a half, which goes up to 7294 or "72.94".
    if (remainder * 2 > scale || (remainder * 2 == scale && quotient % 2 == 1)) ++quotient;
    return simCentsText(qint64(quotient));
}

// The orders' creation, expiry and payment times are read from `clock`, which has to count in
// seconds because `recharge` adds 30 * 60 for half an hour.
SimDepositBook::SimDepositBook(SimState& state, SimOrderBook& book, std::function<qint64()> clock)
    : m_state(state), m_book(book), m_clock(std::move(clock)) {}

// Builds the list a client chooses from. The weights fall with the table order, 35, 30, 25 and 20,
// since 5 is taken off before each use; moving a row changes its weight.
QJsonArray SimDepositBook::methods() {
    QJsonArray out;
    int weigh = 40;
    for (const SimDepositMethod& m : kSimDepositMethods) {
        QJsonObject way{{"id", m.id}, {"tag", m.tag}, {"name", m.name}, {"network", QString::fromLatin1(m.tag) == "usdt" ? "TRC20" : ""},
                        {"weigh", QString::number(weigh -= 5)}, {"moneyRate", m.rate}, {"currency", m.currency},
                        {"currency_symbol", QString::fromUtf8(m.symbol)}, {"description", QStringLiteral("Up to %1 USD").arg(m.maxCents / 100)},
                        {"logo_img_text", SimDepositBook::logoAddress(QLatin1String(m.logo))}, {"is_recommend", QString::fromLatin1(m.tag) == "usdt" ? "1" : "0"}};
        // A client needs these codes, because `recharge` refuses a bank transfer whose `bankcode`
        // is not among them.
        if (QString::fromLatin1(m.tag) == "bank_alipay") {
            QJsonArray banks;
            for (const auto& bank : kSimDepositBanks) banks.append(QJsonObject{{"name", bank[0]}, {"code", bank[1]}});
            way.insert("banklist_arr", banks);
        }
        // The e-wallet methods carry the same group object, so a client can show them under one
        // heading. The scheme is the method's name in lower case, so renaming a method changes its
        // app link too.
        if (QString::fromLatin1(m.tag) == "ewallet") {
            way.insert("payinfo_group", QJsonObject{{"id", "ewallet"}, {"name", "E-wallets"}, {"logo", SimDepositBook::logoAddress(QStringLiteral("ewallet"))}, {"weigh", "10"}, {"is_recommend", "0"}});
            way.insert("channels", QJsonArray{QJsonObject{{"name", m.name}, {"scheme", QString::fromLatin1(m.name).toLower() + "://pay"}}});
        }
        out.append(way);
    }
    return out;
}

// Only builds the text; the name is not looked up, so it has to be one that `kSimDepositLogos`
// holds.
QString SimDepositBook::logoAddress(const QString& name) {
    return QStringLiteral("https://static.brisvale.example/payways/%1.png").arg(name);
}

QByteArray SimDepositBook::methodLogo(const QString& name) {
    for (const SimDepositLogo& logo : kSimDepositLogos) {
        if (name != QLatin1String(logo.name)) continue;
        // Plate and mark are filled in by one call, so a percent sign inside a mark would not be
        // taken for a placeholder. The mark comes last in the picture because SVG paints later
        // shapes on top.
        return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" viewBox=\"0 0 64 64\">"
                              "<circle cx=\"32\" cy=\"32\" r=\"32\" fill=\"%1\"/>%2</svg>")
            .arg(QLatin1String(logo.plate), QLatin1String(logo.mark))
            .toUtf8();
    }
    return {};
}

// The amounts are the same for every method, and `recharge` still applies the method's own limit:
// 10000 passes for methods 11 and 12 but is above the 5,000 USD of 13 and 14.
QJsonObject SimDepositBook::presets() {
    QJsonArray list;
    for (const char* money : {"50", "100", "200", "500", "1000", "2000", "5000", "10000"})
        list.append(QJsonObject{{"money", money}, {"give_money", "0"}});
    return {{"list", list}};
}

namespace {
// The minimum appears twice from the same figure: 10000 cents give "100.00" as the amount and 100
// in the description. The description drops cents, so a minimum should be whole dollars.
QJsonObject simVoucherJson(const SimDepositVoucher& v) {
    return QJsonObject{{"id", v.id}, {"name", v.name}, {"money", v.money}, {"min_amount", simCentsText(v.minCents)},
                       {"description", QStringLiteral("Deposit at least %1 USD").arg(v.minCents / 100)},
                       {"validtime", "2027-12-31"}};
}
} // namespace

// An unknown id gives an empty object rather than a refusal, so callers test for emptiness.
QJsonObject SimDepositBook::voucher(const QString& id) {
    const SimDepositVoucher* v = simDepositVoucher(id);
    return v ? simVoucherJson(*v) : QJsonObject();
}

QJsonObject SimDepositBook::coupons(const QString& userId) {
    // Has to come before the vouchers are listed: an unpaid order that has just run out gives its
    // voucher back here, and the voucher would otherwise be missing from the list.
    expireDue();
    QJsonArray all;
    for (const SimDepositVoucher& v : kSimDepositVouchers) {
        if (m_state.voucherUsed(userId, QString::fromLatin1(v.id))) continue;
        all.append(simVoucherJson(v));
    }
    return {{"user_coupon", QJsonArray()}, {"all_coupon", all}};
}

// Expires the unpaid orders whose time is up and frees their vouchers. Paid and credited orders
// are passed over, so their vouchers stay used. Running it again changes nothing, as an expired
// order is no longer in state "0".
void SimDepositBook::expireDue() {
    const qint64 now = m_clock();
    for (Order& order : m_orders) {
        // The last second does not count as open: an order made at 1000 expires at 2800 and is
        // already expired when the clock reads 2800.
        if (order.state != QLatin1String("0") || order.expireTime > now) continue;
        order.state = QStringLiteral("-1");
        if (!order.voucherId.isEmpty()) m_state.setVoucherUsed(order.userId, order.voucherId, false);
    }
}

// Nothing is stored until the last check has passed, so a refused request leaves no order behind
// and holds no voucher. The method is looked up first because the limit, the currency, the bank
// and the rate all depend on it.
SimDepositBook::Answer SimDepositBook::recharge(const QString& userId, const QJsonObject& body) {
    expireDue();
    // Reads a field as text whether the JSON holds a string or a number, so 100 and "100" are
    // alike. A missing field becomes empty text, which the checks on the required fields refuse.
    const auto text = [&body](const char* key) {
        const QJsonValue v = body.value(QLatin1String(key));
        return v.isDouble() ? QString::number(v.toDouble(), 'g', 17) : v.toString();
    };
    const SimDepositMethod* method = simDepositMethod(text("type"));
    if (!method) return std::unexpected(simDepositRefusal(400, QStringLiteral("Unknown deposit method")));
    const auto cents = simCents(text("money"));
    if (!cents) return std::unexpected(simDepositRefusal(400, QStringLiteral("The amount must be a number with at most 2 decimals")));
    // Both limits are inclusive: exactly 1000 cents and exactly `maxCents` are accepted.
    if (*cents < 1000) return std::unexpected(simDepositRefusal(400, QStringLiteral("The minimum deposit is 10 USD")));
    if (*cents > method->maxCents)
        return std::unexpected(simDepositRefusal(400, QStringLiteral("The most this method takes is %1 USD").arg(method->maxCents / 100)));
    if (text("currency_code") != QLatin1String(method->currency))
        return std::unexpected(simDepositRefusal(400, QStringLiteral("The currency does not match the method")));
    QString bankCode;
    if (QString::fromLatin1(method->tag) == "bank_alipay") {
        bankCode = text("bankcode");
        bool known = false;
        for (const auto& bank : kSimDepositBanks) known = known || bankCode == QLatin1String(bank[1]);
        if (!known) return std::unexpected(simDepositRefusal(400, QStringLiteral("Choose a bank")));
    }
    const QString voucherId = text("coupon_id");
    // Presence of the key decides, not its content: an empty `coupon_id` is refused as unknown,
    // while leaving the key out means no voucher.
    if (body.contains(QStringLiteral("coupon_id"))) {
        const SimDepositVoucher* voucher = simDepositVoucher(voucherId);
        if (!voucher) return std::unexpected(simDepositRefusal(400, QStringLiteral("Unknown voucher")));
        if (m_state.voucherUsed(userId, voucherId)) {
            // The used flag is the same for a voucher that is held and one that is spent. An
            // unpaid order of this user with the voucher shows that it is only held and comes back
            // if that order expires.
            const bool held = std::any_of(m_orders.cbegin(), m_orders.cend(), [&](const Order& o) {
                return o.userId == userId && o.voucherId == voucherId && o.state == QLatin1String("0");
            });
            return std::unexpected(simDepositRefusal(400, held ? QStringLiteral("The voucher is held by a deposit waiting for payment")
                                                              : QStringLiteral("The voucher was already used")));
        }
        if (*cents < voucher->minCents)
            return std::unexpected(simDepositRefusal(400, QStringLiteral("The voucher needs a deposit of at least %1 USD").arg(voucher->minCents / 100)));
    }
    // The client sends the price it showed the user, and it has to equal ours as text, both
    // decimals included. For 100 USD at 7.25 that is "725.00"; "725" is refused.
    const auto price = simConvertedPrice(*cents, QString::fromLatin1(method->rate));
    if (!price || text("rmb_price") != *price)
        return std::unexpected(simDepositRefusal(400, QStringLiteral("The converted price should be %1").arg(price.value_or(QString()))));

    Order order;
    // The counter is shared with `addPast`, and the order number shown to users is built from the
    // same id.
    order.id = QString::number(m_nextId++);
    order.ordersn = QStringLiteral("CZ%1").arg(order.id);
    order.userId = userId;
    order.methodId = QString::fromLatin1(method->id);
    order.tag = QString::fromLatin1(method->tag);
    order.cents = *cents;
    order.rmbPrice = *price;
    order.currency = QString::fromLatin1(method->currency);
    order.currencySymbol = QString::fromUtf8(method->symbol);
    order.voucherId = body.contains(QStringLiteral("coupon_id")) ? voucherId : QString();
    order.bankCode = bankCode;
    order.createTime = m_clock();
    order.expireTime = order.createTime + 30 * 60;
    // The voucher is taken when the order is made, not when it is paid, so that a second order
    // cannot use it meanwhile. `expireDue` gives it back if the payment never comes.
    if (!order.voucherId.isEmpty()) m_state.setVoucherUsed(userId, order.voucherId, true);
    m_orders.append(order);
    return QJsonObject{{"orderid", order.id}};
}

// Gives a copy of the order whoever owns it, in its state as last stored: the user is not checked
// and `expireDue` is not run.
std::optional<SimDepositBook::Order> SimDepositBook::order(const QString& id) const {
    for (const Order& o : m_orders)
        if (o.id == id) return o;
    return std::nullopt;
}

// The common order block of both checkouts. `price` is in USD and `payprice` in the method's
// currency, so a 100 USD bank transfer shows "100.00" and "725.00". The last branch of the status
// text stands for state "1".
QJsonObject SimDepositBook::orderInfo(const Order& order) const {
    return {{"id", order.id},
            {"ordersn", order.ordersn},
            {"price", simCentsText(order.cents)},
            {"payprice", order.rmbPrice},
            {"currency_symbol", order.currencySymbol},
            {"status", order.state},
            {"status_text", order.state == "0" ? "Unpaid" : order.state == "-1" ? "Expired" : order.state == "2" ? "Credited" : "Paid"},
            {"paytype_text", order.tag},
            {"createtime", QString::number(order.createTime)},
            {"expiretime", QString::number(order.expireTime)}};
}

namespace {

// The user's order, or a refusal: 404 unknown (also another user's), 409 no longer payable.
template <class Orders>
auto simPayableOrder(Orders& orders, const QString& userId, const QString& id, bool mustWait)
    -> std::expected<SimDepositBook::Order*, SimOrderBook::Refusal> {
    // The pointer handed back leads into the list itself, so that callers can change the order; it
    // must not be kept past a call that adds or removes orders.
    for (auto& order : orders) {
        // An order of another user is passed over like one that does not exist, so both end in the
        // same 404.
        if (order.id != id || order.userId != userId) continue;
        // Callers that need an unpaid order pass true. The checkouts pass false, so that a paid or
        // expired order can still be looked at.
        if (mustWait && order.state != QLatin1String("0"))
            return std::unexpected(SimOrderBook::Refusal{409, order.state == "-1" ? QStringLiteral("The order has expired")
                                                                                   : QStringLiteral("The order is already paid")});
        return &order;
    }
    return std::unexpected(SimOrderBook::Refusal{404, QStringLiteral("Unknown order")});
}

} // namespace

SimDepositBook::Answer SimDepositBook::paymentPage(const QString& userId, const QString& orderId) {
    // Comes before the lookup so that an order whose time has just run out is refused as expired
    // instead of getting a page.
    expireDue();
    auto order = simPayableOrder(m_orders, userId, orderId, true);
    if (!order) return std::unexpected(order.error());
    ++(*order)->pageLookups;
    return QJsonObject{{"type", "app"}, {"param", QJsonObject{{"data", m_state.httpOrigin() + "/pay/" + orderId}}}};
}

SimDepositBook::Answer SimDepositBook::bankCheckout(const QString& userId, const QString& orderId) {
    expireDue();
    auto order = simPayableOrder(m_orders, userId, orderId, false);
    if (!order) return std::unexpected(order.error());
    const QJsonArray channels{QJsonObject{{"name", "BankPay"}, {"scheme", "bankpay://transfer"}}};
    // The payee's account is held at the bank the user chose to pay through.
    QString payeeBank = QLatin1String(kSimDepositBanks[0][0]);
    // Turns the code stored by `recharge` back into a name. An empty or unknown code leaves the
    // first bank in place.
    for (const auto& bank : kSimDepositBanks)
        if ((*order)->bankCode == QLatin1String(bank[1])) payeeBank = QLatin1String(bank[0]);
    // The channels are given twice, inside the payee's details and beside them; both come from one
    // array and stay equal.
    return QJsonObject{{"orderinfo", orderInfo(**order)},
                       {"payinfo", QJsonObject{{"id", "1"}, {"pay_bankname", payeeBank}, {"pay_zhihangname", "Harbour branch"},
                                               {"pay_shoukuan", "Brisvale Payments Ltd"}, {"pay_zhanghao", "6222 0210 0112 3456"},
                                               {"qrcode", m_state.httpOrigin() + "/pay/payee/qr.png"}, {"channels", channels}}},
                       {"channels", channels}};
}

SimDepositBook::Answer SimDepositBook::cryptoCheckout(const QString& userId, const QString& orderId) {
    expireDue();
    auto order = simPayableOrder(m_orders, userId, orderId, false);
    if (!order) return std::unexpected(order.error());
    // Here `payinfo` is an array of payees, whereas `bankCheckout` gives a single object. A reader
    // of one answer cannot be used for the other unchanged.
    return QJsonObject{{"orderinfo", orderInfo(**order)},
                       {"payinfo", QJsonArray{QJsonObject{{"id", "1"}, {"coin_type", "USDT"}, {"network_type", "TRC20"},
                                                          {"addr", "TQn9Y2khEsLJW1ChVWFMSMeRDow5KcbLSE"}, {"qrcode", ""},
                                                          {"createtime", QString::number((*order)->createTime)}}}},
                       {"channels", QJsonArray{QJsonObject{{"name", "Coinpocket"}, {"scheme", "coinpocket://"}},
                                               QJsonObject{{"name", "Walletpay"}, {"scheme", "walletpay://"}}}}};
}

// The voucher meant here is the picture proving a transfer, not a discount voucher. Accepting it
// moves the order to "1" without touching the account; the money arrives when `settle` runs.
SimDepositBook::Answer SimDepositBook::addVoucher(const QString& userId, const QString& orderId, const QString& image) {
    expireDue();
    auto order = simPayableOrder(m_orders, userId, orderId, true);
    if (!order) return std::unexpected(order.error());
    if (!(*order)->voucherImage.isEmpty()) return std::unexpected(simDepositRefusal(409, QStringLiteral("A voucher was already sent")));
    // The picture has to be known to the state as an upload of this same user. The check comes
    // before the order is changed, so a refusal leaves it unpaid and open to another try.
    if (!m_state.isUploadOf(image, userId)) return std::unexpected(simDepositRefusal(400, QStringLiteral("Unknown voucher image")));
    (*order)->voucherImage = image;
    // Reviewed at once: the transfer counts as paid and waits to be settled.
    (*order)->state = QStringLiteral("1");
    return QJsonObject();
}

// Pays by order id alone, without a user. Unlike `addVoucher` it does not wait for `settle`.
SimDepositBook::Answer SimDepositBook::payFromPage(const QString& orderId) {
    expireDue();
    for (Order& order : m_orders) {
        if (order.id != orderId) continue;
        // This check also keeps a second press of the button from crediting the deposit again:
        // after the first one the state is "2" and the answer is 409.
        if (order.state != QLatin1String("0"))
            return std::unexpected(simDepositRefusal(409, order.state == "-1" ? QStringLiteral("The order has expired") : QStringLiteral("The order is already paid")));
        order.state = QStringLiteral("1");
        credit(order);
        return QJsonObject{{"amount", order.state}};
    }
    return std::unexpected(simDepositRefusal(404, QStringLiteral("Unknown order")));
}

QList<SimDepositBook::Order> SimDepositBook::orders(const QString& userId) {
    expireDue();
    // Sorted by place, then copied once: a large book's orders are too heavy to move about.
    std::vector<qsizetype> places;
    for (qsizetype i = 0; i < m_orders.size(); ++i)
        if (m_orders[i].userId == userId) places.push_back(i);
    // Newest first; orders made in the same second keep their order in the book.
    std::stable_sort(places.begin(), places.end(), [this](qsizetype a, qsizetype b) { return m_orders[a].createTime > m_orders[b].createTime; });
    QList<Order> mine;
    mine.reserve(qsizetype(places.size()));
    for (qsizetype i : places) mine.append(m_orders[i]);
    return mine;
}
SimDepositBook::Answer SimDepositBook::remove(const QString& userId, const QString& id) {
    expireDue();
    for (qsizetype i = 0; i < m_orders.size(); ++i) {
        if (m_orders[i].id != id || m_orders[i].userId != userId) continue;
        // Only expired orders may go, which keeps paid deposits on record. An order that expired
        // in `expireDue` has already given its voucher back, so there is nothing to release here.
        if (m_orders[i].state != QLatin1String("-1")) return std::unexpected(simDepositRefusal(400, QStringLiteral("Only a cancelled order can be deleted")));
        m_orders.removeAt(i);
        return QJsonObject();
    }
    return std::unexpected(simDepositRefusal(404, QStringLiteral("Unknown order")));
}
// Adds a ready-made order as it stands: no checks, no credit and no voucher marked. A given id
// does not move the counter, so it has to differ from the ids the counter hands out, because
// lookups stop at the first match. An unpaid order whose time is past expires at the next
// `expireDue`.
void SimDepositBook::addPast(Order order) {
    if (order.id.isEmpty()) order.id = QString::number(m_nextId++);
    if (order.ordersn.isEmpty()) order.ordersn = QStringLiteral("CZ%1").arg(order.id);
    m_orders.append(order);
}
// Does not look at the state, so callers must have made sure that the order is paid and not yet
// credited. Cents become a double only here, 12345 giving 123.45. The order is a reference into
// `m_orders`, which therefore must not grow or shrink during the call.
void SimDepositBook::credit(Order& order) {
    order.state = QStringLiteral("2");
    order.payTime = m_clock();
    m_book.creditDeposit(order.userId, double(order.cents) / 100, order.id, order.ordersn);
}

// Credits the paid orders, or just the one named; an empty id means all of them. An id that is
// unknown or not in state "1" gives an empty list rather than a refusal. A repeated call credits
// nothing twice, since `credit` moves each order on to "2".
QJsonArray SimDepositBook::settle(const QString& orderId) {
    expireDue();
    QJsonArray settled;
    for (Order& order : m_orders) {
        if (order.state != QLatin1String("1") || (!orderId.isEmpty() && order.id != orderId)) continue;
        credit(order);
        settled.append(order.id);
    }
    return settled;
}

// Being const, it cannot run `expireDue`: the page shows the state as last stored, and an expiry
// appears once another method has run it.
SimReply SimDepositBook::page(const QString& orderId) const {
    const auto found = order(orderId);
    if (!found) return SimReply::raw(404, "<html><body>Unknown order</body></html>", "text/html; charset=utf-8");
    // A 1 x 1 PNG as the QR picture: the page's data:image link.
    static const char* const pixel =
        "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==";
    // The raw text needs its own delimiter because the `onclick` handler contains a bracket
    // followed by a quote, which would end a plain raw string. All four values go in by one call,
    // which fills each repeat of a placeholder; a percent sign followed by a digit in new markup
    // could be taken for one.
    const QString html = QStringLiteral(R"html(<!DOCTYPE html><html><head><meta charset="utf-8"><title>Pay %1</title></head><body>
<h1>Pay %2 USD</h1><p id="state">State %3</p>
<form method="post" action="/pay/%1/pay"><button id="pay" type="submit">Pay</button></form>
<p><a id="wallet" href="payquick://pay?order=%1">Open the wallet</a></p>
<p><a id="qr" href="data:image/png;base64,%4"><img alt="QR" src="data:image/png;base64,%4"></a></p>
<p><a id="receipt" href="/pay/%1/receipt.txt" download>Receipt</a></p>
<p><a id="help" href="/pay/%1" target="_blank">Help</a></p>
<p><button id="confirm" onclick="alert('Pay %2 USD?')">Confirm</button></p>
</body></html>)html")
                             .arg(orderId, simCentsText(found->cents), found->state, QLatin1String(pixel));
    return SimReply::raw(200, html.toUtf8(), "text/html; charset=utf-8");
}
