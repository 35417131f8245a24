/*
 * Converts the trade events' payloads to and from the maps that notifications carry. Each pair of
 * functions must use the same keys, since a missing or mistyped entry is read as an empty value
 * and not as an error.
 */
#include "trade/keys/BVTradeNotificationNames.h"

#include "foundation/keys/BVNotificationKey.h"
#include "sys/EventPosting.h"
#include "sys/UserInfoValues.h"

QVariantMap BVChartHeightChange::toUserInfo() const {
    QVariantMap info;
    // No height gives an empty map, which fromUserInfo reads back as no height. A height travels
    // as a float, so it keeps only float precision.
    if (height) info.insert(BVNotificationKey::value, float(*height));
    return info;
}

BVChartHeightChange BVChartHeightChange::fromUserInfo(const QVariantMap& userInfo) {
    const QVariant value = userInfo.value(BVNotificationKey::value);
    // An integer is refused too: 0.5 gives a height, an int 1 gives none.
    if (value.typeId() != QMetaType::Float && value.typeId() != QMetaType::Double) return {};
    return {value.toDouble()};
}

QVariantMap BVInstrumentPick::toUserInfo() const {
    return {{BVNotificationKey::id, id}, {BVNotificationKey::productCode, productCode}};
}

BVInstrumentPick BVInstrumentPick::fromUserInfo(const QVariantMap& userInfo) {
    return {userInfo.value(BVNotificationKey::id).toString(), userInfo.value(BVNotificationKey::productCode).toString()};
}

QVariantMap BVInstrumentShown::toUserInfo() const { return {{BVNotificationKey::productCode, productCode}}; }

BVInstrumentShown BVInstrumentShown::fromUserInfo(const QVariantMap& userInfo) {
    return {sys::userInfo::stringValue(userInfo, BVNotificationKey::productCode)};
}

void postTradeCountryScrollEnabled(bool enabled) {
    sys::post(sys::NotificationCenter::defaultCenter(), BVNotificationName::tradeCountryScrollEnabled, BVScrollEnabling{enabled});
}
