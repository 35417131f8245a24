#pragma once

#include "base/model/ActivityIndicator.h"
#include "base/model/BVBaseViewModel.h"
#include "base/model/ErrorTracker.h"
#include "rx/Rx.h"

#include <QString>
#include <functional>
#include <optional>

namespace sys {
class JSON;
}

// What asks a record's detail to fetch the record: the first load or a retry (under the loading
// cover), a pull to refresh, or a live event that names the record.
enum class BVRecordDetailLoad { load, pull, live };

// A fetched record, and whether it ends the pull that waits: the pull's own answer, or that of a
// newer load or live reload that took its place. A failed fetch ends nothing (its error ends the
// spinner), so the next record ends a pull still marked as waiting.
template <class Record>
struct BVRecordDetailAnswer {
    Record record;
    bool endsPull = false;
};

namespace BVRecordDetailLoads {

// One latest-wins switch over the asks of a record's detail: each fetches the record of the latest
// id through `request`, a newer ask abandons the running one, and a load runs under the view
// model's `loading`. Failures go to its `error` and end only their own fetch. Each ask is marked
// inside the switch, before its request starts, so the mark and the request are one subscription:
// an ask that an input hands over as soon as it is subscribed is both marked and fetched.
template <class Record>
rx::Observable<BVRecordDetailAnswer<Record>> answers(BVBaseViewModel& viewModel, const rx::Observable<BVRecordDetailLoad>& asks,
                                                     const rx::Observable<QString>& ids,
                                                     std::function<rx::Observable<sys::JSON>(const QString& id)> request) {
    // An ask (no record yet, and whether it is a pull), or the record it fetched.
    struct Step {
        std::optional<Record> record;
        bool pullWaits = false;
        bool endsPull = false;
    };
    return asks.withLatestFrom(ids, [](BVRecordDetailLoad kind, const QString& id) { return std::pair{kind, id}; })
        .flatMapLatest([&viewModel, request](const std::pair<BVRecordDetailLoad, QString>& ask) {
            auto fetched = request(ask.second).map([](const sys::JSON& json) { return Step{Record(json)}; });
            if (ask.first == BVRecordDetailLoad::load) fetched = viewModel.loading.track(fetched);
            return viewModel.error.track(fetched)
                .catchError([](const rx::Error&) { return rx::empty<Step>(); })
                .startWith(Step{std::nullopt, ask.first == BVRecordDetailLoad::pull});
        })
        .scan(Step(), [](const Step& last, const Step& next) {
            if (!next.record) return Step{std::nullopt, last.pullWaits || next.pullWaits};
            return Step{next.record, false, last.pullWaits};
        })
        .compactMap([](const Step& step) -> std::optional<BVRecordDetailAnswer<Record>> {
            if (!step.record) return std::nullopt;
            return BVRecordDetailAnswer<Record>{*step.record, step.endsPull};
        });
}

} // namespace BVRecordDetailLoads
