#pragma once

#include "socket/BVSocketKLineModel.h"
#include "socket/StreamJsonReader.h"

#include <array>

class QJsonObject;
class QString;

// The wire form shared by a candle read on its own and a candle pushed inside "thread": "date"
// then the nine price and volume keys ("period" only in a candle on its own). Decodes them into a
// candle of `periodMinutes` with its window; the descriptions name what each kind of key expected.
namespace CandleWire {

struct Descriptions {
    const QString& integer;
    const QString& floating;
};

// The members of a candle object as read, before they are checked: "period", "date", then the
// nine price and volume keys.
using Members = std::array<StreamJsonReader::Value, 11>;
constexpr size_t kPeriodMember = 0;

// Reads the candle object at the reader; false (the value skipped) when it is not an object.
bool read(StreamJsonReader& reader, Members& members);
std::expected<BVSocketKLineModel, SocketDecodeError> decode(const Members& members, std::int64_t periodMinutes,
                                                            const Descriptions& descriptions);
QJsonObject encode(const BVSocketKLineModel& candle);

} // namespace CandleWire
