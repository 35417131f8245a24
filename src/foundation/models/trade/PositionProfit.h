#pragma once

#include <QList>
#include <QString>
#include <optional>

struct BVPSPositionItemModel;
struct BVPSPositionModel;

// The profit-and-loss arithmetic of positions, written once for the records, the store, the
// positions list and the cells. Factors are read with the strict C-locale conversion; an empty
// overnight-fee text reads 0. Prices round to the instrument's decimals before they are compared.

enum class PLFee { Excluded, Deducted };
enum class PLRounding { None, Cents };

// The overnight fee of an order: 0 for an empty text, nothing for any other text that is not a number.
std::optional<double> overnightFee(const QString& overnightFees);

// One order's profit against the given sell-side and buy-side prices: a buy closes at the sell
// price, anything else at the buy price, both rounded to `jingdu` decimals like the open price.
// ((lots × diff) × rate) × quantity per lot, then the fee when asked. Nothing when a factor (or the
// deducted fee) is not a number.
std::optional<double> orderProfitLoss(const BVPSPositionItemModel& order, bool buy, qint64 priceDigits, double sellPrice,
                                      double buyPrice, PLFee fee);

// The same for the order's own direction, decimals and latest prices.
std::optional<double> orderProfitLoss(const BVPSPositionItemModel& order, PLFee fee);

double roundProfitLoss(double value, PLRounding rounding);

// Gives the group new latest prices and revalues every order with its fee deducted, each order's
// value rounded as asked. Orders with an unreadable factor keep their value and stay out of both
// totals; `totalProfitLoss` sums the (rounded) values, `totalProfitLossForGroup` the unrounded.
void repriceGroup(BVPSPositionModel& group, double buyPrice, double salePrice, PLRounding rounding);

// Reprices, unrounded, every group of `list` whose quote code is `quoteCode` (a buy and a sell group of
// one instrument both match); the indices of the changed groups in ascending order.
QList<qsizetype> repriceGroupsForQuote(QList<BVPSPositionModel>& list, const QString& quoteCode, double buyPrice,
                                       double salePrice);

// The group's average open price derived back from its profit before overnight fees: the closing
// price less (more, for a sell) that profit per unit. Nothing when lots, quantity or rate are not
// numbers or their product is 0.
std::optional<double> groupAverageOpenPrice(const BVPSPositionModel& group);
