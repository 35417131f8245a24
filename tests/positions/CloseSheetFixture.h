#pragma once
// The quote and trading-state events the close confirmations' view models are fed in their tests.
#include "socket/BVMarketSocketModel.h"
#include "socket/BVMarketSocketStateModel.h"

#include <QString>

namespace bvtest {

inline BVMarketSocketModel closeSheetQuote(const QString& prono, double buy, double sale) {
    BVMarketSocketModel q;
    q.prono = prono;
    q.buyPrice = buy;
    q.salePrice = sale;
    return q;
}

inline BVMarketSocketStateModel closeSheetState(const QString& prono, const QString& state, const QString& tradeStatus) {
    BVMarketSocketStateModel s;
    s.prono = prono;
    s.state = state;
    s.tradeStatus = tradeStatus;
    return s;
}

} // namespace bvtest
