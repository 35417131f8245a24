#pragma once

#include "sys/Event.h"

#include <QString>
#include <QtCore/qcontainerfwd.h>

#include <optional>

// Names of the app-wide events posted on sys::NotificationCenter::defaultCenter(). Posts happen on the main
// thread. An event is named in the layer that its posters and observers all reach
// (src/<layer>/keys/BV<Layer>NotificationNames.h, the same namespace), so that a new one rebuilds only the files
// of that layer that use it; these are the foundation's own. The names' texts are the app's own and stay as they
// are.
//
// An event without a payload is a name. One with a payload is a sys::Event of its payload struct, declared in
// the same header above the names, and is posted and observed through sys/EventPosting.h; the struct travels in
// the user-info map under the keys of foundation/keys/BVNotificationKey.h, converted in the .cpp beside the header.

// The payloads.

// "switchOneClickOpen": one-click trading was switched on or off ("value"); without a Boolean it switches
// nothing.
struct BVOneClickSwitch {
    std::optional<bool> on;
    QVariantMap toUserInfo() const;
    static BVOneClickSwitch fromUserInfo(const QVariantMap& userInfo);
};

namespace BVNotificationName {

// Appearance and display.
inline const QString ThemeUpdateNotification = QStringLiteral("ThemeUpdateNotification");
inline const QString switchTradeColor = QStringLiteral("switchTradeColor");

inline const sys::Event<BVOneClickSwitch> switchOneClickOpen{QStringLiteral("switchOneClickOpen")};

} // namespace BVNotificationName
