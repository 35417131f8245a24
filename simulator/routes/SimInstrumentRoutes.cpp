// One instrument's page: its basic record, hours, prices, sentiment and ranges, contract details,
// order-entry facts and candles. An unknown instrument id answers 400.
#include "simulator/books/SimPanelSeeds.h"
#include "simulator/SimRouter.h"
#include "simulator/SimState.h"

#include <QDateTime>
#include <QJsonArray>
#include <QRandomGenerator>
#include <QTimeZone>
#include <algorithm>
#include <cmath>

namespace {

const QString kFutureIdKey = QStringLiteral("future_id");

QString simFixed(double value, int digits) { return QString::number(value, 'f', digits); }

int digitsOf(const QJsonObject& inst) { return inst.value(QStringLiteral("jingdu")).toInt(2); }
QString typeOf(const QJsonObject& inst) { return inst.value(QStringLiteral("typeid")).toString(); }

// A number that stays the same for one instrument on every run.
quint32 instrumentSeed(const QJsonObject& inst, quint32 salt) {
    return quint32(qHash(inst.value(QStringLiteral("id")).toString())) ^ salt;
}

// The instrument of the request's id, or the 400 answer for an unknown one.
template <typename Answer>
SimReply withInstrument(SimCall& call, const QString& key, Answer answer) {
    const auto inst = call.state.instrument(call.text(key));
    if (!inst) return SimReply::fail(400, QStringLiteral("Instrument not found"));
    return answer(*inst);
}

QJsonObject quoteOf(SimCall& call, const QJsonObject& inst) {
    return call.state.productRecord(inst, call.userId ? call.state.watchlist(*call.userId) : QStringList());
}

// The day's walk of mid prices the simulated quote was built from (oldest first).
QList<double> walkOf(const QJsonObject& quote) {
    QList<double> walk;
    for (const QJsonValue& v : quote.value(QStringLiteral("thread_data")).toArray()) walk.append(v.toVariant().toDouble());
    return walk;
}

QString weekdayHours(const QJsonArray& hours, int weekday) {
    QStringList ranges;
    for (const QJsonValue& h : hours) {
        const QJsonObject slot = h.toObject();
        if (slot.value(QStringLiteral("week")).toInt() != weekday) continue;
        ranges.append(slot.value(QStringLiteral("open")).toString() + QLatin1Char('-') + slot.value(QStringLiteral("close")).toString());
    }
    return ranges.join(QLatin1Char(','));
}

QJsonObject basicRecord(SimCall& call, const QJsonObject& inst) {
    QJsonObject record = quoteOf(call, inst);
    const QString type = typeOf(inst);
    const bool open = record.value(QStringLiteral("status")).toString() == QLatin1String("1");
    const QDateTime now = QDateTime::currentDateTimeUtc();
    record.insert(QStringLiteral("close_time"), open ? QString() : QString::number(now.toSecsSinceEpoch()));
    record.insert(QStringLiteral("next_open_time"), open ? QString() : QString::number(now.addSecs(36 * 3600).toSecsSinceEpoch()));
    record.insert(QStringLiteral("tdate_type"), type == QLatin1String("6") ? QStringLiteral("2") : QStringLiteral("1"));
    record.insert(QStringLiteral("fixation_nums"), QStringLiteral("0"));
    record.insert(QStringLiteral("has_volume"), (type == QLatin1String("4") || type == QLatin1String("5")) ? QStringLiteral("1") : QStringLiteral("0"));
    QJsonArray activities;
    if (inst.value(QStringLiteral("is_hot")).toInt() == 1 && type == QLatin1String("3"))
        activities.append(QJsonObject{{QStringLiteral("activity_id"), QStringLiteral("7")},
                                      {QStringLiteral("product_detail_title"), QStringLiteral("Trade metals this week and earn a fee rebate")}});
    record.insert(QStringLiteral("product_activity"), activities);
    return record;
}

// Weekly hours as display texts per day (Monday first) and as this week's periods in seconds.
QJsonObject tradeTimeRecord(SimCall& call, const QJsonObject& inst) {
    const QJsonArray hours = call.state.tradingHours(inst.value(QStringLiteral("hours")).toString());
    QJsonArray texts;
    QJsonArray periods;
    const QDate today = QDate::currentDate();
    const QDate monday = today.addDays(1 - today.dayOfWeek());
    for (int day = 1; day <= 7; ++day) {
        QJsonArray ranges;
        for (const QString& range : weekdayHours(hours, day % 7).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            ranges.append(range);
            const QStringList ends = range.split(QLatin1Char('-'));
            const QDate date = monday.addDays(day - 1);
            const auto at = [&](const QString& hhmm) {
                return QString::number(QDateTime(date, QTime::fromString(hhmm, QStringLiteral("HH:mm")), QTimeZone::utc()).toSecsSinceEpoch());
            };
            periods.append(QJsonObject{{QStringLiteral("starttime"), at(ends.value(0))},
                                       {QStringLiteral("endtime"), at(ends.value(1))}});
        }
        texts.append(ranges);
    }
    return {{QStringLiteral("time_text"), texts}, {QStringLiteral("time_list"), periods}};
}

QJsonObject priceRecord(SimCall& call, const QJsonObject& inst) {
    const QJsonObject quote = quoteOf(call, inst);
    const QList<double> walk = walkOf(quote);
    const int digits = digitsOf(inst);
    return {
        {QStringLiteral("open_price"), walk.isEmpty() ? quote.value(QStringLiteral("buy_close_price")) : QJsonValue(simFixed(walk.first(), digits))},
        {QStringLiteral("close_price"), quote.value(QStringLiteral("buy_close_price"))},
        {QStringLiteral("max_price"), quote.value(QStringLiteral("max_price"))},
        {QStringLiteral("min_price"), quote.value(QStringLiteral("min_price"))},
        {QStringLiteral("buy_price"), quote.value(QStringLiteral("buy_price"))},
        {QStringLiteral("sale_price"), quote.value(QStringLiteral("sale_price"))},
    };
}

// Sentiment and the 5-minute, 60-minute and day windows, taken from the day's walk.
QJsonObject priceRangeRecord(SimCall& call, const QJsonObject& inst) {
    const QJsonObject quote = quoteOf(call, inst);
    const QList<double> walk = walkOf(quote);
    const int digits = digitsOf(inst);
    const auto window = [&](qsizetype points) {
        const QList<double> part = walk.mid(std::max<qsizetype>(0, walk.size() - points));
        if (part.isEmpty()) return QJsonObject();
        return QJsonObject{{QStringLiteral("close"), simFixed(part.first(), digits)},
                           {QStringLiteral("max"), simFixed(*std::max_element(part.begin(), part.end()), digits)},
                           {QStringLiteral("min"), simFixed(*std::min_element(part.begin(), part.end()), digits)}};
    };
    const bool rising = walk.size() > 1 && walk.last() >= walk.first();
    const int buyer = 40 + int(instrumentSeed(inst, 17) % 21) + (rising ? 8 : -8);
    return {
        {QStringLiteral("sentiment"), QJsonObject{{QStringLiteral("buyer"), QString::number(buyer)},
                                                  {QStringLiteral("seller"), QString::number(100 - buyer)}}},
        {QStringLiteral("price_interval"), QJsonObject{{QStringLiteral("five_minutes"), window(2)},
                                                       {QStringLiteral("sixty_minutes"), window(6)},
                                                       {QStringLiteral("day"), window(walk.size())}}},
    };
}

QJsonObject infoRecord(const QJsonObject& inst) {
    const QString type = typeOf(inst);
    const int digits = digitsOf(inst);
    const double point = std::pow(10.0, -digits);
    const QString name = inst.value(QStringLiteral("name")).toString();
    const QString unit = type == QLatin1String("5") ? QStringLiteral("Shares") : QStringLiteral("Lots");
    QJsonObject info{
        {QStringLiteral("description"), QStringLiteral("%1 is traded as a contract for difference: you take a position on "
                                                       "its price moving up or down without owning the underlying asset. "
                                                       "Prices follow the underlying market during its trading hours.")
                                            .arg(name)},
        {QStringLiteral("min_leverage"), QStringLiteral("1")},
        {QStringLiteral("max_leverage"), inst.value(QStringLiteral("max_multi")).toString()},
        {QStringLiteral("trade_unit"), unit},
        {QStringLiteral("currency"), QStringLiteral("USD")},
        {QStringLiteral("unit_num"), QString::number(inst.value(QStringLiteral("contract_size")).toDouble(1), 'f', 0)},
        {QStringLiteral("contract_unit"), inst.value(QStringLiteral("prono")).toString()},
        {QStringLiteral("min_nums"), QStringLiteral("0.01")},
        {QStringLiteral("limit_nums"), QStringLiteral("50")},
        {QStringLiteral("max_position"), QStringLiteral("200")},
        {QStringLiteral("charge"), QStringLiteral("0")},
        {QStringLiteral("geye_price"), QStringLiteral("-0.0125")},
        {QStringLiteral("geyeprice_kong"), QStringLiteral("0.0043")},
        {QStringLiteral("overnight_time_weekday"), QStringLiteral("Wednesday")},
        {QStringLiteral("spread"), simFixed(inst.value(QStringLiteral("spread")).toDouble() * point, digits)},
        {QStringLiteral("dividend_title"), QString()},
        {QStringLiteral("dividend_value"), QJsonArray()},
    };
    if (type == QLatin1String("5")) {
        const QDate exDate = QDate::currentDate().addDays(int(instrumentSeed(inst, 3) % 20) + 3);
        info.insert(QStringLiteral("dividend_title"), QStringLiteral("Upcoming dividend adjustment"));
        info.insert(QStringLiteral("dividend_value"),
                    QJsonArray{QJsonObject{{QStringLiteral("dividendTime"), exDate.toString(QStringLiteral("dd/MM/yyyy"))},
                                           {QStringLiteral("dividendName"), inst.value(QStringLiteral("prono")).toString()},
                                           {QStringLiteral("pricePerLot"), QStringLiteral("0.24")}}});
    }
    return info;
}

qint64 periodSeconds(const QString& period) {
    static const QHash<QString, qint64> table{{QStringLiteral("1m"), 60},    {QStringLiteral("5m"), 300},
                                              {QStringLiteral("15m"), 900},  {QStringLiteral("30m"), 1800},
                                              {QStringLiteral("1h"), 3600},  {QStringLiteral("4h"), 14400},
                                              {QStringLiteral("1d"), 86400}, {QStringLiteral("1w"), 604800}};
    return table.value(period, 60);
}

// Candle lines "time,high,low,open,close,last,volume", oldest first, ending with the current bar
// (or with the bar before `time` when given); the sale side sits a spread below.
QJsonArray candleLines(SimCall& call, const QJsonObject& inst) {
    const qint64 step = periodSeconds(call.text(QStringLiteral("period")));
    const int count = std::clamp(call.number(QStringLiteral("size"), 100), 1, 1000);
    const qint64 before = call.text(QStringLiteral("time")).toLongLong();
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const qint64 last = ((before > 0 ? before - 1 : now) / step) * step;
    const int digits = digitsOf(inst);
    const double point = std::pow(10.0, -digits);
    const bool sale = call.text(QStringLiteral("price_type")) == QLatin1String("sale");
    const double shift = sale ? -inst.value(QStringLiteral("spread")).toDouble() * point : 0;
    const double reference = inst.value(QStringLiteral("price")).toDouble();
    QRandomGenerator random(instrumentSeed(inst, quint32(step)) ^ quint32(last / step));
    QList<double> closes(count);
    double price = reference;
    for (int i = count - 1; i >= 0; --i) {  // walk back from the reference so the latest bar sits near it
        closes[i] = price;
        price -= (random.generateDouble() - 0.5) * reference * 0.004 * std::sqrt(double(step) / 60.0);
    }
    QJsonArray lines;
    double open = price;
    for (int i = 0; i < count; ++i) {
        const double close = closes[i];
        const double high = std::max(open, close) + random.generateDouble() * reference * 0.001;
        const double low = std::min(open, close) - random.generateDouble() * reference * 0.001;
        const double volume = std::round(100 + random.generateDouble() * 900);
        const qint64 time = last - qint64(count - 1 - i) * step;
        lines.append(QStringLiteral("%1,%2,%3,%4,%5,%6,%7")
                         .arg(time)
                         .arg(simFixed(high + shift, digits), simFixed(low + shift, digits), simFixed(open + shift, digits),
                              simFixed(close + shift, digits), simFixed(close + shift, digits))
                         .arg(volume));
        open = close;
    }
    return lines;
}

SimRoute instrumentRoute(const QString& key, std::function<SimReply(SimCall&, const QJsonObject&)> answer) {
    return {"POST", false, {key}, [key, answer](SimCall& call) {
                return withInstrument(call, key, [&](const QJsonObject& inst) { return answer(call, inst); });
            }};
}

} // namespace

void addInstrumentRoutes(SimRouter& router) {
    router.add(QStringLiteral("app.future/base_detail"), instrumentRoute(kFutureIdKey, [](SimCall& call, const QJsonObject& inst) {
                   QJsonObject record = basicRecord(call, inst);
                   SimPanelSeeds::adjustBasics(inst, call.state.tradingHours(inst.value(QStringLiteral("hours")).toString()), record);
                   return SimReply::ok(record);
               }));
    router.add(QStringLiteral("app.future/get_trade_time_list"),
               instrumentRoute(kFutureIdKey, [](SimCall& call, const QJsonObject& inst) {
                   QJsonObject record = tradeTimeRecord(call, inst);
                   SimPanelSeeds::adjustTradeTimes(inst, record);
                   return SimReply::ok(record);
               }));
    router.add(QStringLiteral("app.future/price"),
               instrumentRoute(kFutureIdKey, [](SimCall& call, const QJsonObject& inst) { return SimReply::ok(priceRecord(call, inst)); }));
    router.add(QStringLiteral("app.future/pro_sentiment"),
               instrumentRoute(QStringLiteral("product_id"),
                               [](SimCall& call, const QJsonObject& inst) {
                                   QJsonObject record = priceRangeRecord(call, inst);
                                   SimPanelSeeds::adjustSentiment(inst, record);
                                   return SimReply::ok(record);
                               }));
    router.add(QStringLiteral("app.future/info"),
               instrumentRoute(kFutureIdKey, [](SimCall&, const QJsonObject& inst) {
                   QJsonObject info = infoRecord(inst);
                   SimPanelSeeds::adjustInfo(inst, info);
                   return SimReply::ok(info);
               }));
    // The order-entry data and the margin thresholds come with the order routes (SimOrderRoutes.cpp),
    // the instrument's AI strategies with the strategy routes (SimStrategyRoutes.cpp).
    // Candles: the chart's own routes may serve them already.
    if (!router.has(QStringLiteral("app.future/get_thread_data")))
        router.add(QStringLiteral("app.future/get_thread_data"),
                   instrumentRoute(kFutureIdKey, [](SimCall& call, const QJsonObject& inst) { return SimReply::ok(candleLines(call, inst)); }));
}
