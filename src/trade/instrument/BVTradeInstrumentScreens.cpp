#include "trade/instrument/BVTradeInstrumentScreens.h"

#include "foundation/BVRouteScreens.h"
#include "trade/instrument/BVTradeDetailsViewController.h"

namespace BVTradeInstrumentScreens {

void registerScreens() {
    BVRouteScreens::registerScreen(QStringLiteral("BVTradeDetailsViewController"), [] { return new BVTradeDetailsViewController; });
}

} // namespace BVTradeInstrumentScreens
