#pragma once

#include <QString>

// The app-wide events of the trade screens: markets, the instrument page, its charts and the landscape chart,
// posted on sys::NotificationCenter::defaultCenter() (foundation/keys/BVNotificationName.h says how events are
// named and carried; their payload keys are in foundation/keys/BVNotificationKey.h).
namespace BVNotificationName {

// Appearance and display.
inline const QString refreshMarketStyle = QStringLiteral("refreshMarketStyle");

// Charts.
inline const QString kLineIndicatorSettUpdate = QStringLiteral("kLineIndicatorSettUpdate");
inline const QString indicatorChangeParameter = QStringLiteral("indicatorChangeParameter");
inline const QString chartTypeChange = QStringLiteral("chartTypeChange");
inline const QString kLineHeight = QStringLiteral("kLineHeight");  // {"value": float}
inline const QString landscapeNoLogin = QStringLiteral("landscapeNoLogin");
inline const QString landscapeBuyKey = QStringLiteral("landscapeBuyKey");
inline const QString landscapeSellKey = QStringLiteral("landscapeSellKey");

// Instrument navigation.
inline const QString productDetailSwitch = QStringLiteral("productDetailSwitch");          // {"id", "prono"}
inline const QString sideProductDetailSwitch = QStringLiteral("sideProductDetailSwitch");  // {"id", "prono"}
inline const QString productDetailSelected = QStringLiteral("productDetailSelected");      // {"prono"}
inline const QString tradeCountryScrollEnabled = QStringLiteral("tradeCountryScrollEnabled");  // {"value": bool}

// Watchlist, alerts and other content.
inline const QString historySearchUpdate = QStringLiteral("historySearchUpdate");
inline const QString updateWatchList = QStringLiteral("updateWatchList");

} // namespace BVNotificationName

// Posts "tradeCountryScrollEnabled" with {"value": enabled}.
void postTradeCountryScrollEnabled(bool enabled);
