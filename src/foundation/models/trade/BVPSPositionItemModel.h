#pragma once

#include "foundation/models/trade/BVOrderTexts.h"

#include <QList>
#include <QString>

namespace sys { class JSON; }

// One open position or pending order as the server sends it. Prices stay unrounded; `profitLoss`
// is computed from the record's own prices when it is built.
struct BVPSPositionItemModel : BVOrderTexts {
    struct MoneyInfo {
        QString id;
        QString title;
        QString symbol;
        QString thumb;
        QString weigh;
        QString status;
        QString code;

        MoneyInfo() = default;
        explicit MoneyInfo(const sys::JSON& json);
    };

    QString quoteCode;
    double price = 0;    // open (or order) price
    QString orderType;   // "1" buy, anything else sell
    qint64 priceDigits = 2;   // price decimals
    QString createTime;
    QString endTime;
    QString saleType;
    double saleprice = 0;
    QString isNew;
    MoneyInfo moneyInfo;
    QString keepMoney;
    double closePrice = 0;
    double buyPrice = 0;
    double sellPrice = 0;
    QString typeid_;     // "typeid"
    QString feature;
    QString orderStatus;
    QString demoMode;
    QString inHistory;
    double profitLoss = 0;

    BVPSPositionItemModel() = default;
    explicit BVPSPositionItemModel(const sys::JSON& json);
    // One record per element of an array answer, in order; anything but an array gives none.
    static QList<BVPSPositionItemModel> list(const sys::JSON& array);
    static QList<BVPSPositionItemModel> list(const QList<sys::JSON>& elements);

    bool isBuy() const { return orderType == QLatin1String("1"); }
};

// One page of closed positions: the server's total as its text ("total") and the page's orders ("data").
struct BVPSPositionItemPage {
    QString total;
    QList<BVPSPositionItemModel> rows;

    BVPSPositionItemPage() = default;
    explicit BVPSPositionItemPage(const sys::JSON& json);
};
