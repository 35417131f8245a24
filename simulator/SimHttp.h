#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonValue>
#include <QString>

// The largest request body the simulator takes.
constexpr qsizetype kSimMaxBodyBytes = 8 * 1024 * 1024;

// One request as the simulator's routes see it: the path below "/api/" (or "/sim/"), the method,
// headers with lower-case names, and the raw body.
struct SimRequest {
    QByteArray method;
    QString path;
    QHash<QByteArray, QByteArray> headers;
    QByteArray body;
    QString remoteAddress;
    QString query; // the target's query, percent-encoded as sent

    QByteArray header(const QByteArray& lowerName) const { return headers.value(lowerName); }
};

// One answer: every answer of the API is an envelope {code, message, response, time}; failures
// carry their HTTP status and a message the app can show.
struct SimReply {
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json";
    QByteArray allow;  // the methods the resource takes, sent as Allow with a 405
    QByteArray cacheControl; // sent as Cache-Control when set: how long a cache may keep the answer

    static SimReply ok(const QJsonValue& response, const QString& message = QStringLiteral("success"));
    static SimReply fail(int status, const QString& message);
    static SimReply raw(int status, const QByteArray& body, const QByteArray& contentType);
    // 405 naming the method the resource takes (a GET resource takes HEAD too).
    static SimReply methodNotAllowed(const QByteArray& method, const QString& message);

    // The answer as it goes on the wire, saying whether the connection stays open after it.
    QByteArray http(bool keepAlive = true) const;
};

class QDateTime;

// A Date header's value: the time in UTC as RFC 9110's IMF-fixdate ("Sun, 06 Nov 1994 08:49:37 GMT").
QByteArray simHttpDate(const QDateTime& time);

// The reason phrase for a status line.
QByteArray simReasonPhrase(int status);
