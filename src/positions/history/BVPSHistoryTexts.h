#pragma once

#include "positions/list/BVPSPositionTexts.h"

#include <QString>

struct BVPSPositionItemModel;

// What a history row shows, apart from its views: a cancelled order (`status` "-1") or a closed
// position.
struct BVPSHistoryTexts {
    bool cancelled = false;
    QString title;
    bool buy = false;
    QString lots;
    QString leverage;
    QString date;          // "日期: …" (cancel or close time)
    QString orderId;       // "订单ID: …"
    QString pendingPrice;  // cancelled: "@ …"
    bool showsCoupon = true;
    QString openPrice;     // closed: opening and closing price
    QString closePrice;
    QString profit;        // closed: "$+12.50", "$-3.00", "$" when unreadable
    BVPSProfitTone tone = BVPSProfitTone::flat;
};
BVPSHistoryTexts historyTexts(const BVPSPositionItemModel& record);
