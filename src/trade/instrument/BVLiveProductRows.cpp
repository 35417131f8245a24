/*
 * Holds a product list twice, as loaded and as changed by live quotes, with an index from hqProno
 * to row. load replaces all three; apply writes a quote into the shown list only and then
 * announces the changed row.
 */
#include "trade/instrument/BVLiveProductRows.h"

#include "socket/BVMarketSocketModel.h"

#include <QSet>

void BVLiveProductRows::load(const QList<BVProductModel>& rows) {
    loadedList.accept(rows);
    shownList.accept(rows);
    QHash<QString, int> index;
    // When a code occurs twice, the first row keeps it and later ones get no quotes.
    for (int i = 0; i < rows.size(); ++i)
        if (!index.contains(rows[i].hqProno)) index.insert(rows[i].hqProno, i);
    rowIndexByCode.accept(index);
}

void BVLiveProductRows::apply(const BVMarketSocketModel& quote) {
    const auto found = rowIndexByCode.value().constFind(quote.prono);
    if (found == rowIndexByCode.value().constEnd()) return;
    QList<BVProductModel> rows = shownList.value();
    const int i = *found;
    if (i < 0 || i >= rows.size()) return;
    BVProductModel& row = rows[i];
    row.date = quote.date;
    row.maxPrice = quote.maxPrice;
    row.minPrice = quote.minPrice;
    row.buyPrice = quote.buyPrice;
    row.salePrice = quote.salePrice;
    row.openPrice = quote.openPrice;
    row.originData = false;
    const BVProductModel changed = row;
    shownList.accept(rows);
    // Sent after the shown list, so a listener that looks the row up there finds the new prices.
    updatedRow.accept(std::pair(i, changed));
}

QSet<QString> BVLiveProductRows::visibleCodes(const QList<int>& indexes) const {
    const QList<BVProductModel> rows = loadedList.value();
    QSet<QString> codes;
    for (int i : indexes)
        if (i >= 0 && i < rows.size()) codes.insert(rows[i].prono);
    return codes;
}
