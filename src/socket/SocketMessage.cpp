#include "socket/SocketMessage.h"

#include "socket/StreamValueReader.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonParseError>

namespace {

SocketDecodeError missing(const char* key, const char* description) {
    return SocketDecodeError{QString::fromLatin1(key), QString::fromLatin1(description)};
}

std::expected<QJsonObject, SocketDecodeError> dataObject(const QJsonObject& envelope) {
    const QJsonValue data = envelope.value(QStringLiteral("data"));
    if (!data.isObject()) return std::unexpected(missing("data", "Expect object"));
    return data.toObject();
}

template <typename Record>
std::expected<SocketMessage, SocketDecodeError> decodeAs(const QJsonObject& envelope) {
    auto data = dataObject(envelope);
    if (!data) return std::unexpected(data.error());
    auto record = Record::decode(*data);
    if (!record) {
        SocketDecodeError error = record.error();
        error.path = QStringLiteral("data.") + error.path;
        return std::unexpected(error);
    }
    return SocketMessage{*record};
}

} // namespace

std::expected<SocketMessage, SocketDecodeError> SocketMessage::decode(const QJsonObject& envelope) {
    const auto type = StreamValueReader::strictString(envelope.value(QStringLiteral("type")));
    if (!type) return std::unexpected(missing("type", "Expect String"));
    if (*type == QLatin1String("quote")) return decodeAs<BVMarketSocketModel>(envelope);
    if (*type == QLatin1String("status")) return decodeAs<BVMarketSocketStateModel>(envelope);
    qInfo().noquote() << QStringLiteral("type:") + *type;
    if (!envelope.contains(QStringLiteral("data"))) return std::unexpected(missing("data", "Expect value"));
    return SocketMessage{Unknown{*type, RawJSON{}}};
}

std::expected<SocketMessage, SocketDecodeError> SocketMessage::decode(const QByteArray& utf8) {
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(utf8, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return std::unexpected(SocketDecodeError{{}, parseError.errorString()});
    if (!document.isObject()) return std::unexpected(SocketDecodeError{{}, QStringLiteral("Expect object")});
    return decode(document.object());
}
