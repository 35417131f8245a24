#pragma once

#include <QList>
#include <QString>

namespace sys {
class JSON;
}

// One channel of a notification-setting group: `type` "email" or another channel (push), `value`
// "1" when on.
struct BVNotificationSettingItemModel {
    QString id;
    QString type;
    QString value;

    BVNotificationSettingItemModel() = default;
    explicit BVNotificationSettingItemModel(const sys::JSON& json);
    friend bool operator==(const BVNotificationSettingItemModel&, const BVNotificationSettingItemModel&) = default;
};

// One notification-setting group of the user ("3" market-watch alerts, "4" price alerts, ...).
struct BVNotificationSettingModel {
    QString id;
    QList<BVNotificationSettingItemModel> options;

    BVNotificationSettingModel() = default;
    explicit BVNotificationSettingModel(const sys::JSON& json);
    friend bool operator==(const BVNotificationSettingModel&, const BVNotificationSettingModel&) = default;
};
