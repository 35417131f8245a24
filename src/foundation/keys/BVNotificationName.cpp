#include "foundation/keys/BVNotificationName.h"

#include "foundation/keys/BVNotificationKey.h"
#include "sys/UserInfoValues.h"

QVariantMap BVOneClickSwitch::toUserInfo() const {
    QVariantMap info;
    if (on) info.insert(BVNotificationKey::value, *on);
    return info;
}

BVOneClickSwitch BVOneClickSwitch::fromUserInfo(const QVariantMap& userInfo) {
    return {sys::userInfo::boolValue(userInfo, BVNotificationKey::value)};
}
