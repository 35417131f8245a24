#include "trade/BVTradeScreens.h"

namespace BVTradeScreens {

void registerScreens() {}

} // namespace BVTradeScreens
