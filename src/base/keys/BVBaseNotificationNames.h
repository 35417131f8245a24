#pragma once

#include "sys/Event.h"

#include <QString>
#include <QtCore/qcontainerfwd.h>

#include <optional>

// The app-wide events of the base screens: the language, the hidden figures, scrolling, searches and sharing,
// posted on sys::NotificationCenter::defaultCenter() (foundation/keys/BVNotificationName.h says how events are
// named and carried; their payloads are converted in BVBaseNotificationNames.cpp).

// "switchSecretMode": the figures were hidden or shown again ("state"); without a Boolean they show.
struct BVSecretModeSwitch {
    bool on = false;
    QVariantMap toUserInfo() const;
    static BVSecretModeSwitch fromUserInfo(const QVariantMap& userInfo);
};

// "homeScrollEnabled" and "tradeCountryScrollEnabled": a page's own scrolling is allowed again or held while
// a list inside it scrolls ("value"); without a Boolean it changes nothing.
struct BVScrollEnabling {
    std::optional<bool> enabled;
    QVariantMap toUserInfo() const;
    static BVScrollEnabling fromUserInfo(const QVariantMap& userInfo);
};

// "historySearchClick": a past search was picked ("value"); anything but a text picks the empty one.
struct BVHistorySearchPick {
    QString text;
    QVariantMap toUserInfo() const;
    static BVHistorySearchPick fromUserInfo(const QVariantMap& userInfo);
};

// "shareTypeChange": another way of sharing was chosen ("index").
struct BVShareTypeChoice {
    int index = 0;
    QVariantMap toUserInfo() const;
    static BVShareTypeChoice fromUserInfo(const QVariantMap& userInfo);
};

namespace BVNotificationName {

// Session and shell.
inline const QString languageDidChange = QStringLiteral("languageDidChange");

// Appearance and display.
inline const sys::Event<BVSecretModeSwitch> switchSecretMode{QStringLiteral("switchSecretMode")};

// Instrument navigation.
inline const sys::Event<BVScrollEnabling> homeScrollEnabled{QStringLiteral("homeScrollEnabled")};

// Watchlist, alerts and other content.
inline const sys::Event<BVHistorySearchPick> historySearchClick{QStringLiteral("historySearchClick")};
inline const sys::Event<BVShareTypeChoice> shareTypeChange{QStringLiteral("shareTypeChange")};
inline const QString shareGetImage = QStringLiteral("shareGetImage");
inline const QString shareImage = QStringLiteral("shareImage");  // {"image": QImage}

} // namespace BVNotificationName
