#pragma once

#include "base/recordfilter/BVDetailTimeRange.h"
#include "foundation/device/BVClock.h"
#include "network/BVJSONAble.h"
#include "rx/Rx.h"

#include <QList>
#include <utility>

// The rows a count-paged records list shows, decoded as their pages arrive.
template <class Row>
struct BVRecordRows {
    QList<Row> rows;
    rx::BehaviorRelay<QList<Row>> list{{}};

    // A first page takes the place of the shown rows, a further one (`more`) follows them.
    void show(const QList<sys::JSON>& page, bool more) {
        if (!more) rows.clear();
        rows.append(recordList<Row>(page));
        list.accept(rows);
    }
};

// Each new value of a filter, handed to `take` before the load it starts goes out.
template <class T, class Take>
rx::Observable<rx::Unit> takeRecordFilter(const rx::Observable<T>& values, Take take) {
    return values.distinctUntilChanged().map([take](const T& value) {
        take(value);
        return rx::Unit();
    });
}

// A date range's start and end in seconds since the epoch, counted back from the clock's now.
inline std::pair<double, double> recordRangeSeconds(const BVDetailTimeRange& range, const BVClock& clock) {
    const auto [start, end] = range.resolve(clock.now());
    return {double(start.toSecsSinceEpoch()), double(end.toSecsSinceEpoch())};
}
