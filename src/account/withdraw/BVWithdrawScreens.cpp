#include "account/withdraw/BVWithdrawScreens.h"

namespace BVWithdrawScreens {

void registerScreens() {}

} // namespace BVWithdrawScreens
