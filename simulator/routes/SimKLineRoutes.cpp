// Candles of an instrument's chart: bar lines "time,high,low,open,close,last,volume", oldest first.
// The newest bar is the stream's current candle of the period, so live candles continue it; older
// bars are a seeded walk back from its open, the same on every request.
#include "simulator/SimRouter.h"
#include "simulator/SimState.h"
#include "stream/StreamServer.h"

#include <QDateTime>
#include <QJsonArray>
#include <QRandomGenerator>
#include <array>
#include <cmath>

namespace {

struct SimChartPeriod {
    const char* code;
    qint64 minutes;
};

// "1y" is the month entry of the period grid.
constexpr std::array<SimChartPeriod, 9> kSimChartPeriods{{{"1m", 1}, {"5m", 5}, {"15m", 15}, {"30m", 30}, {"1h", 60},
                                                          {"4h", 240}, {"1d", 1440}, {"1w", 10080}, {"1y", 43200}}};
// How far back the history goes; older requests get an empty list.
constexpr int kSimHistoryBars = 3000;

std::optional<qint64> simPeriodMinutes(const QString& code) {
    for (const auto& p : kSimChartPeriods)
        if (code == QLatin1String(p.code)) return p.minutes;
    return std::nullopt;
}

QString simBarNumber(double value, int digits) { return QString::number(value, 'f', std::clamp(digits, 0, 10)); }

} // namespace

void addKLineRoutes(SimRouter& router, StreamServer& stream) {
    router.add(QStringLiteral("app.future/get_thread_data"),
               {"POST", false, {QStringLiteral("future_id"), QStringLiteral("period")}, [&stream](SimCall& call) {
                   const auto minutes = simPeriodMinutes(call.text(QStringLiteral("period")));
                   if (!minutes) return SimReply::fail(400, QStringLiteral("Unknown period"));
                   const QString id = call.text(QStringLiteral("future_id"));
                   std::optional<QJsonObject> instrument;
                   for (const QJsonObject& inst : call.state.instruments())
                       if (inst.value(QStringLiteral("id")).toVariant().toString() == id) instrument = inst;
                   if (!instrument) return SimReply::ok(QJsonArray());

                   const QString code = instrument->value(QStringLiteral("hq_prono")).toString();
                   const int digits = instrument->value(QStringLiteral("jingdu")).toInt(2);
                   const bool buySide = call.text(QStringLiteral("price_type")) == QLatin1String("buy");
                   const auto newest = stream.currentCandle(code, *minutes, buySide);
                   if (!newest) return SimReply::ok(QJsonArray());
                   const qint64 width = *minutes * 60;
                   const QString bound = call.text(QStringLiteral("time"));
                   const int size = std::clamp(call.number(QStringLiteral("size"), 300), 1, kSimHistoryBars);
                   // Index 0 is the newest bar; the wanted ones end just before the bound.
                   qint64 first = 0;
                   if (!bound.isEmpty()) {
                       // Seconds, whole or with a fraction (the position detail sends the moment it asks).
                       bool ok = false;
                       const double seconds = bound.toDouble(&ok);
                       if (!ok || !std::isfinite(seconds)) return SimReply::fail(400, QStringLiteral("Bad time"));
                       const qint64 before = qint64(std::floor(seconds));
                       first = before > newest->start ? 0 : (newest->start - before) / width + 1;
                   }
                   const qint64 last = std::min<qint64>(first + size, kSimHistoryBars);

                   // Walk back from the newest bar's open; each bar's randomness comes from its own
                   // start, so pages agree with each other.
                   struct SimBar {
                       qint64 start;
                       double high, low, open, close, volume;
                   };
                   std::vector<SimBar> bars;
                   bars.push_back({newest->start, newest->high, newest->low, newest->open, newest->close, newest->volume});
                   const double tick = std::pow(10.0, -digits);
                   const double step = std::max(newest->open * 0.0008 * std::sqrt(double(*minutes)), tick);
                   double close = newest->open;
                   for (qint64 i = 1; i < last; ++i) {
                       const qint64 start = newest->start - i * width;
                       QRandomGenerator random(quint32(qHash(code) ^ quint32(start / 60) ^ quint32(*minutes * 7919)));
                       const double open = std::max(close + (random.generateDouble() - 0.5) * 2 * step, tick);
                       const double high = std::max(open, close) + random.generateDouble() * step * 0.6;
                       const double low = std::max(std::min(open, close) - random.generateDouble() * step * 0.6, tick / 2);
                       const double round = 1 / tick;
                       bars.push_back({start, std::round(high * round) / round, std::round(low * round) / round,
                                       std::round(open * round) / round, std::round(close * round) / round,
                                       std::round(20 + random.generateDouble() * 80 * std::sqrt(double(*minutes)))});
                       close = open;
                   }
                   QJsonArray lines;
                   for (qint64 i = last - 1; i >= first; --i) {
                       const SimBar& b = bars[size_t(i)];
                       lines.append(QStringLiteral("%1,%2,%3,%4,%5,%5,%6")
                                        .arg(b.start)
                                        .arg(simBarNumber(b.high, digits), simBarNumber(b.low, digits),
                                             simBarNumber(b.open, digits), simBarNumber(b.close, digits))
                                        .arg(b.volume, 0, 'f', 0));
                   }
                   return SimReply::ok(lines);
               }});
}
