// The funds changes: the ledger's entries by kind, time range and page, flat or grouped by day in
// the client's time zone; one entry; and the net of a kind. Seeds four months of changes for the
// demo user.
#include "simulator/books/SimFundsLedger.h"
#include "simulator/books/SimOrderBook.h"
#include "simulator/books/SimWithdrawBook.h"
#include "simulator/SimRouter.h"
#include "simulator/SimState.h"

#include <QDateTime>
#include <QJsonArray>
#include <QTimeZone>
#include <algorithm>
#include <cmath>

namespace {

// A bound of the time filter (whole seconds, inclusive); none for an empty or unreadable text.
std::optional<qint64> ledgerBound(const QString& text) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return qint64(value);
}

QString accountInUse(const SimCall& call) {
    const QString demoMode = call.state.userRecord(*call.userId).value(QStringLiteral("moni")).toString();
    return demoMode == QLatin1String("1") ? demoMode : QStringLiteral("0");
}

// The entries of the request's kind and range, newest first.
QList<SimFundsLedger::Entry> matchingEntries(const SimCall& call, const SimOrderBook& book) {
    const QString type = call.text(QStringLiteral("type"));
    const auto from = ledgerBound(call.text(QStringLiteral("starttime")));
    const auto to = ledgerBound(call.text(QStringLiteral("endtime")));
    QList<SimFundsLedger::Entry> found;
    for (const SimFundsLedger::Entry& entry : book.ledger().entries(*call.userId, accountInUse(call))) {
        if (!type.isEmpty() && entry.mark != type) continue;
        if ((from && entry.time < *from) || (to && entry.time > *to)) continue;
        found.append(entry);
    }
    return found;
}

// An entry as sent: a trade's change says whether its position has closed since.
QJsonObject ledgerRecord(const SimFundsLedger::Entry& entry, const SimOrderBook& book) {
    QJsonObject json = SimFundsLedger::record(entry);
    if (entry.typeName.isEmpty()) return json;
    if (const auto order = book.findOrder(entry.userId, entry.ordersn)) {
        const bool closed = order->state == SimOrderBook::State::Closed || order->state == SimOrderBook::State::Cancelled;
        json.insert(QStringLiteral("chicang_type"), closed ? QStringLiteral("1") : QStringLiteral("0"));
    }
    return json;
}

} // namespace

void addFundsRoutes(SimRouter& router, SimOrderBook& book, SimWithdrawBook& withdrawals) {
    router.add(QStringLiteral("app.user/amount_log2"), {"POST", true, {}, [&book](SimCall& call) {
                   const QList<SimFundsLedger::Entry> found = matchingEntries(call, book);
                   const int page = std::max(1, call.number(QStringLiteral("page"), 1));
                   const int size = std::clamp(call.number(QStringLiteral("size"), 20), 1, 100);
                   QJsonArray rows;
                   for (qsizetype i = qsizetype(page - 1) * size; i < found.size() && i < qsizetype(page) * size; ++i)
                       rows.append(ledgerRecord(found.at(i), book));
                   const qsizetype last = std::max<qsizetype>(1, (found.size() + size - 1) / size);
                   QJsonObject answer{{QStringLiteral("total"), QString::number(found.size())},
                                      {QStringLiteral("per_page"), QString::number(size)},
                                      {QStringLiteral("current_page"), QString::number(page)},
                                      {QStringLiteral("last_page"), QString::number(last)}};
                   if (call.text(QStringLiteral("reshape_data")) != QLatin1String("1")) {
                       answer.insert(QStringLiteral("list"), rows);
                       return SimReply::ok(answer);
                   }
                   // Days in the client's zone (UTC for an unknown one), newest first.
                   const QByteArray zoneId = call.text(QStringLiteral("timezone")).toUtf8();
                   const QTimeZone zone = QTimeZone::isTimeZoneIdAvailable(zoneId) ? QTimeZone(zoneId) : QTimeZone::utc();
                   QJsonArray days;
                   QString day;
                   QJsonArray list;
                   for (const QJsonValue& row : rows) {
                       const qint64 time = row.toObject().value(QStringLiteral("createtime")).toString().toLongLong();
                       const QString start = QString::number(QDateTime::fromSecsSinceEpoch(time, zone).date().startOfDay(zone).toSecsSinceEpoch());
                       if (start != day && !list.isEmpty()) {
                           days.append(QJsonObject{{QStringLiteral("date"), day}, {QStringLiteral("list"), list}});
                           list = {};
                       }
                       day = start;
                       list.append(row);
                   }
                   if (!list.isEmpty()) days.append(QJsonObject{{QStringLiteral("date"), day}, {QStringLiteral("list"), list}});
                   answer.insert(QStringLiteral("list"), days);
                   return SimReply::ok(answer);
               }});

    router.add(QStringLiteral("app.user/amount_log2_detail"), {"POST", true, {QStringLiteral("id")}, [&book](SimCall& call) {
                   const auto entry = book.ledger().find(*call.userId, call.text(QStringLiteral("id")));
                   if (!entry) return SimReply::fail(404, QStringLiteral("No such funds record"));
                   return SimReply::ok(ledgerRecord(*entry, book));
               }});

    // The net of the kind over the range, of changes that are settled: a trade's only once its
    // position has closed; for withdrawals the amount withdrawn.
    router.add(QStringLiteral("app.user/amount_log2_amount"), {"POST", true, {}, [&book, &withdrawals](SimCall& call) {
                   // What was withdrawn: the amounts of the withdrawals asked for in the range
                   // and paid out, as the withdrawal records list them and add a live payout to
                   // them. One in review counts once it is paid; a refused or cancelled one never
                   // (its held money, fee included, came back).
                   if (call.text(QStringLiteral("type")) == QLatin1String("7")) {
                       const auto from = ledgerBound(call.text(QStringLiteral("starttime")));
                       const auto to = ledgerBound(call.text(QStringLiteral("endtime")));
                       qint64 cents = 0;
                       for (const SimWithdrawBook::Order& order : withdrawals.orders(*call.userId)) {
                           if (order.state != QLatin1String("1")) continue;
                           if ((from && order.createTime < *from) || (to && order.createTime > *to)) continue;
                           cents += order.cents;
                       }
                       return SimReply::ok(QJsonObject{{QStringLiteral("total_change"), simWithdrawMoneyText(cents)}});
                   }
                   double total = 0;
                   for (const SimFundsLedger::Entry& entry : matchingEntries(call, book)) {
                       if (ledgerRecord(entry, book).value(QStringLiteral("chicang_type")).toString() == QLatin1String("0")) continue;
                       total += entry.amount;
                   }
                   return SimReply::ok(QJsonObject{{QStringLiteral("total_change"), QString::number(std::round(total * 100) / 100, 'f', 2)}});
               }});
}

// The trade changes (margin, profit and loss) seeded on each account.
constexpr int kSeededTrades = 60;

void seedFundsLedger(const SimState& state, SimOrderBook& book, qint64 now) {
    const QString demo = QStringLiteral("10086");
    for (const QString& demoMode : {QStringLiteral("0"), QStringLiteral("1")}) {
        const QList<SimOrderBook::Order> closed = book.history(demo, demoMode);
        // Newest first: every kind in turn, one every two days and some hours, over four months.
        QList<SimFundsLedger::Entry> entries;
        // A trade change's order: one of the closed ones (the `pick`th, round), else a made-up one.
        const auto tradeOrder = [&closed, &state](SimFundsLedger::Entry& entry, int pick, const QString& n) {
            if (!closed.isEmpty()) {
                const SimOrderBook::Order& order = closed.at(pick % closed.size());
                entry.ordersn = order.ordersn;
                entry.order = {{"id", order.id}, {"qhname", state.instrument(order.futureId).value_or(QJsonObject()).value(QStringLiteral("name"))},
                               {"ordersn", order.ordersn}, {"status", "2"}};
            } else {
                // An account without closed orders: made-up trades over the instruments traded most.
                static const char* const traded[] = {"135", "136", "101", "114", "102", "137"};
                const QString futureId = QString::fromLatin1(traded[pick % 6]);
                const QJsonObject instrument = state.instrument(futureId).value_or(QJsonObject());
                entry.ordersn = QStringLiteral("BV2026") + n;
                static const char* const lots[] = {"0.1", "1", "0.5", "2", "0.2"};
                static const char* const leverage[] = {"100", "200", "50", "500"};
                entry.order = {{"id", QStringLiteral("6") + n}, {"qhid", futureId}, {"qhname", instrument.value(QStringLiteral("name"))},
                               {"prono", instrument.value(QStringLiteral("prono"))}, {"ordersn", entry.ordersn}, {"status", "2"},
                               {"nums", lots[pick % 5]}, {"multi", leverage[pick % 4]}, {"ordertype", pick % 3 == 0 ? "2" : "1"},
                               {"trade_unit", instrument.value(QStringLiteral("typeid")).toVariant().toString() == QLatin1String("5")
                                                  ? QStringLiteral("Shares") : QStringLiteral("Lots")}};
            }
        };
        for (int i = 0; i < 60; ++i) {
            SimFundsLedger::Entry entry;
            entry.userId = demo;
            entry.demoMode = demoMode;
            entry.mark = QString::number(i % 7 + 1);
            entry.time = now - 86400 * (2 * i + 1) - 3600 * (i % 9);
            const int kind = i % 7 + 1;
            const QString n = QString::number(i);
            switch (kind) {
            case 1: entry.amount = 10 + i % 4 * 5; entry.description = QStringLiteral("Voucher"); break;
            case 2: entry.amount = -2.5; entry.description = QStringLiteral("Margin and fee"); break;
            case 3: entry.amount = (i % 2 ? 1 : -1) * (12.5 + i); entry.description = QStringLiteral("Profit and loss"); break;
            case 4:
                entry.amount = 500;
                entry.description = QStringLiteral("Deposit");
                entry.order = {{"id", QStringLiteral("77") + n}, {"ordersn", QStringLiteral("DP2026") + n}, {"paytype_text", "Bank card"},
                               {"status", "1"}, {"price", "500.00"}, {"currency_symbol", "$"}};
                break;
            case 5:
                entry.amount = 20;
                entry.description = QStringLiteral("Activity bonus");
                entry.coupon = {{"id", QStringLiteral("5") + n}, {"name", "Welcome bonus"}, {"price", "20.00"}};
                entry.ordersn = QStringLiteral("AB2026") + n;  // a bonus and a transfer have order numbers of their own
                break;
            case 6:
                entry.amount = 15.75;
                entry.description = QStringLiteral("Commission transfer");
                entry.ordersn = QStringLiteral("CT2026") + n;
                break;
            default:
                entry.amount = -200;
                entry.description = QStringLiteral("Withdrawal");
                entry.order = {{"id", QStringLiteral("99") + n}, {"ordersn", QStringLiteral("WD2026") + n}, {"wallet_type_name", "USDT"},
                               {"wallet_type", "2"}, {"wallet_content_arr", QJsonObject{{"network", "TRC20"}, {"address", "T9yD14Nj9j7xAB4dbGeiX9h8unkKHxuWwb"}}}};
                break;
            }
            if (kind <= 3) {
                entry.typeName = kind == 3 ? QStringLiteral("3") : QStringLiteral("2");
                entry.positionStatus = QStringLiteral("1");
                tradeOrder(entry, i, n);
            } else if (entry.order.contains(QStringLiteral("ordersn"))) {
                entry.ordersn = entry.order.value(QStringLiteral("ordersn")).toString();
            }
            entries.append(entry);
        }
        // Trades come oftener than the rest: margin and profit-and-loss changes between the others,
        // so that the account shows 60 over the four months.
        const int mixedTrades = int(std::ranges::count_if(entries, [](const SimFundsLedger::Entry& e) { return e.mark == QLatin1String("2") || e.mark == QLatin1String("3"); }));
        const int extraTrades = kSeededTrades - mixedTrades;
        for (int i = 0; i < extraTrades; ++i) {
            SimFundsLedger::Entry entry;
            entry.userId = demo;
            entry.demoMode = demoMode;
            const bool profit = i % 2 == 1;
            entry.mark = profit ? QStringLiteral("3") : QStringLiteral("2");
            entry.typeName = entry.mark;
            entry.positionStatus = QStringLiteral("1");
            entry.time = now - 43200 - qint64(86400) * (i * 118 / extraTrades) - 1800 * (i % 5);
            entry.amount = profit ? (i % 3 ? 1 : -1) * (8.25 + i % 11) : -(1.5 + i % 4);
            entry.description = profit ? QStringLiteral("Profit and loss") : QStringLiteral("Margin and fee");
            const QString n = QString::number(100 + i);
            if (i % 9 == 4) {
                // Now and then an adjustment that belongs to no trade: its own number, no order.
                entry.description = profit ? QStringLiteral("Profit and loss adjustment") : QStringLiteral("Overnight fee");
                entry.ordersn = QStringLiteral("AJ2026") + n;
            } else {
                tradeOrder(entry, i * 7 + 3, n);
            }
            entries.append(entry);
        }
        std::stable_sort(entries.begin(), entries.end(), [](const SimFundsLedger::Entry& a, const SimFundsLedger::Entry& b) { return a.time > b.time; });
        // The newest seeded change ends at the balance the book starts from.
        double running = book.balance(demo, demoMode);
        for (SimFundsLedger::Entry& entry : entries) {
            entry.after = running;
            entry.before = std::round((running - entry.amount) * 100) / 100;
            running = entry.before;
        }
        for (auto it = entries.crbegin(); it != entries.crend(); ++it) book.ledger().add(*it);
    }
}
