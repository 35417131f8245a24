/*
 * Runs the simulated broker on an HTTP port and a stream port. The constructor builds the books
 * over one shared state and registers the routes that use them; start() then opens the ports.
 * handle() sorts requests by path prefix, and API calls pass a possible injected fault on their
 * way to the router. Changes to a book leave events there, which publishBookEvents() hands to the
 * stream, so it is called after dispatches, price moves, timer ticks and the control commands that
 * decide or settle something.
 */
#include "simulator/SimServer.h"
#include "simulator/routes/SimRecordRoutes.h"
#include "simulator/books/SimMessageBook.h"
#include "simulator/SimPages.h"

#include "simulator/SimHttpConnection.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QTcpSocket>
#include <QTimer>

// Loads the data first, so a failed load comes back as its error text before a server exists. The
// returned server listens on nothing until start() is called.
std::expected<std::unique_ptr<SimServer>, QString> SimServer::create(const SimOptions& options) {
    auto state = SimState::load(options.dataDir, options.seed);
    if (!state) return std::unexpected(state.error());
    return std::unique_ptr<SimServer>(new SimServer(std::move(*state), options));
}

// The order of the statements matters: a book must exist before a route group gets a reference to
// it, and the stream before the routes and books that ask it for prices. The callbacks capture
// this and read the members when they run, so the object must stay at one address.
SimServer::SimServer(SimState state, const SimOptions& options)
    : m_state(std::move(state)),
      m_readTimeoutMs(options.readTimeoutMs),
      m_stream(std::make_unique<StreamServer>(m_streamBackend, StreamServer::Options{options.seed, options.quoteRate, options.streamCloseWaitMs})) {
    m_state.signInListener = [this](const QString& userId, const QString& deviceUid) {
        m_stream->userSignedIn(userId, deviceUid, QStringLiteral("Your account was signed in on another device"));
    };
    addStartupRoutes(m_router);
    addAccountRoutes(m_router);
    addLoginRoutes(m_router);
    addMarketRoutes(m_router);
    addUploadRoutes(m_router);
    addKLineRoutes(m_router, *m_stream);
    addInstrumentRoutes(m_router);
    // m_book is still null here, so the routes get a function that looks it up at each call;
    // passing *m_book would dereference null.
    addOrderRoutes(m_router, [this] { return static_cast<const SimOrderBook*>(m_book.get()); });
    addStrategyRoutes(m_router);
    addKycRoutes(m_router);

    SimOrderBook::Services services;
    services.prices = [this](const QString& code) { return m_stream->currentPrices(code); };
    // Opening hours follow the system clock, so advancing the simulator's own clock does not open
    // or close a market.
    services.isOpen = [this](const QString& code) {
        return m_streamBackend.isTradingOpen(code, QDateTime::currentSecsSinceEpoch());
    };
    m_book = std::make_unique<SimOrderBook>(m_state, services);
    m_state.billOf = [this](const QString& userId) { return m_book->bill(userId); };
    if (options.seedBooks) seedPositionBooks(m_state, *m_book, services);
    if (options.seedBooks) seedFundsLedger(m_state, *m_book, QDateTime::currentSecsSinceEpoch());
    addTradingRoutes(m_router, *m_book);
    addPendingRoutes(m_router, *m_book);
    addAlertRoutes(m_router, *m_stream);
    addPositionRoutes(m_router, *m_book);
    addSecurityRoutes(m_router, *m_book);
    // The deposit book asks for the time through a function, so it sees the login book's clock as
    // the clock control moves it on.
    m_deposits = std::make_unique<SimDepositBook>(m_state, *m_book, [this] { return m_state.loginBook().now(); });
    addDepositRoutes(m_router, *m_deposits);
    // Withdrawals: the order store on the real account.
    m_withdrawals = std::make_unique<SimWithdrawBook>(m_state, *m_book, [this] { return m_state.loginBook().now(); });
    addFundsRoutes(m_router, *m_book, *m_withdrawals);
    if (options.seedBooks) seedWithdrawWallets(m_state, *m_withdrawals, m_state.loginBook().now());
    addWithdrawRoutes(m_router, *m_withdrawals);
    // Records: deposit and withdrawal orders by day, details and deletes; transaction records.
    addRecordRoutes(m_router, *m_deposits, *m_withdrawals, *m_book);
    if (options.seedBooks) {
        // Has to follow seedFundsLedger above, because it makes a settled order for each deposit
        // already in the real account's ledger.
        seedRecordBooks(*m_book, *m_deposits, m_state.loginBook().now());
        seedWithdrawalRecords(*m_book, *m_withdrawals, m_state.loginBook().now());
    }
    // The home page.
    addHomeRoutes(m_router);
    addActivityRoutes(m_router, *m_book);
    // Messages and announcements.
    m_messages = std::make_unique<SimMessageBook>(QDateTime::currentSecsSinceEpoch(), m_state.content(QStringLiteral("homeNotices")).toArray());
    addMessageRoutes(m_router, *m_messages);
    m_state.unreadOf = [this](const QString& userId) { return m_messages->unread(userId); };
    // Invite rewards and commission.
    addInviteRoutes(m_router, *m_book);
    addNewsRoutes(m_router);
    // Support pages: after the messages and invites, whose article and page paths they share.
    addSupportRoutes(m_router);
    // Economic calendar.
    addCalendarRoutes(m_router, *m_calendar);
    // Instruments with orders or alerts keep moving; every move may fill or close some orders and
    // fire some alerts.
    m_stream->heldCodes = [this] { return m_book->heldQuoteCodes().unite(alertQuoteCodes(m_state)); };
    // Runs at each price step the stream reports. The order book sees the price first and its
    // events go out before the alerts are tried, so a step that both fills an order and fires an
    // alert reports the fill first.
    m_stream->onPrice = [this](const QString& code, double buy, double sale) {
        m_book->priceMoved(code, buy, sale);
        publishBookEvents();
        alertPricesMoved(m_state, code, buy, sale, QDateTime::currentSecsSinceEpoch());
    };
    connect(&m_listener, &QTcpServer::newConnection, this, &SimServer::acceptConnections);
    // Reviews fall due by the clock and not by a request, so they are polled once a second; a
    // decision can reach the stream about a second after it is due.
    m_kycReview.setInterval(1000);
    connect(&m_kycReview, &QTimer::timeout, this, [this] {
        m_state.kycBook().decideDue(m_state.loginBook().now());
        m_withdrawals->reviewDue();
        publishBookEvents();
    });
    m_kycReview.start();
}

// Port 0 lets the system pick a free port, which is why the real one is read back and used in the
// origin and base URL. If the stream port cannot be opened, the HTTP listener is closed again, so
// a failed start does not leave half a server running.
std::expected<QUrl, QString> SimServer::start(quint16 port, quint16 streamPort) {
    if (!m_listener.listen(QHostAddress::LocalHost, port))
        return std::unexpected(QStringLiteral("cannot listen on 127.0.0.1:%1").arg(port));
    m_port = m_listener.serverPort();
    m_state.setHttpOrigin(QStringLiteral("http://127.0.0.1:%1").arg(m_port));
    if (!m_stream->listen(streamPort)) {
        m_listener.close();
        return std::unexpected(QStringLiteral("cannot open the stream port 127.0.0.1:%1").arg(streamPort));
    }
    m_streamPort = m_stream->port();
    m_state.setStreamAddress(QStringLiteral("127.0.0.1"), m_streamPort);
    return baseUrl();
}

// abort() drops a socket at once, unsent data included. The deleteLater tied to its disconnected
// signal waits for the event loop, so the pointers in the list stay valid while the loop runs.
void SimServer::stop() {
    m_listener.close();
    // Accepted HTTP connections are the listener's children; a client keeping one alive must find
    // it gone too.
    for (QTcpSocket* socket : m_listener.findChildren<QTcpSocket*>()) socket->abort();
    m_stream->close();
}

QUrl SimServer::baseUrl() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/api/").arg(m_port)); }

void SimServer::acceptConnections() {
    // One newConnection signal may stand for several waiting clients, so the queue is emptied each
    // time; taking just one could leave a client waiting.
    while (QTcpSocket* socket = m_listener.nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        new SimHttpConnection(socket, [this](const SimRequest& request, const SimAnswer& answer) { handle(request, answer); }, m_readTimeoutMs);
    }
}

// Takes the request by value because the API branch cuts the prefix off the path. The first
// matching branch answers and returns, and only "/api/" requests reach the router. Faults are
// taken for "/pmsync/" and "/api/" paths alone.
void SimServer::handle(SimRequest request, const SimAnswer& answer) {
    if (request.path.startsWith(QLatin1String("/sim/"))) {
        answer.send(control(request));
        return;
    }
    // The push gateway: a device polls {"registration": id} for the pushes of its signed-in user.
    if (request.path == QLatin1String("/push/pending") && request.method == "POST") {
        const QString registration = QJsonDocument::fromJson(request.body).object().value(QStringLiteral("registration")).toString();
        answer.send(SimReply::ok(m_state.alertBook().takePending(registration)));
        return;
    }
    // The drawn pictures take the faults set for their path, as the endpoints do.
    if (request.path.startsWith(QLatin1String("/pmsync/"))) {
        const std::optional<SimFault> fault = m_faults.take(request.path);
        if (!fault) answer.send(simStrategyPicture(request));
        else answerAfterFault(*fault, answer, [request] { return simStrategyPicture(request); });
        return;
    }
    if (request.path.startsWith(QLatin1String("/uploads/"))) {
        answer.send(simUploadedFile(request, m_state));
        return;
    }
    if (request.path.startsWith(QLatin1String("/pay/"))) {
        answer.send(simDepositPayPage(request, *m_deposits));
        publishBookEvents();
        return;
    }
    if (request.path.startsWith(QLatin1String("/pages/"))) {
        m_faults.count(request.path);
        answer.send(simWebPage(request));
        return;
    }
    if (!request.path.startsWith(QLatin1String("/api/"))) {
        answer.send(SimReply::fail(404, QStringLiteral("Unknown path: %1").arg(request.path)));
        return;
    }
    // Routes and faults are keyed without the prefix: "/api/app.trading/order_detail" becomes
    // "app.trading/order_detail".
    request.path = request.path.mid(5);

    const std::optional<SimFault> fault = m_faults.take(request.path);
    if (!fault) {
        answer.send(m_router.dispatch(request, m_state));
        publishBookEvents();
        return;
    }
    // An executed request has taken effect (and told the stream) before its answer is decided.
    std::optional<SimReply> executed;
    // With "execute" and "drop" both set, an order is placed yet the client loses its connection,
    // as when an answer is lost on the way. Without "execute", a forced status or a drop means the
    // request never reaches its handler.
    if (fault->execute) {
        executed = m_router.dispatch(request, m_state);
        publishBookEvents();
    }
    // The lambda runs after handle() has returned, so it holds copies of the request and the
    // executed reply. An existing reply is reused, since a second dispatch would repeat the
    // effect, such as placing the order twice.
    answerAfterFault(*fault, answer, [this, request, executed] { return executed ? *executed : m_router.dispatch(request, m_state); });
}

// The connection may go away while an answer is held back; the answer knows. The requests behind
// this one on its connection are answered after it.
void SimServer::answerAfterFault(const SimFault& fault, const SimAnswer& answer, std::function<SimReply()> reply) {
    // The timer is bound to this object, so a destroyed server sends no late answer. Even a delay
    // of 0 goes through the event loop instead of answering inside handle().
    QTimer::singleShot(fault.delayMs, this, [this, answer, fault, reply = std::move(reply)] {
        // If the client left during the delay, a request that was not executed beforehand is not
        // run at all.
        if (!answer.isLive()) return;
        if (fault.drop) {
            answer.drop();
            return;
        }
        // A drop wins over a forced status, and a status over the real reply. The fault's body
        // counts only together with a status and goes out as text/html, so a client can be shown
        // an answer that is not JSON. A fault with only a delay makes the real reply late.
        if (fault.status && !fault.body.isNull()) answer.send(SimReply::raw(fault.status, fault.body, "text/html"));
        else if (fault.status) answer.send(SimReply::fail(fault.status, QStringLiteral("Simulated failure")));
        else answer.send(reply());
        publishBookEvents();
    });
}

// Moves the events queued in the order book and the identity book to the streams of their users.
// They wait there until this is called, so new code that changes either book should call it
// afterwards; otherwise the client hears only at the next price step, request or timer tick.
void SimServer::publishBookEvents() {
    for (const SimOrderBook::Event& event : m_book->takeEvents()) m_stream->publishUserEvent(event.userId, event.type, event.data);
    // A decided identity check changes the user's state and tells the user's stream.
    for (const SimKycBook::Event& event : m_state.kycBook().takeEvents()) {
        // The state is updated before the event goes out, so an app that reloads the user on
        // "realauth" reads the new status and names.
        m_state.setUserValue(event.userId, QStringLiteral("isrealname"), event.data.value(QStringLiteral("status")));
        // An approval makes the names the form sent the account holder's.
        const std::optional<SimKycBook::Case> approved = m_state.kycBook().find(event.userId);
        if (approved && approved->status == QLatin1String("1")) {
            m_state.setUserValue(event.userId, QStringLiteral("family_name"), approved->fields.value(QStringLiteral("family_name")));
            m_state.setUserValue(event.userId, QStringLiteral("last_name"), approved->fields.value(QStringLiteral("realname")));
        }
        m_stream->publishUserEvent(event.userId, QStringLiteral("realauth"), event.data);
    }
}

// Serves the test controls, named by what follows "/sim/". "requests", "outbox" and "push" answer
// to any method; the others need POST and otherwise fall through to the 404 at the end. A body
// that is no JSON object reads as an empty one, so its fields take their defaults or are reported
// missing.
SimReply SimServer::control(const SimRequest& request) {
    const QString action = request.path.mid(5);
    if (action == QLatin1String("requests")) return SimReply::ok(m_faults.requestCounts());
    if (action == QLatin1String("reset") && request.method == "POST") {
        m_faults.reset();
        return SimReply::ok(QJsonValue::Null);
    }
    // The codes the broker "sent", and its clock, which tests move on by {"advance": seconds}.
    if (action == QLatin1String("outbox")) return SimReply::ok(m_state.loginBook().outbox());
    // The pushes the alerts queued, oldest first.
    if (action == QLatin1String("push")) return SimReply::ok(m_state.alertBook().pushes());
    if (action == QLatin1String("clock") && request.method == "POST") {
        // A missing "advance" counts as 0 and leaves the clock where it is. Whatever the jump made
        // due is decided at once, so a test need not wait for the timer.
        m_state.loginBook().advance(QJsonDocument::fromJson(request.body).object().value(QStringLiteral("advance")).toInteger());
        m_state.kycBook().decideDue(m_state.loginBook().now());
        m_withdrawals->reviewDue();
        publishBookEvents();
        return SimReply::ok(QJsonObject{{QStringLiteral("now"), QString::number(m_state.loginBook().now())}});
    }
    if (action.startsWith(QLatin1String("stream/")) && request.method == "POST") return streamControl(action.mid(7), request);
    // Home page: {"newversion", "enforce", "show_pageid_arr"} change the version the start-up check
    // offers (an empty "newversion" offers none; "enforce" "1" forces the update).
    if (action == QLatin1String("version") && request.method == "POST") {
        QJsonObject version = m_state.content(QStringLiteral("version")).toObject();
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        for (const char* key : {"newversion", "enforce", "show_pageid_arr"})
            if (body.contains(QLatin1String(key))) version.insert(QLatin1String(key), body.value(QLatin1String(key)));
        m_state.setContent(QStringLiteral("version"), version);
        return SimReply::ok(version);
    }
    // {"user", optional "status" "1"/"2" and "memo"}: decides the user's identity check now.
    if (action == QLatin1String("kyc/decide") && request.method == "POST") {
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        const QString status = body.value(QStringLiteral("status")).toString();
        const auto chosen = status.isEmpty() ? std::nullopt : std::optional<QString>(status);
        if (chosen && *chosen != QLatin1String("1") && *chosen != QLatin1String("2"))
            return SimReply::fail(400, QStringLiteral("status must be \"1\" or \"2\""));
        if (!m_state.kycBook().decide(body.value(QStringLiteral("user")).toString(), chosen, body.value(QStringLiteral("memo")).toString()))
            return SimReply::fail(404, QStringLiteral("No identity check under review for that user"));
        publishBookEvents();
        return SimReply::ok(QJsonValue::Null);
    }
    // {"system_open_withdraw": "0"|"1", "system_open_deposit": "0"|"1"}: the withdraw config the
    // app reads at start; a key left out keeps its value.
    if (action == QLatin1String("withdraw-config") && request.method == "POST") {
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        QJsonObject config = m_state.content(QStringLiteral("withdrawConfig")).toObject();
        for (const QString& key : {QStringLiteral("system_open_withdraw"), QStringLiteral("system_open_deposit")}) {
            if (!body.contains(key)) continue;
            // toVariant() lets 1 and "1" both pass as "1", while true becomes "true" and is
            // refused. A bad value returns before setContent() below, so neither key is stored.
            const QString value = body.value(key).toVariant().toString();
            if (value != QLatin1String("0") && value != QLatin1String("1")) return SimReply::fail(400, QStringLiteral("%1 must be \"0\" or \"1\"").arg(key));
            config.insert(key, value);
        }
        m_state.setContent(QStringLiteral("withdrawConfig"), config);
        return SimReply::ok(config);
    }
    // Settles the paid deposits ({"orderid"} for one): the money moves and the stream is told.
    // With {"kind": "withdrawal"} it refuses the withdrawals in review instead: their money comes back.
    if (action == QLatin1String("funds/settle") && request.method == "POST") {
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        const QJsonValue id = body.value(QStringLiteral("orderid"));
        // The id may be a number or text: 1024 and "1024" both give "1024".
        const QString orderId = id.isDouble() ? QString::number(id.toInteger()) : id.toString();
        const QString kind = body.value(QStringLiteral("kind")).toString();
        if (!kind.isEmpty() && kind != QLatin1String("deposit") && kind != QLatin1String("withdrawal"))
            return SimReply::fail(400, QStringLiteral("kind must be \"deposit\" or \"withdrawal\""));
        const QJsonArray settled = kind == QLatin1String("withdrawal") ? m_withdrawals->settle(orderId) : m_deposits->settle(orderId);
        publishBookEvents();
        return SimReply::ok(settled);
    }
    // Messages: {"user", optional "title" and "content"} adds an unread message and tells the user's
    // stream the new unread count.
    if (action == QLatin1String("message") && request.method == "POST") {
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        const QString user = body.value(QStringLiteral("user")).toVariant().toString();
        if (user.isEmpty()) return SimReply::fail(400, QStringLiteral("Missing field: user"));
        const QString title = body.value(QStringLiteral("title")).toString(QStringLiteral("New message"));
        const QString recId = m_messages->add(user, title, body.value(QStringLiteral("content")).toString(), m_state.loginBook().now());
        // Counted after add(), so the new message is in the number that the stream event and the
        // answer carry.
        const QString unread = QString::number(m_messages->unread(user));
        m_stream->publishUserEvent(user, QStringLiteral("message"), QJsonObject{{QStringLiteral("unread_nums"), unread}});
        return SimReply::ok(QJsonObject{{QStringLiteral("rec_id"), recId}, {QStringLiteral("unread_nums"), unread}});
    }
    if (action == QLatin1String("fault") && request.method == "POST") {
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        const QString path = body.value(QStringLiteral("path")).toString();
        if (path.isEmpty()) return SimReply::fail(400, QStringLiteral("Missing field: path"));
        SimFault fault;
        // A body with just a path makes a fault for one request, with no status, delay or drop.
        fault.remaining = body.value(QStringLiteral("count")).toInt(1);
        fault.status = body.value(QStringLiteral("status")).toInt(0);
        // -5 becomes 0, and 900000 becomes 600000 milliseconds, which is ten minutes.
        fault.delayMs = std::clamp(body.value(QStringLiteral("delayMs")).toInt(0), 0, 600000);
        fault.drop = body.value(QStringLiteral("drop")).toBool(false);
        fault.execute = body.value(QStringLiteral("execute")).toBool(false);
        // Set only when the key is there, because answerAfterFault() uses isNull() to tell whether
        // a body was given.
        if (body.contains(QStringLiteral("body"))) fault.body = body.value(QStringLiteral("body")).toString().toUtf8();
        if (fault.status != 0 && (fault.status < 100 || fault.status > 599))
            return SimReply::fail(400, QStringLiteral("status must lie between 100 and 599"));
        // The path must be spelled as handle() looks it up: without "/api/" for an endpoint, but
        // in full, from "/pmsync/" on, for a picture.
        m_faults.add(path, fault);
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
        m_stream->dropAllConnections();
        return SimReply::ok(QJsonValue::Null);
    }
    if (action == QLatin1String("pings")) {
        // A missing "answer" counts as true, so an empty body turns the replies back on.
        m_stream->setAnswerPings(body.value(QStringLiteral("answer")).toBool(true));
        return SimReply::ok(QJsonValue::Null);
    }
    // {"future_id" or "code", "price"}: the instrument's buy price jumps there at once.
    if (action == QLatin1String("price")) {
        QString code = body.value(QStringLiteral("code")).toString();
        // A "future_id" that finds an instrument wins over "code"; otherwise the given code
        // stands.
        if (const auto inst = m_state.instrument(body.value(QStringLiteral("future_id")).toVariant().toString()))
            code = inst->value(QStringLiteral("hq_prono")).toString();
        const QJsonValue price = body.value(QStringLiteral("price"));
        // Text that is no number gives 0. movePrice() judges both code and price, and its false
        // becomes the 400.
        const double value = price.isString() ? price.toString().toDouble() : price.toDouble();
        if (!m_stream->movePrice(code, value)) return SimReply::fail(400, QStringLiteral("Unknown instrument or price"));
        const auto prices = m_stream->currentPrices(code);
        return SimReply::ok(QJsonObject{{QStringLiteral("buy"), prices->first}, {QStringLiteral("sale"), prices->second}});
    }
    if (action == QLatin1String("event")) {
        const QString user = body.value(QStringLiteral("user")).toString();
        const QString type = body.value(QStringLiteral("type")).toString();
        if (user.isEmpty() || type.isEmpty()) return SimReply::fail(400, QStringLiteral("Missing field: user or type"));
        // The type is not checked against a list, so a test can send the app one it does not know.
        // "data" that is no object goes out as an empty one.
        m_stream->publishUserEvent(user, type, body.value(QStringLiteral("data")).toObject());
        return SimReply::ok(QJsonValue::Null);
    }
    return SimReply::fail(404, QStringLiteral("Unknown stream control: %1").arg(action));
}
