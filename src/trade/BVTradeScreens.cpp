#include "trade/BVTradeScreens.h"

#include "trade/instrument/BVTradeInstrumentScreens.h"
#include "trade/kline/BVTradeKLineScreens.h"
#include "trade/market/BVTradeMarketScreens.h"
#include "trade/panels/BVTechnicalSummary.h"
#include "trade/orderform/BVTradeConfigViewController.h"

namespace BVTradeScreens {

void registerScreens() {
    BVTradeInstrumentScreens::registerScreens();
    BVTradeKLineScreens::registerScreens();
    BVTradePanelSlots::install();
    BVTradeOrderFormScreens::registerScreens();
    BVTradeMarketScreens::registerScreens();
}

} // namespace BVTradeScreens
