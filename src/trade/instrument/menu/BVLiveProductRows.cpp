#include "trade/instrument/menu/BVLiveProductRows.h"

#include "socket/BVMarketSocketModel.h"
#include "socket/BVQuoteFeed.h"
#include "shared/market/BVMarketListRows.h"


void BVLiveProductRows::load(const QList<BVProductModel>& rows) {
    loadedList.accept(rows);
    shownList.accept(rows);
    QHash<QString, int> index;
    for (int i = 0; i < rows.size(); ++i)
        if (!index.contains(rows[i].quoteCode)) index.insert(rows[i].quoteCode, i);
    rowIndexByCode.accept(index);
}

void BVLiveProductRows::apply(const BVMarketSocketModel& quote) {
    const auto found = rowIndexByCode.value().constFind(quote.quoteCode);
    if (found == rowIndexByCode.value().constEnd()) return;
    QList<BVProductModel> rows = shownList.value();
    const int i = *found;
    if (i < 0 || i >= rows.size()) return;
    BVProductModel& row = rows[i];
    applyQuoteToRow(row, quote);
    const BVProductModel changed = row;
    shownList.accept(rows);
    updatedRow.accept(std::pair(i, changed));
}

QSet<QString> BVLiveProductRows::visibleCodes(const QList<int>& indexes) const {
    const QList<BVProductModel> rows = loadedList.value();
    QSet<QString> codes;
    for (int i : indexes)
        if (i >= 0 && i < rows.size()) codes.insert(rows[i].productCode);
    return codes;
}

void BVLiveProductRows::follow(const std::shared_ptr<BVQuoteFeed>& feed, const rx::Observable<QList<int>>& visibleRows,
                               rx::DisposeBag& bag) {
    BVLiveProductRows* rows = this;
    bag.insert(feed->quotes().subscribe([rows](const BVMarketSocketModel& q) { rows->apply(q); }));
    bag.insert(visibleRows.subscribe([rows, feed](const QList<int>& visible) { feed->setTemporaryCodes(rows->visibleCodes(visible)); }));
}

BVMenuListOutput BVLiveProductRows::outputs() const {
    return {
        shownList.asDriver(),
        reloadSignal.asDriver(),
        updatedRow.asDriver().compactMap([](const std::optional<std::pair<int, BVProductModel>>& row) { return row; }),
    };
}
