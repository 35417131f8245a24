#include "account/transactions/BVTransactionScreens.h"

#include "account/transactions/BVTransactionRecordViewController.h"
#include "foundation/BVRouteScreens.h"
#include "foundation/BVScreenName.h"

namespace BVTransactionScreens {

void registerScreens() {
    BVRouteScreens::registerScreen(BVScreenName::transactionRecordsPage, [] { return new BVTransactionRecordViewController; });
}

} // namespace BVTransactionScreens
