#pragma once
// The quote and trading-state events the close confirmations' view models are fed in their tests.
#include "socket/BVMarketSocketModel.h"
#include "socket/BVMarketSocketStateModel.h"

#include <QString>

namespace bvtest {

inline BVMarketSocketModel closeSheetQuote(const QString& quoteCode, double buy, double sale) {
    BVMarketSocketModel q;
    q.quoteCode = quoteCode;
    q.buyPrice = buy;
    q.salePrice = sale;
    return q;
}

inline BVMarketSocketStateModel closeSheetState(const QString& quoteCode, const QString& state, const QString& tradeStatus) {
    BVMarketSocketStateModel s;
    s.quoteCode = quoteCode;
    s.state = state;
    s.tradeStatus = tradeStatus;
    return s;
}

} // namespace bvtest
