#include "account/BVAccountScreens.h"

#include "account/checkout/BVMainDepositViewController.h"
#include "account/deposit/BVDepositViewController.h"
#include "account/funds/BVFundsScreens.h"
#include "account/kyc/BVKycScreens.h"
#include "account/login/BVLoginScreens.h"
#include "account/panels/BVTradeBalanceInfoView.h"
#include "account/panels/BVTradeBalanceSelectView.h"
#include "account/settings/BVSettingsScreens.h"
#include "account/support/BVKeywordsViewController.h"
#include "base/BVTradeBaseNavBar.h"
#include "foundation/BVRouteScreens.h"
#include "foundation/BVScreenName.h"

namespace BVAccountScreens {

void registerScreens() {
    BVRouteScreens::registerScreen(BVScreenName::keywords, [] { return new BVKeywordsViewController; });
    BVLoginScreens::registerScreens();
    BVTradeBalanceSelectView::registerScreen();
    BVTradeBaseNavBar::setBalanceInfoViewFactory([] { return new BVTradeBalanceInfoView; });
    BVDepositViewController::registerScreen();
    BVMainDepositViewController::registerScreen();
    BVSettingsScreens::registerScreens();
    BVFundsScreens::registerScreens();
    BVKycScreens::registerScreens();
}

} // namespace BVAccountScreens
