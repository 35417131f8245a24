#include "trade/instrument/BVTradeInstrumentScreens.h"

#include "foundation/routing/BVRouteScreens.h"
#include "foundation/screens/BVTradeScreenNames.h"
#include "trade/instrument/page/BVTradeDetailsViewController.h"

namespace BVTradeInstrumentScreens {

void registerScreens() {
    BVRouteScreens::add<BVTradeDetailsViewController>(BVScreenName::tradeDetails);
}

} // namespace BVTradeInstrumentScreens
