#include "home/keys/BVHomeNotificationNames.h"

#include "foundation/keys/BVNotificationKey.h"
#include "sys/UserInfoValues.h"

QVariantMap BVHotProductPick::toUserInfo() const { return {{BVNotificationKey::id, id}}; }

BVHotProductPick BVHotProductPick::fromUserInfo(const QVariantMap& userInfo) {
    return {sys::userInfo::stringValue(userInfo, BVNotificationKey::id)};
}
