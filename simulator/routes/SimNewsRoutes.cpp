// News and flash news: the categories, the pages of articles and of flash items, their details.
#include "simulator/SimRouter.h"
#include "simulator/SimState.h"
#include "simulator/SimTexts.h"

#include <QDateTime>
#include <QJsonArray>
#include <QRegularExpression>

namespace {

constexpr int kFlashItems = 60;
constexpr int kArticlesPerCategory = 25;

const std::pair<const char*, const char*> kNewsCategories[] = {{"1", "Forex"}, {"2", "Commodities"}, {"3", "Indices"}};

// A whole number of at least `least`, sent as a number or as its text.
std::optional<int> newsNumber(const SimCall& call, const QString& key, int least) {
    const QJsonValue value = call.body.value(key);
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,6}$"));
    const QString text = value.isDouble() ? QString::number(value.toDouble(), 'f', 0) : value.toString();
    if ((value.isDouble() && value.toDouble() != double(qint64(value.toDouble()))) || !digits.match(text).hasMatch()) return std::nullopt;
    const int number = text.toInt();
    return number >= least ? std::optional<int>(number) : std::nullopt;
}

qint64 newsNow() { return QDateTime::currentSecsSinceEpoch(); }

QJsonObject flashItem(int n, qint64 now) {
    return {{QStringLiteral("id"), QString::number(n)},
            {QStringLiteral("title"), QStringLiteral("Flash %1").arg(n)},
            {QStringLiteral("summary"), QStringLiteral("Flash %1: the US dollar index moved %2 points after the latest data release.").arg(n).arg(n % 7 + 1)},
            {QStringLiteral("createTime"), (now - qint64(n) * 600) * 1000},
            {QStringLiteral("importantLevel"), n % 4 == 0 ? QStringLiteral("1") : QString()}};
}

QJsonObject article(const QString& category, int n, qint64 now, const QString& origin, bool withContent) {
    const QString id = category + QStringLiteral("-") + QString::number(n);
    QJsonObject record{{QStringLiteral("id"), id},
                       {QStringLiteral("topicId"), category},
                       {QStringLiteral("title"), QStringLiteral("Market outlook %1").arg(id)},
                       {QStringLiteral("thumbnail"), origin + QStringLiteral("/pmsync/images/strategy/1/news-%1.gif").arg(id)},
                       {QStringLiteral("time"), QString::number(now - qint64(n) * 3600)},
                       {QStringLiteral("isTop"), n == 1},
                       {QStringLiteral("isHot"), n % 5 == 0},
                       {QStringLiteral("upCount"), QString::number(n * 3)},
                       {QStringLiteral("downCount"), QString::number(n)},
                       {QStringLiteral("source"), QStringLiteral("Brisvale Research")},
                       {QStringLiteral("instruments"),
                        QJsonArray{QJsonObject{{QStringLiteral("symbol"), QStringLiteral("EURUSD")},
                                               {QStringLiteral("name"), QStringLiteral("Euro / US Dollar")},
                                               {QStringLiteral("dailyChangeInPercentage"), QString::number(0.05 * (n % 9) - 0.2, 'f', 2)},
                                               {QStringLiteral("dailyChangeInValue"), QString::number(0.0005 * (n % 9) - 0.002, 'f', 4)}}}},
                       {QStringLiteral("upDown"), QStringLiteral("1")}};
    if (withContent)
        record.insert(QStringLiteral("content"),
                      QStringLiteral("<p>Prices held steady as traders waited for the central bank.</p>"
                                     "<img src=\"%1/pmsync/images/strategy/1/chart-%2.gif\">"
                                     "<script>document.body.setAttribute('data-injected', '1');</script>"
                                     "<p><a href=\"https://www.brisvale.example/research\">Research</a> · <a href=\"bv://account/system/notice\">Notices</a></p>")
                          .arg(origin, id));
    return record;
}

} // namespace

void addNewsRoutes(SimRouter& router) {
    router.add(QStringLiteral("app.flash_news/falsh"), {"POST", false, {QStringLiteral("important"), QStringLiteral("page"), QStringLiteral("size")}, [](SimCall& call) {
                   const auto page = newsNumber(call, QStringLiteral("page"), 1);
                   const auto size = newsNumber(call, QStringLiteral("size"), 1);
                   if (!page || !size) return SimReply::fail(400, QStringLiteral("page and size must be whole numbers from 1"));
                   // "1" lists the important items only, "0" every item.
                   const QString filter = call.body.value(QStringLiteral("important")).toString();
                   if (filter != QLatin1String("0") && filter != QLatin1String("1")) return SimReply::fail(400, QStringLiteral("important must be \"0\" or \"1\""));
                   const bool important = filter == QLatin1String("1");
                   const qint64 now = newsNow();
                   QJsonArray all;
                   for (int n = 1; n <= kFlashItems; ++n)
                       if (!important || n % 4 == 0) all.append(flashItem(n, now));
                   QJsonArray list;
                   for (qsizetype i = qsizetype(*page - 1) * *size; i < all.size() && i < qsizetype(*page) * *size; ++i) list.append(all[i]);
                   return SimReply::ok(QJsonObject{{QStringLiteral("total"), QString::number(all.size())}, {QStringLiteral("list"), list}});
               }});
    router.add(QStringLiteral("app.flash_news/falsh_detail"), {"POST", false, {QStringLiteral("id")}, [](SimCall& call) {
                   const auto id = newsNumber(call, QStringLiteral("id"), 1);
                   if (!id || *id > kFlashItems) return SimReply::fail(404, QStringLiteral("Unknown flash item: %1").arg(call.text(QStringLiteral("id"))));
                   const QJsonObject item = flashItem(*id, newsNow());
                   return SimReply::ok(QJsonObject{
                       {QStringLiteral("summary"), item.value(QStringLiteral("summary"))},
                       {QStringLiteral("aiNarrate"), simText(QStringLiteral("The move follows stronger data than expected; traders now price a slower pace of rate cuts, "
                                                                           "which supports the dollar in the short term."),
                                                             call.language())}});
               }});
    router.add(QStringLiteral("app.flash_news/news_cate"), {"POST", false, {}, [](SimCall& call) {
                   QJsonArray categories;
                   for (const auto& [id, name] : kNewsCategories)
                       categories.append(QJsonObject{{QStringLiteral("id"), QString::fromLatin1(id)}, {QStringLiteral("name"), simText(QString::fromLatin1(name), call.language())}});
                   return SimReply::ok(categories);
               }});
    router.add(QStringLiteral("app.flash_news/news"), {"POST", false, {QStringLiteral("page"), QStringLiteral("size")}, [](SimCall& call) {
                   const auto page = newsNumber(call, QStringLiteral("page"), 1);
                   const auto size = newsNumber(call, QStringLiteral("size"), 1);
                   if (!page || !size) return SimReply::fail(400, QStringLiteral("page and size must be whole numbers from 1"));
                   const QString category = call.text(QStringLiteral("cate_id"));
                   QStringList chosen;
                   for (const auto& entry : kNewsCategories)
                       if (category.isEmpty() || category == QLatin1String(entry.first)) chosen.append(QString::fromLatin1(entry.first));
                   if (chosen.isEmpty()) return SimReply::fail(404, QStringLiteral("Unknown category: %1").arg(category));
                   const qint64 now = newsNow();
                   QJsonArray all;
                   for (int n = 1; n <= kArticlesPerCategory; ++n)
                       for (const QString& c : chosen) all.append(article(c, n, now, call.state.httpOrigin(), false));
                   QJsonArray list;
                   for (qsizetype i = qsizetype(*page - 1) * *size; i < all.size() && i < qsizetype(*page) * *size; ++i) list.append(all[i]);
                   return SimReply::ok(QJsonObject{{QStringLiteral("total"), QString::number(all.size())}, {QStringLiteral("list"), list}});
               }});
    router.add(QStringLiteral("app.flash_news/news_detail"), {"POST", false, {QStringLiteral("id")}, [](SimCall& call) {
                   const QStringList parts = call.text(QStringLiteral("id")).split(QLatin1Char('-'));
                   bool known = false;
                   for (const auto& entry : kNewsCategories) known = known || (parts.size() == 2 && parts[0] == QLatin1String(entry.first));
                   const int n = parts.size() == 2 ? parts[1].toInt() : 0;
                   if (!known || n < 1 || n > kArticlesPerCategory || QString::number(n) != parts[1])
                       return SimReply::fail(404, QStringLiteral("Unknown article: %1").arg(call.text(QStringLiteral("id"))));
                   return SimReply::ok(article(parts[0], n, newsNow(), call.state.httpOrigin(), true));
               }});
}
