/*
 * Builds the message records from JSON, reading each plain field by its key as a string, so flags,
 * ids and times stay text. BVSystemInfoModel passes its nested "messagenotice" object on to
 * MessageNotice, so constructing one record reads both levels.
 */
#include "home/messages/BVSystemInfoModel.h"

#include "sys/JSON.h"

namespace {

QString messageText(const sys::JSON& json, const char* key) { return json[key].stringValue(); }

} // namespace

MessageNotice::MessageNotice(const sys::JSON& json)
    : messageTitle(messageText(json, "message_title")), messageTypeText(messageText(json, "message_type_text")),
      messageContent(messageText(json, "message_content")), messageType(messageText(json, "message_type")),
      logoType(messageText(json, "logo_type")) {}

BVSystemInfoModel::BVSystemInfoModel(const sys::JSON& json)
    : isSee(messageText(json, "is_see")), messageId(messageText(json, "message_id")), userId(messageText(json, "user_id")),
      createTime(messageText(json, "createtime")), deleted(messageText(json, "deleted")), recId(messageText(json, "rec_id")),
      messageNotice(json["messagenotice"]) {}

BVMessageCountModel::BVMessageCountModel(const sys::JSON& json) : nums(messageText(json, "nums")) {}
