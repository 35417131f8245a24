#include "home/home/BVHomePageScreens.h"

namespace BVHomePageScreens {

void registerScreens() {}

} // namespace BVHomePageScreens
