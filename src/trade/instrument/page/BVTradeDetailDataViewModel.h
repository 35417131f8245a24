#pragma once

#include "base/model/BVBaseViewModel.h"
#include "rx/Rx.h"

#include <QList>
#include <utility>

struct BVTradeDetailsDefaultModel;
struct BVTradeDetailsPanelDataModel;
struct BVProtocolDetailDataModel;
struct BVMarketSocketModel;
struct KLineModel;
namespace sys {
class NotificationCenter;
}

// Price changes in percent over the last 5 minutes, the last 60 minutes and today.
struct BVTradeDetailChangePercentageModel {
    double changePercentage5m = 0;
    double changePercentage60m = 0;
    double changePercentageToday = 0;
    friend bool operator==(const BVTradeDetailChangePercentageModel&, const BVTradeDetailChangePercentageModel&) = default;
};

// One price window's low and high and where the current price sits between them (0 at the low).
struct BVTradeDetailChangeRangeModel {
    double lowPrice = 0;
    double highPrice = 0;
    double scale = 0;
    int priceDigits = 2;
    friend bool operator==(const BVTradeDetailChangeRangeModel&, const BVTradeDetailChangeRangeModel&) = default;
};

// Buyers' and sellers' shares estimated from candles: each bar's volume split by where it closed
// in its range. Bars without a range are left out; totals never go below 0; with nothing on
// either side the shares are even.
std::pair<double, double> sentimentShares(const QList<KLineModel>& candles);

// The data tab's figures: changes over three windows, the windows' ranges with the current price
// in them, and the buyers' and sellers' shares; live quotes keep them moving between loads.
class BVTradeDetailDataViewModel : public BVBaseViewModel {
public:
    struct DataInput {
        rx::Observable<BVTradeDetailsDefaultModel> defaultModel;
        rx::Observable<QList<KLineModel>> buySellModel;
        rx::Observable<BVProtocolDetailDataModel> dataModel;
        rx::Observable<BVTradeDetailsPanelDataModel> panelDataModel;
        rx::Observable<BVMarketSocketModel> socketModel;
    };
    struct DataOutput {
        rx::Driver<BVTradeDetailChangePercentageModel> changePercentageModel;
        rx::Driver<BVTradeDetailChangeRangeModel> fiveMinutesPriceRange;
        rx::Driver<BVTradeDetailChangeRangeModel> sixtyMinutesPriceRange;
        rx::Driver<BVTradeDetailChangeRangeModel> todayPriceRange;
        rx::Driver<double> buyer;
        rx::Driver<double> seller;
    };

    struct Services {
        sys::NotificationCenter* notifications = nullptr;  // the rise and fall colours' switches
        static Services live();
    };

    explicit BVTradeDetailDataViewModel(Services services = Services::live());
    ~BVTradeDetailDataViewModel() override;

    DataOutput transform(const DataInput& input);

private:
    struct Private;
    Private* d_func() const;
};
