#pragma once

#include "foundation/models/trade/BVPSPositionItemModel.h"

#include <QList>
#include <QString>

namespace sys { class JSON; }

// The open positions of one instrument in one direction, with the group's latest prices handed
// down to every item and the items' profit and loss recomputed from them.
struct BVPSPositionModel {
    QString name;
    QString futureId;
    QString orderType;
    QList<BVPSPositionItemModel> list;
    QString productCode;
    QString quoteCode;
    QString rate;
    QString snums;
    bool isNew = false;
    qint64 priceDigits = 2;
    QString tradeStatus;
    QString status;
    double buyPrice = 0;
    double salePrice = 0;
    QString nums = QStringLiteral("0");  // exact decimal sum of the items' lots
    QString tradeUnit;
    double totalProfitLoss = 0;          // sum of the items' rounded profit and loss
    double totalProfitLossForGroup = 0;  // the same before rounding
    bool isExpand = false;

    BVPSPositionModel() = default;
    explicit BVPSPositionModel(const sys::JSON& json);
    // One group per element of an array answer, in order; anything but an array gives none.
    static QList<BVPSPositionModel> groupsOf(const sys::JSON& array);

    // Groups are the same when instrument, direction and number of orders agree.
    friend bool operator==(const BVPSPositionModel& a, const BVPSPositionModel& b) {
        return a.futureId == b.futureId && a.orderType == b.orderType && a.list.size() == b.list.size();
    }
};
