#include "account/withdraw/BVWithdrawScreens.h"

#include "account/withdraw/BVWithdrawFundsViewController.h"

namespace BVWithdrawScreens {

void registerScreens() { BVWithdrawFundsViewController::registerScreen(); }

} // namespace BVWithdrawScreens
