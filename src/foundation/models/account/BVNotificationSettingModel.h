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
// `name` and `subtitle` are the app's own texts for the group, filled by the screen's view model
// (the server's texts are not read).
struct BVNotificationSettingModel {
    QString id;
    QList<BVNotificationSettingItemModel> options;
    QString name;
    QString subtitle;

    BVNotificationSettingModel() = default;
    explicit BVNotificationSettingModel(const sys::JSON& json);
    friend bool operator==(const BVNotificationSettingModel&, const BVNotificationSettingModel&) = default;
};
