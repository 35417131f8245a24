#pragma once

#include "sys/Event.h"

#include <QString>
#include <QtCore/qcontainerfwd.h>

#include <optional>

// The app-wide events of the account panels, price display, closes, alerts and news that several features show,
// posted on sys::NotificationCenter::defaultCenter() (foundation/keys/BVNotificationName.h says how events are
// named and carried; their payloads are converted in BVSharedNotificationNames.cpp).

// "balanceInfo" and "positionUser": the account panel or the account switcher opens ("state" true) or closes,
// with its animation unless "animation" is false; without a Boolean "state" nothing moves.
struct BVPanelToggle {
    std::optional<bool> open;
    std::optional<bool> animated;
    QVariantMap toUserInfo() const;
    static BVPanelToggle fromUserInfo(const QVariantMap& userInfo);
    bool operator==(const BVPanelToggle&) const = default;
};

// "updatePriceAlertList": a price alert was added ("state" true) or removed.
struct BVAlertListChange {
    bool added = false;
    QVariantMap toUserInfo() const;
    static BVAlertListChange fromUserInfo(const QVariantMap& userInfo);
};

// "seePositionEnturstList": the positions page is to show one of its lists ("index"); without a number it stays.
struct BVPositionsListPick {
    std::optional<int> index;
    QVariantMap toUserInfo() const;
    static BVPositionsListPick fromUserInfo(const QVariantMap& userInfo);
};

namespace BVNotificationName {

// Appearance and display.
inline const QString switchPriceDisplay = QStringLiteral("switchPriceDisplay");

// Account and funds panels.
inline const sys::Event<BVPanelToggle> balanceInfo{QStringLiteral("balanceInfo")};
inline const QString balanceTransform = QStringLiteral("balanceTransform");
inline const sys::Event<BVPanelToggle> positionUser{QStringLiteral("positionUser")};

// Orders and positions.
inline const QString singleCloseComplete = QStringLiteral("singleCloseComplete");
// Posted by the order form, heard by the positions page.
inline const sys::Event<BVPositionsListPick> seePositionEntrustList{QStringLiteral("seePositionEnturstList")};

// Watchlist, alerts and other content.
inline const sys::Event<BVAlertListChange> updatePriceAlertList{QStringLiteral("updatePriceAlertList")};
inline const QString newsListRefresh = QStringLiteral("newsListRefresh");

} // namespace BVNotificationName
