/*
 * Runs one WebSocket connection as a state machine whose flags and timers, once constructed,
 * change in tasks on the work scheduler. A connect request passes through attemptConnection() and
 * makeRequest() to a client, whose events come back through handleEvent() and are queued again as
 * state changes and owner callbacks. Failures, whether reported by the client or found by the
 * heartbeat, meet in handleDisconnect(), which either schedules another attempt or gives up.
 * Queued tasks and timers hold a weak reference, so a waiting one does not keep the manager alive.
 */
#include "socket/BVSocketManager.h"

#include "rx/Rx.h"
#include "socket/BVQtWebSocketClient.h"
#include "sys/Haptics.h"

#include <QDebug>
#include <QStringDecoder>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

// Cuts off what is finer than a millisecond: 0.5 gives 500 and 1.2345 gives 1234.
rx::Duration seconds(double value) { return rx::Duration(static_cast<qint64>(value * 1000.0)); }

// Texts shorter than this many characters are the server's answers to the heartbeat.
constexpr int kHeartbeatAnswerLength = 10;
// The WebSocket protocol's status for a normal close, used for heartbeat timeouts as well as
// requested closes.
constexpr quint16 kNormalClosure = 1000;

} // namespace

// A result equal to `limit` means "that many or more", so a caller that must tell 9 from 10 passes
// 10.
int graphemeCount(const QString& text, int limit) {
    if (text.isEmpty()) return 0;
    // A printable ASCII character followed by another is a grapheme of its own, so a text that
    // starts with more than `limit` of them (every quote the stream sends) needs no analysis.
    qsizetype plain = 0;
    while (plain < text.size() && plain <= limit && text[plain].unicode() >= 0x20 && text[plain].unicode() < 0x7F) ++plain;
    // With a limit of 10, "pong" stops the scan at its end and gives 4, while a long quote stops
    // it at 11 and gives 10. The scan goes one past the limit because the last plain character
    // could still be joined by a combining mark.
    if (plain > limit || plain == text.size()) return int(std::min<qsizetype>(plain, limit));
    // Reached when something other than printable ASCII comes early, such as a line break or an
    // accent. Counting starts over from the beginning: "e" followed by a combining accent has a
    // plain prefix of 1 and is one grapheme in all.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (count < limit && finder.toNextBoundary() != -1) ++count;
    return count;
}

// With one scheduler in both roles, an owner's callback is still a task of its own, separate from
// the state change that queued it.
BVSocketManager::Services BVSocketManager::Services::live() {
    return {rx::MainScheduler::instance(), rx::MainScheduler::instance(),
            [](const QUrl& url, rx::Duration timeout) -> std::shared_ptr<BVWebSocketClient> {
                return std::make_shared<BVQtWebSocketClient>(url, timeout);
            }};
}

// Shared ownership is required: without it weak_from_this() would be empty and the queued tasks
// would do nothing. The private constructor rules out std::make_shared.
std::shared_ptr<BVSocketManager> BVSocketManager::create(Config config, URLMaker makeURL, Services services) {
    return std::shared_ptr<BVSocketManager>(new BVSocketManager(std::move(config), std::move(makeURL),
                                                                std::move(services)));
}

BVSocketManager::BVSocketManager(Config config, URLMaker makeURL, Services services)
    : m_config(std::move(config)), m_makeURL(std::move(makeURL)), m_services(std::move(services)) {
    m_lastPongTime = m_services.work->monotonicNow();
}

BVSocketManager::~BVSocketManager() {
    onReconnectsSpent = nullptr;
    m_heartbeat.dispose();
    m_pendingReconnect.dispose();
    // The client can outlive the manager, because socket() and onConnected hand out shared
    // pointers to it.
    if (m_socket) m_socket->setEventHandler({});
}

// The weak pointer is locked when the task runs: a manager destroyed by then turns it into
// nothing, and a living one is held until the work returns.
void BVSocketManager::onWork(std::function<void(BVSocketManager&)> work) {
    m_services.work->schedule([weak = weak_from_this(), work = std::move(work)] {
        if (auto self = weak.lock()) work(*self);
    });
}

void BVSocketManager::onCallbacks(std::function<void(BVSocketManager&)> work) {
    m_services.callbacks->schedule([weak = weak_from_this(), work = std::move(work)] {
        if (auto self = weak.lock()) work(*self);
    });
}

// The owner is told synchronously, even when the new state equals the old one, and sees the other
// fields as they stand at that moment.
void BVSocketManager::setState(State state) {
    m_state = std::move(state);
    if (onStateChange) onStateChange(m_state);
}

void BVSocketManager::connect() {
    onWork([](BVSocketManager& self) {
        self.m_closedOnRequest = false;
        self.attemptConnection();
    });
}

// Shared by connect(), the reconnection timer and addressChanged(). While offline it leaves a note
// that networkPathChanged() turns into a new connect().
void BVSocketManager::attemptConnection() {
    if (m_isConnected) return;
    if (!m_hasNetwork) {
        m_pendingConnectAfterNetwork = true;
        return;
    }
    const std::optional<QUrl> url = m_makeURL ? m_makeURL() : std::nullopt;
    // No address, as when nobody is signed in on the user stream: the state stays as it was and no
    // retry is scheduled from here.
    if (!url) return;
    setState(State::connecting());
    makeRequest(*url);
    m_socket->connect();
    // Ticks do nothing until the connection is up; the Connected event restarts the timer, so the
    // interval counts from the opening.
    startHeartbeat();
}

void BVSocketManager::makeRequest(const QUrl& url) {
    // Reconnecting to the same address reuses the client with its handler. Another is built for a
    // changed address, or after an error dropped the old one.
    if (m_socket && m_socket->url() == url) return;
    // The replaced client may still report events, which must not be taken for those of the new
    // one.
    if (m_socket) m_socket->setEventHandler({});
    m_socket = m_services.makeClient(url, seconds(m_config.timeoutInterval));
    // Client events may come from any thread; they only enqueue work.
    m_socket->setEventHandler([weak = weak_from_this()](const BVWebSocketEvent& event) {
        if (auto self = weak.lock()) self->handleEvent(event);
    });
}

void BVSocketManager::startHeartbeat() {
    stopHeartbeat();
    // Without this reset the time spent disconnected would count as silence and the first tick
    // could drop a fresh connection.
    m_lastPongTime = m_services.work->monotonicNow();
    m_heartbeat = m_services.work->schedulePeriodic(seconds(m_config.heartbeatInterval), [weak = weak_from_this()] {
        if (auto self = weak.lock()) self->heartbeatTick();
    });
}

void BVSocketManager::stopHeartbeat() {
    m_heartbeat.dispose();
    m_heartbeat = {};
}

void BVSocketManager::heartbeatTick() {
    if (!m_isConnected) return;
    // Silence is noticed at a tick, not at the moment the limit passes. With the defaults, 50
    // seconds after opening the silence is 50, within 60, and a ping goes out; if it stays
    // unanswered, the tick at 100 seconds finds 100 and disconnects.
    if (m_services.work->monotonicNow() - m_lastPongTime > seconds(m_config.heartbeatTimeout)) {
        handleDisconnect(QStringLiteral("heartbeat_timeout"));
        return;
    }
    if (m_socket) m_socket->writeText(QStringLiteral("ping"));
}

// Called on the client's thread, hence the two queued tasks. Longer texts do not come here, so a
// server that sends quotes but no answers still times out.
void BVSocketManager::heartbeatAnswered() {
    onWork([](BVSocketManager& self) { self.m_lastPongTime = self.m_services.work->monotonicNow(); });
    onCallbacks([](BVSocketManager& self) {
        if (self.onPong) self.onPong();
    });
}

void BVSocketManager::handleDisconnect(const QString& reason) {
    stopHeartbeat();
    if (m_socket) m_socket->disconnect(kNormalClosure);
    m_isConnected = false;
    // A connection closed on request, or while the app is away, stays closed until asked again.
    if (m_closedOnRequest || (m_inBackground && m_config.disconnectOnBackground)) return;
    // The count rises when an attempt is scheduled and returns to zero on a connection, a
    // requested close or a changed address. With a limit of 5, five failures in a row each
    // schedule an attempt and the sixth gives up.
    if (m_reconnectAttempts < m_config.maxReconnectAttempts) {
        ++m_reconnectAttempts;
        // Keeps a single reconnection waiting when one break is reported twice, as an error and as
        // a close.
        m_pendingReconnect.dispose();
        m_pendingReconnect = m_services.work->scheduleAfter(seconds(m_config.reconnectDelay), [weak = weak_from_this()] {
            if (auto self = weak.lock()) self->attemptConnection();
        });
        return;
    }
    setState(State::disconnected(QStringLiteral("reconnect_exceeded:") + reason));
    // The prices and events of this stream stop here: say so where it can be read.
    qInfo().noquote() << QStringLiteral("⚠️ %1: reconnections spent (%2), the stream is down").arg(m_config.name, reason);
    if (onReconnectsSpent) onReconnectsSpent();
}

void BVSocketManager::disconnect() {
    qInfo().noquote() << QStringLiteral("断开连接");
    onWork([](BVSocketManager& self) { self.closeOnRequest(); });
}

// Cancels the waiting reconnection and the wait for the network. The flag then keeps
// handleDisconnect() from reconnecting if the client still reports this close.
void BVSocketManager::closeOnRequest() {
    stopHeartbeat();
    m_pendingReconnect.dispose();
    m_closedOnRequest = true;
    m_pendingConnectAfterNetwork = false;
    if (m_socket) m_socket->disconnect(kNormalClosure);
    // Closed from here: the client reports it as cancelled, if at all, so the next connect() must
    // not take the connection for still open.
    m_isConnected = false;
    m_reconnectAttempts = 0;
    setState(State::disconnected(QStringLiteral("manual"), kNormalClosure));
}

// The text is decoded for the log alone: bytes that are not valid UTF-8 log as empty but are sent
// unchanged. With no client yet the data is dropped, not kept for later.
void BVSocketManager::send(const QByteArray& data) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder(data);
    if (decoder.hasError()) text.clear();
    qInfo().noquote() << QStringLiteral("snedData: ") + text;
    onWork([data](BVSocketManager& self) {
        if (self.m_socket) self.m_socket->writeBinary(data);
    });
}

// Returning to the front counts as a new request to connect; a stream that stayed open makes
// attemptConnection() return at once.
void BVSocketManager::appDidBecomeActive() {
    sys::Haptics::play(sys::Haptics::Kind::ImpactMedium);
    onWork([](BVSocketManager& self) { self.m_inBackground = false; });
    connect();
}

void BVSocketManager::appDidEnterBackground() {
    onWork([](BVSocketManager& self) { self.m_inBackground = true; });
    if (m_config.disconnectOnBackground) disconnect();
}

void BVSocketManager::networkPathChanged(bool satisfied) {
    onWork([satisfied](BVSocketManager& self) {
        // The network is assumed present at first, so a first satisfied reading changes nothing.
        const bool regained = satisfied && !self.m_hasNetwork;
        self.m_hasNetwork = satisfied;
        // Taking the note clears it, so a later return of the network connects again only if
        // another attempt was held back meanwhile.
        if (regained && std::exchange(self.m_pendingConnectAfterNetwork, false)) self.connect();
    });
}

void BVSocketManager::addressChanged() {
    onWork([](BVSocketManager& self) {
        const bool away = self.m_inBackground && self.m_config.disconnectOnBackground;
        // Idle means no attempt has reached a client and nothing was closed: a new address alone
        // must not open a stream.
        if (self.m_isConnected || self.m_closedOnRequest || away || self.m_state.kind == State::Kind::Idle) return;
        self.m_pendingReconnect.dispose();
        self.m_reconnectAttempts = 0;
        self.attemptConnection();
    });
}

void BVSocketManager::handleEvent(const BVWebSocketEvent& event) {
    using Kind = BVWebSocketEvent::Kind;
    switch (event.kind) {
    case Kind::Connected:
        onWork([](BVSocketManager& self) {
            self.m_isConnected = true;
            self.m_reconnectAttempts = 0;
            self.m_lastPongTime = self.m_services.work->monotonicNow();
            self.setState(State::connected());
            self.startHeartbeat();
            // The client is captured here, so the owner gets the one that connected even if
            // m_socket changes before the callback runs.
            self.onCallbacks([client = self.m_socket](BVSocketManager& self) {
                if (self.onConnected) self.onConnected(client);
            });
        });
        break;
    case Kind::Disconnected:
        onWork([reason = event.text, code = event.closeCode](BVSocketManager& self) {
            // The server's reason and code are published first; once the reconnections are spent,
            // handleDisconnect() replaces them with its own reason.
            self.setState(State::disconnected(reason, code));
            self.m_isConnected = false;
            self.onCallbacks([reason, code](BVSocketManager& self) {
                if (self.onDisconnected) self.onDisconnected(reason, code);
            });
            self.handleDisconnect(QStringLiteral("server_disconnected"));
        });
        break;
    case Kind::Text:
        // Nine characters or fewer count as an answer. The text still goes on to onText, so an
        // owner that does not want heartbeat answers has to filter them.
        if (graphemeCount(event.text, kHeartbeatAnswerLength) < kHeartbeatAnswerLength) {
            heartbeatAnswered();
            qInfo().noquote() << event.text;
        }
        onCallbacks([text = event.text](BVSocketManager& self) {
            if (self.onText) self.onText(text);
        });
        break;
    case Kind::Binary:
        onCallbacks([data = event.data](BVSocketManager& self) {
            if (self.onBinary) self.onBinary(data);
        });
        break;
    case Kind::Pong:
        qInfo().noquote() << QStringLiteral("收到服务器 pong 响应");
        heartbeatAnswered();
        break;
    case Kind::Error: {
        qInfo().noquote() << QStringLiteral("Socket 收到错误: ") + (event.error ? event.error->description : QString());
        onCallbacks([error = event.error](BVSocketManager& self) {
            if (self.onError) self.onError(error);
        });
        onWork([error = event.error](BVSocketManager& self) {
            self.m_isConnected = false;
            // A plain 200 with no headers means something between us and the server answered
            // instead of it; start over with a fresh client.
            if (error && error->upgradeStatus == 200 && error->upgradeHeadersEmpty && self.m_socket) {
                // Unhooked before the forced close, so that an event caused by it cannot arrive as
                // a second failure.
                self.m_socket->setEventHandler({});
                self.m_socket->forceClose();
                self.m_socket.reset();
            }
            self.handleDisconnect(QStringLiteral("error"));
        });
        break;
    }
    // A ping from the server does not reset the silence clock.
    case Kind::Ping:
    case Kind::Cancelled:
    case Kind::PeerClosed:
        break;
    }
}
