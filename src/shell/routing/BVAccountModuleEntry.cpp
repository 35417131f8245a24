#include "shell/routing/BVAccountModuleEntry.h"

namespace {
using K = BVRouteField::Kind;
using P = BVRoutePresentation;
} // namespace

const std::vector<BVRouteEntry>& BVAccountModuleEntry::routes() {
    static const std::vector<BVRouteEntry> table{
        {"bv://main/web", "BVMainWebViewViewController", {{"url", "a"}}},
        {"bv://page/info_webview", "BVInfoWebViewController", {{"webUrl", "a"}, {"titleStr", "b"}}},
        {"bv://user/login", "BVLoginViewController", {}, P::presentFullScreen},
        {"bv://user/register", "BVRegisterViewController", {}},
        {"bv://account/forgot/password", "BVForgotPasswordViewController", {}},
        {"bv://account/theme", "BVThemeManagerViewController", {}},
        {"bv://account/system/info", "BVMessageViewController", {}},
        {"bv://account/system/detail", "BVMessageDetailViewController", {{"id", "a"}}},
        {"bv://account/system/notice", "BVNoticeViewController", {}},
        {"bv://account/transaction/details", "BVTransactionDetailsViewController", {{"selectIndex", "a", K::integer}}},
        {"bv://account/deposit/record/detail", "BVDepositRecordDetailViewController", {{"id", "a"}}},
        {"bv://account/funds/change/detai", "BVFundsChangeDetaiViewController", {{"id", "a"}}},
        {"bv://account/deposit/record/other/detail", "BVDepositRecordOtherDetailViewController", {{"id", "a"}}},
        {"bv://account/feedback", "BVFeedbackViewController", {}},
        {"bv://account/feedback/history", "BVFeedbackHistoryViewController", {}},
        {"bv://account/rewards", "BVInviteRewardsViewController", {}},
        {"bv://account/customer/service", "BVCustomerServiceViewController", {}},
        {"bv://account/faq", "BVFAQViewController", {}},
        {"bv://account/faq/detail", "BVFAQDetailViewController", {{"id", "a"}}},
        {"bv://account/notice/detail", "BVNoticeDetailViewController", {{"id", "a"}}},
        {"bv://account/security/settings", "BVSecuritySettingsViewController", {}},
        {"bv://account/device/management", "BVDeviceManagementViewController", {}},
        {"bv://account/user/real/name/verifi", "BVRealNameAuthenViewController", {}},
        {"bv://account/user/personal/data", "BVPersonalDataViewController", {}},
        {"bv://account/withdraw/funds", "BVWithdrawFundsViewController", {}},
        {"bv://account/deposit", "BVDepositViewController", {}},
        {"bv://account/verification/status", "BVVerificationStatusViewController", {}},
        {"bv://account/market/settings", "BVMarketSettingsViewController", {}},
        {"bv://account/choose/language", "BVChooseLanguageViewController", {}},
        {"bv://account/set", "BVAccountSetViewController", {}},
        {"bv://account/about/us", "BVAboutUsViewController", {}},
        {"bv://account/gift/coupons", "BVGiftCouponsViewController", {}},
        {"bv://account/terms/preview", "BVTermsPreviewViewController", {{"id", "a", K::textOrZero}}},
        {"bv://account/notification/setting", "BVNotificationSettingViewController", {}},
        {"bv://page/keywords", "BVKeywordsViewController", {{"keyTitle", "a"}, {"content", "b"}}, P::presentSheet},
        {"bv://account/adjusting/assets", "BVAdjustingAssetsViewController", {}},
        {"bv://account/trading/setup", "BVTradingSetupViewController", {}},
        // The launch-tab screen reloads the general settings below it in the same stack itself.
        {"bv://account/initial", "BVInitialViewController", {}},
        {"bv://account/my/monitoring", "BVHubMarketViewController", {}},
        {"bv://account/two/factor", "BVTwoFactorViewController", {}},
        {"bv://account/withdraw/record/detail", "BVWithdrawalRecordDetailViewController", {{"id", "a"}}},
        {"bv://account/earnings/detail", "BVEarningsDetailViewController", {{"id", "a"}}},
        {"bv://account/commission/detail", "BVCommissionDetailViewController", {{"id", "a"}}},
    };
    return table;
}

void BVAccountModuleEntry::registerRoutes() { registerRouteTable(routes()); }
