#pragma once

#include <QString>

namespace sys {
class JSON;
}

// The content of a system message.
struct MessageNotice {
    QString messageTitle;
    QString messageTypeText;
    QString messageContent;  // HTML, possibly written with entities
    QString messageType;
    QString logoType;        // the row's icon: "user_msg" + logoType

    MessageNotice() = default;
    explicit MessageNotice(const sys::JSON& json);
};

// One system message of the signed-in user (the user's copy, `recId`, is what the app sends back).
struct BVSystemInfoModel {
    QString isSee;  // "1" read, anything else unread
    QString messageId;
    QString userId;
    QString createTime;  // Unix seconds as text
    QString deleted;
    QString recId;
    MessageNotice messageNotice;

    BVSystemInfoModel() = default;
    explicit BVSystemInfoModel(const sys::JSON& json);
    bool isRead() const { return isSee == QLatin1String("1"); }
};

// The number of unread messages, as the server wrote it.
struct BVMessageCountModel {
    QString nums;

    BVMessageCountModel() = default;
    explicit BVMessageCountModel(const sys::JSON& json);
};
