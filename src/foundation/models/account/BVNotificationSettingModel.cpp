/*
 * Reads a notification-setting group with its channels from JSON; of the group's own data only the
 * id is taken.
 */
#include "foundation/models/account/BVNotificationSettingModel.h"

#include "sys/JSON.h"

BVNotificationSettingItemModel::BVNotificationSettingItemModel(const sys::JSON& json)
    : id(json["id"].stringValue()), type(json["type"].stringValue()), value(json["value"].stringValue()) {}

BVNotificationSettingModel::BVNotificationSettingModel(const sys::JSON& json) : id(json["id"].stringValue()) {
    // Channels keep the order of the array, and anything but an array leaves the list empty.
    for (const sys::JSON& option : json["options"].arrayValue()) options.append(BVNotificationSettingItemModel(option));
}
