#pragma once

#include "base/model/BVBaseViewModel.h"
#include "rx/Rx.h"
#include "sys/JSON.h"
#include "trade/instrument/page/BVTradeDetailDataViewModel.h"
#include "trade/instrument/page/BVTradeDetailIMainBusinessViewModel.h"
#include "trade/instrument/page/BVTradeDetailIPanelDataViewModel.h"
#include "trade/instrument/summary/BVTradeDetailIndicatorViewModel.h"
#include "trade/instrument/page/BVTradeDetailInfoViewModel.h"
#include "trade/instrument/page/BVTradeDetailNavigationViewModel.h"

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

    struct TradeDetailsOutput {
        rx::Driver<QStringList> segmentedTitle;
        rx::Driver<QStringList> weekTimeArray;
        rx::Driver<QString> tdateType;
        rx::Driver<int> navCodeIndex;
        rx::Driver<QString> quoteCode;
        rx::Driver<int> priceDigits;
        rx::Driver<bool> isClosed;
        rx::Driver<QString> closeTime;
        rx::Driver<QString> name;
        rx::Driver<QString> feature;
        rx::Driver<QString> buyPrice;
        rx::Driver<QString> salePrice;
        rx::Driver<double> scrollViewHeight;
        rx::Driver<double> scrollViewOffset;
        rx::Driver<int> titleOffsetIndex;
        rx::Driver<double> segmentedAlpha;
        rx::Driver<double> kLineHeight;
        rx::Driver<BVTradeDetailsPanelDataModel> panelDataModel;
        rx::Driver<BVTradeDetailsPanelDataShowModel> panelData;
        rx::Driver<BVMarketSocketModel> socketModel;
        rx::Driver<double> buyer;
        rx::Driver<double> seller;
        rx::Driver<BVTradeDetailChangePercentageModel> changePercentageModel;
        rx::Driver<BVTradeDetailChangeRangeModel> fiveMinutesPriceRange;
        rx::Driver<BVTradeDetailChangeRangeModel> sixtyMinutesPriceRange;
        rx::Driver<BVTradeDetailChangeRangeModel> todayPriceRange;
        rx::Driver<QString> updateTime;  // the technical summary's time and rows
        rx::Driver<QList<QList<BVProtocolDetailIndicatorModel>>> indicators;
        rx::Driver<QString> description;
        rx::Driver<QList<BVTradeSuccessModel>> detailList;
        rx::Driver<QString> dividendTitle;
        rx::Driver<QList<BVTradeDetailDividenDetail>> dividendValue;
        rx::Driver<QString> menuExpand;
        rx::Driver<BVTradeDetailsDefaultModel> defaultModel;
        rx::Observable<QString> chartRefreshSubject;  // the instrument id at the start of each pull-to-refresh
        rx::Driver<std::optional<BVTradeProductActivity>> activityModel;
        rx::Driver<QList<sys::JSON>> aiStrategyModels;
        rx::Driver<sys::JSON> tradeInfoModel;    // order-entry facts, for the bottom bar
        rx::Driver<sys::JSON> marginLevelModel;  // margin levels, for the bottom bar
        rx::Driver<BVTradeDetailInfoModel> infoModel;  // the contract details, for the bottom bar
    };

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
