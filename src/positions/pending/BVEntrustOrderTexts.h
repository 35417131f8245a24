#pragma once

#include "positions/list/BVPSPositionTexts.h"

#include <QString>

struct BVPSPositionItemModel;

// What a pending-order card shows, apart from its views.
struct BVEntrustOrderTexts : BVOrderBadgeTexts {
    QString title;
    QString date;        // "日期: …" (creation)
    QString orderPrice;  // "@ 1.10000"
    QString orderId;     // "订单ID: …"
    QString nowPrice;    // the side price that fills the order
};
BVEntrustOrderTexts entrustOrderTexts(const BVPSPositionItemModel& order);

// "日期: " and the date and time of Unix seconds in the language's format; the date part is empty
// when the text is not a number.
QString positionDateText(const QString& seconds);
