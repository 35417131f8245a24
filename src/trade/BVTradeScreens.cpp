#include "trade/BVTradeScreens.h"

#include "trade/instrument/BVTradeInstrumentScreens.h"

namespace BVTradeScreens {

void registerScreens() {
    BVTradeInstrumentScreens::registerScreens();
}

} // namespace BVTradeScreens
