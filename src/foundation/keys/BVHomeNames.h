#pragma once

#include "sys/Event.h"

#include <QString>
#include <QtCore/qcontainerfwd.h>

// "homeTabItemStyle": the home tab's item turns into the back-to-top picture or back ("backToTop").
struct BVHomeTabStyle {
    bool backToTop = false;
    QVariantMap toUserInfo() const;
    static BVHomeTabStyle fromUserInfo(const QVariantMap& userInfo);
};

// The home page's notification, kept beside the shared table until it joins it.
namespace BVNotificationName {
inline const sys::Event<BVHomeTabStyle> homeTabItemStyle{QStringLiteral("homeTabItemStyle")};
} // namespace BVNotificationName
