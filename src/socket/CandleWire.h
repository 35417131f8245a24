#pragma once

#include "socket/BVSocketKLineModel.h"

class QJsonObject;
class QString;

// The wire form shared by a candle read on its own and a candle pushed inside "thread": "date"
// then the nine price and volume keys. Decodes them into a candle of `periodMinutes` with its
// window; the descriptions name what each kind of key expected.
namespace CandleWire {

struct Descriptions {
    const QString& integer;
    const QString& floating;
};

std::expected<BVSocketKLineModel, SocketDecodeError> decode(const QJsonObject& object, std::int64_t periodMinutes,
                                                            const Descriptions& descriptions,
                                                            const QString& pathPrefix);
QJsonObject encode(const BVSocketKLineModel& candle);

} // namespace CandleWire
