#pragma once

#include "foundation/models/trade/BVProductModel.h"
#include "rx/Rx.h"

#include <QHash>
#include <QSet>
#include <memory>
#include <optional>
#include <utility>

class BVQuoteFeed;
struct BVMarketSocketModel;

// What an instrument menu list shows: the rows, a reload after every new list, and one row a
// quote changed.
struct BVMenuListOutput {
    rx::Driver<QList<BVProductModel>> list;
    rx::Driver<rx::Unit> reloadData;
    rx::Driver<std::pair<int, BVProductModel>> updateItemCell;
};

// The rows of an instrument menu list kept live: the loaded rows, the rows as shown with the
// latest quotes applied (found through their quote code), the last row a quote changed, and the
// instrument codes of the visible rows for the stream's temporary set. Relays only: quotes may
// arrive on the stream's thread.
class BVLiveProductRows {
public:
    rx::BehaviorRelay<QList<BVProductModel>> loadedList{{}};
    rx::BehaviorRelay<QList<BVProductModel>> shownList{{}};
    rx::BehaviorRelay<QHash<QString, int>> rowIndexByCode{{}};
    rx::BehaviorRelay<std::optional<std::pair<int, BVProductModel>>> updatedRow{std::nullopt};
    rx::BehaviorRelay<rx::Unit> reloadSignal{rx::Unit{}};

    // A new list replaces the shown rows and the index (the first of two equal codes keeps it).
    void load(const QList<BVProductModel>& rows);
    // A quote of a listed instrument changes that row's prices and announces it.
    void apply(const BVMarketSocketModel& quote);
    // The instrument codes of the rows at these indexes; indexes outside the rows are skipped.
    QSet<QString> visibleCodes(const QList<int>& rows) const;

    // Applies the feed's quotes and makes the visible rows' codes its temporary ones, until `bag` ends.
    void follow(const std::shared_ptr<BVQuoteFeed>& feed, const rx::Observable<QList<int>>& visibleRows, rx::DisposeBag& bag);
    BVMenuListOutput outputs() const;
};
