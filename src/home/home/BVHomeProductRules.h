#pragma once

#include "foundation/models/trade/BVProductModel.h"

#include <QHash>
#include <QList>
#include <QString>

struct BVMarketSocketModel;

// The hot-instrument card's rules, kept apart from its views.
namespace BVHomeProductRules {

constexpr int rowsPerPage = 5;

// ⌈count / 5⌉.
int pageCount(int instruments);
// The instruments of page `page` (empty past the end).
QList<BVProductModel> page(const QList<BVProductModel>& hot, int page);
// Quote code → row; of two rows with one code the first keeps it.
QHash<QString, int> rowsByQuoteCode(const QList<BVProductModel>& rows);
// The row's instrument with the quote's prices, time and extremes.
BVProductModel withQuote(BVProductModel product, const BVMarketSocketModel& quote);

// What a row shows for one side ("PriceDisplayKey" 0: the buy side, else the sell side).
enum class Trend { rise, fall, flat };
struct RowTexts {
    QString price;  // exactly `priceDigits` decimals
    QString rate;   // "+2.50%", "-1.00%", "0.00%"; "--" when the previous close is 0
    Trend trend = Trend::flat;
};
RowTexts rowTexts(const BVProductModel& product, qint64 priceDisplay);

} // namespace BVHomeProductRules
