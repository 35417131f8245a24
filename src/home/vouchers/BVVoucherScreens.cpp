#include "home/vouchers/BVVoucherScreens.h"

#include "foundation/routing/BVRouteScreens.h"
#include "foundation/screens/BVHomeScreenNames.h"
#include "home/vouchers/BVGiftCouponsViewController.h"

namespace BVVoucherScreens {

void registerScreens() { BVRouteScreens::add<BVGiftCouponsViewController>(BVScreenName::giftCoupons); }

} // namespace BVVoucherScreens
