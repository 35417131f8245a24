#pragma once

#include "rx/Disposable.h"
#include "rx/Scheduler.h"
#include "socket/BVWebSocketClient.h"

#include <QString>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

// One reusable WebSocket connection: connects on request, sends a text heartbeat, drops a silent
// server, reconnects a bounded number of times, waits for the network, and closes while the app is
// in the background. It knows nothing of message contents.
//
// All connection state changes on the work scheduler; the owner's callbacks other than
// `onStateChange` are delivered on the callback scheduler. The app's are both the main scheduler
// (the client lives on the main thread); tests hand in a virtual-time scheduler for both.
class BVSocketManager : public std::enable_shared_from_this<BVSocketManager> {
public:
    struct Config {
        QString name;
        double timeoutInterval = 5;    // seconds, opening request
        double heartbeatInterval = 50; // seconds between "ping"s
        double heartbeatTimeout = 60;  // longest silence accepted since the last answer
        int maxReconnectAttempts = 5;
        double reconnectDelay = 5; // seconds before each automatic reconnection
        bool disconnectOnBackground = true;
    };

    struct State {
        enum class Kind { Disconnected, Idle, Connecting, Connected };
        Kind kind = Kind::Idle;
        QString reason;                // Disconnected only
        std::optional<quint16> code;   // Disconnected only

        static State idle() { return {}; }
        static State connecting() { return {Kind::Connecting}; }
        static State connected() { return {Kind::Connected}; }
        static State disconnected(QString reason, std::optional<quint16> code = std::nullopt) {
            return {Kind::Disconnected, std::move(reason), code};
        }
        friend bool operator==(const State&, const State&) = default;
    };

    using URLMaker = std::function<std::optional<QUrl>()>;
    using ClientFactory = std::function<std::shared_ptr<BVWebSocketClient>(const QUrl&, rx::Duration timeout)>;

    struct Services {
        rx::SchedulerPtr work;
        rx::SchedulerPtr callbacks;
        ClientFactory makeClient;
        // The main scheduler for both, a Qt WebSocket client.
        static Services live();
    };

    static std::shared_ptr<BVSocketManager> create(Config config, URLMaker makeURL, Services services = Services::live());
    ~BVSocketManager();

    // Set by the owner right after creation.
    std::function<void(const State&)> onStateChange; // on the work scheduler, right after each change
    std::function<void(std::shared_ptr<BVWebSocketClient>)> onConnected;
    std::function<void(const QString& reason, std::optional<quint16> code)> onDisconnected;
    std::function<void(const QString&)> onText;
    std::function<void(const QByteArray&)> onBinary;
    std::function<void(const std::optional<BVWebSocketError>&)> onError;
    std::function<void()> onPong;
    // On the work scheduler when the reconnections are spent (the state has just become
    // "reconnect_exceeded:..."); set by whoever keeps the stream address, not by the owner.
    std::function<void()> onReconnectsSpent;

    // Each only enqueues its work and returns.
    void connect();
    void disconnect();
    void send(const QByteArray& data);

    // The application's lifecycle and the network path; wired by whoever owns those events.
    void appDidBecomeActive();
    void appDidEnterBackground();
    void networkPathChanged(bool satisfied);
    // The stream address changed: a connection that is down, and was neither closed on request nor
    // sent to the background, tries the new address at once, with its reconnections counted afresh.
    void addressChanged();

    const Config& config() const { return m_config; }
    State state() const { return m_state; }
    bool isConnected() const { return m_isConnected; }
    int reconnectAttempts() const { return m_reconnectAttempts; }
    // On the work scheduler's monotonic clock.
    rx::TimePoint lastPongTime() const { return m_lastPongTime; }
    std::shared_ptr<BVWebSocketClient> socket() const { return m_socket; }

private:
    BVSocketManager(Config config, URLMaker makeURL, Services services);

    void onWork(std::function<void(BVSocketManager&)> work);
    void onCallbacks(std::function<void(BVSocketManager&)> work);
    void setState(State state);

    void attemptConnection();
    void makeRequest(const QUrl& url);
    void startHeartbeat();
    void stopHeartbeat();
    void heartbeatTick();
    void heartbeatAnswered();
    void handleDisconnect(const QString& reason);
    void closeOnRequest();
    void handleEvent(const BVWebSocketEvent& event);

    Config m_config;
    URLMaker m_makeURL;
    Services m_services;

    std::shared_ptr<BVWebSocketClient> m_socket;
    State m_state;
    bool m_isConnected = false;
    int m_reconnectAttempts = 0;
    rx::Disposable m_heartbeat;
    rx::Disposable m_pendingReconnect;
    rx::TimePoint m_lastPongTime{};
    bool m_hasNetwork = true;
    bool m_pendingConnectAfterNetwork = false;
    // Set by a requested close (and by going to the background) until the next `connect`: a
    // connection the owner closed must not reopen itself.
    bool m_closedOnRequest = false;
    bool m_inBackground = false;
};

// Number of user-perceived characters of `text`, counted up to `limit`.
int graphemeCount(const QString& text, int limit);
