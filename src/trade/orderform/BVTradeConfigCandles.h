#pragma once

#include "chart/model/KLineModelV2.h"
#include "rx/Driver.h"
#include "rx/Observable.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>

class ActivityIndicator;
class BVAPI;
class BVRequestService;
namespace rx {
class DisposeBag;
}

// The order form's candles: loaded when the chart is first shown, or shown again after the side
// changed; at once on a side change while shown, on a period change and when the app becomes
// active; older bars one page at a time. Whole lists come from one chain in which the newest load
// wins; a failed load delivers nothing and the chart keeps its bars.
namespace BVTradeConfigCandles {

struct Input {
    rx::Observable<bool> chartTrigger;     // the chart was shown (true) or hidden (false)
    rx::Observable<int> orderType;        // the order's side, 1 buy, 2 sell; its first value is the start
    rx::Observable<qint64> loadMoreData;  // bars older than this start (Unix seconds)
    std::function<QString()> futureId;    // "" until the page knows its instrument
    std::shared_ptr<BVRequestService> requests;
    const ActivityIndicator* kLineLoading = nullptr; // loads started by showing the chart
    const ActivityIndicator* hudLoading = nullptr;   // the other loads
};

struct Output {
    rx::Driver<QuoteList> lineModel;    // whole lists, never empty
    rx::Driver<QuoteList> prependModel; // older bars, never empty
};

// The request of one list: the stored period, the side's prices ("buy" or "sale"), 1000 bars.
BVAPI candleRequest(const QString& futureId, int orderType, const QString& time);

Output bind(const Input& input, rx::DisposeBag& bag);

} // namespace BVTradeConfigCandles
