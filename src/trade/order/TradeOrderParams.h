#pragma once

#include "foundation/models/trade/BVTradeInfoModel.h"

#include <QList>
#include <QPair>
#include <QString>

class BVAPI;

// The parameters of one order as the confirmation page keeps them; the latest is sent once all
// checks have passed.
struct TradeOrderParams {
    BVTradeInfoModel detailModel;
    QString currentOrderPrice;  // canonical: no grouping, "." as decimal point
    int orderType = 1;          // 1 buy, 2 sell
    int buyType = 1;            // 1 market, 2 pending
    QString lotSize;            // canonical
    QString currentMulti;
    QString couponId;
    bool couponEnable = true;
    QString payDeposit;
    QString stopProfitPrice;    // canonical, "" when switched off
    QString stopLossPrice;      // canonical, "" when switched off
    QString demoMode;

    // Canonicalises the three user-typed numbers as they are stored.
    static QString canonical(const QString& typed);

    // The twelve texts of the order request, (parameter, value) in the request's order.
    QList<QPair<QString, QString>> requestTexts() const;
    BVAPI tradeOrder() const;

    friend bool operator==(const TradeOrderParams&, const TradeOrderParams&) = default;
};
