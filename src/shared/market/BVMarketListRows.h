#pragma once

#include "base/model/BVFooterState.h"
#include "foundation/models/trade/BVProductModel.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <optional>

struct BVMarketSocketModel;
struct BVMarketSocketStateModel;
struct BVPSPositionModel;
namespace sys { class JSON; }

// The rows of a live instrument list and the index from quote code (`quoteCode`) to row. Quotes and
// instrument states change one row in place; the rows are never copied for it. Main thread only.
// When two rows share a quote code, the first of them takes its quotes.
class BVMarketListRows {
public:
    const QList<BVProductModel>& rows() const { return m_rows; }
    qsizetype size() const { return m_rows.size(); }
    bool contains(qsizetype index) const { return index >= 0 && index < m_rows.size(); }
    const BVProductModel& at(qsizetype index) const { return m_rows.at(index); }

    void setRows(QList<BVProductModel> rows);
    void append(const QList<BVProductModel>& page);

    // The index of the row the quote or state changed; none when its code is in no row.
    std::optional<qsizetype> applyQuote(const BVMarketSocketModel& quote);
    std::optional<qsizetype> applyState(const BVMarketSocketStateModel& state);
    // "1" on the rows whose `id` is among `watchlistIds`, "0" on the others; whether a row changed.
    bool applyWatchlistMarks(const QSet<QString>& watchlistIds);
    // Each row's `inventory` becomes the number of open positions of its `id`; whether a row changed.
    bool applyOpenPositionCounts(const QList<BVPSPositionModel>& groups);
    // The quote codes of the rows at `indexes`; indexes outside the rows are skipped.
    QSet<QString> quoteCodes(const QList<int>& indexes) const;

private:
    void rebuildIndex();
    void indexRowsFrom(qsizetype first);
    QList<BVProductModel> m_rows;
    QHash<QString, qsizetype> m_indexByQuoteCode;
};

// A quote's prices and time on its row, which then no longer shows the prices it was loaded with.
void applyQuoteToRow(BVProductModel& row, const BVMarketSocketModel& quote);

// The instruments of a list answer, in its order.
QList<BVProductModel> decodeProducts(const sys::JSON& json);

// The ids of a watchlist's rows.
QSet<QString> watchlistIds(const QList<BVProductModel>& watchlist);

// The load-more footer after a further page (after a first one: `footerAfterFirstPage`). `end`
// is what the footer shows once nothing more can come: the market lists hide it, the search
// lists show "no more data"; a further page shows it when it brought fewer than 15 rows.
BVFooterState nextPageFooterState(qsizetype pageRows, BVFooterState end);

// A page's `total` as a whole number: decimal digits only, 0 for anything else. Unlike the other
// page totals (`strictInteger`), a sign is not read: "+40" gives 0 here, "-3" too.
qint64 pageTotal(const QString& total);
