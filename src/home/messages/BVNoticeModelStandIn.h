#pragma once
// Stand-in for the home page's announcement record (src/home/home/BVNoticeModel.h, built with the
// home page): the fields the announcement list reads. Replaced by that record when both land.

#include <QString>

namespace sys {
class JSON;
}

struct BVNoticeModel {
    QString id;
    QString isRead;  // "1" read, anything else unread
    QString title;
    QString createtime;  // Unix seconds as text

    BVNoticeModel() = default;
    explicit BVNoticeModel(const sys::JSON& json);
};
