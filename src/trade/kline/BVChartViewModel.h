#pragma once

#include "base/model/ActivityIndicator.h"
#include "base/model/BVBaseViewModel.h"
#include "chart/model/KLineModelV2.h"

#include <QList>
#include <QString>
#include <memory>

class BVAPI;
class BVRequestService;
namespace sys {
class NotificationCenter;
}

// The candles of a chart host: a full list for each instrument id, again when the period, the price
// side or the app's activity changes and when the host asks for a refresh, and older bars page by
// page. Full lists come from one latest-wins chain, so a list of an earlier period or instrument
// never replaces a later one. A failed request counts as an empty list.
class BVChartViewModel : public BVBaseViewModel {
public:
    struct LineInput {
        rx::Observable<QString> headerRefresh; // instrument ids to refresh
        rx::Driver<QString> fetchKLineData;    // the page's instrument id
        rx::Observable<qint64> loadMoreData;   // bars older than this start (Unix seconds)
    };
    struct LineOutput {
        rx::Driver<QuoteList> lineModel;    // whole lists, never empty
        rx::Driver<QuoteList> prependModel; // older bars, never empty
        rx::Driver<bool> kLineIsEmpty;      // true while bars are present; false first
    };

    struct Services {
        std::shared_ptr<BVRequestService> requests;
        sys::NotificationCenter* notifications = nullptr;  // the reloads' events
        static Services live();
    };

    BVChartViewModel();
    explicit BVChartViewModel(Services services);
    ~BVChartViewModel() override;

    LineOutput transform(const LineInput& input);

    // A first load of an instrument is running.
    ActivityIndicator kLineLoading;

    // The request of a list: the stored period and price side, read now.
    static BVAPI barsRequest(const QString& futureId, const QString& time, int size);

private:
    enum class LoadKind { first, reload, refresh };
    rx::Observable<QuoteList> load(const QString& futureId, LoadKind kind);
    rx::Observable<QuoteList> loadOlderBars(const QString& futureId, qint64 time);

    Services m_services;
};
