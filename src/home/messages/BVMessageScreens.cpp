/*
 * Ties five screen classes to the names in BVScreenName through BVRouteScreens::add, so that
 * routing can work with a screen's name and need not know its class.
 */
#include "home/messages/BVMessageScreens.h"

#include "foundation/routing/BVRouteScreens.h"
#include "foundation/screens/BVHomeScreenNames.h"
#include "home/messages/BVMessageDetailViewController.h"
#include "home/messages/BVNoticeDetailViewController.h"
#include "home/messages/BVMessageViewController.h"
#include "home/messages/BVNoticeViewController.h"
#include "home/messages/BVNotificationSettingViewController.h"

namespace BVMessageScreens {

// Has to run before a route asks for one of these names; a further screen needs its own line here.
void registerScreens() {
    BVRouteScreens::add<BVMessageViewController>(BVScreenName::messages);
    BVRouteScreens::add<BVMessageDetailViewController>(BVScreenName::messageDetail);
    BVRouteScreens::add<BVNoticeViewController>(BVScreenName::notices);
    BVRouteScreens::add<BVNotificationSettingViewController>(BVScreenName::notificationSettings);
    BVRouteScreens::add<BVNoticeDetailViewController>(BVScreenName::noticeDetail);
}

} // namespace BVMessageScreens
