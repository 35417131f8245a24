#pragma once

#include "base/instrument/BVTradeDetailLayout.h"
#include "foundation/models/trade/BVTradeDetailInfoModel.h"
#include "foundation/models/trade/BVTradeDetailsDefaultModel.h"
#include "foundation/models/trade/BVTradeInfoModel.h"
#include "rx/Driver.h"
#include "rx/Observable.h"
#include "shared/instrument/BVTradeDetailsPanelDataModel.h"
#include "socket/BVMarketSocketModel.h"
#include "trade/instrument/page/BVTradeDetailChangeModels.h"
#include "trade/instrument/summary/BVProtocolDetailIndicatorModel.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace sys {
class JSON;
}

// What the instrument page's view model (BVTradeDetailsMainViewModel) shows, for the page and the
// pieces that other areas put into it.
struct BVTradeDetailsOutput {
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
    rx::Driver<QList<sys::JSON>> aiStrategyModels;  // the strategy section decodes them
    rx::Driver<int> aiStrategyCount;  // how many of them there are, with each list
    rx::Driver<BVTradeInfoModel> tradeInfoModel;    // order-entry facts, for the bottom bar
    rx::Driver<BVTradeMarginLevelModel> marginLevelModel;  // margin levels, for the bottom bar
    rx::Driver<BVTradeDetailInfoModel> infoModel;  // the contract details, for the bottom bar
};
