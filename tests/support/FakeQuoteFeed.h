#pragma once

#include "rx/PublishSubject.h"
#include "socket/BVMarketSocketModel.h"
#include "socket/BVMarketSocketStateModel.h"
#include "socket/BVQuoteFeed.h"

#include <QHash>
#include <QStringList>

namespace bvtest {

// The live quotes in memory: a test publishes quotes and states, which reach the subscribers at
// once on the publishing thread (no latest one is kept), and reads the codes asked for.
class FakeQuoteFeed final : public BVQuoteFeed {
public:
    void publish(const BVMarketSocketModel& quote) { m_quotes.onNext(quote); }
    void publish(const BVMarketSocketStateModel& state) { m_states.onNext(state); }

    QSet<QString> visibleCodes;
    QSet<QString> temporaryCodes;
    // The claims as they come and go: "+code" when held, "-code" when let go.
    QStringList holds;
    // How many claims hold each code now.
    QHash<QString, int> held;

    rx::Observable<BVMarketSocketModel> quotes() override { return m_quotes.asObservable(); }
    rx::Observable<BVMarketSocketStateModel> states() override { return m_states.asObservable(); }
    void setVisibleCodes(const QSet<QString>& codes) override { visibleCodes = codes; }
    void setTemporaryCodes(const QSet<QString>& codes) override { temporaryCodes = codes; }
    rx::Disposable holdCodes(const QSet<QString>& codes) override;

private:
    rx::PublishSubject<BVMarketSocketModel> m_quotes;
    rx::PublishSubject<BVMarketSocketStateModel> m_states;
};

} // namespace bvtest
