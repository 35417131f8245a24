#pragma once

#include "sys/Event.h"

#include <QString>
#include <QtCore/qcontainerfwd.h>

// The app-wide events of the charts' period switches, posted on sys::NotificationCenter::defaultCenter()
// (foundation/keys/BVNotificationName.h says how events are named and carried; their payloads are converted
// in BVChartNotificationNames.cpp).

// "kLineTimePeriod" and "landscapeKLineTimePeriod": another chart period was chosen ("state": whether it is
// the time-share line); the period itself is in the settings store by then.
struct BVPeriodChoice {
    bool timeShare = false;
    QVariantMap toUserInfo() const;
    static BVPeriodChoice fromUserInfo(const QVariantMap& userInfo);
};

namespace BVNotificationName {

// Charts.
inline const sys::Event<BVPeriodChoice> kLineTimePeriod{QStringLiteral("kLineTimePeriod")};
inline const sys::Event<BVPeriodChoice> landscapeKLineTimePeriod{QStringLiteral("landscapeKLineTimePeriod")};

} // namespace BVNotificationName
