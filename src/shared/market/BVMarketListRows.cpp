/*
 * Keeps a list of instrument rows together with a hash from quote code to row position, so that a
 * live quote or state finds its row without a search. Replacing the rows rebuilds the hash and
 * appending extends it; any other change to the order or number of rows would have to do the same.
 * Watchlist marks and position counts match on the row's `id` instead, and so walk all rows. The
 * update methods report what changed, so a caller can limit its refresh to that.
 */
#include "shared/market/BVMarketListRows.h"

#include "foundation/models/trade/BVPSPositionModel.h"
#include "socket/BVMarketSocketModel.h"
#include "socket/BVMarketSocketStateModel.h"

void BVMarketListRows::setRows(QList<BVProductModel> rows) {
    m_rows = std::move(rows);
    rebuildIndex();
}

void BVMarketListRows::append(const QList<BVProductModel>& page) {
    // Taken before the append, so that only the new rows are indexed: with 20 rows held and a page
    // of 15, the loop runs from 20 to 34.
    const qsizetype first = m_rows.size();
    m_rows.append(page);
    indexRowsFrom(first);
}

void BVMarketListRows::rebuildIndex() {
    // The stored positions belong to the old rows, so none may survive a replacement.
    m_indexByQuoteCode.clear();
    m_indexByQuoteCode.reserve(m_rows.size());
    indexRowsFrom(0);
}

// A code already in the index keeps its first row.
void BVMarketListRows::indexRowsFrom(qsizetype first) {
    for (qsizetype i = first; i < m_rows.size(); ++i)
        if (!m_indexByQuoteCode.contains(m_rows.at(i).quoteCode)) m_indexByQuoteCode.insert(m_rows.at(i).quoteCode, i);
}

std::optional<qsizetype> BVMarketListRows::applyQuote(const BVMarketSocketModel& quote) {
    const auto it = m_indexByQuoteCode.constFind(quote.quoteCode);
    if (it == m_indexByQuoteCode.cend() || !contains(*it)) return std::nullopt;
    applyQuoteToRow(m_rows[*it], quote);
    return *it;
}

void applyQuoteToRow(BVProductModel& row, const BVMarketSocketModel& quote) {
    row.date = quote.date;
    row.maxPrice = quote.maxPrice;
    row.minPrice = quote.minPrice;
    row.buyPrice = quote.buyPrice;
    row.salePrice = quote.salePrice;
    row.openPrice = quote.openPrice;
    row.originData = false;
}

// Touches the two status fields only; prices and `originData` stay as the last quote or load left
// them.
std::optional<qsizetype> BVMarketListRows::applyState(const BVMarketSocketStateModel& state) {
    const auto it = m_indexByQuoteCode.constFind(state.quoteCode);
    if (it == m_indexByQuoteCode.cend() || !contains(*it)) return std::nullopt;
    BVProductModel& row = m_rows[*it];
    row.status = state.state;
    row.tradeStatus = state.tradeStatus;
    return *it;
}

bool BVMarketListRows::applyWatchlistMarks(const QSet<QString>& ids) {
    bool changed = false;
    for (BVProductModel& row : m_rows) {
        const QString mark = ids.contains(row.id) ? QStringLiteral("1") : QStringLiteral("0");
        // Equal marks are skipped so that true means a visible change. A row whose mark was
        // neither "0" nor "1", such as an empty one, is set and counts as changed.
        if (row.selected == mark) continue;
        row.selected = mark;
        changed = true;
    }
    return changed;
}

bool BVMarketListRows::applyOpenPositionCounts(const QList<BVPSPositionModel>& groups) {
    QHash<QString, qsizetype> counts;
    // Groups of the same instrument add up: one with 2 positions and one with 3 give 5.
    for (const BVPSPositionModel& group : groups) counts[group.futureId] += group.list.size();
    bool changed = false;
    for (BVProductModel& row : m_rows) {
        // An id without a group yields 0, so a row whose last position was closed goes back to
        // "0".
        const QString count = QString::number(counts.value(row.id));
        if (row.inventory == count) continue;
        row.inventory = count;
        changed = true;
    }
    return changed;
}

QSet<QString> BVMarketListRows::quoteCodes(const QList<int>& indexes) const {
    QSet<QString> codes;
    for (const int index : indexes)
        if (contains(index)) codes.insert(m_rows.at(index).quoteCode);
    return codes;
}

QList<BVProductModel> decodeProducts(const sys::JSON& json) { return BVProductModel::list(json); }

QSet<QString> watchlistIds(const QList<BVProductModel>& watchlist) {
    QSet<QString> ids;
    for (const BVProductModel& row : watchlist) ids.insert(row.id);
    return ids;
}

BVFooterState nextPageFooterState(qsizetype pageRows, BVFooterState end) {
    return footerAfterNextPage(pageRows, end);
}

qint64 pageTotal(const QString& total) {
    bool ok = false;
    const qint64 value = total.toLongLong(&ok);
    // A number too large for qint64 clears `ok` and gives 0. The empty test must come before
    // front(), which needs at least one character.
    return ok && !total.isEmpty() && total.front().isDigit() ? value : 0;
}
