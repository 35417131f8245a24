/*
 * Turns two positions events into notification maps and back, each pair of functions using the
 * same keys, so what one writes the other can read.
 */
#include "positions/keys/BVPositionsNotificationNames.h"

#include "foundation/keys/BVNotificationKey.h"
#include "sys/UserInfoValues.h"

QVariantMap BVPositionPick::toUserInfo() const {
    return {{BVNotificationKey::ordersn, ordersn}, {BVNotificationKey::futureId, futureId}};
}

BVPositionPick BVPositionPick::fromUserInfo(const QVariantMap& userInfo) {
    return {sys::userInfo::stringValue(userInfo, BVNotificationKey::ordersn),
            sys::userInfo::stringValue(userInfo, BVNotificationKey::futureId)};
}

QVariantMap BVHistoryRecordDeletion::toUserInfo() const { return {{BVNotificationKey::item, item}}; }

BVHistoryRecordDeletion BVHistoryRecordDeletion::fromUserInfo(const QVariantMap& userInfo) {
    // A missing or non-numeric item reads as 0, the field's own default.
    return {userInfo.value(BVNotificationKey::item).toInt()};
}
