#include "simulator/books/SimWithdrawBook.h"

#include "simulator/books/SimDepositBook.h"
#include "simulator/SimState.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QJsonArray>
#include <QTimeZone>
#include <algorithm>
#include <vector>
#include <cmath>

QString simWithdrawMoneyText(qint64 cents) {
    return QStringLiteral("%1%2.%3")
        .arg(cents < 0 ? "-" : "")
        .arg(std::abs(cents) / 100)
        .arg(std::abs(cents) % 100, 2, 10, QLatin1Char('0'));
}

std::optional<QString> simWithdrawPrice(qint64 cents, const QString& rate) {
    const QStringList parts = rate.split(QLatin1Char('.'));
    if (parts.size() > 2 || parts[0].isEmpty() || parts[0].size() > 8 || (parts.size() == 2 && (parts[1].isEmpty() || parts[1].size() > 10)))
        return std::nullopt;
    for (const QString& part : parts)
        for (const QChar c : part)
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    const int places = parts.size() == 2 ? int(parts[1].size()) : 0;
    const qint64 rateUnits = (parts[0] + (parts.size() == 2 ? parts[1] : QString())).toLongLong();
    // cents × rate units carries 2 + places decimals; brought to 6, halves to even.
    __int128 value = __int128(cents) * rateUnits;
    int decimals = 2 + places;
    for (; decimals < 6; ++decimals) value *= 10;
    if (decimals > 6) {
        __int128 scale = 1;
        for (int i = 6; i < decimals; ++i) scale *= 10;
        __int128 quotient = value / scale;
        const __int128 remainder = value % scale;
        if (remainder * 2 > scale || (remainder * 2 == scale && quotient % 2 == 1)) ++quotient;
        value = quotient;
    }
    const qint64 whole = qint64(value / 1000000);
    const qint64 fraction = qint64(value % 1000000);
    return QStringLiteral("%1.%2").arg(whole).arg(fraction, 6, 10, QLatin1Char('0'));
}

SimWithdrawBook::SimWithdrawBook(SimState& state, SimOrderBook& book, std::function<qint64()> clock)
    : m_state(state), m_book(book), m_clock(std::move(clock)) {}

const SimWithdrawBook::Order& SimWithdrawBook::add(Order order) {
    order.id = QString::number(m_nextId++);
    order.createTime = m_clock();
    order.ordersn = QStringLiteral("TX%1%2")
                        .arg(QDateTime::fromSecsSinceEpoch(order.createTime, QTimeZone::utc()).toString(QStringLiteral("yyyyMMdd")), order.id);
    order.state = QStringLiteral("0");
    order.doneTime = 0;
    m_orders.append(order);
    Order& kept = m_orders.last();
    m_book.bookWithdrawal(kept.userId, -double(kept.cents + kept.feeCents) / 100, kept.id, kept.ordersn, kept.state, kept.createTime);
    return kept;
}

void SimWithdrawBook::reviewDue() {
    const qint64 now = m_clock();
    for (Order& order : m_orders) {
        if (order.state != QLatin1String("0") || order.createTime + kReviewSeconds > now) continue;
        order.state = QStringLiteral("1");
        order.doneTime = now;
        order.remark = QStringLiteral("Paid out");
        m_book.countWithdrawn(order.userId, double(order.cents) / 100, order.id, order.state);
    }
}

void SimWithdrawBook::refund(Order& order, const QString& state, const QString& remark) {
    order.state = state;
    order.doneTime = m_clock();
    order.remark = remark;
    m_book.bookWithdrawal(order.userId, double(order.cents + order.feeCents) / 100, order.id, order.ordersn, order.state, order.doneTime);
}

QList<SimWithdrawBook::Order> SimWithdrawBook::orders(const QString& userId) {
    reviewDue();
    // Newest placed first among equal times; sorted by place, then copied once (see the deposits).
    std::vector<qsizetype> places;
    for (qsizetype i = m_orders.size() - 1; i >= 0; --i)
        if (m_orders[i].userId == userId) places.push_back(i);
    std::stable_sort(places.begin(), places.end(), [this](qsizetype a, qsizetype b) { return m_orders[a].createTime > m_orders[b].createTime; });
    QList<Order> mine;
    mine.reserve(qsizetype(places.size()));
    for (qsizetype i : places) mine.append(m_orders[i]);
    return mine;
}

std::optional<SimWithdrawBook::Order> SimWithdrawBook::order(const QString& id) {
    reviewDue();
    for (const Order& o : m_orders)
        if (o.id == id) return o;
    return std::nullopt;
}

QJsonArray SimWithdrawBook::settle(const QString& orderId) {
    reviewDue();
    QJsonArray refused;
    for (Order& order : m_orders) {
        if (order.state != QLatin1String("0") || (!orderId.isEmpty() && order.id != orderId)) continue;
        refund(order, QStringLiteral("2"), QStringLiteral("Refused by the review"));
        refused.append(order.id);
    }
    return refused;
}

SimWithdrawBook::Answer SimWithdrawBook::cancel(const QString& userId, const QString& orderId) {
    reviewDue();
    for (Order& order : m_orders) {
        if (order.id != orderId || order.userId != userId) continue;
        if (order.state != QLatin1String("0")) return std::unexpected(Refusal{409, QStringLiteral("The withdrawal is no longer in review")});
        refund(order, QStringLiteral("-1"), QStringLiteral("Cancelled"));
        return QJsonObject{{"id", order.id}, {"status", order.state}};
    }
    return std::unexpected(Refusal{404, QStringLiteral("Unknown withdrawal")});
}

int SimWithdrawBook::countSince(const QString& userId, qint64 since) const {
    return int(std::count_if(m_orders.begin(), m_orders.end(), [&](const Order& o) {
        return o.userId == userId && o.createTime >= since && o.state != QLatin1String("-1");
    }));
}

SimWithdrawBook::Answer SimWithdrawBook::remove(const QString& userId, const QString& id) {
    reviewDue();
    for (qsizetype i = 0; i < m_orders.size(); ++i) {
        if (m_orders[i].id != id || m_orders[i].userId != userId) continue;
        if (m_orders[i].state != QLatin1String("-1")) return std::unexpected(Refusal{400, QStringLiteral("Only a cancelled order can be deleted")});
        m_orders.removeAt(i);
        return QJsonObject();
    }
    return std::unexpected(Refusal{404, QStringLiteral("Unknown order")});
}

void SimWithdrawBook::addPast(Order order) {
    if (order.id.isEmpty()) order.id = QString::number(m_nextId++);
    if (order.ordersn.isEmpty()) order.ordersn = QStringLiteral("WD%1").arg(order.id);
    m_orders.append(order);
}

QJsonObject SimWithdrawBook::record(const Order& order) {
    return {{"id", order.id},
            {"ordersn", order.ordersn},
            {"money", simWithdrawMoneyText(order.cents)},
            {"fee", simWithdrawMoneyText(order.feeCents)},
            {"rmb_price", order.rmbPrice},
            {"currency_code", order.currency},
            {"rate", order.rate},
            {"wallet_id", order.walletId},
            {"wallet_type", order.walletType},
            {"wallet_type_name", order.walletTypeName},
            {"name", order.walletName},
            {"number", order.walletNumber},
            {"wallet_content", order.walletContent},
            {"status", order.state},
            {"createtime", QString::number(order.createTime)},
            {"updatetime", QString::number(order.doneTime)},
            {"remark", order.remark}};
}

// The method types, their currencies, channels and fields.
namespace {

struct SimWithdrawFieldSpec {
    const char* key;
    const char* label;
    const char* type;     // "text", "select", "readonly"
    const char* options;  // "|"-separated for a select
    bool required;
    const char* value;
};

struct SimWithdrawChannelSpec {
    const char* walletType;
    const char* currency;
    const char* symbol;
    const char* rate;
    const char* id;
    const char* name;
    const char* fee;  // US dollars per withdrawal
    qint64 maxCents;
    QList<SimWithdrawFieldSpec> fields;
};

struct SimWithdrawTypeSpec {
    const char* id;
    const char* walletType;
    const char* name;
    const char* limit;
};

const SimWithdrawTypeSpec kSimWithdrawTypes[] = {
    {"1", "bank", "Bank account", "2"},
    {"2", "usdt", "USDT address", "3"},
    {"3", "ewallet", "E-wallet", "2"},
};

const QList<SimWithdrawChannelSpec>& simWithdrawChannels() {
    static const QList<SimWithdrawChannelSpec> channels{
        {"bank", "CNY", "¥", "7.2", "101", "Local bank transfer", "2.50", 5000000,
         {{"name", "Account holder", "text", "", true, ""},
          {"bank", "Bank", "select", "Industrial Bank|Agricultural Bank|Bank of Commerce", true, ""},
          {"country", "Bank country", "select", "China", true, ""},
          {"number", "Account number", "text", "", true, ""},
          {"branch", "Branch", "text", "", false, ""},
          {"route", "Payout route", "readonly", "", false, "Local clearing"}}},
        {"bank", "USD", "$", "1", "102", "SWIFT transfer", "15.00", 10000000,
         {{"name", "Account holder", "text", "", true, ""},
          {"bank", "Bank", "select", "Harbour Bank|Northern Trust Bank", true, ""},
          {"number", "Account number", "text", "", true, ""},
          {"swift", "SWIFT code", "text", "", true, ""}}},
        {"usdt", "USDT", "$", "1", "201", "TRC20", "1.00", 2000000, {{"number", "Wallet address", "text", "", true, ""}}},
        {"usdt", "USDT", "$", "1", "202", "ERC20", "5.00", 2000000, {{"number", "Wallet address", "text", "", true, ""}}},
        {"ewallet", "USD", "$", "1", "301", "PayQuick", "0.50", 200000,
         {{"number", "Wallet account", "text", "", true, ""}, {"name", "Name on the wallet", "text", "", false, ""}}},
        {"ewallet", "USD", "$", "1", "302", "WalletGo", "0.50", 200000,
         {{"number", "Wallet account", "text", "", true, ""}, {"name", "Name on the wallet", "text", "", false, ""}}},
    };
    return channels;
}

// The account holder a bank account is opened for: the names of the approved identity check
// (given name, then family name), nothing before one. The nickname is no legal name.
QString simVerifiedName(const QJsonObject& user) {
    if (user.value(QStringLiteral("isrealname")).toVariant().toString() != QLatin1String("1")) return {};
    const QStringList parts{user.value(QStringLiteral("last_name")).toString().trimmed(),
                            user.value(QStringLiteral("family_name")).toString().trimmed()};
    QStringList given;
    for (const QString& part : parts)
        if (!part.isEmpty()) given.append(part);
    return given.join(QLatin1Char(' '));
}

const SimWithdrawChannelSpec* simWithdrawChannel(const QString& walletType, const QString& currency, const QString& channelId) {
    for (const SimWithdrawChannelSpec& c : simWithdrawChannels())
        if (walletType == QLatin1String(c.walletType) && (currency.isNull() || currency == QLatin1String(c.currency))
            && channelId == QLatin1String(c.id))
            return &c;
    return nullptr;
}

const SimWithdrawTypeSpec* simWithdrawType(const QString& walletType) {
    for (const SimWithdrawTypeSpec& t : kSimWithdrawTypes)
        if (walletType == QLatin1String(t.walletType)) return &t;
    return nullptr;
}

QString simWithdrawText(const QJsonObject& body, const char* key) {
    const QJsonValue v = body.value(QLatin1String(key));
    return v.isDouble() ? QString::number(v.toDouble(), 'g', 17) : v.toString();
}

// The content as sent: a JSON object, or its JSON text.
QJsonObject simWithdrawContent(const QJsonObject& body) {
    const QJsonValue v = body.value(QStringLiteral("content"));
    if (v.isObject()) return v.toObject();
    return QJsonDocument::fromJson(v.toString().toUtf8()).object();
}

bool simWithdrawAddressFits(const QString& channelName, const QString& address) {
    static const QRegularExpression trc20(QStringLiteral("^T[1-9A-HJ-NP-Za-km-z]{33}$"));
    static const QRegularExpression erc20(QStringLiteral("^0x[0-9a-fA-F]{40}$"));
    return (channelName == QLatin1String("TRC20") ? trc20 : erc20).match(address).hasMatch();
}

SimOrderBook::Refusal simWithdrawRefusal(int status, const QString& message) { return {status, message}; }

} // namespace

QJsonObject SimWithdrawBook::walletRecord(const Wallet& wallet) const {
    const SimWithdrawChannelSpec* channel = simWithdrawChannel(wallet.walletType, wallet.currency, wallet.channelId);
    const SimWithdrawTypeSpec* type = simWithdrawType(wallet.walletType);
    const QString name = wallet.content.value(QStringLiteral("name")).toString();
    return {{"id", wallet.id},
            {"type", wallet.walletType},
            {"withdraw_channel_id", wallet.channelId},
            {"createtime", QString::number(wallet.createTime)},
            {"updatetime", QString::number(wallet.updateTime)},
            {"logo_img", SimDepositBook::logoAddress(wallet.walletType)},
            {"description", channel ? QString::fromUtf8(channel->name) : QString()},
            {"currency_code", wallet.currency},
            {"currency_symbol", channel ? QString::fromUtf8(channel->symbol) : QString()},
            {"rate", channel ? QString::fromLatin1(channel->rate) : QString()},
            {"wallet_type_name", type ? QString::fromLatin1(type->name) : QString()},
            {"name", name.isEmpty() && channel ? QString::fromUtf8(channel->name) : name},
            {"number", wallet.content.value(QStringLiteral("number")).toString()},
            {"wallet_content", wallet.content}};
}

QList<SimWithdrawBook::Wallet> SimWithdrawBook::wallets(const QString& userId) const {
    QList<Wallet> mine;
    for (const Wallet& w : m_wallets)
        if (w.userId == userId) mine.append(w);
    return mine;
}

QJsonArray SimWithdrawBook::methodTypes(const QString& userId) const {
    const QJsonObject user = m_state.userRecord(userId);
    QJsonArray out;
    for (const SimWithdrawTypeSpec& type : kSimWithdrawTypes) {
        QJsonArray forms;
        QStringList networks;
        for (const SimWithdrawChannelSpec& c : simWithdrawChannels()) {
            if (QLatin1String(c.walletType) != QLatin1String(type.walletType)) continue;
            QJsonArray fields;
            QJsonObject prefill;
            for (const SimWithdrawFieldSpec& f : c.fields) {
                QJsonArray options;
                if (*f.options)
                    for (const QString& option : QString::fromUtf8(f.options).split(QLatin1Char('|'))) options.append(option);
                fields.append(QJsonObject{{"key", f.key}, {"label", f.label}, {"type", f.type}, {"placeholder", ""},
                                          {"options", options}, {"required", f.required ? "1" : "0"}, {"value", f.value}});
                if (QLatin1String(f.key) == QLatin1String("name") && QLatin1String(type.walletType) == QLatin1String("bank"))
                    prefill.insert(QStringLiteral("name"), simVerifiedName(user));
            }
            const QJsonObject channel{{"id", c.id}, {"name", c.name}, {"description", ""}, {"weigh", "0"}, {"tixian_recharge", c.fee},
                                      {"precision", "2"}, {"min", "10"}, {"max", simWithdrawMoneyText(c.maxCents)},
                                      {"wallet_field", fields}, {"user_wallet", prefill}};
            if (QLatin1String(type.walletType) == QLatin1String("usdt")) networks.append(QString::fromLatin1(c.name));
            bool placed = false;
            for (qsizetype i = 0; i < forms.size(); ++i) {
                QJsonObject form = forms[i].toObject();
                if (form.value(QStringLiteral("currency_code")).toString() != QLatin1String(c.currency)) continue;
                QJsonArray channels = form.value(QStringLiteral("channels")).toArray();
                channels.append(channel);
                form.insert(QStringLiteral("channels"), channels);
                forms[i] = form;
                placed = true;
            }
            if (!placed)
                forms.append(QJsonObject{{"currency_code", c.currency}, {"currency_symbol", QString::fromUtf8(c.symbol)},
                                         {"channels", QJsonArray{channel}}});
        }
        QJsonArray mine;
        for (const Wallet& w : m_wallets)
            if (w.userId == userId && w.walletType == QLatin1String(type.walletType)) mine.append(walletRecord(w));
        out.append(QJsonObject{{"id", type.id}, {"wallet_type", type.walletType}, {"name", type.name}, {"description", ""},
                               {"logo_img", SimDepositBook::logoAddress(QLatin1String(type.walletType))}, {"limit", type.limit}, {"network_arr", QJsonArray::fromStringList(networks)},
                               {"bank_arr", QJsonArray()}, {"currency_forms", forms}, {"user_wallets", mine}});
    }
    return out;
}

bool SimWithdrawBook::credentialFits(const QString& userId, const QString& credential, const QString& scene) const {
    const auto found = m_state.loginBook().peekCredential(credential, scene);
    const QString email = m_state.userRecord(userId).value(QStringLiteral("email")).toString();
    return found && !email.isEmpty() && found->account.compare(email, Qt::CaseInsensitive) == 0;
}

std::optional<QString> SimWithdrawBook::contentProblem(const QString& walletType, const QString& currency, const QString& channelId,
                                                       const QJsonObject& content) const {
    if (!simWithdrawType(walletType)) return QStringLiteral("Unknown withdrawal method");
    const SimWithdrawChannelSpec* channel = simWithdrawChannel(walletType, currency.isEmpty() ? QString() : currency, channelId);
    if (!channel) return QStringLiteral("Unknown currency or channel");
    for (auto it = content.begin(); it != content.end(); ++it) {
        const bool known = std::any_of(channel->fields.begin(), channel->fields.end(),
                                       [&](const SimWithdrawFieldSpec& f) { return it.key() == QLatin1String(f.key); });
        if (!known) return QStringLiteral("Unknown field: %1").arg(it.key());
        if (!it.value().isString() || it.value().toString().size() > 128) return QStringLiteral("Invalid value of %1").arg(it.key());
    }
    for (const SimWithdrawFieldSpec& f : channel->fields) {
        const QString value = content.value(QLatin1String(f.key)).toString().trimmed();
        if (QLatin1String(f.type) == QLatin1String("readonly")) {
            if (!value.isEmpty() && value != QLatin1String(f.value)) return QStringLiteral("%1 cannot be changed").arg(f.label);
            continue;
        }
        if (value.isEmpty()) {
            if (f.required) return QStringLiteral("Please fill in %1").arg(f.label);
            continue;
        }
        if (QLatin1String(f.type) == QLatin1String("select") && !QString::fromUtf8(f.options).split(QLatin1Char('|')).contains(value))
            return QStringLiteral("Choose one of the options of %1").arg(f.label);
    }
    if (walletType == QLatin1String("usdt")
        && !simWithdrawAddressFits(QString::fromLatin1(channel->name), content.value(QStringLiteral("number")).toString().trimmed()))
        return QStringLiteral("This is not a %1 address").arg(channel->name);
    return std::nullopt;
}

SimWithdrawBook::Answer SimWithdrawBook::addWallet(const QString& userId, const QJsonObject& body) {
    const QString credential = simWithdrawText(body, "credentials");
    if (!credentialFits(userId, credential, QStringLiteral("add_wallet")))
        return std::unexpected(simWithdrawRefusal(400, QStringLiteral("The verification has expired; please verify again")));
    const QString walletType = simWithdrawText(body, "wallet_type");
    const QString currency = simWithdrawText(body, "currency");
    const QString channelId = simWithdrawText(body, "withdraw_channel_id");
    const QJsonObject content = simWithdrawContent(body);
    if (const auto problem = contentProblem(walletType, currency, channelId, content))
        return std::unexpected(simWithdrawRefusal(400, *problem));
    const SimWithdrawTypeSpec* type = simWithdrawType(walletType);
    const auto count = std::count_if(m_wallets.begin(), m_wallets.end(),
                                     [&](const Wallet& w) { return w.userId == userId && w.walletType == walletType; });
    if (count >= QString::fromLatin1(type->limit).toInt())
        return std::unexpected(simWithdrawRefusal(400, QStringLiteral("You can keep at most %1 accounts of this kind").arg(type->limit)));
    m_state.loginBook().takeCredential(credential, QStringLiteral("add_wallet"));
    Wallet wallet;
    wallet.userId = userId;
    wallet.walletType = walletType;
    wallet.currency = currency.isEmpty() ? QString::fromLatin1(simWithdrawChannel(walletType, {}, channelId)->currency) : currency;
    wallet.channelId = channelId;
    wallet.content = content;
    wallet.createTime = wallet.updateTime = m_clock();
    const QString id = seedWallet(wallet);
    m_lastWalletChange.insert(userId, wallet.createTime);
    return QJsonObject{{"id", id}};
}

SimWithdrawBook::Answer SimWithdrawBook::editWallet(const QString& userId, const QJsonObject& body) {
    const QString credential = simWithdrawText(body, "credentials");
    if (!credentialFits(userId, credential, QStringLiteral("edit_wallet")))
        return std::unexpected(simWithdrawRefusal(400, QStringLiteral("The verification has expired; please verify again")));
    const QString id = simWithdrawText(body, "id");
    auto it = std::find_if(m_wallets.begin(), m_wallets.end(), [&](const Wallet& w) { return w.id == id && w.userId == userId; });
    if (it == m_wallets.end()) return std::unexpected(simWithdrawRefusal(404, QStringLiteral("Unknown withdrawal account")));
    const QString walletType = simWithdrawText(body, "wallet_type");
    if (walletType != it->walletType) return std::unexpected(simWithdrawRefusal(400, QStringLiteral("The account's kind cannot change")));
    const QString currency = simWithdrawText(body, "currency");
    const QString channelId = simWithdrawText(body, "channel_id");
    const QJsonObject content = simWithdrawContent(body);
    if (const auto problem = contentProblem(walletType, currency, channelId, content))
        return std::unexpected(simWithdrawRefusal(400, *problem));
    m_state.loginBook().takeCredential(credential, QStringLiteral("edit_wallet"));
    if (!currency.isEmpty()) it->currency = currency;
    else it->currency = QString::fromLatin1(simWithdrawChannel(walletType, {}, channelId)->currency);
    it->channelId = channelId;
    it->content = content;
    it->updateTime = m_clock();
    m_lastWalletChange.insert(userId, it->updateTime);
    return QJsonObject{{"id", id}};
}

SimWithdrawBook::Answer SimWithdrawBook::deleteWallet(const QString& userId, const QJsonObject& body) {
    const QString credential = simWithdrawText(body, "credentials");
    if (!credentialFits(userId, credential, QStringLiteral("edit_wallet")))
        return std::unexpected(simWithdrawRefusal(400, QStringLiteral("The verification has expired; please verify again")));
    const QString id = simWithdrawText(body, "id");
    auto it = std::find_if(m_wallets.begin(), m_wallets.end(), [&](const Wallet& w) { return w.id == id && w.userId == userId; });
    if (it == m_wallets.end()) return std::unexpected(simWithdrawRefusal(404, QStringLiteral("Unknown withdrawal account")));
    m_state.loginBook().takeCredential(credential, QStringLiteral("edit_wallet"));
    m_wallets.erase(it);
    m_lastWalletChange.insert(userId, m_clock());
    if (m_state.userRecord(userId).value(QStringLiteral("default_wallet2_id")).toString() == id)
        m_state.setUserValue(userId, QStringLiteral("default_wallet2_id"), QString());
    return QJsonObject();
}

SimWithdrawBook::Answer SimWithdrawBook::setDefaultWallet(const QString& userId, const QString& walletId) {
    const bool mine = std::any_of(m_wallets.begin(), m_wallets.end(), [&](const Wallet& w) { return w.id == walletId && w.userId == userId; });
    if (!mine) return std::unexpected(simWithdrawRefusal(404, QStringLiteral("Unknown withdrawal account")));
    m_state.setUserValue(userId, QStringLiteral("default_wallet2_id"), walletId);
    return QJsonObject();
}

QString SimWithdrawBook::seedWallet(Wallet wallet) {
    wallet.id = QString::number(m_nextWalletId++);
    m_wallets.append(wallet);
    return wallet.id;
}

qint64 SimWithdrawBook::holdEnds(const QString& userId) const {
    qint64 latest = m_lastWalletChange.value(userId, 0);
    for (const Wallet& w : m_wallets)
        if (w.userId == userId) latest = std::max({latest, w.createTime, w.updateTime});
    bool ok = false;
    const qint64 password = m_state.userRecord(userId).value(QStringLiteral("password_updatetime")).toString().toLongLong(&ok);
    if (ok) latest = std::max(latest, password);
    return latest == 0 ? 0 : latest + kHoldSeconds;
}

SimWithdrawBook::Answer SimWithdrawBook::putForward(const QString& userId, const QJsonObject& body) {
    reviewDue();
    const QString walletId = simWithdrawText(body, "id");
    auto wallet = std::find_if(m_wallets.begin(), m_wallets.end(), [&](const Wallet& w) { return w.id == walletId && w.userId == userId; });
    if (wallet == m_wallets.end()) return std::unexpected(simWithdrawRefusal(400, QStringLiteral("Unknown withdrawal account")));
    const SimWithdrawChannelSpec* channel = simWithdrawChannel(wallet->walletType, wallet->currency, wallet->channelId);
    if (!channel) return std::unexpected(simWithdrawRefusal(400, QStringLiteral("This account's channel is closed")));
    const auto cents = simCents(simWithdrawText(body, "money"));
    if (!cents) return std::unexpected(simWithdrawRefusal(400, QStringLiteral("The amount must be a number with at most 2 decimals")));
    if (*cents < 1000) return std::unexpected(simWithdrawRefusal(400, QStringLiteral("The minimum withdrawal is 10 USD")));
    if (*cents > channel->maxCents)
        return std::unexpected(
            simWithdrawRefusal(400, QStringLiteral("The most this channel pays out is %1 USD").arg(simWithdrawMoneyText(channel->maxCents))));
    const qint64 now = m_clock();
    if (countSince(userId, now - 86400) >= kDailyWithdrawals)
        return std::unexpected(simWithdrawRefusal(400, QStringLiteral("At most %1 withdrawals a day").arg(kDailyWithdrawals)));
    const qint64 hold = holdEnds(userId);
    if (hold != 0 && now <= hold)
        return std::unexpected(simWithdrawRefusal(
            400, QStringLiteral("Withdrawals are on hold for 24 hours after an account or password change, until %1 UTC")
                     .arg(QDateTime::fromSecsSinceEpoch(hold, QTimeZone::utc()).toString(QStringLiteral("yyyy-MM-dd HH:mm")))));
    const qint64 feeCents = simCents(QString::fromLatin1(channel->fee)).value_or(0);
    const double balance = m_book.balance(userId, QStringLiteral("0"));
    if (double(*cents + feeCents) > std::round(balance * 100) + 1e-6)
        return std::unexpected(simWithdrawRefusal(
            400, QStringLiteral("The amount and its fee of %1 USD exceed your balance").arg(simWithdrawMoneyText(feeCents))));
    const auto price = simWithdrawPrice(*cents, QString::fromLatin1(channel->rate));
    if (!price || simWithdrawText(body, "rmb_price") != *price)
        return std::unexpected(simWithdrawRefusal(400, QStringLiteral("The converted amount should be %1").arg(price.value_or(QString()))));

    Order order;
    order.userId = userId;
    order.cents = *cents;
    order.feeCents = feeCents;
    order.rmbPrice = *price;
    order.currency = wallet->currency;
    order.rate = QString::fromLatin1(channel->rate);
    order.walletId = wallet->id;
    order.walletType = wallet->walletType;
    const QJsonObject record = walletRecord(*wallet);
    order.walletTypeName = record.value(QStringLiteral("wallet_type_name")).toString();
    order.walletName = record.value(QStringLiteral("name")).toString();
    order.walletNumber = record.value(QStringLiteral("number")).toString();
    order.walletContent = wallet->content;
    return QJsonObject{{"id", add(order).id}};
}

void seedWithdrawWallets(SimState& state, SimWithdrawBook& withdrawals, qint64 now) {
    SimWithdrawBook::Wallet bank;
    bank.userId = QStringLiteral("10101");
    bank.walletType = QStringLiteral("bank");
    bank.currency = QStringLiteral("CNY");
    bank.channelId = QStringLiteral("101");
    bank.content = {{"name", "Priya Shah"}, {"bank", "Agricultural Bank"}, {"country", "China"}, {"number", "6222021001123456789"},
                    {"branch", "Harbour branch"}, {"route", "Local clearing"}};
    bank.createTime = bank.updateTime = now - 40 * 86400;
    const QString bankId = withdrawals.seedWallet(bank);
    SimWithdrawBook::Wallet usdt;
    usdt.userId = QStringLiteral("10101");
    usdt.walletType = QStringLiteral("usdt");
    usdt.currency = QStringLiteral("USDT");
    usdt.channelId = QStringLiteral("201");
    usdt.content = {{"number", "TQn9Y2khEsLJW1ChVWFMSMeRDow5KcbLSE"}};
    usdt.createTime = now - 12 * 86400;
    usdt.updateTime = now - 10 * 86400;
    withdrawals.seedWallet(usdt);
    state.setUserValue(QStringLiteral("10101"), QStringLiteral("default_wallet2_id"), bankId);

    SimWithdrawBook::Wallet recent;
    recent.userId = QStringLiteral("10102");
    recent.walletType = QStringLiteral("ewallet");
    recent.currency = QStringLiteral("USD");
    recent.channelId = QStringLiteral("301");
    recent.content = {{"number", "tom.becker@payquick.example"}, {"name", "Tom Becker"}};
    recent.createTime = now - 20 * 86400;
    recent.updateTime = now - 3 * 3600;
    withdrawals.seedWallet(recent);
}
