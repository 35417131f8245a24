#include "socket/BVSocketThreadModel.h"

#include "socket/CandleWire.h"

#include <array>

namespace {

struct PeriodSlot {
    const char* key;
    std::int64_t minutes;
    BVSocketKLineModel BVSocketThreadModel::*field;
};
constexpr std::array<PeriodSlot, 5> kPeriods{{
    {"1m", 1, &BVSocketThreadModel::oneMinute},
    {"5m", 5, &BVSocketThreadModel::fiveMinutes},
    {"15m", 15, &BVSocketThreadModel::fifteenMinutes},
    {"30m", 30, &BVSocketThreadModel::thirtyMinutes},
    {"1h", 60, &BVSocketThreadModel::sixtyMinutes},
}};

} // namespace

std::expected<BVSocketThreadModel, SocketDecodeError> BVSocketThreadModel::decode(const QJsonObject& thread,
                                                                                 const QString& pathPrefix) {
    static const QString intExpected = QStringLiteral("Expected Int/Double/String convertible to Int");
    static const QString doubleExpected = QStringLiteral("Expected Double/Int/String convertible to Double");
    BVSocketThreadModel model;
    for (const auto& [key, minutes, field] : kPeriods) {
        const QJsonValue value = thread.value(QLatin1String(key));
        if (value.isUndefined() || value.isNull()) continue;
        const QString path =
            pathPrefix.isEmpty() ? QString::fromLatin1(key) : pathPrefix + QLatin1Char('.') + QLatin1String(key);
        if (!value.isObject()) return std::unexpected(SocketDecodeError{path, QStringLiteral("Expect object")});
        auto candle = CandleWire::decode(value.toObject(), minutes, {intExpected, doubleExpected}, path);
        if (!candle) return std::unexpected(candle.error());
        model.*field = *candle;
    }
    return model;
}

QJsonObject BVSocketThreadModel::toJson() const {
    QJsonObject object;
    for (const auto& slot : kPeriods) object.insert(QLatin1String(slot.key), (this->*slot.field).toWireJson());
    return object;
}

const BVSocketKLineModel* BVSocketThreadModel::candle(const QString& periodKey) const {
    for (const auto& slot : kPeriods)
        if (periodKey == QLatin1String(slot.key)) return &(this->*slot.field);
    return nullptr;
}
