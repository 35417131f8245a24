#pragma once

#include <QLatin1StringView>

// The names of the screens the home layer registers, as BVScreenName::name constants; any layer
// that opens one by name includes this. See foundation/BVScreenName.h.
#define BV_HOME_SCREEN_NAMES(X)                                         \
    X(homeTab, "BVHomeViewController")                                  \
    X(statementUpdate, "BVStatementUpdateViewController")               \
    X(messages, "BVMessageViewController")                              \
    X(messageDetail, "BVMessageDetailViewController")                   \
    X(notices, "BVNoticeViewController")                                \
    X(noticeDetail, "BVNoticeDetailViewController")                     \
    X(giftCoupons, "BVGiftCouponsViewController")                       \
    X(notificationSettings, "BVNotificationSettingViewController")      \
    X(economicEvents, "BVEconomicEventsViewController")                 \
    X(economicEventsForTablet, "BVEconomicEventsForiPadViewController") \
    X(calendarDetail, "BVCalendarDetailViewController")                 \
    X(newsDetail, "BVHomeNewsDetailsViewController")                    \
    X(activityList, "BVActivityListViewController")                     \
    X(activityDetail, "BVActivityDetailViewController")                 \
    X(activityWebPage, "BVActivityWebViewController")                   \
    X(homeCalendarList, "BVHomeCalendarViewController")                 \
    X(homeNewsList, "BVHomeNewsViewController")                         \
    X(homeBreakingList, "BVHomeBreakingViewController")                 \
    X(homeBreakingShare, "BVHomeBreakingShareViewController")           \
    X(activityDetailSheet, "BVActivityDetailModeViewController")        \
    X(calendarEconomy, "BVCalendarEconomyViewController")               \
    X(calendarDateSheet, "BVHomeCalendarSheetView")                     \
    X(calendarPermissions, "BVCalendarPermissionsViewController")       \
    X(calendarSharePoster, "BVCalendarShareV2ViewController")

namespace BVScreenName {

#define BV_SCREEN_NAME_CONSTANT(constant, name) inline constexpr QLatin1StringView constant{name};
BV_HOME_SCREEN_NAMES(BV_SCREEN_NAME_CONSTANT)
#undef BV_SCREEN_NAME_CONSTANT

} // namespace BVScreenName
