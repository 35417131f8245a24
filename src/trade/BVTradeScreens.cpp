#include "trade/BVTradeScreens.h"

#include "trade/instrument/BVTradeInstrumentScreens.h"
#include "trade/kline/BVTradeKLineScreens.h"
#include "trade/panels/BVTechnicalSummary.h"

namespace BVTradeScreens {

void registerScreens() {
    BVTradeInstrumentScreens::registerScreens();
    BVTradeKLineScreens::registerScreens();
    BVTradePanelSlots::install();
}

} // namespace BVTradeScreens
