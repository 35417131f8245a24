#include "account/BVAccountScreens.h"

namespace BVAccountScreens {

void registerScreens() {}

} // namespace BVAccountScreens
