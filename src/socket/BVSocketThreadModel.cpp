/*
 * Reads and writes the group of period candles through one table that ties each key to its length
 * in minutes and its field. Decoding first collects an outcome per period in whatever order the
 * text has, then fills the model in table order.
 */
#include "socket/BVSocketThreadModel.h"

#include "socket/CandleWire.h"
#include "socket/StreamValueReader.h"

#include <array>

namespace {

struct PeriodSlot {
    QLatin1StringView key;
    std::int64_t minutes;
    BVSocketKLineModel BVSocketThreadModel::*field;
};
constexpr std::array<PeriodSlot, 5> kPeriods{{
    {QLatin1StringView("1m"), 1, &BVSocketThreadModel::oneMinute},
    {QLatin1StringView("5m"), 5, &BVSocketThreadModel::fiveMinutes},
    {QLatin1StringView("15m"), 15, &BVSocketThreadModel::fifteenMinutes},
    {QLatin1StringView("30m"), 30, &BVSocketThreadModel::thirtyMinutes},
    {QLatin1StringView("1h"), 60, &BVSocketThreadModel::sixtyMinutes},
}};

// Must keep the order of kPeriods: the index found among these keys picks the slot and the
// outcome.
constexpr std::array<QLatin1StringView, 5> kPeriodKeys{kPeriods[0].key, kPeriods[1].key, kPeriods[2].key,
                                                       kPeriods[3].key, kPeriods[4].key};

// What one period's member gave: nothing (absent or null: the empty candle), a candle, or an error.
using PeriodOutcome = std::expected<std::optional<BVSocketKLineModel>, SocketDecodeError>;

} // namespace

std::expected<BVSocketThreadModel, SocketDecodeError> BVSocketThreadModel::decode(StreamJsonReader& reader) {
    static const QString intExpected = QStringLiteral("Expected Int/Double/String convertible to Int");
    static const QString doubleExpected = QStringLiteral("Expected Double/Int/String convertible to Double");
    if (!reader.beginObject()) {
        // The unusable value is still consumed, which leaves the reader past it for the caller.
        reader.skip();
        return std::unexpected(SocketDecodeError{{}, QStringLiteral("Expect object")});
    }
    // Read in the order of the text, checked in the order of the periods.
    std::array<PeriodOutcome, kPeriods.size()> outcomes;
    StreamJsonReader::Value key;
    while (reader.nextKey(key)) {
        const int i = StreamJsonReader::indexOf(key, kPeriodKeys);
        if (i < 0) {
            reader.skip();
            continue;
        }
        const PeriodSlot& slot = kPeriods[size_t(i)];
        // A repeated key overwrites the earlier outcome, errors included, so the last one counts.
        PeriodOutcome& outcome = outcomes[size_t(i)];
        CandleWire::Members members;
        if (reader.peek() == StreamJsonReader::Kind::null) {
            reader.skip();
            outcome = std::nullopt;
        } else if (CandleWire::read(reader, members)) {
            auto candle = CandleWire::decode(members, slot.minutes, {intExpected, doubleExpected});
            outcome = candle ? PeriodOutcome(*candle) : std::unexpected(StreamValueReader::inMember(slot.key, candle.error()));
        } else {
            outcome = std::unexpected(SocketDecodeError{slot.key, QStringLiteral("Expect object")});
        }
    }
    BVSocketThreadModel model;
    for (size_t i = 0; i < kPeriods.size(); ++i) {
        // Table order makes the reported error independent of the text: with a bad "1h" written
        // before a bad "1m", the error is that of "1m".
        if (!outcomes[i]) return std::unexpected(outcomes[i].error());
        // The first star opens the expected, the second the optional. An empty optional leaves the
        // field's default, the empty candle of that period.
        if (*outcomes[i]) model.*kPeriods[i].field = **outcomes[i];
    }
    return model;
}

QJsonObject BVSocketThreadModel::toJson() const {
    QJsonObject object;
    for (const auto& slot : kPeriods) object.insert(slot.key, (this->*slot.field).toWireJson());
    return object;
}

// The pointer leads into this model and is valid only as long as the model is.
const BVSocketKLineModel* BVSocketThreadModel::candle(const QString& periodKey) const {
    for (const auto& slot : kPeriods)
        if (periodKey == slot.key) return &(this->*slot.field);
    return nullptr;
}
