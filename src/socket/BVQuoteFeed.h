#pragma once

#include "rx/Fwd.h"

#include <QSet>
#include <QString>
#include <memory>

class BVWebSocketManager;
struct BVMarketSocketModel;
struct BVMarketSocketStateModel;

// A code a screen follows (an instrument's quote code, its code, an order number): set on the main
// thread whenever the screen's record changes, and matched on whatever thread the stream delivers on.
// Copies share one code.
class BVFollowedCode {
public:
    BVFollowedCode();
    explicit BVFollowedCode(const QString& code);

    void set(const QString& code) const;
    QString get() const;
    // Whether `code` is the followed one; never while no code is set.
    bool matches(const QString& code) const;

private:
    struct Private;
    std::shared_ptr<Private> d;
};

// The live quotes as view models and services see them (the app's is BVWebSocketManager's): every
// quote and instrument state, the quotes of one code, and the codes the stream should subscribe to.
// Quotes and states are delivered on the thread that decodes them, the latest one first.
class BVQuoteFeed {
public:
    virtual ~BVQuoteFeed();

    virtual rx::Observable<BVMarketSocketModel> quotes() = 0;
    virtual rx::Observable<BVMarketSocketStateModel> states() = 0;
    // The quote codes of the screen in front; replaces the last set.
    virtual void setVisibleCodes(const QSet<QString>& codes) = 0;
    // The quote codes of the side lists (an instrument menu, an alert's instrument); replaces the
    // last set.
    virtual void setTemporaryCodes(const QSet<QString>& codes) = 0;
    // A claim of one screen: `codes` stay subscribed while the returned disposable lives, whatever
    // the sets above are meanwhile.
    virtual rx::Disposable holdCodes(const QSet<QString>& codes) = 0;

    // The quotes whose code is `code` (none for the empty code).
    rx::Observable<BVMarketSocketModel> quotesFor(const QString& code);
    // The quotes whose code is the followed one at their arrival.
    rx::Observable<BVMarketSocketModel> quotesFor(const BVFollowedCode& code);
    // The states of the followed instrument at their arrival.
    rx::Observable<BVMarketSocketStateModel> statesFor(const BVFollowedCode& code);

    // The app's: BVWebSocketManager::shared().
    static std::shared_ptr<BVQuoteFeed> app();
    // The feed of a stream of one's own, which must outlive it.
    static std::shared_ptr<BVQuoteFeed> of(BVWebSocketManager& stream);
};
