/*
 * Carries the choice as one bool under the state key; when no bool can be read, it counts as
 * false.
 */
#include "chart/keys/BVChartNotificationNames.h"

#include "foundation/keys/BVNotificationKey.h"
#include "sys/UserInfoValues.h"

QVariantMap BVPeriodChoice::toUserInfo() const { return {{BVNotificationKey::state, timeShare}}; }

BVPeriodChoice BVPeriodChoice::fromUserInfo(const QVariantMap& userInfo) {
    return {sys::userInfo::boolValue(userInfo, BVNotificationKey::state).value_or(false)};
}
