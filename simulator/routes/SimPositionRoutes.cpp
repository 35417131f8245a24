// The positions tab's own routes: the closed-order history from the book (filters, pages, total),
// the switch between the real and the demo account, and the positions page's adverts. Also the
// seeded books of the demo and the verified user.
#include "simulator/books/SimOrderBook.h"
#include "simulator/books/SimOrderEntry.h"
#include "simulator/SimRouter.h"
#include "simulator/SimState.h"

#include <QDateTime>
#include <QJsonArray>
#include <algorithm>
#include <cmath>

namespace {

// A bound of the history's time filter; none for an empty or unreadable text.
std::optional<qint64> historyBound(const QString& text) {
    // Fractions are cut off, so "1700000000.9" becomes 1700000000. "inf" and "nan" parse without
    // an error, and converting them to an integer is undefined, hence the isfinite check.
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return qint64(value);
}

// The history's status of an order: "2" closed, "-1" cancelled.
QString historyStatus(const SimOrderBook::Order& order) {
    // Any state but Cancelled reads as "2", so this fits only orders that are already finished.
    return order.state == SimOrderBook::State::Cancelled ? QStringLiteral("-1") : QStringLiteral("2");
}

} // namespace

// The handlers keep a reference to the book, so it must outlive the router. Those registered with
// true dereference call.userId without checking it.
void addPositionRoutes(SimRouter& router, SimOrderBook& book) {
    // Closed and cancelled orders, newest first, by instrument, end time, direction and status.
    router.add(QStringLiteral("app.trading/finalOrder"), {"POST", true, {QStringLiteral("moni")}, [&book](SimCall& call) {
                   const QString demoMode = call.text(QStringLiteral("moni"));
                   if (demoMode != QLatin1String("0") && demoMode != QLatin1String("1")) return SimReply::fail(400, QStringLiteral("Unknown account"));
                   const QString futureId = call.text(QStringLiteral("future_id"));
                   const QString orderType = call.text(QStringLiteral("ordertype"));
                   const QString status = call.text(QStringLiteral("status"));
                   const auto from = historyBound(call.text(QStringLiteral("starttime")));
                   const auto to = historyBound(call.text(QStringLiteral("endtime")));
                   // Page and size are forced into range instead of being refused. The lower limit
                   // of 1 on size also keeps the last-page division below from dividing by zero.
                   const int page = std::max(1, call.number(QStringLiteral("page"), 1));
                   const int size = std::clamp(call.number(QStringLiteral("size"), 20), 1, 100);
                   QJsonArray matching;
                   // An order must pass every filter that is given; an empty text or a missing
                   // bound switches its filter off. Matches are gathered in full before paging
                   // because the total counts all of them, not just the page.
                   for (const SimOrderBook::Order& order : book.history(*call.userId, demoMode)) {
                       if (!futureId.isEmpty() && order.futureId != futureId) continue;
                       if (!orderType.isEmpty() && (order.buy ? QStringLiteral("1") : QStringLiteral("2")) != orderType) continue;
                       if (!status.isEmpty() && historyStatus(order) != status) continue;
                       // Both bounds are inclusive: an order that ended exactly at starttime or
                       // endtime stays in.
                       if ((from && order.endTime < *from) || (to && order.endTime > *to)) continue;
                       matching.append(book.historyRecord(order));
                   }
                   QJsonArray rows;
                   // Page 2 of size 20 covers the indexes 20 to 39. The product is computed as
                   // qsizetype because a large page number could overflow an int. A page past the
                   // end gives no rows, yet still the right total.
                   for (qsizetype i = qsizetype(page - 1) * size; i < matching.size() && i < qsizetype(page) * size; ++i)
                       rows.append(matching.at(i));
                   // Rounds up: 41 matches at size 20 give (41 + 19) / 20 = 3 pages. With no match
                   // the result would be 0, so it is raised to 1.
                   const qsizetype last = std::max<qsizetype>(1, (matching.size() + size - 1) / size);
                   return SimReply::ok(QJsonObject{{QStringLiteral("total"), QString::number(matching.size())},
                                                   {QStringLiteral("per_page"), QString::number(size)},
                                                   {QStringLiteral("current_page"), QString::number(page)},
                                                   {QStringLiteral("last_page"), QString::number(last)},
                                                   {QStringLiteral("data"), rows}});
               }});

    // The account the user trades in ("moni") or the avatar ("avatar"), either or both; the user
    // record tells them from then on. An avatar must be the address of an image this user uploaded.
    router.add(QStringLiteral("app.user/profile"), {"POST", true, {}, [](SimCall& call) {
                   // Presence is tested apart from the value, so a "moni" that is sent but empty
                   // is refused as an unknown account, not taken as left out.
                   const bool hasDemoMode = call.body.contains(QStringLiteral("moni"));
                   const bool hasAvatar = call.body.contains(QStringLiteral("avatar"));
                   if (!hasDemoMode && !hasAvatar) return SimReply::fail(400, QStringLiteral("Missing field: moni or avatar"));
                   const QString demoMode = call.text(QStringLiteral("moni"));
                   if (hasDemoMode && demoMode != QLatin1String("0") && demoMode != QLatin1String("1"))
                       return SimReply::fail(400, QStringLiteral("Unknown account"));
                   const QString avatar = call.text(QStringLiteral("avatar"));
                   if (hasAvatar && !call.state.isUploadOf(avatar, *call.userId))
                       return SimReply::fail(400, QStringLiteral("Unknown avatar address"));
                   // Both fields have been checked by now. Writing the account before the avatar
                   // check would leave a refused request half applied.
                   if (hasDemoMode) call.state.setUserValue(*call.userId, QStringLiteral("moni"), demoMode);
                   if (hasAvatar) call.state.setUserValue(*call.userId, QStringLiteral("avatar"), avatar);
                   return SimReply::ok(QJsonValue::Null);
               }});

    // Tops a demo balance below 50,000 up to 50,000.00.
    router.add(QStringLiteral("app.member/reset_moni_amount"), {"POST", true, {}, [&book](SimCall& call) {
                   const SimOrderBook::Answer answer = book.resetDemoBalance(*call.userId);
                   return answer ? SimReply::ok(*answer) : SimReply::fail(answer.error().status, answer.error().message);
               }});

    // The positions page ("order") and the me page ("my") have two adverts each, whose pictures
    // the simulator serves itself; other pages none.
    router.add(QStringLiteral("app.activity/banner_activity"), {"POST", false, {QStringLiteral("pageid")}, [](SimCall& call) {
                   const QString page = call.text(QStringLiteral("pageid"));
                   // The picture addresses are built on the host the client itself named in its
                   // request, so they lead back to wherever it reached the simulator. Without that
                   // header the addresses stay empty.
                   const QString host = QString::fromLatin1(call.request.header("host"));
                   const auto picture = [&host](const char* id) {
                       // Both parts go in through one arg call, so a percent sign with a digit in
                       // the host text is not taken for a placeholder.
                       return host.isEmpty() ? QString() : QStringLiteral("http://%1/pmsync/images/advert/%2.gif").arg(host, QLatin1String(id));
                   };
                   // The me page's two: both for signed-in users only, each shown at most twice.
                   if (page == QLatin1String("my"))
                       return SimReply::ok(QJsonArray{
                           QJsonObject{{"id", "my-advert-1"}, {"banner_page_url", "bv://account/rewards"}, {"show_nums", "2"},
                                       {"show_pageid", "my"}, {"aimage", ""}, {"dimage", ""}, {"adpic", picture("pos-advert-1")},
                                       {"login_view", "1"}},
                           QJsonObject{{"id", "my-advert-2"}, {"banner_page_url", "https://brisvale.example/promotions/gold-week"},
                                       {"show_nums", "2"}, {"show_pageid", "my"}, {"aimage", ""}, {"dimage", ""},
                                       {"adpic", picture("pos-advert-2")}, {"login_view", "1"}},
                       });
                   if (page == QLatin1String("home")) return SimReply::ok(simHomeAdverts(call));
                   // An unknown page is no error: it gets an empty list.
                   if (page != QLatin1String("order")) return SimReply::ok(QJsonArray());
                   // Both adverts go out whoever is asking; login_view travels with them as a mark
                   // and is not applied here.
                   return SimReply::ok(QJsonArray{
                       QJsonObject{{"id", "pos-advert-1"}, {"banner_page_url", "bv://page/root?a=1"}, {"show_nums", "20"},
                                   {"show_pageid", "order"}, {"aimage", ""}, {"dimage", ""}, {"adpic", picture("pos-advert-1")},
                                   {"login_view", "0"}},
                       QJsonObject{{"id", "pos-advert-2"}, {"banner_page_url", "https://brisvale.example/promotions/gold-week"},
                                   {"show_nums", ""}, {"show_pageid", "order"}, {"aimage", ""}, {"dimage", ""},
                                   {"adpic", picture("pos-advert-2")}, {"login_view", "1"}},
                   });
               }});
}

namespace {

// One row of the seed tables below. It holds only what differs between orders; seedOrder works out
// price, leverage and margin from the instrument and its quote.
struct SeedOrder {
    const char* futureId;
    bool buy;
    const char* nums;
    double offset;  // the open price relative to the current price, as a fraction
};

// Builds an order as if opened at the given time and leaves its state at the default; the caller
// sets the state, end time and profit where the order is pending or finished. An unknown
// instrument does not fail: it counts as 2 digits, contract size 1 and leverage 1.
SimOrderBook::Order seedOrder(const SimState& state, const SimOrderBook::Services& services, const QString& userId,
                              const QString& demoMode, const SeedOrder& seed, qint64 created) {
    SimOrderBook::Order order;
    const QJsonObject inst = state.instrument(QLatin1String(seed.futureId)).value_or(QJsonObject());
    order.userId = userId;
    order.demoMode = demoMode;
    order.futureId = QLatin1String(seed.futureId);
    order.quoteCode = inst.value(QStringLiteral("hq_prono")).toString();
    order.buy = seed.buy;
    order.nums = QLatin1String(seed.nums);
    // A leverage the instrument offers: its default one.
    order.multi = simTradeInfo(inst).value(QStringLiteral("default_multi")).toString();
    const auto prices = services.prices ? services.prices(order.quoteCode) : std::nullopt;
    // A buy takes the first price of the pair, a sell the second. Without a price source or a
    // quote the order is priced around 1.0.
    const double now = prices ? (seed.buy ? prices->first : prices->second) : 1.0;
    const int digits = inst.value(QStringLiteral("jingdu")).toInt(2);
    const double factor = std::pow(10.0, digits);
    // Rounds to the instrument's digits: a quote of 2345.67 with offset -0.006 gives 2331.59598,
    // which becomes 2331.60 at 2 digits.
    order.price = std::round(now * (1 + seed.offset) * factor) / factor;
    // An empty leverage text converts to 0; the floor of 1 prevents a division by zero in the
    // margin.
    const double leverage = std::max(order.multi.toDouble(), 1.0);
    // Contract size times lots times price, divided by leverage, in whole cents: 100 * 0.05 * 1976
    // / 100 = 9.88 * 10 = 98.80. ledgerTrade uses the same formula, so change both together.
    order.margin = std::round(inst.value(QStringLiteral("contract_size")).toDouble(1) * order.nums.toDouble() * order.price / leverage * 100) / 100.0;
    order.fee = 2.5;
    order.createTime = created;
    return order;
}

} // namespace

void seedPositionBooks(const SimState& state, SimOrderBook& book, const SimOrderBook::Services& services) {
    // Read once, so that all seeded times share one base, and from the book's own clock when it
    // has one. Quotes should be available before this runs, as the seeded prices are set from
    // them.
    const qint64 now = services.clock ? services.clock() : QDateTime::currentSecsSinceEpoch();
    // The demo user's demo account: six open orders on four instruments (a buy group of three),
    // two pending orders, and thirty closed or cancelled orders over the last two months.
    const QString demo = QStringLiteral("10086");
    const SeedOrder open[] = {{"135", true, "0.05", -0.012}, {"135", true, "0.03", -0.006}, {"135", true, "0.02", 0.004},
                              {"136", false, "0.5", 0.009},  {"137", true, "2", -0.02},     {"114", true, "0.1", -0.003}};
    // Oldest first: the first order opened six days ago, the last one day ago. The 6 is both the
    // table's length and the age of its first row.
    for (int i = 0; i < 6; ++i) book.seed(seedOrder(state, services, demo, QStringLiteral("1"), open[i], now - 86400 * (6 - i)));
    // The buy is placed 5 % below the current price and the sell 6 % above it, so neither is due
    // at the moment of seeding.
    for (const SeedOrder& pending : {SeedOrder{"139", true, "1", -0.05}, SeedOrder{"138", false, "10", 0.06}}) {
        SimOrderBook::Order order = seedOrder(state, services, demo, QStringLiteral("1"), pending, now - 3600);
        order.state = SimOrderBook::State::Pending;
        order.market = false;
        // The sell above the price waits for a rise, the buy below it for a fall.
        order.fillsAbove = !pending.buy;
        book.seed(order);
    }
    const char* past[] = {"135", "136", "101", "114", "102", "137"};
    for (int i = 0; i < 30; ++i) {
        // Every third order is a sell. As the instruments repeat every six, "135" and "114" are
        // always sells here and the other four always buys. The offset runs from -0.8 % to +0.8 %
        // in steps of 0.4 %.
        const SeedOrder closed{past[i % 6], i % 3 != 0, "0.1", (i % 5 - 2) * 0.004};
        // Opening times go back two days per step, from 3 days ago to 61 days ago.
        SimOrderBook::Order order = seedOrder(state, services, demo, QStringLiteral("1"), closed, now - 86400 * (2 * i + 3));
        // Orders last one to seven hours, so even the newest ended well before now.
        order.endTime = order.createTime + 3600 * (i % 7 + 1);
        // Orders 9, 19 and 29 are cancelled, the other 27 closed. A cancelled one gets an end time
        // but no close price or profit.
        if (i % 10 == 9) {
            order.state = SimOrderBook::State::Cancelled;
            order.market = false;
        } else {
            order.state = SimOrderBook::State::Closed;
            // The factor is -1.5, -0.5, 0.5 or 1.5 and never 0, so the price moves by 0.15 % or
            // 0.45 % and both gains and losses appear.
            order.closePrice = order.price * (1 + (i % 4 - 1.5) * 0.003);
            const double diff = order.buy ? order.closePrice - order.price : order.price - order.closePrice;
            const QJsonObject inst = state.instrument(order.futureId).value_or(QJsonObject());
            // The 0.1 repeats the "0.1" lots given above and must change with it. A buy from 2000
            // to 2009 with contract size 100 books 9 * 0.1 * 100 = 90.00.
            order.profit = std::round(diff * 0.1 * inst.value(QStringLiteral("contract_size")).toDouble(1) * 100) / 100;
        }
        book.seed(order);
    }
    // The verified user's real account holds positions too.
    const QString verified = QStringLiteral("10101");
    // Demo mode "0" puts these in the real account, all opened two hours ago; the two buys of
    // "135" share one instrument and direction.
    for (const SeedOrder& real : {SeedOrder{"135", true, "0.02", -0.01}, SeedOrder{"135", true, "0.01", 0.002},
                                  SeedOrder{"136", false, "0.3", 0.005}})
        book.seed(seedOrder(state, services, verified, QStringLiteral("0"), real, now - 7200));
}
