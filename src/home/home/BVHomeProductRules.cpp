/*
 * Works out what the hot-instrument card shows, as functions over plain values: the split into
 * pages, the lookup that matches quotes to rows, and a row's price, rate and trend.
 */
#include "home/home/BVHomeProductRules.h"

#include "foundation/formatting/NumberText.h"
#include "foundation/formatting/Rounding.h"
#include "shared/market/BVMarketListRows.h"
#include "socket/BVMarketSocketModel.h"

#include <cmath>

namespace BVHomeProductRules {

// Rounds up: 11 instruments give (11 + 4) / 5 = 3 pages, 10 give 14 / 5 = 2.
int pageCount(int instruments) { return instruments <= 0 ? 0 : (instruments + rowsPerPage - 1) / rowsPerPage; }

QList<BVProductModel> page(const QList<BVProductModel>& hot, int index) {
    // Widened before the multiplication, so a large index cannot overflow int.
    const qsizetype from = qsizetype(index) * rowsPerPage;
    if (index < 0 || from >= hot.size()) return {};
    return hot.mid(from, rowsPerPage);
}

QHash<QString, int> rowsByQuoteCode(const QList<BVProductModel>& rows) {
    QHash<QString, int> map;
    for (int row = 0; row < rows.size(); ++row)
        if (!map.contains(rows[row].quoteCode)) map.insert(rows[row].quoteCode, row);
    return map;
}

BVProductModel withQuote(BVProductModel product, const BVMarketSocketModel& quote) {
    applyQuoteToRow(product, quote);
    return product;
}

RowTexts rowTexts(const BVProductModel& product, qint64 priceDisplay) {
    const bool sell = priceDisplay != 0;
    const double price = sell ? product.salePrice : product.buyPrice;
    const double close = sell ? product.sellClosePrice : product.buyClosePrice;
    const qint64 digits = product.priceDigits;
    // Both are rounded first, so the change is between prices as displayed: 1.234 against 1.231 at
    // 2 digits gives 0.
    const double change = roundToDecimals(price, digits) - roundToDecimals(close, digits);
    RowTexts texts;
    texts.price = formattedText(price, int(digits));
    // Compare on the rounded grid: a difference below half a step is no change.
    const double step = std::pow(10.0, -double(digits)) / 2;
    texts.trend = change > step ? Trend::rise : change < -step ? Trend::fall : Trend::flat;
    // The trend is already set here, so the row keeps its colour; returning avoids a division by
    // zero.
    if (close == 0) {
        texts.rate = QStringLiteral("--");
        return texts;
    }
    // A change of 0.5 on a close of 20 gives 2.5, shown as "+2.50%".
    const double percent = texts.trend == Trend::flat ? 0.0 : change / close * 100;
    texts.rate = (percent > 0 ? QStringLiteral("+") : QString()) + formattedText(percent, 2) + QLatin1Char('%');
    return texts;
}

} // namespace BVHomeProductRules
