#pragma once

#include <QString>
#include <QStringList>

namespace sys { class JSON; }

// The order-entry data of one instrument (answer of `tradeNeedInfo`): lots limits and presets,
// leverages, price step and decimals, contract size, fee. Text fields keep the server's text.
struct BVTradeInfoModel {
    QString id;
    QString name;
    QString productCode;
    QString quoteCode;
    QString feature;
    QString rate;
    QStringList buyNums;   // split at every ","; "" gives one empty preset
    QString multi;         // leverages separated by ","
    QString defaultMulti;
    QString takeProfit;
    QString stopLoss;
    QString minNums;
    QString unitPrice;     // price step
    QString limitNums;
    int priceDigits = 2;        // price decimals
    QString unitNum;       // units in one lot
    QString charge;        // fee of one order
    QString contractUnit;

    BVTradeInfoModel() = default;
    explicit BVTradeInfoModel(const sys::JSON& json);

    friend bool operator==(const BVTradeInfoModel&, const BVTradeInfoModel&) = default;
};

// The margin levels of the projected-margin warning, in percent (answer of `tradeMarginAlertLevel`).
struct BVTradeMarginLevelModel {
    QString marginLevel;  // shown as the reference level
    QString tipsRate;  // projected level below which the warning shows

    BVTradeMarginLevelModel() = default;
    explicit BVTradeMarginLevelModel(const sys::JSON& json);

    friend bool operator==(const BVTradeMarginLevelModel&, const BVTradeMarginLevelModel&) = default;
};

// `jingdu` as the order-entry data reads it: a decimal integer with an optional sign, else 2.
int tradeInfoPriceDecimals(const QString& text);
