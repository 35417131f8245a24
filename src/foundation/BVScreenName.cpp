#include "foundation/BVScreenName.h"

namespace BVScreenName {

std::span<const QLatin1StringView> all() {
#define BV_SCREEN_NAME_ENTRY(constant, name) constant,
    static constexpr QLatin1StringView names[] = {BV_SCREEN_NAMES(BV_SCREEN_NAME_ENTRY)};
#undef BV_SCREEN_NAME_ENTRY
    return names;
}

std::span<const QLatin1StringView> notBuiltYet() {
    static constexpr QLatin1StringView names[] = {
        // Home page and its start-up sheet.
        homeTab, statementUpdate,
        // Deposit, checkout, withdrawal, their records, transaction details and funds changes.
        withdrawFunds, depositRecordDetail, depositRecordOtherDetail, withdrawalRecordDetail,
        // Security centre.
        securitySettings, deviceManagement, twoFactor,
        // General settings.
        notificationSettings,
        // Economic calendar and news.
        economicEvents, economicEventsForTablet, newsDetail,
        // Messages and announcements.
        messages, messageDetail, notices, noticeDetail,
        // Invite rewards, rebates and commission.
        inviteRewards, earningsDetail, commissionDetail,
        // Activity centre and vouchers.
        activityList, activityDetail, activityWebPage, giftCoupons,
        // Support and information.
        mainWebView, infoWebView, feedback, feedbackHistory, customerService, faq, faqDetail, aboutUs, termsPreview,
        // The record pages of the funds details.
        transactionRecordsPage, depositRecordsPage, withdrawalRecordsPage,
    };
    return names;
}

} // namespace BVScreenName
