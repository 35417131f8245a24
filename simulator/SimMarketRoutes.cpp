// Categories, instrument lists and the user's own instruments.
#include "SimRouter.h"
#include "SimState.h"

#include <QJsonArray>
#include <algorithm>

namespace {

// Without a user the list is empty, so the routes open to signed-out callers pass an empty watch
// list on instead of reading an absent userId.
QStringList watchlistOf(const SimCall& call) { return call.userId ? call.state.watchlist(*call.userId) : QStringList(); }

// The filters are joined by "and", and an empty parameter filters nothing; is_hot filters only
// when it is "1". Values are compared as text, so a JSON number 1 and a string "1" match alike,
// and an instrument that lacks a key fails a filter set on it.
bool matches(const QJsonObject& inst, const SimCall& call) {
    const auto field = [&](const char* key) { return inst.value(QLatin1String(key)).toVariant().toString(); };
    const QString hot = call.text(QStringLiteral("is_hot"));
    const QString type = call.text(QStringLiteral("typeid"));
    const QString country = call.text(QStringLiteral("country"));
    const QString industry = call.text(QStringLiteral("industry"));
    const QString keywords = call.text(QStringLiteral("keywords")).trimmed();
    if (hot == QLatin1String("1") && field("is_hot") != QLatin1String("1")) return false;
    if (!type.isEmpty() && field("typeid") != type) return false;
    if (!country.isEmpty() && field("country") != country) return false;
    if (!industry.isEmpty() && field("industry") != industry) return false;
    // Trimmed first, so that a search of blanks alone lists everything. A part of the name or of
    // prono is enough, in either case.
    if (!keywords.isEmpty() && !field("name").contains(keywords, Qt::CaseInsensitive)
        && !field("prono").contains(keywords, Qt::CaseInsensitive))
        return false;
    return true;
}

} // namespace

void addMarketRoutes(SimRouter& router) {
    router.add(QStringLiteral("app.future/get_future_type"),
               {"POST", false, {}, [](SimCall& call) { return SimReply::ok(call.state.categories()); }});

    // A page of instruments; rows travel under "data".
    router.add(QStringLiteral("app.index/get_qihuo_list"), {"POST", false, {}, [](SimCall& call) {
                   const QStringList watch = watchlistOf(call);
                   QJsonArray rows;
                   for (const QJsonObject& inst : call.state.instruments())
                       if (matches(inst, call)) rows.append(call.state.productRecord(inst, watch));
                   // At least 1, as the next line divides by it.
                   const int perPage = std::clamp(call.number(QStringLiteral("nums"), 20), 1, 200);
                   // Rounds up: 45 rows at 20 a page give (45 + 19) / 20 = 3 pages. No rows give
                   // 0, raised to 1 so that the clamp of the page below has a valid range.
                   const int lastPage = std::max(1, int((rows.size() + perPage - 1) / perPage));
                   const int page = std::clamp(call.number(QStringLiteral("page"), 1), 1, lastPage);
                   QJsonArray slice;
                   // Page 3 of those 45 rows starts at row 40 and stops at the end with 5 rows.
                   for (qsizetype i = qsizetype(page - 1) * perPage; i < rows.size() && slice.size() < perPage; ++i)
                       slice.append(rows.at(i));
                   // The counts travel as strings, and "list" stays empty beside the filled
                   // "data".
                   return SimReply::ok(QJsonObject{
                       {QStringLiteral("total"), QString::number(rows.size())},
                       {QStringLiteral("per_page"), QString::number(perPage)},
                       {QStringLiteral("current_page"), QString::number(page)},
                       {QStringLiteral("last_page"), QString::number(lastPage)},
                       {QStringLiteral("list"), QJsonArray()},
                       {QStringLiteral("data"), slice},
                   });
               }});

    // All hot instruments at once, without pages. Here is_hot has to be a JSON number, as
    // QJsonValue::toInt gives 0 for a string.
    router.add(QStringLiteral("app.index/get_hot_product"), {"POST", false, {}, [](SimCall& call) {
                   const QStringList watch = watchlistOf(call);
                   QJsonArray rows;
                   for (const QJsonObject& inst : call.state.instruments())
                       if (inst.value(QStringLiteral("is_hot")).toInt() == 1) rows.append(call.state.productRecord(inst, watch));
                   return SimReply::ok(rows);
               }});

    // The handler reads userId without a check, so it must run only for a call that has a user.
    router.add(QStringLiteral("app.products/get_user_products"), {"POST", true, {QStringLiteral("moni")}, [](SimCall& call) {
                   const QStringList watch = call.state.watchlist(*call.userId);
                   return SimReply::ok(call.state.productRecords(watch, watch));
               }});

    // Open positions and pending orders: none until the user trades.
    for (const QString& path : {QStringLiteral("app.trading/chicang"), QStringLiteral("app.trading/pending_order")})
        router.add(path, {"POST", true, {QStringLiteral("future_id"), QStringLiteral("moni")},
                          [](SimCall&) { return SimReply::ok(QJsonArray()); }});
}
