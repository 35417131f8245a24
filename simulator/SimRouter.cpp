/*
 * Turns a request for a known path into one handler call and the outcome into the final answer.
 * SimRouter::dispatch checks path, method, session and body in that order and fills a SimCall,
 * whose helpers the handler uses to read fields. Successes and refusals alike then pass through
 * one common last step.
 */
#include "simulator/SimRouter.h"

#include "simulator/books/SimAlertBook.h"
#include "simulator/SimPages.h"
#include "simulator/SimState.h"
#include "simulator/SimTexts.h"

#include <QJsonDocument>

QString SimCall::language() const { return simTextLanguage(QString::fromUtf8(request.header("language"))); }

QString SimCall::text(const QString& key) const {
    const QJsonValue value = body.value(key);
    if (value.isString()) return value.toString();
    // 17 significant digits let a double survive the trip through text, and a whole number stays
    // bare: 12345678 gives "12345678".
    if (value.isDouble()) return QString::number(value.toDouble(), 'g', 17);
    if (value.isBool()) return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    return {};
}

int SimCall::number(const QString& key, int fallback) const {
    const QJsonValue value = body.value(key);
    // A JSON number with a fraction, such as 2.5, gives the fallback, and so does text that is no
    // integer; "12" gives 12.
    if (value.isDouble()) return value.toInt(fallback);
    bool ok = false;
    const int parsed = value.toString().toInt(&ok);
    return ok ? parsed : fallback;
}

void SimRouter::add(const QString& path, SimRoute route) { m_routes.insert(path, std::move(route)); }

SimReply SimRouter::dispatch(const SimRequest& request, SimState& state) const {
    const QString language = QString::fromUtf8(request.header("language"));
    const SimReply reply = [&]() -> SimReply {
        auto it = m_routes.find(request.path);
        if (it == m_routes.end()) return SimReply::fail(404, QStringLiteral("Unknown endpoint: %1").arg(request.path));
        const SimRoute& route = *it;
        if (request.method != route.method)
            return SimReply::methodNotAllowed(route.method, QStringLiteral("%1 expects %2").arg(request.path, QString::fromLatin1(route.method)));

        SimCall call{request, {}, state, std::nullopt, QString::fromUtf8(request.header("token"))};
        call.userId = state.userIdForToken(call.token);
        if (call.userId && !language.isEmpty()) state.alertBook().setUserLanguage(*call.userId, language);
        if (route.needsSession && !call.userId) return SimReply::fail(401, QStringLiteral("Please log in again"));

        // An empty body leaves call.body an empty object, so a route with required keys refuses it
        // below. A multipart body is not parsed here; its handler has call.request.
        if (!request.body.trimmed().isEmpty() && !request.header("content-type").startsWith("multipart/")) {
            QJsonParseError error;
            const QJsonDocument doc = QJsonDocument::fromJson(request.body, &error);
            if (error.error != QJsonParseError::NoError || !doc.isObject())
                return SimReply::fail(400, QStringLiteral("The request body is not a JSON object"));
            call.body = doc.object();
        }
        for (const QString& key : route.required)
            if (!call.body.contains(key)) return SimReply::fail(400, QStringLiteral("Missing field: %1").arg(key));
        return route.handler(call);
    }();
    return simServedStaticPictures(simLocalizedFailure(reply, language), request.header("host"));
}
