/*
 * Finds the candle window that a time falls in and decodes candles through CandleWire. Times are
 * in seconds and periods in minutes, so candleWindow converts before it calls candleWindowSeconds.
 */
#include "socket/BVSocketKLineModel.h"

#include "socket/CandleWire.h"
#include "socket/StreamValueReader.h"


std::optional<BVCandleWindow> candleWindowSeconds(std::int64_t date, std::int64_t w) {
    if (!isCandleTime(date)) return std::nullopt;
    // A width of zero or less gives a window of that one second, and keeps zero out of the
    // remainder below.
    if (w <= 0) return BVCandleWindow{date, date};
    // A date of 125 with a width of 60 gives a start of 120 and an end of 179.
    const std::int64_t start = date - (date % w);
    std::int64_t end = 0;
    if (__builtin_add_overflow(start, w - 1, &end) || !isCandleTime(end)) return std::nullopt;
    return BVCandleWindow{start, end};
}

std::optional<BVCandleWindow> candleWindow(std::int64_t date, std::int64_t periodMinutes) {
    std::int64_t w = 0;
    // A period too large to express in seconds gives no window instead of a wrapped width.
    if (__builtin_mul_overflow(periodMinutes, std::int64_t{60}, &w)) return std::nullopt;
    return candleWindowSeconds(date, w);
}

std::expected<BVSocketKLineModel, SocketDecodeError> BVSocketKLineModel::decode(StreamJsonReader& reader) {
    static const QString intLike = QStringLiteral("Expect Int-like value");
    static const QString doubleLike = QStringLiteral("Expect Double-like value");
    CandleWire::Members members;
    if (!CandleWire::read(reader, members)) return std::unexpected(SocketDecodeError{{}, QStringLiteral("Expect object")});
    // The period is checked before the other members are decoded, so its error is the one reported
    // first.
    auto period = StreamValueReader::requireInt(members[CandleWire::kPeriodMember], QLatin1StringView("period"), intLike);
    if (!period) return std::unexpected(period.error());
    return CandleWire::decode(members, *period, {intLike, doubleLike});
}

std::expected<BVSocketKLineModel, SocketDecodeError> BVSocketKLineModel::decode(const QJsonObject& object) {
    StreamJsonReader reader(object);
    return decode(reader);
}

BVSocketKLineModel BVSocketKLineModel::empty(std::int64_t period) {
    BVSocketKLineModel candle;
    candle.period = period;
    // Takes only the end of the window at time 0; without a window, the end is that of a default
    // BVCandleWindow.
    candle.end = candleWindow(0, period).value_or(BVCandleWindow{}).end;
    return candle;
}

QJsonObject BVSocketKLineModel::toWireJson() const { return CandleWire::encode(*this); }

QJsonObject BVSocketKLineModel::toJson() const {
    QJsonObject object = toWireJson();
    object.insert(QStringLiteral("period"), qint64(period));
    return object;
}
