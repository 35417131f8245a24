/*
 * Keeps one quote subscription in step with the symbols that several sources want, and turns the
 * socket's texts into quote and state events. Five symbol streams merge into one set, which is
 * stored, sent on change while connected and sent again on every Connected state. Texts travel
 * from the connection through socketText to the decoder queue, which publishes them on
 * quoteSubject or stateSubject. The hold counts and the merged set share m_symbolsMutex, since
 * callers, connection callbacks and decoding may run on different threads.
 */
#include "socket/BVWebSocketManager.h"

#include "foundation/models/trade/BVQuotePrice.h"
#include "foundation/stores/BVPositionsStore.h"
#include "rx/Rx.h"
#include "socket/BVLifeline.h"
#include "socket/BVSocketAddress.h"
#include "socket/BVSocketSystemEvents.h"
#include "socket/SocketMessage.h"
#include "sys/BVOutsideServices.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace {

// Texts shorter than this are heartbeat answers and never reach the decoder.
constexpr int kShortestMessage = 10;

} // namespace

// The instance is allocated once and never deleted, so its destructor does not run at exit.
BVWebSocketManager& BVWebSocketManager::shared() {
    static BVWebSocketManager* instance = [] {
        Services services = Services::live();
        services.followSystem = true;
        auto* stream = new BVWebSocketManager(std::move(services));
        stream->bindStore(BVPositionsStore::shared());
        return stream;
    }();
    return *instance;
}

// Data goes both ways: the store's two symbol sets feed the subscription, and decoded quotes
// return to the store's quote input. That input is called on the decoder's thread, because
// quoteSubject emits there.
void BVWebSocketManager::bindStore(BVPositionsStore& positions) {
    positions.positionQuoteSymbols().asObservable().bind(positionSymbols).disposed(m_disposeBag);
    positions.entrustOrderQuoteSymbols().asObservable().bind(entrustOrderSymbols).disposed(m_disposeBag);
    quoteSubject.asObservable()
        .subscribe([input = positions.quoteInput()](const std::optional<BVMarketSocketModel>& quote) {
            if (quote) input.accept(BVQuotePrice{quote->quoteCode, quote->buyPrice, quote->salePrice});
        })
        .disposed(m_disposeBag);
}

BVSocketManager::Config BVWebSocketManager::config() {
    BVSocketManager::Config config;
    config.name = QStringLiteral("BVWebSocketManager");
    return config;
}

BVWebSocketManager::Services BVWebSocketManager::Services::live() {
    Services services;
    services.socket = BVSocketManager::Services::live();
    services.makeURL = [] { return userSocketURL(); };
    services.backgroundScheduler = rx::makeSerialScheduler(QStringLiteral("com.brisvale.websocket.decode"));
    services.config = BVWebSocketManager::config();
    return services;
}

BVWebSocketManager::BVWebSocketManager() : BVWebSocketManager(Services::live()) {}

BVWebSocketManager::BVWebSocketManager(Services services)
    : m_services(std::move(services)), m_alive(std::make_shared<BVWebSocketManager*>(this)),
      m_life(std::make_shared<BVLifeline<BVWebSocketManager>>(this)) {

    // combineLatest emits nothing until all five sources have given a value. With {A,B} from one
    // source and {B,C} from another the union is {A,B,C}; if the first then drops B, the union is
    // unchanged and distinctUntilChanged prevents a resend.
    rx::combineLatest(currentSymbols.asObservable(), positionSymbols.asObservable(),
                      entrustOrderSymbols.asObservable(), tempSymbols.asObservable(), m_heldSymbols.asObservable(),
                      [](const QSet<QString>& a, const QSet<QString>& b, const QSet<QString>& c, const QSet<QString>& d,
                         const QSet<QString>& e) { return QSet<QString>(a).unite(b).unite(c).unite(d).unite(e); })
        .distinctUntilChanged()
        .subscribe([this](const QSet<QString>& symbols) { symbolsChanged(symbols); })
        .disposed(m_disposeBag);

    handTextsToTheDecoder();
}

// The server writes its quotes in bursts, and handing each text over on its own would start a pool
// task for nearly every quote, since the queue has mostly finished the one before. The texts collect
// on the callbacks' thread; the first of a burst asks that thread to hand over, after the texts
// queued behind it, everything collected by then as one task. The texts stay in arrival order: one list, handed over whole, to a serial queue.
void BVWebSocketManager::handTextsToTheDecoder() {
    // The list has no lock, so appending and handing over must both happen on the callbacks
    // scheduler.
    auto collected = std::make_shared<QStringList>();
    const auto handOver = [collected, decoder = m_services.backgroundScheduler,
                           weak = std::weak_ptr<BVLifeline<BVWebSocketManager>>(m_life)] {
        // Taking the texts out leaves the list empty, so the next append makes its size 1 again
        // and schedules a new hand-over. If a, b and c arrive before the first one runs, a
        // schedules it and one task decodes all three.
        decoder->schedule([texts = std::exchange(*collected, {}), weak] {
            if (auto life = weak.lock())
                life->with([&texts](BVWebSocketManager& self) {
                    for (const QString& text : texts) self.decodeSocketText(text);
                });
        });
    };
    socketText.asObservable()
        .subscribe([collected, handOver, callbacks = m_services.socket.callbacks](const QString& text) {
            collected->append(text);
            if (collected->size() == 1) callbacks->schedule(handOver);
        })
        .disposed(m_disposeBag);
}

// Holds are counted per symbol, and disposing the result gives back exactly the symbols passed
// here. Holding {A,B} and then {B} gives A 1 and B 2; disposing the first removes A and leaves B
// at 1.
rx::Disposable BVWebSocketManager::holdSymbols(const QSet<QString>& symbols) {
    QSet<QString> held;
    {
        std::lock_guard lock(m_symbolsMutex);
        for (const QString& symbol : symbols) ++m_holds[symbol];
        held = QSet<QString>(m_holds.keyBegin(), m_holds.keyEnd());
    }
    // Emitted after the lock is released, because the value runs straight through to
    // symbolsChanged, which takes the same mutex.
    m_heldSymbols.onNext(held);
    return rx::Disposable::create([weak = std::weak_ptr<BVWebSocketManager*>(m_alive), symbols] {
        auto alive = weak.lock();
        // A hold may outlive the manager; disposing it then does nothing.
        if (!alive) return;
        BVWebSocketManager* self = *alive;
        QSet<QString> left;
        {
            std::lock_guard lock(self->m_symbolsMutex);
            // A count that reaches zero is erased, since the map's keys are what is reported as
            // held.
            for (const QString& symbol : symbols)
                if (auto it = self->m_holds.find(symbol); it != self->m_holds.end() && --it.value() <= 0) self->m_holds.erase(it);
            left = QSet<QString>(self->m_holds.keyBegin(), self->m_holds.keyEnd());
        }
        self->m_heldSymbols.onNext(left);
    });
}

QSet<QString> BVWebSocketManager::heldSymbols() const {
    std::lock_guard lock(m_symbolsMutex);
    return QSet<QString>(m_holds.keyBegin(), m_holds.keyEnd());
}

// The lifeline ends first because queued decode tasks reach the manager through it. Dropping
// m_alive makes later lookups by callbacks and holds fail. The handlers are cleared because
// callers may still own the connection through the shared pointer they were given.
BVWebSocketManager::~BVWebSocketManager() {
    m_life->end();
    m_alive.reset();
    if (m_socketManager) {
        m_socketManager->onStateChange = nullptr;
        m_socketManager->onText = nullptr;
        m_socketManager->onError = nullptr;
    }
}

std::shared_ptr<BVSocketManager> BVWebSocketManager::socketManager() {
    std::call_once(m_socketOnce, [this] {
        m_socketManager = BVSocketManager::create(m_services.config, m_services.makeURL, m_services.socket);
        if (m_services.followSystem) followSystemEvents(m_socketManager);
        // The handlers capture this weak pointer instead of the manager, as the connection can
        // live longer than it.
        const std::weak_ptr<BVWebSocketManager*> weak = m_alive;
        m_socketManager->onStateChange = [weak](const BVSocketManager::State& state) {
            auto alive = weak.lock();
            if (!alive) return;
            BVWebSocketManager& self = **alive;
            const bool connected = state.kind == BVSocketManager::State::Kind::Connected;
            // The flag is set before the set is read, while symbolsChanged stores the set before
            // it reads the flag. A change arriving during the connect is therefore sent by at
            // least one of the two, possibly by both.
            self.m_isConnected = connected;
            if (!connected) return;
            const QSet<QString> symbols = self.backgroundSymbols();
            if (!symbols.isEmpty()) self.sendSubscription(symbols);
        };
        m_socketManager->onText = [weak](const QString& text) {
            if (auto alive = weak.lock()) (*alive)->socketText.onNext(text);
        };
        m_socketManager->onError = [](const std::optional<BVWebSocketError>& error) {
            if (error) BVOutsideServices::shared().crashLog(QStringLiteral("BVWebSocketManager error: ") + error->description);
        };
    });
    return m_socketManager;
}

QSet<QString> BVWebSocketManager::backgroundSymbols() const {
    std::lock_guard lock(m_symbolsMutex);
    return m_backgroundSymbols;
}

void BVWebSocketManager::symbolsChanged(const QSet<QString>& symbols) {
    {
        std::lock_guard lock(m_symbolsMutex);
        m_backgroundSymbols = symbols;
    }
    // While disconnected the set is only stored, and the next Connected state sends it. An empty
    // set is stored too but sends no message.
    if (m_isConnected.load() && !symbols.isEmpty()) sendSubscription(symbols);
}

// Each message carries the whole set, not the difference. For {A,B} the symbol field is "A,B" or
// "B,A", since QSet has no fixed order.
QByteArray BVWebSocketManager::subscriptionMessage(const QSet<QString>& symbols) {
    const QStringList codes(symbols.begin(), symbols.end());
    const QJsonObject message{{"type", "sub"}, {"data", QJsonObject{{"symbol", codes.join(QLatin1Char(','))}}}};
    return QJsonDocument(message).toJson(QJsonDocument::Compact);
}

void BVWebSocketManager::sendSubscription(const QSet<QString>& symbols) {
    socketManager()->send(subscriptionMessage(symbols));
}

// Runs on the background scheduler, and so do the subjects' direct subscribers. A text of nine
// characters is dropped without a log line, while one of ten is decoded.
void BVWebSocketManager::decodeSocketText(const QString& text) {
    if (graphemeCount(text, kShortestMessage) < kShortestMessage) return;
    auto message = SocketMessage::decode(text.toUtf8());
    // A text that fails to decode is logged and skipped; the rest of its batch still goes through.
    if (!message) {
        qInfo().noquote() << text;
        qInfo().noquote() << QStringLiteral("数据解析失败:") + message.error().text();
        return;
    }
    if (const auto* quote = message->market()) {
        quoteSubject.onNext(*quote);
    } else if (const auto* state = message->state()) {
        stateSubject.onNext(*state);
    } else {
        qInfo().noquote() << QStringLiteral("未处理类型");
    }
}
