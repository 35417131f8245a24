#pragma once

#include "base/model/BVBaseViewModel.h"
#include "rx/Rx.h"
#include "trade/instrument/page/BVTradeDetailChangeModels.h"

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
