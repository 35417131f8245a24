#include "account/withdraw/BVWithdrawScreens.h"

#include "account/withdraw/BVWithdrawFundsViewController.h"
#include "account/withdraw/BVWithdrawalEmailCodeViewController.h"
#include "account/withdraw/BVWithdrawalFormViewController.h"
#include "account/withdraw/BVWithdrawalManagerViewController.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/screens/BVAccountScreenNames.h"

namespace BVWithdrawScreens {

void registerScreens() {
    BVRouteScreens::add<BVWithdrawFundsViewController>(BVScreenName::withdrawFunds);
    // Opened by name these start without a kind or an account: the methods screen has none and
    // shows its empty state, the code step is the one before adding, the form has no rows.
    BVRouteScreens::add<BVWithdrawalManagerViewController>(BVScreenName::withdrawalMethods);
    BVRouteScreens::add(BVScreenName::withdrawalEmailCode, [] {
        auto* step = new BVWithdrawalEmailCodeViewController;
        step->event = QStringLiteral("add_wallet");
        return step;
    });
    BVRouteScreens::add<BVWithdrawalFormViewController>(BVScreenName::withdrawalForm);
}

} // namespace BVWithdrawScreens
