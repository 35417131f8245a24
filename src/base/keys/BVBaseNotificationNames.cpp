/*
 * Turns each event's payload into a map of at most one entry and back. Both directions of a type
 * use the same key, so a key changed in one has to change in the other. Reading doesn't report a
 * bad payload: it falls back to a default value.
 */
#include "base/keys/BVBaseNotificationNames.h"

#include "foundation/keys/BVNotificationKey.h"
#include "sys/UserInfoValues.h"

QVariantMap BVSecretModeSwitch::toUserInfo() const { return {{BVNotificationKey::state, on}}; }

BVSecretModeSwitch BVSecretModeSwitch::fromUserInfo(const QVariantMap& userInfo) {
    return {sys::userInfo::boolValue(userInfo, BVNotificationKey::state).value_or(false)};
}

QVariantMap BVScrollEnabling::toUserInfo() const {
    QVariantMap info;
    // Unset gives an empty map rather than false, so that it reads back as unset.
    if (enabled) info.insert(BVNotificationKey::value, *enabled);
    return info;
}

BVScrollEnabling BVScrollEnabling::fromUserInfo(const QVariantMap& userInfo) {
    return {sys::userInfo::boolValue(userInfo, BVNotificationKey::value)};
}

QVariantMap BVHistorySearchPick::toUserInfo() const { return {{BVNotificationKey::value, text}}; }

BVHistorySearchPick BVHistorySearchPick::fromUserInfo(const QVariantMap& userInfo) {
    return {sys::userInfo::stringValue(userInfo, BVNotificationKey::value)};
}

QVariantMap BVShareTypeChoice::toUserInfo() const { return {{BVNotificationKey::index, index}}; }

BVShareTypeChoice BVShareTypeChoice::fromUserInfo(const QVariantMap& userInfo) {
    // An absent or non-numeric entry reads as 0, the same as a real choice of index 0.
    return {userInfo.value(BVNotificationKey::index).toInt()};
}
