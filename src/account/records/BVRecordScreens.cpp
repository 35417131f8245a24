#include "account/records/BVRecordScreens.h"

#include "account/records/detail/BVDepositRecordDetailViewController.h"
#include "account/records/detail/BVDepositRecordOtherDetailViewController.h"
#include "account/records/lists/BVDepositRecordViewController.h"
#include "account/records/detail/BVWithdrawalRecordDetailViewController.h"
#include "account/records/lists/BVWithdrawalRecordViewController.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/screens/BVAccountScreenNames.h"

namespace BVRecordScreens {

void registerScreens() {
    BVRouteScreens::add<BVDepositRecordViewController>(BVScreenName::depositRecordsPage);
    BVRouteScreens::add<BVDepositRecordDetailViewController>(BVScreenName::depositRecordDetail);
    BVRouteScreens::add<BVDepositRecordOtherDetailViewController>(BVScreenName::depositRecordOtherDetail);
    BVRouteScreens::add<BVWithdrawalRecordViewController>(BVScreenName::withdrawalRecordsPage);
    BVRouteScreens::add<BVWithdrawalRecordDetailViewController>(BVScreenName::withdrawalRecordDetail);
}

} // namespace BVRecordScreens
