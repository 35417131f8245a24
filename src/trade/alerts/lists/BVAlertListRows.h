#pragma once

#include "rx/Rx.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

// The rows an alert list shows: each of `loads` replaces them; a deletion (`deletes`, row indexes)
// takes the key (`keyOf`) of the row at that index as the rows stood at the tap and asks
// `remove(key)`, which gives the key once the server has removed it; then every row with that key
// goes from the rows as they stand (by key, so a reload in between cannot remove another row).
// Deletions run one after another, each with its own result: `deleted` gives the key once the rows
// have lost it. Both run in `bag` from now on; the rows start empty.
template <class Row> struct BVListRows {
    rx::Observable<QList<Row>> rows;
    rx::Observable<QString> deleted;
};

template <class Row, class Key, class Remove>
BVListRows<Row> listRows(const rx::Observable<QList<Row>>& loads, const rx::Observable<int>& deletes, Key keyOf, Remove remove,
                         rx::DisposeBag& bag) {
    using Rows = QList<Row>;
    using Change = std::function<Rows(Rows)>;
    const rx::PublishSubject<QString> removed;
    const auto rows = rx::merge(loads.map([](const Rows& loaded) { return Change([loaded](Rows) { return loaded; }); }),
                                removed.asObservable().map([keyOf](const QString& key) {
                                    return Change([keyOf, key](Rows rows) {
                                        rows.removeIf([&](const Row& row) { return keyOf(row) == key; });
                                        return rows;
                                    });
                                }))
                          .scan(Rows(), [](const Rows& rows, const Change& change) { return change(rows); })
                          .startWith(Rows())
                          .shareReplay(1);
    const auto deleted = deletes
                             .withLatestFrom(rows, [keyOf](int index, const Rows& shown) -> std::optional<QString> {
                                 if (index < 0 || index >= shown.size()) return std::nullopt;
                                 return keyOf(shown.at(index));
                             })
                             .compactMap([](const std::optional<QString>& key) { return key; })
                             .concatMap(remove)
                             .doOnNext([removed](const QString& key) { removed.onNext(key); })
                             .share();
    rx::keepRunning(bag, rows, deleted);
    return {rows, deleted};
}
