#include "home/messages/BVMessageScreens.h"

#include "foundation/BVScreenName.h"
#include "foundation/routing/BVRouteScreens.h"
#include "home/messages/BVMessageDetailViewController.h"
#include "home/messages/BVNoticeDetailViewController.h"
#include "home/messages/BVMessageViewController.h"
#include "home/messages/BVNoticeViewController.h"
#include "home/messages/BVNotificationSettingViewController.h"

namespace BVMessageScreens {

void registerScreens() {
    BVRouteScreens::registerScreen(BVScreenName::messages, [] { return new BVMessageViewController; });
    BVRouteScreens::registerScreen(BVScreenName::messageDetail, [] { return new BVMessageDetailViewController; });
    BVRouteScreens::registerScreen(BVScreenName::notices, [] { return new BVNoticeViewController; });
    BVRouteScreens::registerScreen(BVScreenName::notificationSettings, [] { return new BVNotificationSettingViewController; });
    BVRouteScreens::registerScreen(BVScreenName::noticeDetail, [] { return new BVNoticeDetailViewController; });
}

} // namespace BVMessageScreens
