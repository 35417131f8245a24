#include "SimServer.h"

#include <QHttpServerRequest>
#include <QJsonDocument>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

namespace {

QByteArray methodName(QHttpServerRequest::Method method) {
    switch (method) {
    case QHttpServerRequest::Method::Get: return "GET";
    case QHttpServerRequest::Method::Post: return "POST";
    case QHttpServerRequest::Method::Put: return "PUT";
    case QHttpServerRequest::Method::Delete: return "DELETE";
    case QHttpServerRequest::Method::Head: return "HEAD";
    case QHttpServerRequest::Method::Options: return "OPTIONS";
    case QHttpServerRequest::Method::Patch: return "PATCH";
    default: return "OTHER";
    }
}

SimRequest toSimRequest(const QHttpServerRequest& request) {
    SimRequest sim;
    sim.method = methodName(request.method());
    sim.path = request.url().path();
    for (const auto& [name, value] : request.headers()) sim.headers.insert(name.toLower(), value);
    sim.body = request.body();
    sim.remoteAddress = request.remoteAddress().toString();
    return sim;
}

} // namespace

std::expected<std::unique_ptr<SimServer>, QString> SimServer::create(const SimOptions& options) {
    auto state = SimState::load(options.dataDir, options.seed);
    if (!state) return std::unexpected(state.error());
    return std::unique_ptr<SimServer>(new SimServer(std::move(*state), options));
}

SimServer::SimServer(SimState state, const SimOptions& options)
    : state_(std::move(state)),
      stream_(std::make_unique<StreamServer>(streamBackend_, StreamServer::Options{options.seed, options.quoteRate})) {
    state_.signInListener = [this](const QString& userId, const QString& deviceUid) {
        stream_->userSignedIn(userId, deviceUid, QStringLiteral("Your account was signed in on another device"));
    };
    addStartupRoutes(router_);
    addAccountRoutes(router_);
    addMarketRoutes(router_);
    addUploadRoutes(router_);
}

std::expected<QUrl, QString> SimServer::start(quint16 port) {
    port_ = listen(QHostAddress::LocalHost, port);
    if (port_ == 0) return std::unexpected(QStringLiteral("cannot listen on 127.0.0.1:%1").arg(port));
    if (!stream_->listen(0)) return std::unexpected(QStringLiteral("cannot open the stream port on 127.0.0.1"));
    state_.setStreamAddress(QStringLiteral("127.0.0.1"), stream_->port());
    return baseUrl();
}

QUrl SimServer::baseUrl() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/api/").arg(port_)); }

bool SimServer::handleRequest(const QHttpServerRequest& httpRequest, QTcpSocket* socket) {
    SimRequest request = toSimRequest(httpRequest);
    if (request.path.startsWith(QLatin1String("/sim/"))) {
        respond(socket, control(request));
        return true;
    }
    if (!request.path.startsWith(QLatin1String("/api/"))) {
        respond(socket, SimReply::fail(404, QStringLiteral("Unknown path: %1").arg(request.path)));
        return true;
    }
    request.path = request.path.mid(5);

    const std::optional<SimFault> fault = faults_.take(request.path);
    if (!fault) {
        respond(socket, router_.dispatch(request, state_));
        return true;
    }
    // The socket may go away while an answer is held back; the pointer notices.
    QPointer<QTcpSocket> guarded(socket);
    QTimer::singleShot(fault->delayMs, this, [this, guarded, request, fault = *fault] {
        if (!guarded) return;
        if (fault.drop) {
            guarded->abort();
            return;
        }
        if (fault.status && !fault.body.isNull()) respond(guarded, SimReply::raw(fault.status, fault.body, "text/html"));
        else respond(guarded, fault.status ? SimReply::fail(fault.status, QStringLiteral("Simulated failure"))
                                           : router_.dispatch(request, state_));
    });
    return true;
}

void SimServer::missingHandler(const QHttpServerRequest&, QTcpSocket* socket) {
    respond(socket, SimReply::fail(404, QStringLiteral("Unknown path")));
}

SimReply SimServer::control(const SimRequest& request) {
    const QString action = request.path.mid(5);
    if (action == QLatin1String("requests")) return SimReply::ok(faults_.requestCounts());
    if (action == QLatin1String("reset") && request.method == "POST") {
        faults_.reset();
        return SimReply::ok(QJsonValue::Null);
    }
    if (action.startsWith(QLatin1String("stream/")) && request.method == "POST") return streamControl(action.mid(7), request);
    if (action == QLatin1String("fault") && request.method == "POST") {
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        const QString path = body.value(QStringLiteral("path")).toString();
        if (path.isEmpty()) return SimReply::fail(400, QStringLiteral("Missing field: path"));
        SimFault fault;
        fault.remaining = body.value(QStringLiteral("count")).toInt(1);
        fault.status = body.value(QStringLiteral("status")).toInt(0);
        fault.delayMs = std::clamp(body.value(QStringLiteral("delayMs")).toInt(0), 0, 600000);
        fault.drop = body.value(QStringLiteral("drop")).toBool(false);
        if (body.contains(QStringLiteral("body"))) fault.body = body.value(QStringLiteral("body")).toString().toUtf8();
        if (fault.status != 0 && (fault.status < 100 || fault.status > 599))
            return SimReply::fail(400, QStringLiteral("status must lie between 100 and 599"));
        faults_.add(path, fault);
        return SimReply::ok(QJsonValue::Null);
    }
    return SimReply::fail(404, QStringLiteral("Unknown control: %1").arg(action));
}

// Stream faults and events: "drop" closes every stream connection at once, "pings" with
// {"answer": false} makes the server silent to heartbeats, "event" with {"user", "type", "data"}
// pushes one user event.
SimReply SimServer::streamControl(const QString& action, const SimRequest& request) {
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    if (action == QLatin1String("drop")) {
        stream_->dropAllConnections();
        return SimReply::ok(QJsonValue::Null);
    }
    if (action == QLatin1String("pings")) {
        stream_->setAnswerPings(body.value(QStringLiteral("answer")).toBool(true));
        return SimReply::ok(QJsonValue::Null);
    }
    if (action == QLatin1String("event")) {
        const QString user = body.value(QStringLiteral("user")).toString();
        const QString type = body.value(QStringLiteral("type")).toString();
        if (user.isEmpty() || type.isEmpty()) return SimReply::fail(400, QStringLiteral("Missing field: user or type"));
        stream_->publishUserEvent(user, type, body.value(QStringLiteral("data")).toObject());
        return SimReply::ok(QJsonValue::Null);
    }
    return SimReply::fail(404, QStringLiteral("Unknown stream control: %1").arg(action));
}

void SimServer::respond(QTcpSocket* socket, const SimReply& reply) {
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + simReasonPhrase(reply.status) + "\r\n";
    head += "Content-Type: " + reply.contentType + "\r\n";
    head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    head += "Connection: keep-alive\r\n\r\n";
    socket->write(head);
    socket->write(reply.body);
}
