#include "foundation/screens/BVAccountScreenNames.h"
#include "foundation/screens/BVHomeScreenNames.h"
#include "foundation/screens/BVTradeScreenNames.h"
#include "shell/routing/BVAccountModuleEntry.h"


namespace {
using K = BVRouteField::Kind;
using P = BVRoutePresentation;
using A = BVRouteAccess;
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
        {"bv://account/transaction/details", screen::transactionDetails, {{"selectIndex", "a", K::integer}}, P::push, {}, A::signedIn},
        {"bv://account/deposit/record/detail", screen::depositRecordDetail, {{"id", "a"}}, P::push, {}, A::signedIn},
        {"bv://account/funds/change/detai", screen::fundsChangeDetail, {{"id", "a"}}, P::push, {}, A::signedIn},
        {"bv://account/deposit/record/other/detail", screen::depositRecordOtherDetail, {{"id", "a"}}, P::push, {}, A::signedIn},
        {"bv://account/feedback", screen::feedback, {}},
        {"bv://account/feedback/history", screen::feedbackHistory, {}, P::push, {}, A::signedIn},
        {"bv://account/rewards", screen::inviteRewards, {}, P::push, {}, A::signedIn},
        {"bv://account/customer/service", screen::customerService, {}},
        {"bv://account/faq", screen::faq, {}},
        {"bv://account/faq/detail", screen::faqDetail, {{"id", "a"}}},
        {"bv://account/notice/detail", screen::noticeDetail, {{"id", "a"}}},
        {"bv://account/security/settings", screen::securitySettings, {}, P::push, {}, A::signedIn},
        {"bv://account/device/management", screen::deviceManagement, {}, P::push, {}, A::signedIn},
        {"bv://account/user/real/name/verifi", screen::realNameAuthentication, {}, P::push, {}, A::signedIn},
        {"bv://account/user/personal/data", screen::personalData, {}, P::push, {}, A::signedIn},
        {"bv://account/withdraw/funds", screen::withdrawFunds, {}, P::push, {}, A::signedIn},
        {"bv://account/deposit", screen::deposit, {}, P::push, {}, A::signedIn},
        {"bv://account/verification/status", screen::verificationStatus, {}, P::push, {}, A::signedIn},
        {"bv://account/market/settings", screen::marketSettings, {}},
        {"bv://account/choose/language", screen::chooseLanguage, {}},
        {"bv://account/set", screen::accountSettings, {}},
        {"bv://account/about/us", screen::aboutUs, {}},
        {"bv://account/gift/coupons", screen::giftCoupons, {}, P::push, {}, A::signedIn},
        {"bv://account/terms/preview", screen::termsPreview, {{"id", "a", K::textOrZero}}},
        {"bv://account/notification/setting", screen::notificationSettings, {}},
        {"bv://page/keywords", screen::keywords, {{"keyTitle", "a"}, {"content", "b"}}, P::presentSheet},
        {"bv://account/adjusting/assets", screen::adjustingAssets, {}, P::push, {}, A::signedIn},
        {"bv://account/trading/setup", screen::tradingSetup, {}},
        // The launch-tab screen reloads the general settings below it in the same stack itself.
        {"bv://account/initial", screen::launchTab, {}},
        {"bv://account/my/monitoring", screen::hubMarket, {}, P::push, {}, A::signedIn},
        {"bv://account/two/factor", screen::twoFactor, {}, P::push, {}, A::signedIn},
        {"bv://account/withdraw/record/detail", screen::withdrawalRecordDetail, {{"id", "a"}}, P::push, {}, A::signedIn},
        {"bv://account/earnings/detail", screen::earningsDetail, {{"id", "a"}}, P::push, {}, A::signedIn},
        {"bv://account/commission/detail", screen::commissionDetail, {{"id", "a"}}, P::push, {}, A::signedIn},
    };
    return table;
}

void BVAccountModuleEntry::registerRoutes() { registerRouteTable(routes()); }
