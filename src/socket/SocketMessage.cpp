#include "socket/SocketMessage.h"

#include "socket/StreamJsonReader.h"
#include "socket/StreamValueReader.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonParseError>

namespace {

using Kind = StreamJsonReader::Kind;
using Outcome = std::expected<SocketMessage, SocketDecodeError>;

SocketDecodeError envelopeError(const char* key, const char* description) {
    return SocketDecodeError{QString::fromLatin1(key), QString::fromLatin1(description)};
}

template <typename Record>
Outcome inData(std::expected<Record, SocketDecodeError>&& record) {
    if (record) return SocketMessage{std::move(*record)};
    return std::unexpected(StreamValueReader::inMember(QLatin1StringView("data"), std::move(record.error())));
}

// The message in a text of plain JSON, read in one pass; nothing when the reader stops (the text
// is malformed, or in a form only Qt's parser takes).
std::optional<Outcome> decodePlain(QByteArrayView utf8) {
    StreamJsonReader reader(utf8);
    if (reader.peek() != Kind::object) {
        if (reader.read().kind == Kind::array && reader.finish()) return std::unexpected(SocketDecodeError{{}, QStringLiteral("Expect object")});
        return std::nullopt;
    }
    reader.beginObject();
    StreamJsonReader::Value type;
    Kind dataKind = Kind::absent;
    const char* data = nullptr;
    // The server writes "data" before "type", so a "data" object is read as a quote straight away
    // (nearly every message is one) and read again only if the type turns out otherwise. As in
    // Qt's documents, the last of repeated keys counts.
    std::optional<std::expected<BVMarketSocketModel, SocketDecodeError>> quote;
    StreamJsonReader::Value key;
    while (reader.nextKey(key)) {
        if (key.is(QLatin1StringView("type"))) {
            type = reader.read();
        } else if (key.is(QLatin1StringView("data"))) {
            data = reader.position();
            dataKind = reader.peek();
            const bool mayBeQuote = type.kind != Kind::string || type.is(QLatin1StringView("quote"));
            if (dataKind == Kind::object && mayBeQuote) {
                quote = BVMarketSocketModel::decode(reader);
            } else {
                quote.reset();
                reader.skip();
            }
        } else {
            reader.skip();
        }
    }
    if (!reader.finish()) return std::nullopt;

    if (type.kind != Kind::string) return std::unexpected(envelopeError("type", "Expect String"));
    const bool isQuote = type.is(QLatin1StringView("quote"));
    if (isQuote || type.is(QLatin1StringView("status"))) {
        if (dataKind != Kind::object) return std::unexpected(envelopeError("data", "Expect object"));
        reader.rewind(data);
        if (isQuote) return inData(quote ? std::move(*quote) : BVMarketSocketModel::decode(reader));
        return inData(BVMarketSocketStateModel::decode(reader));
    }
    qInfo().noquote() << QStringLiteral("type:") + type.text();
    if (dataKind == Kind::absent) return std::unexpected(envelopeError("data", "Expect value"));
    return SocketMessage{SocketMessage::Unknown{type.text(), RawJSON{}}};
}

} // namespace

std::expected<SocketMessage, SocketDecodeError> SocketMessage::decode(const QByteArray& utf8) {
    if (auto message = decodePlain(utf8)) return std::move(*message);
    // Qt's parser has the last word on a text the reader does not take: its error, or its own
    // plain writing of what it read.
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(utf8, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return std::unexpected(SocketDecodeError{{}, parseError.errorString()});
    if (!document.isObject()) return std::unexpected(SocketDecodeError{{}, QStringLiteral("Expect object")});
    return decodePlain(document.toJson(QJsonDocument::Compact))
        .value_or(std::unexpected(SocketDecodeError{{}, QStringLiteral("Expect object")}));
}
