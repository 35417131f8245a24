/*
 * Converts three event payloads to and from the QVariantMap a notification carries. An unset
 * optional is left out of the map, so the receiver can tell "not stated" from false or 0.
 */
#include "shared/keys/BVSharedNotificationNames.h"

#include "foundation/keys/BVNotificationKey.h"
#include "sys/UserInfoValues.h"

QVariantMap BVPanelToggle::toUserInfo() const {
    QVariantMap info;
    if (open) info.insert(BVNotificationKey::state, *open);
    if (animated) info.insert(BVNotificationKey::animation, *animated);
    return info;
}

BVPanelToggle BVPanelToggle::fromUserInfo(const QVariantMap& userInfo) {
    return {sys::userInfo::boolValue(userInfo, BVNotificationKey::state),
            sys::userInfo::boolValue(userInfo, BVNotificationKey::animation)};
}

QVariantMap BVAlertListChange::toUserInfo() const { return {{BVNotificationKey::state, added}}; }

// Without a readable "state" the change counts as a removal, since `added` falls back to false.
BVAlertListChange BVAlertListChange::fromUserInfo(const QVariantMap& userInfo) {
    return {sys::userInfo::boolValue(userInfo, BVNotificationKey::state).value_or(false)};
}

QVariantMap BVPositionsListPick::toUserInfo() const {
    QVariantMap info;
    if (index) info.insert(BVNotificationKey::index, *index);
    return info;
}

BVPositionsListPick BVPositionsListPick::fromUserInfo(const QVariantMap& userInfo) {
    const QVariant index = userInfo.value(BVNotificationKey::index);
    // A missing key gives an invalid QVariant, which cannot convert; returning early keeps the
    // index unset, where toInt() would give 0.
    if (!index.canConvert<int>()) return {};
    return {index.toInt()};
}
