/*
 * Ties the transaction records view controller type to its screen name in BVRouteScreens; nothing
 * is registered until registerScreens is called.
 */
#include "account/transactions/BVTransactionScreens.h"

#include "account/transactions/BVTransactionRecordViewController.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/screens/BVAccountScreenNames.h"

namespace BVTransactionScreens {

void registerScreens() {
    BVRouteScreens::add<BVTransactionRecordViewController>(BVScreenName::transactionRecordsPage);
}

} // namespace BVTransactionScreens
