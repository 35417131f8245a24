/*
 * Ties three screen names to their controller types. Registration has to come before a screen is
 * asked for by name, as the funds changes list does when it builds a long-press preview.
 */
#include "account/funds/BVFundsScreens.h"

#include "account/funds/BVFundsChangeDetailViewController.h"
#include "account/funds/BVFundsDetailViewController.h"
#include "account/funds/BVTransactionDetailsViewController.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/screens/BVAccountScreenNames.h"

namespace BVFundsScreens {

void registerScreens() {
    BVRouteScreens::add<BVTransactionDetailsViewController>(BVScreenName::transactionDetails);
    BVRouteScreens::add<BVFundsDetailViewController>(BVScreenName::fundsChangesPage);
    BVRouteScreens::add<BVFundsChangeDetailViewController>(BVScreenName::fundsChangeDetail);
}

} // namespace BVFundsScreens
