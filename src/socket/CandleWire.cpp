#include "socket/CandleWire.h"

#include "socket/StreamValueReader.h"

#include <array>

namespace CandleWire {
namespace {

// In these keys the bare "bp1"/"sp1" are the opens and "last_" marks the close.
struct PriceKey {
    const char* key;
    double BVSocketKLineModel::*field;
};
constexpr std::array<PriceKey, 9> kPriceKeys{{
    {"bp1", &BVSocketKLineModel::openBuyPrice},
    {"max_bp1", &BVSocketKLineModel::maxBuyPrice},
    {"min_bp1", &BVSocketKLineModel::minBuyPrice},
    {"last_bp1", &BVSocketKLineModel::closeBuyPrice},
    {"sp1", &BVSocketKLineModel::openSalePrice},
    {"max_sp1", &BVSocketKLineModel::maxSalePrice},
    {"min_sp1", &BVSocketKLineModel::minSalePrice},
    {"last_sp1", &BVSocketKLineModel::closeSalePrice},
    {"volume", &BVSocketKLineModel::volume},
}};

} // namespace

std::expected<BVSocketKLineModel, SocketDecodeError> decode(const QJsonObject& object, std::int64_t periodMinutes,
                                                            const Descriptions& descriptions,
                                                            const QString& pathPrefix) {
    using namespace StreamValueReader;
    BVSocketKLineModel candle;
    auto date = requireInt(object, QStringLiteral("date"), descriptions.integer, pathPrefix);
    if (!date) return std::unexpected(date.error());
    for (const auto& [key, field] : kPriceKeys) {
        auto value = requireDouble(object, QLatin1String(key), descriptions.floating, pathPrefix);
        if (!value) return std::unexpected(value.error());
        candle.*field = *value;
    }
    const auto window = candleWindow(*date, periodMinutes);
    if (!window) {
        const QString path = pathPrefix.isEmpty() ? QStringLiteral("date") : pathPrefix + QStringLiteral(".date");
        return std::unexpected(SocketDecodeError{path, descriptions.integer});
    }
    candle.period = periodMinutes;
    candle.date = *date;
    candle.start = window->start;
    candle.end = window->end;
    return candle;
}

QJsonObject encode(const BVSocketKLineModel& candle) {
    QJsonObject object;
    object.insert(QStringLiteral("date"), qint64(candle.date));
    for (const auto& [key, field] : kPriceKeys) object.insert(QLatin1String(key), candle.*field);
    return object;
}

} // namespace CandleWire
