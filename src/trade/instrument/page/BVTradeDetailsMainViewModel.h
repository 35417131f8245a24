#pragma once

#include "base/model/BVBaseViewModel.h"
#include "rx/Rx.h"
#include "trade/instrument/page/BVTradeDetailDataViewModel.h"
#include "trade/instrument/page/BVTradeDetailIMainBusinessViewModel.h"
#include "trade/instrument/page/BVTradeDetailIPanelDataViewModel.h"
#include "trade/instrument/summary/BVTradeDetailIndicatorViewModel.h"
#include "trade/instrument/page/BVTradeDetailInfoViewModel.h"
#include "trade/instrument/page/BVTradeDetailNavigationViewModel.h"
#include "trade/instrument/page/BVTradeDetailsOutput.h"

#include <QSet>
#include <functional>

class BVAPI;
class BVQuoteFeed;
class BVRequestService;
struct BVMarketSocketModel;
struct KLineModel;

// The instrument page's view model: loads one instrument (basic record, hours, prices, strategies,
// order-entry facts, margin levels, then candles, sentiment and contract details), follows its live
// quote and trading state from the market stream, and gathers its child view models' outputs.
// A newer load, retry, switch or pull-to-refresh supersedes one still running, so answers for an
// earlier instrument are never written after a later one's.
class BVTradeDetailsMainViewModel : public BVBaseViewModel {
public:
    // What the view model reaches outside; tests hand in fakes.
    struct Services {
        std::shared_ptr<BVRequestService> requests;
        std::shared_ptr<BVQuoteFeed> quoteFeed;  // the instrument on screen is its visible code
        static Services live();
    };

    struct TradeDetailsInput {
        rx::Observable<QString> futureId;
        rx::Observable<rx::Unit> fetchData;
        rx::Observable<rx::Unit> klinkHeight;
        rx::Observable<double> strategyHeight;
        rx::Observable<rx::Unit> indexIndicatorTrigger;
        rx::Observable<double> detailHeight;
        rx::Observable<int> titleSelectIndex;
        rx::Observable<double> scrollViewOffset;
        rx::Observable<rx::Unit> menuSwitchTrigger;
        rx::Observable<QString> refreshPage;
    };

    using TradeDetailsOutput = BVTradeDetailsOutput;

    BVTradeDetailsMainViewModel();
    explicit BVTradeDetailsMainViewModel(Services services);
    ~BVTradeDetailsMainViewModel() override;

    TradeDetailsOutput transform(const TradeDetailsInput& input);

    BVTradeDetailIMainBusinessViewModel mainBusinessViewModel;
    BVTradeDetailNavigationViewModel navigationViewModel;
    BVTradeDetailIPanelDataViewModel panelDataViewModel;
    BVTradeDetailDataViewModel dataViewModel;
    BVTradeDetailInfoViewModel infoViewModel;
    BVTradeDetailIndicatorViewModel indicatorViewModel;

private:
    struct Private;
    // The loads of the instrument's records and their reloads (BVTradeDetailsLoad.cpp).
    void bindLoads(const TradeDetailsInput& input);

    Private* d_func() const;
};

// The summary period ("DetailIndicatorPeriod", "1m" when none is stored) and the price side of
// candle and sentiment requests ("sale" when the price display shows the sell side, else "buy").
QString detailIndicatorPeriod();
QString detailPriceSide();
