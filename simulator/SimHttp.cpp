#include "SimHttp.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QByteArray envelope(int code, const QString& message, const QJsonValue& response) {
    const QJsonObject object{
        {QStringLiteral("code"), code},
        {QStringLiteral("message"), message},
        {QStringLiteral("response"), response},
        {QStringLiteral("time"), QString::number(QDateTime::currentSecsSinceEpoch())},
    };
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace

SimReply SimReply::ok(const QJsonValue& response, const QString& message) {
    return {200, envelope(1, message, response), "application/json"};
}

SimReply SimReply::fail(int status, const QString& message) {
    return {status, envelope(0, message, QJsonValue::Null), "application/json"};
}

SimReply SimReply::raw(int status, const QByteArray& body, const QByteArray& contentType) {
    return {status, body, contentType};
}

QByteArray simReasonPhrase(int status) {
    static const QHash<int, QByteArray> phrases{
        {200, "OK"}, {201, "Created"}, {204, "No Content"}, {400, "Bad Request"}, {401, "Unauthorized"},
        {403, "Forbidden"}, {404, "Not Found"}, {405, "Method Not Allowed"}, {409, "Conflict"},
        {413, "Payload Too Large"}, {422, "Unprocessable Entity"}, {429, "Too Many Requests"},
        {500, "Internal Server Error"}, {502, "Bad Gateway"}, {503, "Service Unavailable"},
        {504, "Gateway Timeout"},
    };
    return phrases.value(status, "Status");
}
