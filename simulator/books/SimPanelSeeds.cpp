#include "simulator/books/SimPanelSeeds.h"

#include "simulator/SimMarketClock.h"

#include <QDateTime>
#include <QJsonArray>
#include <QTimeZone>

namespace {

QString productCodeOf(const QJsonObject& inst) { return inst.value(QStringLiteral("prono")).toString(); }
QString typeIdOf(const QJsonObject& inst) { return inst.value(QStringLiteral("typeid")).toVariant().toString(); }
QString unixIn(qint64 seconds) { return QString::number(QDateTime::currentSecsSinceEpoch() + seconds); }

// The next Wednesday at 21:00 UTC, when overnight fees are charged.
QString nextOvernightCharge() {
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QDate day = now.date();
    while (day.dayOfWeek() != 3 || QDateTime(day, QTime(21, 0), QTimeZone::utc()) <= now) day = day.addDays(1);
    return QString::number(QDateTime(day, QTime(21, 0), QTimeZone::utc()).toSecsSinceEpoch());
}

// The session of `hours` ("week" 0 is Sunday, times "HH:mm" in UTC) on `day` that holds `time`
// (its close included), as its close on that day.
std::optional<QDateTime> sessionCloseHolding(const QJsonArray& hours, const QDate& day, const QTime& time) {
    for (const QJsonValue& h : hours) {
        const QJsonObject slot = h.toObject();
        if (slot.value(QStringLiteral("week")).toInt() != day.dayOfWeek() % 7) continue;
        const QTime open = QTime::fromString(slot.value(QStringLiteral("open")).toString(), QStringLiteral("HH:mm"));
        const QTime close = QTime::fromString(slot.value(QStringLiteral("close")).toString(), QStringLiteral("HH:mm"));
        if (open.isValid() && close.isValid() && open <= time && time <= close) return QDateTime(day, close, QTimeZone::utc());
    }
    return std::nullopt;
}

} // namespace

namespace SimPanelSeeds {

std::optional<QDateTime> sessionEnd(const QJsonArray& hours, const QDateTime& now) {
    const QDateTime utc = now.toUTC();
    std::optional<QDateTime> end = sessionCloseHolding(hours, utc.date(), QTime(utc.time().hour(), utc.time().minute()));
    if (!end) return std::nullopt;
    for (int step = 0; step < 6; ++step) { // within the week
        const QDateTime next = end->addSecs(60);
        const std::optional<QDateTime> carried = sessionCloseHolding(hours, next.date(), next.time());
        if (!carried || *carried <= *end) break;
        end = carried;
    }
    return end;
}

bool isHeldClosed(const QJsonObject& inst) {
    const QString productCode = productCodeOf(inst);
    return productCode == QLatin1String("JPN225") || productCode == QLatin1String("HK50") || productCode == QLatin1String("UK100");
}

void adjustBasics(const QJsonObject& inst, const QJsonArray& hours, QJsonObject& record) {
    const QString productCode = productCodeOf(inst);
    if (record.value(QStringLiteral("status")).toString() == QLatin1String("1"))
        if (const auto end = sessionEnd(hours, SimMarketClock::now()))
            record.insert(QStringLiteral("close_time"), QString::number(SimMarketClock::toReal(*end).toSecsSinceEpoch()));
    const auto closeWith = [&](const QString& tradeStatus, const QString& nextOpen) {
        record.insert(QStringLiteral("status"), QStringLiteral("0"));
        record.insert(QStringLiteral("trade_status"), tradeStatus);
        record.insert(QStringLiteral("next_open_time"), nextOpen);
        record.insert(QStringLiteral("close_time"), unixIn(-3600));
    };
    if (isHeldClosed(inst)) {
        if (productCode == QLatin1String("JPN225")) closeWith(QStringLiteral("1"), unixIn(754));
        else if (productCode == QLatin1String("HK50")) closeWith(QStringLiteral("0"), unixIn(7200));
        else closeWith(QStringLiteral("1"), QStringLiteral("soon"));
    }
    const QString type = typeIdOf(inst);
    if (type == QLatin1String("5")) record.insert(QStringLiteral("tdate_type"), QStringLiteral("1"));
    else if (type == QLatin1String("4")) record.insert(QStringLiteral("tdate_type"), QStringLiteral("2"));
}

void adjustTradeTimes(const QJsonObject& inst, QJsonObject& record) {
    const QString type = typeIdOf(inst);
    if (type != QLatin1String("4") && type != QLatin1String("5")) return;
    // Monday to Friday only; the weekend follows the schedule type.
    QJsonArray texts = record.value(QStringLiteral("time_text")).toArray();
    while (texts.size() > 5) texts.removeLast();
    record.insert(QStringLiteral("time_text"), texts);
}

void adjustInfo(const QJsonObject& inst, QJsonObject& info) {
    info.insert(QStringLiteral("overnight_time_weekday"), nextOvernightCharge());
    const QString productCode = productCodeOf(inst);
    if (typeIdOf(inst) == QLatin1String("5")) {
        QJsonArray rows = info.value(QStringLiteral("dividend_value")).toArray();
        for (qsizetype i = 0; i < rows.size(); ++i) {
            QJsonObject row = rows.at(i).toObject();
            row.insert(QStringLiteral("dividendTime"), unixIn(5 * 86400));
            rows.replace(i, row);
        }
        info.insert(QStringLiteral("dividend_value"), rows);
    }
    if (productCode == QLatin1String("NAS100")) {
        const auto dividend = [](qint64 days, const char* name, const char* perLot) {
            return QJsonObject{{QStringLiteral("dividendTime"), unixIn(days * 86400)},
                               {QStringLiteral("dividendName"), QString::fromLatin1(name)},
                               {QStringLiteral("pricePerLot"), QString::fromLatin1(perLot)}};
        };
        info.insert(QStringLiteral("dividend_title"), QStringLiteral("Index dividend adjustments"));
        info.insert(QStringLiteral("dividend_value"), QJsonArray{dividend(2, "NAS100", "0.884"), dividend(9, "NAS100", "0.412"),
                                                                 dividend(16, "NAS100", "1.070")});
    }
}

void adjustSentiment(const QJsonObject& inst, QJsonObject& record) {
    if (productCodeOf(inst) != QLatin1String("US30")) return;
    record.insert(QStringLiteral("sentiment"), QJsonObject{{QStringLiteral("buyer"), QStringLiteral("0")},
                                                           {QStringLiteral("seller"), QStringLiteral("0")}});
}

} // namespace SimPanelSeeds
