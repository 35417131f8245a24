#include "simulator/SimHttp.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QTimeZone>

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

SimReply SimReply::methodNotAllowed(const QByteArray& method, const QString& message) {
    SimReply reply = fail(405, message);
    reply.allow = method == "GET" ? QByteArray("GET, HEAD") : method;
    return reply;
}

QByteArray simHttpDate(const QDateTime& time) {
    return QLocale::c().toString(time.toTimeZone(QTimeZone::utc()), QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'")).toLatin1();
}

QByteArray SimReply::http(bool keepAlive) const {
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + ' ' + simReasonPhrase(status) + "\r\n";
    head += "Date: " + simHttpDate(QDateTime::currentDateTimeUtc()) + "\r\n";
    head += "Content-Type: " + contentType + "\r\n";
    head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    if (!allow.isEmpty()) head += "Allow: " + allow + "\r\n";
    if (!cacheControl.isEmpty()) head += "Cache-Control: " + cacheControl + "\r\n";
    head += keepAlive ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n";
    return head + body;
}

QByteArray simReasonPhrase(int status) {
    static const QHash<int, QByteArray> phrases{
        {200, "OK"}, {201, "Created"}, {204, "No Content"}, {400, "Bad Request"}, {401, "Unauthorized"},
        {403, "Forbidden"}, {404, "Not Found"}, {405, "Method Not Allowed"}, {408, "Request Timeout"}, {409, "Conflict"}, {411, "Length Required"},
        {413, "Payload Too Large"}, {422, "Unprocessable Entity"}, {426, "Upgrade Required"}, {429, "Too Many Requests"},
        {500, "Internal Server Error"}, {501, "Not Implemented"}, {502, "Bad Gateway"}, {503, "Service Unavailable"},
        {504, "Gateway Timeout"},
    };
    return phrases.value(status, "Status");
}
