#include "socket/BVMarketSocketModel.h"

#include "socket/StreamValueReader.h"

#include <array>

namespace {

const QString kIntExpected = QStringLiteral("Expected Int/Double/String convertible to Int");
const QString kDoubleExpected = QStringLiteral("Expected Double/Int/String convertible to Double");

struct PriceKey {
    const char* key;
    double BVMarketSocketModel::*field;
};
// Read after "no" and "d", in this order.
constexpr std::array<PriceKey, 7> kPriceKeys{{
    {"l", &BVMarketSocketModel::closePrice},
    {"h", &BVMarketSocketModel::maxPrice},
    {"o", &BVMarketSocketModel::minPrice},
    {"bp1", &BVMarketSocketModel::buyPrice},
    {"sp1", &BVMarketSocketModel::salePrice},
    {"op", &BVMarketSocketModel::openPrice},
    {"q", &BVMarketSocketModel::totalVolume},
}};

constexpr std::int64_t kSecondsPerDay = 86400;

} // namespace

std::optional<BVSocketKLineModel> dayCandle(const BVMarketSocketModel& quote) {
    const auto window = candleWindowSeconds(quote.date, kSecondsPerDay);
    if (!window) return std::nullopt;
    const double spread = quote.buyPrice - quote.salePrice;
    BVSocketKLineModel day;
    day.start = window->start;
    day.end = window->end;
    day.period = kSecondsPerDay / 60;
    day.date = quote.date;
    day.maxBuyPrice = quote.maxPrice;
    day.minBuyPrice = quote.minPrice;
    day.maxSalePrice = quote.maxPrice - spread;
    day.minSalePrice = quote.minPrice - spread;
    day.closeBuyPrice = quote.buyPrice;
    day.closeSalePrice = quote.salePrice;
    day.openBuyPrice = quote.openPrice;
    day.openSalePrice = quote.openPrice - spread;
    day.volume = quote.totalVolume;
    return day;
}

std::expected<BVMarketSocketModel, SocketDecodeError> BVMarketSocketModel::decode(const QJsonObject& data) {
    using namespace StreamValueReader;
    BVMarketSocketModel quote;
    auto prono = requireString(data, QStringLiteral("no"), QStringLiteral("Expected String/Number"));
    if (!prono) return std::unexpected(prono.error());
    auto date = requireInt(data, QStringLiteral("d"), kIntExpected);
    if (!date) return std::unexpected(date.error());
    quote.prono = *prono;
    quote.date = *date;
    for (const auto& [key, field] : kPriceKeys) {
        auto value = requireDouble(data, QLatin1String(key), kDoubleExpected);
        if (!value) return std::unexpected(value.error());
        quote.*field = *value;
    }
    const QJsonValue thread = data.value(QStringLiteral("thread"));
    if (!thread.isUndefined() && !thread.isNull()) {
        if (!thread.isObject())
            return std::unexpected(SocketDecodeError{QStringLiteral("thread"), QStringLiteral("Expect object")});
        auto candles = BVSocketThreadModel::decode(thread.toObject(), QStringLiteral("thread"));
        if (!candles) return std::unexpected(candles.error());
        quote.thread = *candles;
    }
    quote.today = dayCandle(quote);
    if (!quote.today) return std::unexpected(SocketDecodeError{QStringLiteral("d"), kIntExpected});
    return quote;
}

QJsonObject BVMarketSocketModel::toJson() const {
    QJsonObject object;
    object.insert(QStringLiteral("no"), prono);
    object.insert(QStringLiteral("d"), qint64(date));
    for (const auto& [key, field] : kPriceKeys) object.insert(QLatin1String(key), this->*field);
    return object;
}
