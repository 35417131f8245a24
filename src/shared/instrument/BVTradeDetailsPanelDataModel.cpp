/*
 * Copies the same six prices out of either a JSON price record or a live quote, so that panel code
 * handles one type whichever source the numbers came from. The two constructors must fill the same
 * fields, because the defaulted equality compares all six.
 */
#include "shared/instrument/BVTradeDetailsPanelDataModel.h"

#include "socket/BVMarketSocketModel.h"
#include "sys/JSON.h"

BVTradeDetailsPanelDataModel::BVTradeDetailsPanelDataModel(const sys::JSON& json)
    : openPrice(json["open_price"].doubleValue()),
      closePrice(json["close_price"].doubleValue()),
      maxPrice(json["max_price"].doubleValue()),
      minPrice(json["min_price"].doubleValue()),
      buyPrice(json["buy_price"].doubleValue()),
      salePrice(json["sale_price"].doubleValue()) {}

BVTradeDetailsPanelDataModel::BVTradeDetailsPanelDataModel(const BVMarketSocketModel& quote)
    : openPrice(quote.openPrice),
      closePrice(quote.closePrice),
      maxPrice(quote.maxPrice),
      minPrice(quote.minPrice),
      buyPrice(quote.buyPrice),
      salePrice(quote.salePrice) {}
