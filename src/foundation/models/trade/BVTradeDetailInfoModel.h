/*
 * Declares the contract details of an instrument and the dividend rows they hold, as plain value
 * types that own their texts.
 */
#pragma once

#include <QList>
#include <QString>

namespace sys {
class JSON;
}

// One dividend row.
struct BVTradeDetailDividenDetail {
    QString dividendTime;
    QString dividendName;
    QString pricePerLot;

    BVTradeDetailDividenDetail() = default;
    explicit BVTradeDetailDividenDetail(const sys::JSON& json);
    // Compares all three texts exactly, so "1.0" and "1.00" count as different.
    friend bool operator==(const BVTradeDetailDividenDetail&, const BVTradeDetailDividenDetail&) = default;
};

// The instrument's contract details ("app.future/info"); display texts as the server sends them.
struct BVTradeDetailInfoModel {
    QString description;
    QString minLeverage;
    QString maxLeverage;
    QString tradeUnit;
    QString currency;
    QString unitNum;
    QString contractUnit;
    QString minNums;
    QString limitNums;
    QString maxPosition;
    QString charge;
    // The fee is held per direction, because buy and sell positions are charged from separate
    // server values.
    QString buyOvernightFee;
    QString sellOvernightFee;
    QString overnightTimeWeekday;
    QString spread;
    QString dividendTitle;
    // Empty when the answer has no dividend rows.
    QList<BVTradeDetailDividenDetail> dividendValue;

    BVTradeDetailInfoModel() = default;
    explicit BVTradeDetailInfoModel(const sys::JSON& json);
};
