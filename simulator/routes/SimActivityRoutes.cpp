// The activity centre and my vouchers: the campaigns in pages, one campaign's vouchers with their
// tasks measured on the user's book, the pick-up of a voucher whose tasks are all done, and the
// user's vouchers by state.
#include "simulator/books/SimFundsLedger.h"
#include "simulator/books/SimOrderBook.h"
#include "simulator/SimRouter.h"
#include "simulator/SimState.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

namespace {

// Must match the number of titles in activityRow, which are indexed modulo this count: raising it
// alone would read past the end of that array. With 15 to a page, the 18 campaigns make one full
// page and one of three.
constexpr int kActivityCount = 18;
constexpr int kActivityPage = 15;

// The address the client itself used to reach the simulator, so links built from it lead back to
// the same server. It is empty when the request has no Host header, and activityRow then leaves
// the image empty.
QString activityHost(const SimCall& call) { return QString::fromLatin1(call.request.header("host")); }

// Every third campaign is a web page of the broker; the others open the native detail. Every
// fourth needs a signed-in user.
QJsonObject activityRow(const SimCall& call, int n) {
    static const char* const kTitles[] = {"Welcome bonus",     "Gold week",       "Deposit and earn",   "Refer and trade",
                                          "Weekend voucher",   "Forex festival",  "First trade reward", "Oil rush",
                                          "Spring campaign",   "Index challenge", "Loyalty voucher",    "Summer trading",
                                          "Night owl rewards", "Metals month",    "Lucky draw",         "Crypto week",
                                          "Autumn voucher",    "Year-end gala"};
    const QString id = QString::number(n);
    const QString title = QString::fromLatin1(kTitles[(n - 1) % kActivityCount]);
    const QString host = activityHost(call);
    QString route = QStringLiteral("bv://home/active/detail?a=") + id;
    // activityNumber refuses the same multiples of 3, so the two tests must change together, or
    // the list would link to a detail that answers 404.
    if (n % 3 == 0) {
        const QString page = QStringLiteral("http://%1/pages/activity/?id=%2").arg(host, id);
        QUrlQuery query;
        // The page address has a "?" and "=" of its own. Encoded beforehand, it stays one value of
        // "a" instead of spilling into the outer query; the title's spaces are encoded the same
        // way.
        query.addQueryItem(QStringLiteral("a"), QString::fromLatin1(QUrl::toPercentEncoding(page)));
        query.addQueryItem(QStringLiteral("b"), QString::fromLatin1(QUrl::toPercentEncoding(title)));
        route = QStringLiteral("bv://home/active/web?") + query.toString(QUrl::FullyEncoded);
    }
    // The times below are offsets from the moment of the request, so the campaigns do not age
    // while the simulator runs. Campaign 1 ends in 1 day, 3 hours, 1 minute and 1 second; campaign
    // 2 ended an hour ago although its status is still "1".
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    return QJsonObject{{"id", id},
                       {"title", title},
                       {"aimage", host.isEmpty() ? QString() : QStringLiteral("http://%1/pmsync/images/advert/activity-%2.gif").arg(host, id)},
                       {"description", QStringLiteral("Complete the tasks and claim your vouchers")},
                       {"createtime", QString::number(now - 20 * 86400)},
                       {"status", "1"},
                       {"starttime", QString::number(now - 10 * 86400)},
                       // The second campaign has ended; the others run for days yet.
                       {"endtime", QString::number(n == 2 ? now - 3600 : now + n * 86400 + 3 * 3600 + 61)},
                       {"list_page_url", route},
                       {"login_view", n % 4 == 0 ? "1" : "0"}};
}

// Adds up the amounts booked under one kind on the real account ("0"); demo entries do not count.
// The result is 0 when there are no such entries.
double ledgerSum(const SimOrderBook& book, const QString& userId, const QString& mark) {
    double sum = 0;
    for (const SimFundsLedger::Entry& entry : book.ledger().entries(userId, QStringLiteral("0")))
        if (entry.mark == mark) sum += entry.amount;
    return sum;
}

// Counts entries, not amounts, so each booking of the kind adds one whatever its size or sign.
int ledgerCount(const SimOrderBook& book, const QString& userId, const QString& mark) {
    int count = 0;
    for (const SimFundsLedger::Entry& entry : book.ledger().entries(userId, QStringLiteral("0")))
        count += entry.mark == mark ? 1 : 0;
    return count;
}

// Writes two places first and then cuts trailing zeros: 5000 becomes "5000.00" and then "5000",
// 2.5 becomes "2.5". The fixed places matter, because the pattern run on a bare "5000" would cut
// it to "5".
QString numberText(double value) { return QString::number(value, 'f', 2).remove(QRegularExpression(QStringLiteral("\\.?0+$"))); }

// Here "price" is the target and "perform" the progress towards it. Progress is not capped, so 7
// trades of 5 are sent as "7" and the task is complete. Completion compares the numbers
// themselves, not their rounded texts.
QJsonObject activityTask(const char* id, const QString& name, double price, double perform, const QString& tips, const QString& route) {
    return QJsonObject{{"id", id},
                       {"name", name},
                       {"price", numberText(price)},
                       {"perform", numberText(perform)},
                       {"tips", tips},
                       {"page_url", route},
                       {"is_complete", perform >= price ? "1" : "0"}};
}

// A campaign's three vouchers: a sign-up one done at once, one for identity and a first deposit,
// one for trading the campaign's instruments; measured on the user's real account.
QJsonArray activityVouchers(const SimCall& call, const SimOrderBook& book, int n) {
    // A guest may view the detail: without a user the record is empty, the sums are 0, nothing is
    // claimed and even the sign-up task is open. The user must be tested before each dereference
    // below.
    const std::optional<QString>& user = call.userId;
    const QJsonObject record = user ? call.state.userRecord(*user) : QJsonObject();
    const bool verified = record.value(QStringLiteral("isrealname")).toString() == QLatin1String("1");
    const double deposits = user ? ledgerSum(book, *user, QStringLiteral("4")) : 0;
    const int trades = user ? ledgerCount(book, *user, QStringLiteral("3")) : 0;
    const QJsonArray claimed = user ? record.value(QStringLiteral("claimedActivityVouchers")).toArray() : QJsonArray();
    const auto voucher = [&](int k, const char* name, const char* money, QJsonArray rules, QJsonArray products) {
        // The id is the campaign's number followed by the voucher's number in two digits: campaign
        // 4, voucher 3 gives "403", and campaign 16, voucher 1 gives "1601". get_coupon finds the
        // campaign by cutting off the last two characters, so the width must stay 2.
        const QString id = QStringLiteral("%1%2").arg(n).arg(k, 2, 10, QLatin1Char('0'));
        return QJsonObject{{"id", id},
                           {"name", name},
                           {"description", "Deducted from the margin of one order"},
                           {"money", money},
                           {"min_amount", "0"},
                           {"max_amount", "0"},
                           {"label", ""},
                           {"validtime", "7"},
                           {"is_get", claimed.contains(QJsonValue(id)) ? "1" : "0"},
                           {"rules", rules},
                           {"product", products}};
    };
    QJsonArray products;
    // Both callers pass numbers that activityNumber let through, so n % 3 is 1 or 2 and the
    // voucher lists 4 or 5 instruments: 4 for campaign 4, 5 for campaign 5. A shorter instrument
    // list simply gives fewer.
    for (const QJsonObject& inst : call.state.instruments().mid(0, 3 + n % 3))
        products.append(QJsonObject{{"id", inst.value(QStringLiteral("id"))}, {"name", inst.value(QStringLiteral("name"))}});
    return QJsonArray{
        voucher(1, "Sign-up voucher", "5",
                QJsonArray{activityTask("4", QStringLiteral("Sign up"), 1, user ? 1 : 0, QString(), QStringLiteral("bv://user/login"))}, {}),
        voucher(2, "First deposit voucher", "10",
                QJsonArray{activityTask("1", QStringLiteral("Verify your identity"), 1, verified ? 1 : 0, QString(),
                                        QStringLiteral("bv://account/verification/status")),
                           activityTask("2", QStringLiteral("Deposit"), 5000, deposits, QStringLiteral("Real account"),
                                        QStringLiteral("bv://account/deposit"))},
                {}),
        voucher(3, "Trading voucher", "20",
                QJsonArray{activityTask("3", QStringLiteral("Close trades"), 5, trades, QStringLiteral("Any lot size"),
                                        QStringLiteral("bv://page/root?a=1"))},
                products),
    };
}

// Accepts the campaigns that have a native detail: "4" gives 4, while "3" (a web page), "0", "19"
// and text that is not a number give none.
std::optional<int> activityNumber(const QString& id) {
    bool ok = false;
    const int n = id.toInt(&ok);
    if (!ok || n < 1 || n > kActivityCount || n % 3 == 0) return std::nullopt;
    return n;
}

// The user's vouchers by state ("0" usable, "1" used, "2" expired): the seeded ones of each state
// and, usable, those claimed in campaigns.
QJsonArray vouchersByStatus(const SimCall& call, const QString& status, const SimOrderBook* book) {
    // Expiry and use times are computed from this moment on each call, so the seeded vouchers keep
    // their state however long the simulator runs.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const QJsonArray products{QJsonObject{{"id", "101"}, {"name", "Euro / US Dollar"}}, QJsonObject{{"id", "102"}, {"name", "British Pound / US Dollar"}},
                              QJsonObject{{"id", "104"}, {"name", "Australian Dollar / US Dollar"}}};
    const auto voucher = [&](const QString& id, const char* name, const char* money, const char* lots, qint64 expires) {
        return QJsonObject{{"id", id},       {"name", name},     {"description", "Deducted from the margin of one order"},
                           {"money", money}, {"trade_nums", lots}, {"expiretime", QString::number(expires)}, {"product", products}};
    };
    QJsonArray list;
    // Reads the user's record through call.userId without a test, so the caller must have a
    // signed-in user. The book is not touched in this branch.
    if (status == QLatin1String("0")) {
        list.append(voucher("7001", "Welcome voucher", "10.00", "1", now + 2 * 86400 + 3 * 3600));
        list.append(voucher("7002", "Weekend voucher", "5", "0.5", now + 5 * 3600 + 120));
        list.append(voucher("7003", "Flash voucher", "2.5", "0.1", now + 40 * 60));
        const QJsonArray claimed = call.state.userRecord(*call.userId).value(QStringLiteral("claimedActivityVouchers")).toArray();
        for (const QJsonValue& id : claimed)
            list.append(voucher(id.toString(), "Activity voucher", "20", "2", now + 7 * 86400));
        // The home popup's coupons the user claimed, under their own name and amount.
        const QJsonArray popupClaims = call.state.userRecord(*call.userId).value(QStringLiteral("claimedCoupons")).toArray();
        // Walks the configured coupons, not the claims, so the list follows the configured order
        // and a claimed id that is no longer configured does not appear.
        for (const QJsonValue& value : call.state.content(QStringLiteral("couponPopups")).toArray()) {
            const QJsonObject coupon = value.toObject();
            if (!popupClaims.contains(coupon.value(QStringLiteral("id")))) continue;
            // The helper takes plain C strings, while the coupon's name and amount are JSON
            // values; blanks go in first and the two inserts replace them under the same keys.
            QJsonObject claimedCoupon = voucher(coupon.value(QStringLiteral("id")).toString(), "", "", "1", now + 30 * 86400);
            claimedCoupon.insert(QStringLiteral("name"), coupon.value(QStringLiteral("name")));
            claimedCoupon.insert(QStringLiteral("money"), coupon.value(QStringLiteral("money")));
            list.append(claimedCoupon);
        }
    } else if (status == QLatin1String("1")) {
        // Each spent on one of the user's real orders: an open position, a pending order and a closed
        // one where the user has them, else another of the user's open or closed orders.
        const auto ordersIn = [&](SimOrderBook::State state) {
            // Without a book there are no orders, hence no used vouchers, and call.userId is not
            // read.
            return book ? book->ordersIn(*call.userId, QStringLiteral("0"), state) : QList<SimOrderBook::Order>{};
        };
        const QList<SimOrderBook::Order> open = ordersIn(SimOrderBook::State::Open), pending = ordersIn(SimOrderBook::State::Pending),
                                         closed = ordersIn(SimOrderBook::State::Closed);
        QList<std::pair<SimOrderBook::Order, const char*>> spent;
        // The second value becomes "order_status": "1" for an open position, "2" for a pending
        // order, "3" for a closed one.
        if (!open.isEmpty()) spent.append({open.first(), "1"});
        if (!pending.isEmpty()) spent.append({pending.first(), "2"});
        if (!closed.isEmpty()) spent.append({closed.first(), "3"});
        // Index 0 of each list is already taken, so filling starts at 1 and alternates between
        // open and closed orders until there are three. With 3 open, none pending and 1 closed,
        // the first open and the closed one are joined by the second open one. A user with fewer
        // such orders gets fewer vouchers.
        for (qsizetype k = 1; spent.size() < 3 && (k < open.size() || k < closed.size()); ++k) {
            if (k < open.size() && spent.size() < 3) spent.append({open.at(k), "1"});
            if (k < closed.size() && spent.size() < 3) spent.append({closed.at(k), "3"});
        }
        // The ids run from "7100" to at most "7102", used one, two and three days ago.
        for (qsizetype i = 0; i < spent.size(); ++i) {
            QJsonObject used = voucher(QStringLiteral("710%1").arg(i), "Trading voucher", "20", "2", now + 86400);
            used.insert("usetime", QString::number(now - (i + 1) * 86400));
            used.insert("ordersn", spent.at(i).first.ordersn);
            used.insert("order_status", spent.at(i).second);
            list.append(used);
        }
    } else if (status == QLatin1String("2")) {
        list.append(voucher("7201", "Spring voucher", "20", "5", now - 3 * 86400));
        list.append(voucher("7202", "Night owl voucher", "8", "1", now - 40 * 86400));
    }
    return list;
}

} // namespace

// None means the request is not a query by state: it has no "status", or it asks about one
// product. An unknown status is still such a query and gives an empty array. For "0", and for "1"
// with a book, a user must be signed in.
std::optional<QJsonArray> simUserVouchersByStatus(const SimCall& call, const SimOrderBook* book) {
    if (!call.body.contains(QStringLiteral("status")) || !call.text(QStringLiteral("product_id")).isEmpty()) return std::nullopt;
    return vouchersByStatus(call, call.text(QStringLiteral("status")), book);
}

// Counts the very list the usable state returns, so the number and the list cannot drift apart.
// The null book is fine because state "0" reads no orders; a signed-in user is required.
int simUsableVoucherCount(const SimCall& call) { return int(vouchersByStatus(call, QStringLiteral("0"), nullptr).size()); }

// The handlers keep a reference to the book, so it must outlive the router.
void addActivityRoutes(SimRouter& router, SimOrderBook& book) {
    router.add(QStringLiteral("app.activity/activity_list"), {"POST", false, {}, [](SimCall& call) {
                   // Pages below 1 are read as 1. Page 2 gives campaigns 16 to 18; page 3 would
                   // start at 31, so its data is empty while the totals stay the same.
                   const int page = std::max(1, call.number(QStringLiteral("page"), 1));
                   QJsonArray data;
                   for (int n = (page - 1) * kActivityPage + 1; n <= std::min(kActivityCount, page * kActivityPage); ++n)
                       data.append(activityRow(call, n));
                   // Division rounded up: (18 + 14) / 15 is 2.
                   const int lastPage = (kActivityCount + kActivityPage - 1) / kActivityPage;
                   return SimReply::ok(QJsonObject{{"total", QString::number(kActivityCount)},
                                                   {"per_page", QString::number(kActivityPage)},
                                                   {"current_page", QString::number(page)},
                                                   {"last_page", QString::number(lastPage)},
                                                   {"data", data}});
               }});

    router.add(QStringLiteral("app.activity/activity_detail"), {"POST", false, {QStringLiteral("id")}, [&book](SimCall& call) {
                   const std::optional<int> n = activityNumber(call.text(QStringLiteral("id")));
                   if (!n) return SimReply::fail(404, QStringLiteral("No such activity"));
                   // The detail is the list's row with two more fields, so both views show the
                   // same title, times and route.
                   QJsonObject row = activityRow(call, *n);
                   row.insert("content", QStringLiteral("• Vouchers are credited to your real account.\n"
                                                        "• Each voucher can be claimed once per user.\n"
                                                        "• A voucher is valid for 7 days after it is claimed."));
                   row.insert("coupon", activityVouchers(call, book, *n));
                   return SimReply::ok(row);
               }});

    // A campaign voucher: claimed once, only with every task done; the claim is a funds change of
    // kind "1" on the real account, and the voucher joins the usable ones. Other ids are the home
    // popup's coupons.
    router.add(QStringLiteral("app.coupon/get_coupon"), {"POST", true, {}, [&book](SimCall& call) {
                   const QString id = call.text(QStringLiteral("coupon_id"));
                   // "403" gives campaign 4. An id of two characters or fewer, or one like "303"
                   // whose campaign has no native detail, gives none and falls through to the
                   // popup coupons, as does "499", which matches none of campaign 4's vouchers.
                   const std::optional<int> n = id.size() > 2 ? activityNumber(id.left(id.size() - 2)) : std::nullopt;
                   QJsonObject voucher;
                   // The vouchers are rebuilt from the record and ledger as they stand now, so the
                   // checks below rest on the server's own figures and not on anything the client
                   // sends beyond the id.
                   if (n)
                       for (const QJsonValue& v : activityVouchers(call, book, *n))
                           if (v.toObject().value(QStringLiteral("id")).toString() == id) voucher = v.toObject();
                   if (voucher.isEmpty()) return simClaimPopupCoupon(call);
                   if (voucher.value(QStringLiteral("is_get")).toString() == QLatin1String("1"))
                       return SimReply::fail(400, QStringLiteral("You already hold this voucher"));
                   for (const QJsonValue& rule : voucher.value(QStringLiteral("rules")).toArray())
                       if (rule.toObject().value(QStringLiteral("is_complete")).toString() != QLatin1String("1"))
                           return SimReply::fail(400, QStringLiteral("Complete every task first"));
                   // The stored array is read, extended and written back whole. The id goes in as
                   // the same text activityVouchers compares, which is what turns "is_get" to "1"
                   // and stops a second claim.
                   QJsonArray claimed = call.state.userRecord(*call.userId).value(QStringLiteral("claimedActivityVouchers")).toArray();
                   claimed.append(id);
                   call.state.setUserValue(*call.userId, QStringLiteral("claimedActivityVouchers"), claimed);
                   SimFundsLedger::Entry entry;
                   entry.userId = *call.userId;
                   entry.demoMode = QStringLiteral("0");
                   entry.mark = QStringLiteral("1");
                   // Claiming moves no money, so the balance is the same before and after; the
                   // voucher's worth is recorded in the coupon object instead. Kind "1" is also
                   // outside the kinds the tasks measure, so a claim does not advance another
                   // task.
                   entry.before = entry.after = book.balance(*call.userId, QStringLiteral("0"));
                   entry.time = QDateTime::currentSecsSinceEpoch();
                   entry.description = QStringLiteral("Activity voucher");
                   entry.coupon = QJsonObject{{"id", id}, {"name", voucher.value(QStringLiteral("name"))}, {"money", voucher.value(QStringLiteral("money"))}};
                   return SimReply::ok(QJsonObject{{"amount_log_id", book.ledger().add(entry).id}});
               }});
}
