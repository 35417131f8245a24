#include "foundation/keys/BVHomeNames.h"

#include "foundation/keys/BVNotificationKey.h"

#include <QVariantMap>

QVariantMap BVHomeTabStyle::toUserInfo() const { return {{BVNotificationKey::backToTop, backToTop}}; }

BVHomeTabStyle BVHomeTabStyle::fromUserInfo(const QVariantMap& userInfo) {
    return {userInfo.value(BVNotificationKey::backToTop).toBool()};
}
