#pragma once

#include "rx/BehaviorSubject.h"
#include "rx/DisposeBag.h"
#include "rx/PublishSubject.h"
#include "socket/BVMarketSocketModel.h"
#include "socket/BVMarketSocketStateModel.h"
#include "socket/BVSocketManager.h"

#include <QHash>
#include <QSet>

class BVPositionsStore;
#include <QString>
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>

template <class T>
class BVLifeline;

// The app-wide market-quote stream. Four parties declare the instruments they need (the screen in
// front, open positions, pending orders, side lists); the stream subscribes to their union and
// publishes the latest quote and the latest instrument state. Texts are decoded one at a time, in
// arrival order, off the main thread, a burst of them in one task of the decoding queue; the
// latest values are published on that decoding thread.
class BVWebSocketManager {
public:
    struct Services {
        BVSocketManager::Services socket;
        BVSocketManager::URLMaker makeURL;
        rx::SchedulerPtr backgroundScheduler; // where texts are decoded
        BVSocketManager::Config config;
        bool followSystem = false; // the app's lifecycle and network (the shared instance)
        // The connection's own, the stream address of the stored socket settings, a serial
        // background scheduler and config().
        static Services live();
    };

    static BVWebSocketManager& shared();
    BVWebSocketManager();
    explicit BVWebSocketManager(Services services);
    ~BVWebSocketManager();

    rx::BehaviorSubject<std::optional<BVMarketSocketModel>> quoteSubject{std::nullopt};
    rx::BehaviorSubject<std::optional<BVMarketSocketStateModel>> stateSubject{std::nullopt};

    rx::BehaviorSubject<QSet<QString>> currentSymbols{{}};
    rx::BehaviorSubject<QSet<QString>> positionSymbols{{}};
    rx::BehaviorSubject<QSet<QString>> entrustOrderSymbols{{}};
    rx::BehaviorSubject<QSet<QString>> tempSymbols{{}};

    rx::PublishSubject<QString> socketText;

    // A screen's own claim on quotes: `symbols` stay subscribed while the returned disposable
    // lives, whatever the four sets above are set to meanwhile. Claims of several screens add up.
    rx::Disposable holdSymbols(const QSet<QString>& symbols);
    QSet<QString> heldSymbols() const;

    // The connection, created on first use; callers start the stream with its connect().
    std::shared_ptr<BVSocketManager> socketManager();

    // Keeps the position and pending-order sets equal to the positions store's instruments, and
    // feeds every quote into it (the funds panel is computed from them). shared() binds the
    // app-wide store.
    void bindStore(BVPositionsStore& positions);

    bool isConnected() const { return m_isConnected.load(); }
    QSet<QString> backgroundSymbols() const;

    static BVSocketManager::Config config();
    static QByteArray subscriptionMessage(const QSet<QString>& symbols);

private:
    void symbolsChanged(const QSet<QString>& symbols);
    void sendSubscription(const QSet<QString>& symbols);
    void handTextsToTheDecoder();
    void decodeSocketText(const QString& text);

    Services m_services;
    std::once_flag m_socketOnce;
    std::shared_ptr<BVSocketManager> m_socketManager;
    std::atomic<bool> m_isConnected{false};
    mutable std::mutex m_symbolsMutex;
    QSet<QString> m_backgroundSymbols;
    QHash<QString, int> m_holds; // guarded by m_symbolsMutex
    rx::BehaviorSubject<QSet<QString>> m_heldSymbols{{}};
    // Lets the connection's callbacks find out that the stream is gone.
    std::shared_ptr<BVWebSocketManager*> m_alive;
    // What the decoding queue reaches the stream through: the stream's end waits for a decode
    // in progress.
    std::shared_ptr<BVLifeline<BVWebSocketManager>> m_life;
    rx::DisposeBag m_disposeBag;
};
