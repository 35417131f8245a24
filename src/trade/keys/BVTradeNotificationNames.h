#pragma once

#include "base/keys/BVBaseNotificationNames.h"
#include "sys/Event.h"

#include <QString>
#include <QtCore/qcontainerfwd.h>

#include <optional>

// The app-wide events of the trade screens: markets, the instrument page, its charts and the landscape chart,
// posted on sys::NotificationCenter::defaultCenter() (foundation/keys/BVNotificationName.h says how events are
// named and carried; their payloads are converted in BVTradeNotificationNames.cpp).

// "kLineHeight": the chart height was set in the chart settings ("value", a number); without a number it
// changes nothing.
struct BVChartHeightChange {
    std::optional<double> height;
    QVariantMap toUserInfo() const;
    static BVChartHeightChange fromUserInfo(const QVariantMap& userInfo);
};

// "productDetailSwitch" and "sideProductDetailSwitch": an instrument was picked in a menu to open ("id",
// "prono").
struct BVInstrumentPick {
    QString id;
    QString productCode;
    QVariantMap toUserInfo() const;
    static BVInstrumentPick fromUserInfo(const QVariantMap& userInfo);
};

// "productDetailSelected": the instrument now shown ("prono"); anything but a text marks none.
struct BVInstrumentShown {
    QString productCode;
    QVariantMap toUserInfo() const;
    static BVInstrumentShown fromUserInfo(const QVariantMap& userInfo);
};

namespace BVNotificationName {

// Appearance and display.
inline const QString refreshMarketStyle = QStringLiteral("refreshMarketStyle");

// Charts.
inline const QString kLineIndicatorSettUpdate = QStringLiteral("kLineIndicatorSettUpdate");
inline const QString indicatorChangeParameter = QStringLiteral("indicatorChangeParameter");
inline const QString chartTypeChange = QStringLiteral("chartTypeChange");
inline const sys::Event<BVChartHeightChange> kLineHeight{QStringLiteral("kLineHeight")};
inline const QString landscapeNoLogin = QStringLiteral("landscapeNoLogin");
inline const QString landscapeBuyKey = QStringLiteral("landscapeBuyKey");
inline const QString landscapeSellKey = QStringLiteral("landscapeSellKey");

// Instrument navigation.
inline const sys::Event<BVInstrumentPick> productDetailSwitch{QStringLiteral("productDetailSwitch")};
inline const sys::Event<BVInstrumentPick> sideProductDetailSwitch{QStringLiteral("sideProductDetailSwitch")};
inline const sys::Event<BVInstrumentShown> productDetailSelected{QStringLiteral("productDetailSelected")};
inline const sys::Event<BVScrollEnabling> tradeCountryScrollEnabled{QStringLiteral("tradeCountryScrollEnabled")};

// Watchlist, alerts and other content.
inline const QString historySearchUpdate = QStringLiteral("historySearchUpdate");
inline const QString updateWatchList = QStringLiteral("updateWatchList");

} // namespace BVNotificationName

// Posts "tradeCountryScrollEnabled" with `enabled`.
void postTradeCountryScrollEnabled(bool enabled);
