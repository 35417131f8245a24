#include "positions/BVPositionsScreens.h"

namespace BVPositionsScreens {

void registerScreens() {}

} // namespace BVPositionsScreens
