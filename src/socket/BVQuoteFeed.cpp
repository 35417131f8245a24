/*
 * Puts a narrow interface before the stream manager: quotes and states come out of its subjects
 * without their empty values, and the wanted codes go into it. The per-code streams are filters
 * over quotes() and states(), so they work for any implementation. A followed code is read under
 * its mutex for each element, which lets a screen change its code without subscribing again.
 */
#include "socket/BVQuoteFeed.h"

#include "rx/Rx.h"
#include "socket/BVMarketSocketModel.h"
#include "socket/BVMarketSocketStateModel.h"
#include "socket/BVWebSocketManager.h"

#include <mutex>

struct BVFollowedCode::Private {
    mutable std::mutex lock;
    QString code;
};

BVFollowedCode::BVFollowedCode() : d(std::make_shared<Private>()) {}

// Delegating creates the shared state first; no lock is needed, as no copy exists yet.
BVFollowedCode::BVFollowedCode(const QString& code) : BVFollowedCode() { d->code = code; }

void BVFollowedCode::set(const QString& code) const {
    std::lock_guard guard(d->lock);
    d->code = code;
}

QString BVFollowedCode::get() const {
    std::lock_guard guard(d->lock);
    return d->code;
}

// Without the check for empty, a quote with an empty code would match before any code is set.
bool BVFollowedCode::matches(const QString& code) const {
    std::lock_guard guard(d->lock);
    return !d->code.isEmpty() && code == d->code;
}

BVQuoteFeed::~BVQuoteFeed() = default;

// Nobody else holds the followed code made here, so this stream's code stays fixed.
rx::Observable<BVMarketSocketModel> BVQuoteFeed::quotesFor(const QString& code) { return quotesFor(BVFollowedCode(code)); }

rx::Observable<BVMarketSocketModel> BVQuoteFeed::quotesFor(const BVFollowedCode& code) {
    // The lambda's copy shares the caller's code, so a later set() reaches this filter, and it
    // keeps the code alive after the caller's copy is gone.
    return quotes().filter([code](const BVMarketSocketModel& quote) { return code.matches(quote.quoteCode); });
}

rx::Observable<BVMarketSocketStateModel> BVQuoteFeed::statesFor(const BVFollowedCode& code) {
    return states().filter([code](const BVMarketSocketStateModel& state) { return code.matches(state.quoteCode); });
}

namespace {

class WebSocketQuoteFeed final : public BVQuoteFeed {
public:
    explicit WebSocketQuoteFeed(BVWebSocketManager& stream)
        : m_stream(stream),
          m_quotes(stream.quoteSubject.asObservable().compactMap(
              [](const std::optional<BVMarketSocketModel>& quote) { return quote; })),
          m_states(stream.stateSubject.asObservable().compactMap(
              [](const std::optional<BVMarketSocketStateModel>& state) { return state; })) {}

    rx::Observable<BVMarketSocketModel> quotes() override { return m_quotes; }
    rx::Observable<BVMarketSocketStateModel> states() override { return m_states; }
    void setVisibleCodes(const QSet<QString>& codes) override { m_stream.currentSymbols.onNext(codes); }
    void setTemporaryCodes(const QSet<QString>& codes) override { m_stream.tempSymbols.onNext(codes); }
    rx::Disposable holdCodes(const QSet<QString>& codes) override { return m_stream.holdSymbols(codes); }

private:
    BVWebSocketManager& m_stream;
    rx::Observable<BVMarketSocketModel> m_quotes;
    rx::Observable<BVMarketSocketStateModel> m_states;
};

} // namespace

std::shared_ptr<BVQuoteFeed> BVQuoteFeed::app() {
    // Built once, at the first call, even when several threads arrive together; later calls return
    // the same feed.
    static const std::shared_ptr<BVQuoteFeed> feed = of(BVWebSocketManager::shared());
    return feed;
}

std::shared_ptr<BVQuoteFeed> BVQuoteFeed::of(BVWebSocketManager& stream) { return std::make_shared<WebSocketQuoteFeed>(stream); }
