// Categories, instrument lists and the user's own instruments.
#include "simulator/SimRouter.h"
#include "simulator/SimState.h"

#include <QJsonArray>
#include <algorithm>

namespace {

QStringList watchlistOf(const SimCall& call) { return call.userId ? call.state.watchlist(*call.userId) : QStringList(); }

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
    if (!keywords.isEmpty() && !field("name").contains(keywords, Qt::CaseInsensitive)
        && !field("prono").contains(keywords, Qt::CaseInsensitive))
        return false;
    return true;
}

// "1,2, 3" -> ["1", "2", "3"]; blanks dropped.
QStringList simWatchlistIds(const QString& text) {
    QStringList ids;
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (const QString id = part.trimmed(); !id.isEmpty()) ids.append(id);
    return ids;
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
                       if (matches(inst, call)) rows.append(call.state.productRecord(inst, watch, call.userId.value_or(QString())));
                   const int perPage = std::clamp(call.number(QStringLiteral("nums"), 20), 1, 200);
                   const int lastPage = std::max(1, int((rows.size() + perPage - 1) / perPage));
                   const int page = std::clamp(call.number(QStringLiteral("page"), 1), 1, lastPage);
                   QJsonArray slice;
                   for (qsizetype i = qsizetype(page - 1) * perPage; i < rows.size() && slice.size() < perPage; ++i)
                       slice.append(rows.at(i));
                   return SimReply::ok(QJsonObject{
                       {QStringLiteral("total"), QString::number(rows.size())},
                       {QStringLiteral("per_page"), QString::number(perPage)},
                       {QStringLiteral("current_page"), QString::number(page)},
                       {QStringLiteral("last_page"), QString::number(lastPage)},
                       {QStringLiteral("list"), QJsonArray()},
                       {QStringLiteral("data"), slice},
                   });
               }});

    router.add(QStringLiteral("app.index/get_hot_product"), {"POST", false, {}, [](SimCall& call) {
                   const QStringList watch = watchlistOf(call);
                   QJsonArray rows;
                   for (const QJsonObject& inst : call.state.instruments())
                       if (inst.value(QStringLiteral("is_hot")).toInt() == 1) rows.append(call.state.productRecord(inst, watch, call.userId.value_or(QString())));
                   return SimReply::ok(rows);
               }});

    router.add(QStringLiteral("app.products/get_user_products"), {"POST", true, {QStringLiteral("moni")}, [](SimCall& call) {
                   const QStringList watch = call.state.watchlist(*call.userId);
                   return SimReply::ok(call.state.productRecords(watch, watch, *call.userId));
               }});

    // The user's own list: add one instrument, remove one or several (a comma list), and store an
    // order (a comma list of the ids to keep, in order; "" empties the list). Refusals are 4xx.
    router.add(QStringLiteral("app.products/add_user_products"), {"POST", true, {QStringLiteral("futures_id")}, [](SimCall& call) {
                   const QString id = call.text(QStringLiteral("futures_id")).trimmed();
                   if (!call.state.hasInstrument(id)) return SimReply::fail(400, QStringLiteral("Unknown instrument"));
                   QStringList watch = call.state.watchlist(*call.userId);
                   if (!watch.contains(id)) watch.append(id);
                   call.state.setWatchlist(*call.userId, watch);
                   return SimReply::ok(QJsonValue::Null);
               }});
    router.add(QStringLiteral("app.products/del_user_products"), {"POST", true, {QStringLiteral("futures_id")}, [](SimCall& call) {
                   const QStringList ids = simWatchlistIds(call.text(QStringLiteral("futures_id")));
                   if (ids.isEmpty()) return SimReply::fail(400, QStringLiteral("No instrument given"));
                   QStringList watch = call.state.watchlist(*call.userId);
                   for (const QString& id : ids) watch.removeAll(id);
                   call.state.setWatchlist(*call.userId, watch);
                   return SimReply::ok(QJsonValue::Null);
               }});
    router.add(QStringLiteral("app.products/sort_product"), {"POST", true, {QStringLiteral("futures_id")}, [](SimCall& call) {
                   const QStringList ids = simWatchlistIds(call.text(QStringLiteral("futures_id")));
                   const QStringList watch = call.state.watchlist(*call.userId);
                   QStringList sorted;
                   for (const QString& id : ids)
                       if (watch.contains(id) && !sorted.contains(id)) sorted.append(id);
                   // Ids left out of the order keep their relative place after the ordered ones.
                   for (const QString& id : watch)
                       if (!sorted.contains(id)) sorted.append(id);
                   call.state.setWatchlist(*call.userId, sorted);
                   return SimReply::ok(QJsonValue::Null);
               }});
}

