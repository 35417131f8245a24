#pragma once

#include "foundation/models/trade/BVPSPositionItemModel.h"
#include "foundation/models/trade/BVPLExplainModel.h"
#include "base/instrument/BVTradeDetailLayout.h"

#include <QList>
#include <optional>

// What the open-order detail shows of one order: its eleven rows, the current closing price, the
// floating profit, the net profit after the overnight fee and the two explanations of them.
struct BVPositionDetailFigures {
    QList<BVTradeSuccessModel> rows;
    double currentPrice = 0;
    QString currentPriceText;
    double profitLoss = 0;
    double netProfitLoss = 0;
    QList<BVPLExplainModel> pl;     // ends with "=" and the floating profit
    QList<BVPLExplainModel> netPl;  // ends with "+", the overnight fee, "=" and the net profit

    // Everything from the order's own latest prices. Factors that are not numbers count 0; an empty
    // overnight fee reads 0. `rightToLeft` swaps the two brackets.
    static BVPositionDetailFigures build(const BVPSPositionItemModel& order, bool rightToLeft);

    // A quote of the order: the current price always, then the profits and the explanations' price
    // and result items. The floating profit, or 0 (and nothing further changed) when lots, size, rate
    // or the overnight fee is not a number.
    double applyQuote(const BVPSPositionItemModel& order, double buyPrice, double salePrice);
};

// The floating profit as the detail shows it: "$+1,234.50", "$-3.00", "$0.00".
QString detailMoneyText(double value);
// The row of a take-profit or stop-loss level: "未设置" for "0" or "", else the price to `digits`.
QString detailLevelText(const QString& level, int digits);
// The overnight row: one sign before the amount ("$-0.50" a fee, "$+1.50" a credit, "$0.00").
QString detailOvernightText(const QString& overnightFees);

// Row numbers (zero-based) of the special cells.
namespace BVPositionDetailRow {
inline constexpr int orderNumber = 1;
inline constexpr int takeProfit = 4;
inline constexpr int stopLoss = 5;
inline constexpr int profitLoss = 6;
inline constexpr int voucher = 9;
} // namespace BVPositionDetailRow
