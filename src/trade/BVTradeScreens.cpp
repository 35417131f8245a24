#include "trade/BVTradeScreens.h"

#include "trade/instrument/BVTradeInstrumentScreens.h"
#include "trade/kline/BVTradeKLineScreens.h"

namespace BVTradeScreens {

void registerScreens() {
    BVTradeInstrumentScreens::registerScreens();
    BVTradeKLineScreens::registerScreens();
}

} // namespace BVTradeScreens
