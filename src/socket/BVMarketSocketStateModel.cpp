/*
 * Collects three named members in one read, then requires the first two and lets the third fall
 * back to empty text. A member's place in the names array is also its place in the values array,
 * so the two must change together. Both decode overloads end in the reader one, and toJson writes
 * the same three keys.
 */
#include "socket/BVMarketSocketStateModel.h"

#include "socket/StreamValueReader.h"

#include <array>

std::expected<BVMarketSocketStateModel, SocketDecodeError> BVMarketSocketStateModel::decode(StreamJsonReader& reader) {
    using namespace StreamValueReader;
    static const QString expected = QStringLiteral("Expect String/Number");
    static constexpr std::array<QLatin1StringView, 3> names{QLatin1StringView("prono"), QLatin1StringView("status"),
                                                            QLatin1StringView("trade_status")};
    std::array<Value, names.size()> members;
    // The error carries an empty path, since no single member is to blame.
    if (!reader.readMembers(names, members)) return std::unexpected(SocketDecodeError{{}, QStringLiteral("Expect object")});
    auto quoteCode = requireString(members[0], names[0], expected);
    if (!quoteCode) return std::unexpected(quoteCode.error());
    auto state = requireString(members[1], names[1], expected);
    if (!state) return std::unexpected(state.error());
    return BVMarketSocketStateModel{*quoteCode, *state, flexibleString(members[2]).value_or(QString())};
}

std::expected<BVMarketSocketStateModel, SocketDecodeError> BVMarketSocketStateModel::decode(const QJsonObject& data) {
    StreamJsonReader reader(data);
    return decode(reader);
}

// The trade status is written even when empty, so the key is present in the output of each state.
QJsonObject BVMarketSocketStateModel::toJson() const {
    return QJsonObject{{QStringLiteral("prono"), quoteCode},
                       {QStringLiteral("status"), state},
                       {QStringLiteral("trade_status"), tradeStatus}};
}
