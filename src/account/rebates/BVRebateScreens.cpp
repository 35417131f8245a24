#include "account/rebates/BVRebateScreens.h"

namespace BVRebateScreens {

void registerScreens() {}

} // namespace BVRebateScreens
