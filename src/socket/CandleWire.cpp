/*
 * Maps a candle's JSON members to a BVSocketKLineModel and back, with one table pairing each price
 * or volume key with its field. read() fills Members by position, and decode() then checks those
 * slots and stops at the first bad one. encode() walks the same table, so a key added there
 * reaches both directions.
 */
#include "socket/CandleWire.h"

#include "socket/StreamValueReader.h"

#include <QJsonObject>

namespace CandleWire {
namespace {

// In these keys the bare "bp1"/"sp1" are the opens and "m_last" marks the close.
struct PriceKey {
    QLatin1StringView key;
    double BVSocketKLineModel::*field;
};
constexpr std::array<PriceKey, 9> kPriceKeys{{
    {QLatin1StringView("bp1"), &BVSocketKLineModel::openBuyPrice},
    {QLatin1StringView("max_bp1"), &BVSocketKLineModel::maxBuyPrice},
    {QLatin1StringView("min_bp1"), &BVSocketKLineModel::minBuyPrice},
    {QLatin1StringView("last_bp1"), &BVSocketKLineModel::closeBuyPrice},
    {QLatin1StringView("sp1"), &BVSocketKLineModel::openSalePrice},
    {QLatin1StringView("max_sp1"), &BVSocketKLineModel::maxSalePrice},
    {QLatin1StringView("min_sp1"), &BVSocketKLineModel::minSalePrice},
    {QLatin1StringView("last_sp1"), &BVSocketKLineModel::closeSalePrice},
    {QLatin1StringView("volume"), &BVSocketKLineModel::volume},
}};

constexpr size_t kDateMember = 1;
// Slots 0 and 1 hold "period" and "date", so the nine table entries take 2 to 10 and fill the 11
// slots exactly.
constexpr size_t kFirstPriceMember = 2;

// Built from the table so that names and slots cannot drift apart: "sp1", entry 4, lands in slot
// 6.
constexpr std::array<QLatin1StringView, 11> kMemberNames = [] {
    std::array<QLatin1StringView, 11> names{QLatin1StringView("period"), QLatin1StringView("date")};
    for (size_t i = 0; i < kPriceKeys.size(); ++i) names[kFirstPriceMember + i] = kPriceKeys[i].key;
    return names;
}();

} // namespace

// A key missing from the object leaves its slot untouched, so pass fresh Members for each candle
// or old values show through.
bool read(StreamJsonReader& reader, Members& members) { return reader.readMembers(kMemberNames, members); }

// The "period" slot is not looked at here; the caller settles the period and passes it in.
std::expected<BVSocketKLineModel, SocketDecodeError> decode(const Members& members, std::int64_t periodMinutes,
                                                            const Descriptions& descriptions) {
    using namespace StreamValueReader;
    BVSocketKLineModel candle;
    const QLatin1StringView dateKey("date");
    auto date = requireInt(members[kDateMember], dateKey, descriptions.integer);
    if (!date) return std::unexpected(date.error());
    for (size_t i = 0; i < kPriceKeys.size(); ++i) {
        auto value = requireDouble(members[kFirstPriceMember + i], kPriceKeys[i].key, descriptions.floating);
        if (!value) return std::unexpected(value.error());
        candle.*kPriceKeys[i].field = *value;
    }
    const auto window = candleWindow(*date, periodMinutes);
    // A date that yields no window is reported like one that is not an integer.
    if (!window) return std::unexpected(SocketDecodeError{dateKey, descriptions.integer});
    candle.period = periodMinutes;
    candle.date = *date;
    candle.start = window->start;
    candle.end = window->end;
    return candle;
}

// "period" is left out, so whoever reads the result back must supply it.
QJsonObject encode(const BVSocketKLineModel& candle) {
    QJsonObject object;
    object.insert(QStringLiteral("date"), qint64(candle.date));
    for (const auto& [key, field] : kPriceKeys) object.insert(key, candle.*field);
    return object;
}

} // namespace CandleWire
