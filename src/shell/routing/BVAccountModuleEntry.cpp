#include "shell/routing/BVAccountModuleEntry.h"

#include "foundation/BVScreenName.h"

namespace {
using K = BVRouteField::Kind;
using P = BVRoutePresentation;
} // namespace

const std::vector<BVRouteEntry>& BVAccountModuleEntry::routes() {
    namespace screen = BVScreenName;
    static const std::vector<BVRouteEntry> table{
        {"bv://main/web", screen::mainWebView, {{"url", "a"}}},
        {"bv://page/info_webview", screen::infoWebView, {{"webUrl", "a"}, {"titleStr", "b"}}},
        {"bv://user/login", screen::login, {}, P::presentFullScreen},
        {"bv://user/register", screen::registration, {}},
        {"bv://account/forgot/password", screen::forgotPassword, {}},
        {"bv://account/theme", screen::themeManager, {}},
        {"bv://account/system/info", screen::messages, {}},
        {"bv://account/system/detail", screen::messageDetail, {{"id", "a"}}},
        {"bv://account/system/notice", screen::notices, {}},
        {"bv://account/transaction/details", screen::transactionDetails, {{"selectIndex", "a", K::integer}}},
        {"bv://account/deposit/record/detail", screen::depositRecordDetail, {{"id", "a"}}},
        {"bv://account/funds/change/detai", screen::fundsChangeDetail, {{"id", "a"}}},
        {"bv://account/deposit/record/other/detail", screen::depositRecordOtherDetail, {{"id", "a"}}},
        {"bv://account/feedback", screen::feedback, {}},
        {"bv://account/feedback/history", screen::feedbackHistory, {}},
        {"bv://account/rewards", screen::inviteRewards, {}},
        {"bv://account/customer/service", screen::customerService, {}},
        {"bv://account/faq", screen::faq, {}},
        {"bv://account/faq/detail", screen::faqDetail, {{"id", "a"}}},
        {"bv://account/notice/detail", screen::noticeDetail, {{"id", "a"}}},
        {"bv://account/security/settings", screen::securitySettings, {}},
        {"bv://account/device/management", screen::deviceManagement, {}},
        {"bv://account/user/real/name/verifi", screen::realNameAuthentication, {}},
        {"bv://account/user/personal/data", screen::personalData, {}},
        {"bv://account/withdraw/funds", screen::withdrawFunds, {}},
        {"bv://account/deposit", screen::deposit, {}},
        {"bv://account/verification/status", screen::verificationStatus, {}},
        {"bv://account/market/settings", screen::marketSettings, {}},
        {"bv://account/choose/language", screen::chooseLanguage, {}},
        {"bv://account/set", screen::accountSettings, {}},
        {"bv://account/about/us", screen::aboutUs, {}},
        {"bv://account/gift/coupons", screen::giftCoupons, {}},
        {"bv://account/terms/preview", screen::termsPreview, {{"id", "a", K::textOrZero}}},
        {"bv://account/notification/setting", screen::notificationSettings, {}},
        {"bv://page/keywords", screen::keywords, {{"keyTitle", "a"}, {"content", "b"}}, P::presentSheet},
        {"bv://account/adjusting/assets", screen::adjustingAssets, {}},
        {"bv://account/trading/setup", screen::tradingSetup, {}},
        // The launch-tab screen reloads the general settings below it in the same stack itself.
        {"bv://account/initial", screen::launchTab, {}},
        {"bv://account/my/monitoring", screen::hubMarket, {}},
        {"bv://account/two/factor", screen::twoFactor, {}},
        {"bv://account/withdraw/record/detail", screen::withdrawalRecordDetail, {{"id", "a"}}},
        {"bv://account/earnings/detail", screen::earningsDetail, {{"id", "a"}}},
        {"bv://account/commission/detail", screen::commissionDetail, {{"id", "a"}}},
    };
    return table;
}

void BVAccountModuleEntry::registerRoutes() { registerRouteTable(routes()); }
