#pragma once

#include <QString>

namespace sys { class JSON; }

// One login of the user's account as the server records it; every field is text.
struct BVDeviceManagementModel {
    QString id, ip, countryName, deviceName, deviceType, createTime;

    BVDeviceManagementModel() = default;
    explicit BVDeviceManagementModel(const sys::JSON& json);
    // "device_iphone", "device_ipad" or "device_pc" by the device type ("1", "2", "3"); a phone otherwise.
    QString iconName() const;
    // The login time in the language's date-time form, "" when it is not a number.
    QString timeText() const;
};
