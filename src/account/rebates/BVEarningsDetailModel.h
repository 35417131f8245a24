#pragma once

#include "foundation/models/trade/BVPLExplainModel.h"

#include <QList>
#include <QString>

namespace sys {
class JSON;
}

// One rebate in full ("app.user/get_recom_log_detail"): the commission, the friend and the trade
// that earned it. Texts as sent ("" when missing); `priceDigits` 0 when missing.
struct BVEarningsDetailModel {
    explicit BVEarningsDetailModel(const sys::JSON& json);
    QString id, userid, fromuid, level, price, rate, ordersn, spreadPrice, tradeNums, createtime, nickname, createtimeText, closedTime, nums,
        snums, tradingId;
    int priceDigits = 0;
    QString uniOrdersn, orderType, futureName, beforeAmount, afterAmount, status, remark, ratio, moneyCode;
};

// A row of a rebate's detail: its localised title ("…: ") over the whole record.
struct BVEarningsDetailItemModel {
    QString title;
    BVEarningsDetailModel model;
};

namespace BVEarningsDetailRows {

// The rows of a record: the amount, the friend, level, ratio, balances, amount, time, the order
// ID, the state when voided ("3") and the friend's trade.
QList<BVEarningsDetailItemModel> build(const BVEarningsDetailModel& model);
// The level's name (1 to 3); any other level shows as written, an unreadable one as level 1.
QString levelName(const QString& level);
// The ratio as a percentage: the decimal text shifted two places ("0.07" is "7%", never a binary
// fraction's 7.000000000000001%), written as the language writes numbers; unreadable is 0%.
QString ratePercent(const QString& rate);
// The commission's calculation as items, operators with an empty caption: quantity × contract size ×
// spread × ratio, × the exchange rate when not settled in "USD", = the commission in dollars (9 items
// in USD, 11 otherwise; the last is always the commission).
QList<BVPLExplainModel> formulaValues(const BVEarningsDetailModel& model);

} // namespace BVEarningsDetailRows
