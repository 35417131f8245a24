#include "home/news/BVNewsScreens.h"

namespace BVNewsScreens {

void registerScreens() {}

} // namespace BVNewsScreens
