// Invite rewards and commission: the invite page (code, link, statistics, ranking and a ticker),
// its two rule articles, the invited members by level, the rebates a friend's trade earned with
// their details, and the transfer of commission into the real account with its records. Every
// user starts from the same seeded rebates; the commission balance is theirs from then on.
#include "simulator/books/SimFundsLedger.h"
#include "simulator/books/SimOrderBook.h"
#include "simulator/SimRouter.h"
#include "simulator/SimState.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTimeZone>
#include <cmath>
#include <memory>

namespace {

constexpr int kInvitePageSize = 15;

struct InviteRebate {
    QString id;
    QString fromUid;
    QString level;
    double price = 0;
    QString status;  // "3" voided
    QString remark;
    qint64 time = 0;
    QString moneyCode;
};

// Per user the commission balance (every user starts with the same); the rebates are one seed for
// all. The transfers are the real account's funds changes of kind "6", so that a transfer's id
// opens its funds change.
struct InviteBook {
    QHash<QString, double> balances;
    QList<InviteRebate> rebates;  // newest first

    double& balance(const QString& userId) {
        auto it = balances.find(userId);
        if (it == balances.end()) it = balances.insert(userId, 236.40);
        return *it;
    }
};

QString inviteCents(double value) { return QString::number(std::round(value * 100) / 100, 'f', 2); }

QList<InviteRebate> inviteSeedRebates() {
    QList<InviteRebate> rows;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    for (int i = 0; i < 32; ++i) {
        InviteRebate r;
        r.id = QString::number(9100 + 32 - i);
        r.fromUid = QString::number(20300 + i % 9);
        r.level = QString::number(i % 3 + 1);
        r.price = 1.25 + (i % 7) * 0.85;
        r.status = i % 11 == 4 ? QStringLiteral("3") : QStringLiteral("1");
        r.remark = r.status == QLatin1String("3") ? QStringLiteral("The trade was cancelled") : QString();
        r.time = now - 3600 * (10 * i + 2);
        r.moneyCode = i % 2 ? QStringLiteral("EUR") : QStringLiteral("USD");
        rows.append(r);
    }
    return rows;
}

QJsonObject inviteRebateRow(const InviteRebate& r, const QString& userId) {
    return {{"id", r.id},         {"userid", userId},  {"fromuid", r.fromUid},  {"level", r.level},
            {"price", inviteCents(r.price)}, {"createtime", QString::number(r.time)}, {"nickname", QStringLiteral("friend") + r.fromUid},
            {"createtime_text", QDateTime::fromSecsSinceEpoch(r.time, QTimeZone::utc()).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))},
            {"status", r.status}};
}

QJsonObject invitePage(const QJsonArray& all, int page) {
    QJsonArray rows;
    for (qsizetype i = qsizetype(page - 1) * kInvitePageSize; i < all.size() && i < qsizetype(page) * kInvitePageSize; ++i) rows.append(all.at(i));
    const qsizetype last = std::max<qsizetype>(1, (all.size() + kInvitePageSize - 1) / kInvitePageSize);
    return {{"total", QString::number(all.size())},
            {"per_page", QString::number(kInvitePageSize)},
            {"current_page", QString::number(page)},
            {"last_page", QString::number(last)},
            {"list", rows}};
}

QJsonArray inviteRanking() {
    static const char* const names[] = {"Chen W.", "Maria L.", "Tom B.", "Aisha K.", "Lukas M.", "Sofia R.",
                                        "Ken T.", "Nadia P.", "Omar F.", "Julia S.", "Ravi N.", "Eva D."};
    QJsonArray rows;
    for (int i = 0; i < 12; ++i)
        rows.append(QJsonObject{{"nickname", QString::fromUtf8(names[i])},
                                {"child_nums", QString::number(180 - i * 13)},
                                {"rank_no", QString::number(i + 1)},
                                {"reward_money", inviteCents(9800 - i * 731.5)}});
    return rows;
}

// "12.5" or "12": digits with at most one point; what the client must send.
std::optional<double> inviteAmount(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^\\d+(\\.\\d+)?$"));
    if (!pattern.match(text).hasMatch()) return std::nullopt;
    return text.toDouble();
}

} // namespace

void addInviteRoutes(SimRouter& router, SimOrderBook& book) {
    auto invites = std::make_shared<InviteBook>();
    invites->rebates = inviteSeedRebates();

    router.add(QStringLiteral("app.user/recom_index"), {"POST", true, {}, [invites](SimCall& call) {
                   const QJsonObject user = call.state.userRecord(*call.userId);
                   const double balance = invites->balance(*call.userId);
                   double earned = 0;
                   for (const InviteRebate& r : invites->rebates)
                       if (r.status != QLatin1String("3")) earned += r.price;
                   QJsonArray ticker;
                   const QJsonArray ranking = inviteRanking();
                   for (int i = 0; i < 5; ++i) ticker.append(ranking.at(i));
                   return SimReply::ok(QJsonObject{{"recom", user.value(QStringLiteral("recom"))},
                                                   {"recom_url", user.value(QStringLiteral("recom_url"))},
                                                   {"recom_money", inviteCents(balance)},
                                                   {"child_nums", "14"},
                                                   {"reward_money", inviteCents(earned)},
                                                   {"rank_user", ranking},
                                                   {"user", ticker}});
               }});

    if (!router.has(QStringLiteral("app.cms_archives/page")))
        router.add(QStringLiteral("app.cms_archives/page"), {"POST", false, {QStringLiteral("id")}, [](SimCall& call) {
                       const QString id = call.text(QStringLiteral("id"));
                       if (id == QLatin1String("36"))
                           return SimReply::ok(QJsonObject{
                               {"title", "Rebate rules"}, {"description", ""}, {"updatetime", "1760000000"},
                               {"content", "<p>Invite friends with your code or link. You earn a share of the spread of every trade they close: "
                                           "level 1 friends 30%, level 2 friends 10%, level 3 friends 5%.</p>"}});
                       if (id == QLatin1String("39"))
                           return SimReply::ok(QJsonObject{
                               {"title", "General legal statement"}, {"description", ""}, {"updatetime", "1760000000"},
                               {"content", "<h3>General legal statement</h3><p>Trading leveraged products carries a high level of risk "
                                           "and may not be suitable for all investors. Vouchers have no cash value and cannot be "
                                           "withdrawn; profits made with them can.</p><p>Brisvale may change or end a campaign at any "
                                           "time.</p>"}});
                       if (id == QLatin1String("38"))
                           return SimReply::ok(QJsonObject{
                               {"title", "Voucher terms"}, {"description", ""}, {"updatetime", "1760000000"},
                               {"content", "<p>A voucher is deducted from the margin of one order that reaches its lot size.</p>"}});
                       if (id == QLatin1String("41"))
                           return SimReply::ok(QJsonObject{
                               {"title", "More rules"}, {"description", ""}, {"updatetime", "1760000000"},
                               {"content", "<p>Commission is credited once a trade is closed and can be moved to your trading account at "
                                           "any time after identity verification.</p>"}});
                       return SimReply::fail(404, QStringLiteral("No such article"));
                   }});

    router.add(QStringLiteral("app.user/get_recom_user"), {"POST", true, {QStringLiteral("level")}, [](SimCall& call) {
                   const int level = call.number(QStringLiteral("level"), 0);
                   if (level < 1 || level > 3) return SimReply::fail(400, QStringLiteral("Unknown level"));
                   QJsonArray rows;
                   const int count = level == 1 ? 9 : level == 2 ? 5 : 0;
                   for (int i = 0; i < count; ++i) {
                       const QString name = i % 2 ? QStringLiteral("44-77009%1%2").arg(level).arg(10 + i, 3, 10, QLatin1Char('0'))
                                                  : QStringLiteral("friend%1.%2@mail.example").arg(level).arg(i);
                       rows.append(QJsonObject{{"id", QString::number(20300 + level * 100 + i)}, {"nickname", name}, {"url", ""}});
                   }
                   return SimReply::ok(rows);
               }});

    router.add(QStringLiteral("app.user/get_recom_log"), {"POST", true, {}, [invites](SimCall& call) {
                   QJsonArray all;
                   for (const InviteRebate& r : invites->rebates) all.append(inviteRebateRow(r, *call.userId));
                   return SimReply::ok(invitePage(all, std::max(1, call.number(QStringLiteral("page"), 1))));
               }});

    router.add(QStringLiteral("app.user/get_recom_log_detail"), {"POST", true, {QStringLiteral("id")}, [invites](SimCall& call) {
                   const QString id = call.text(QStringLiteral("id"));
                   for (const InviteRebate& r : invites->rebates) {
                       if (r.id != id) continue;
                       QJsonObject json = inviteRebateRow(r, *call.userId);
                       const bool euro = r.moneyCode == QLatin1String("EUR");
                       // The trade's factors multiply to the commission to the cent: quantity × contract
                       // size × spread × ratio (× the exchange rate) = price, the spread exact in its digits.
                       const qint64 cents = qRound64(r.price * 100);
                       const int digits = euro ? 5 : 4;
                       const qint64 divisor = euro ? 1250 : 25;  // 0.04 × 100000 × 0.25 × 1.25, 1 × 100 × 0.25
                       qint64 scale = 1;
                       for (int i = 2; i < digits; ++i) scale *= 10;
                       const qint64 spreadUnits = cents * scale / divisor;  // exact: every seeded price is in 5 cents
                       json.insert("rate", "0.25");
                       json.insert("ordersn", QStringLiteral("BV2026") + r.id);
                       json.insert("uniordersn", QStringLiteral("U") + r.id + QStringLiteral("77"));
                       json.insert("spread_price", QString::number(double(spreadUnits) / double(scale * 100), 'f', digits));
                       json.insert("trade_nums", "1");
                       json.insert("pingcang_time", QString::number(r.time - 600));
                       json.insert("nums", euro ? "0.04" : "1");
                       json.insert("snums", euro ? "100000" : "100");
                       json.insert("trading_id", QStringLiteral("T") + r.id);
                       json.insert("jingdu", digits);
                       json.insert("ordertype", r.id.toInt() % 2 ? "1" : "2");
                       json.insert("qhname", euro ? "EURUSD" : "Gold");
                       json.insert("before_amount", "100.00");
                       json.insert("after_amount", inviteCents(100 + r.price));
                       json.insert("remark", r.remark);
                       json.insert("ratio", euro ? "1.25" : "1");
                       json.insert("money_code", r.moneyCode);
                       return SimReply::ok(json);
                   }
                   return SimReply::fail(404, QStringLiteral("No such rebate"));
               }});

    router.add(QStringLiteral("app.user/rec_amount_transfer_log"), {"POST", true, {}, [&book](SimCall& call) {
                   QJsonArray all;
                   for (const SimFundsLedger::Entry& entry : book.ledger().entries(*call.userId, QStringLiteral("0")))
                       if (entry.mark == QLatin1String("6"))
                           all.append(QJsonObject{{"id", entry.id}, {"userid", *call.userId}, {"amount", inviteCents(entry.amount)},
                                                  {"createtime", QString::number(entry.time)}});
                   return SimReply::ok(invitePage(all, std::max(1, call.number(QStringLiteral("page"), 1))));
               }});

    // The amount must be plain ("12.5", never "12,5"), above 0 and within the balance, and the user
    // verified; the real account and the bill take it, with a funds change of kind "6".
    router.add(QStringLiteral("app.user/rec_amount_transfer"), {"POST", true, {QStringLiteral("transfer_amount")}, [invites, &book](SimCall& call) {
                   const QJsonObject user = call.state.userRecord(*call.userId);
                   if (user.value(QStringLiteral("isrealname")).toString() != QLatin1String("1"))
                       return SimReply::fail(400, QStringLiteral("Please complete identity verification first"));
                   const auto amount = inviteAmount(call.text(QStringLiteral("transfer_amount")));
                   if (!amount || *amount <= 0) return SimReply::fail(400, QStringLiteral("Invalid transfer amount"));
                   double& balance = invites->balance(*call.userId);
                   const double cents = std::round(*amount * 100) / 100;
                   if (cents <= 0 || cents > std::round(balance * 100) / 100 + 1e-9)
                       return SimReply::fail(400, QStringLiteral("The amount exceeds your commission balance"));
                   balance = std::round((balance - cents) * 100) / 100;
                   const QString id = book.creditCommission(*call.userId, cents);
                   return SimReply::ok(QJsonObject{{"recom_money", inviteCents(balance)}, {"log_id", id}});
               }});
}
