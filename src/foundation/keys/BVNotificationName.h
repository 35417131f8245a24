#pragma once

#include <QString>
#include <QStringList>

// Names of the app-wide events posted on sys::NotificationCenter::defaultCenter(), and the keys of
// their payloads. Posts happen on the main thread; payloads travel in the user-info map.
namespace BVNotificationName {

// Session and shell.
inline const QString loginSuccess = QStringLiteral("loginSuccess");
inline const QString cancelLogin = QStringLiteral("cancelLogin");
inline const QString signOut = QStringLiteral("signOut");
inline const QString splashDidFinish = QStringLiteral("splashDidFinish");
inline const QString homeTopClickKey = QStringLiteral("homeTopClickKey");
inline const QString languageDidChange = QStringLiteral("languageDidChange");

// Appearance and display.
inline const QString ThemeUpdateNotification = QStringLiteral("ThemeUpdateNotification");
inline const QString switchTradeColor = QStringLiteral("switchTradeColor");
inline const QString switchPriceDisplay = QStringLiteral("switchPriceDisplay");
inline const QString refreshMarketStyle = QStringLiteral("refreshMarketStyle");
inline const QString switchSecretMode = QStringLiteral("switchSecretMode");      // {"state": bool}
inline const QString switchOneClickOpen = QStringLiteral("switchOneClickOpen");  // {"value": bool}

// Account and funds panels.
inline const QString balanceInfo = QStringLiteral("balanceInfo");    // {"state": bool[, "animation": bool]}
inline const QString balanceTransform = QStringLiteral("balanceTransform");
inline const QString positionUser = QStringLiteral("positionUser");  // {"state": bool[, "animation": bool]}
inline const QString positionUserTransform = QStringLiteral("positionUserTransform");

// Charts.
inline const QString kLineTimePeriod = QStringLiteral("kLineTimePeriod");                    // {"state": bool}
inline const QString landscapeKLineTimePeriod = QStringLiteral("landscapeKLineTimePeriod");  // {"state": bool}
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
inline const QString hotProductClick = QStringLiteral("hotProductClick");                  // {"id"}
inline const QString tradeCountryScrollEnabled = QStringLiteral("tradeCountryScrollEnabled");  // {"value": bool}
inline const QString homeScrollEnabled = QStringLiteral("homeScrollEnabled");                  // {"value": bool}

// Network: the REST base address in use moved to another of the list (failover or reset).
inline const QString baseURLDidChange = QStringLiteral("baseURLDidChange");

// Orders and positions.
inline const QString singleCloseComplete = QStringLiteral("singleCloseComplete");
inline const QString seePositionEntrustList = QStringLiteral("seePositionEnturstList");          // {"index": int}
inline const QString productDetailPositionClick = QStringLiteral("productDetailPositionClick");  // {"ordersn"}
inline const QString deleteHistoryOrderRecord = QStringLiteral("deleteHistoryOrderRecord");      // {"item": int}

// Watchlist, alerts and other content.
inline const QString historySearchUpdate = QStringLiteral("historySearchUpdate");
inline const QString historySearchClick = QStringLiteral("historySearchClick");  // {"value": text}
inline const QString updateWatchList = QStringLiteral("updateWatchList");
inline const QString updatePriceAlertList = QStringLiteral("updatePriceAlertList");      // {"state": bool}
inline const QString updateWithdrawalMethod = QStringLiteral("updateWithdrawalMethod");  // {"list": [...]}
inline const QString shareTypeChange = QStringLiteral("shareTypeChange");                // {"index": int}
inline const QString shareGetImage = QStringLiteral("shareGetImage");
inline const QString shareImage = QStringLiteral("shareImage");  // {"image": QImage}
inline const QString newsListRefresh = QStringLiteral("newsListRefresh");
inline const QString depositCouponUpdate = QStringLiteral("depositCouponUpdate");  // {"coupons": [...]}
inline const QString depositWaysTriangle = QStringLiteral("DepositWaysTriangle");  // a method or bank sheet is about to close

} // namespace BVNotificationName

// Keys of the payloads.
namespace BVNotificationKey {
inline const QString state = QStringLiteral("state");
inline const QString animation = QStringLiteral("animation");
inline const QString value = QStringLiteral("value");
inline const QString index = QStringLiteral("index");
inline const QString id = QStringLiteral("id");
inline const QString productCode = QStringLiteral("prono");
inline const QString ordersn = QStringLiteral("ordersn");
inline const QString item = QStringLiteral("item");
inline const QString list = QStringLiteral("list");
inline const QString image = QStringLiteral("image");
inline const QString coupons = QStringLiteral("coupons");
} // namespace BVNotificationKey

// Posts "tradeCountryScrollEnabled" with {"value": enabled}.
void postTradeCountryScrollEnabled(bool enabled);
