#pragma once

#include "rx/Rx.h"

#include <QDebug>
#include <expected>
#include <vector>

// The sink of load-more streams: each page that arrives is appended to the list the relay holds
// (order kept, nothing merged); a failed page is only logged and leaves the list as it was.
template <class T>
void appendResult(const std::expected<std::vector<T>, rx::Error>& result, const rx::BehaviorRelay<std::vector<T>>& relay) {
    if (!result) {
        qDebug().noquote() << QStringLiteral("append task failure: ") + result.error().description();
        return;
    }
    std::vector<T> list = relay.value();
    list.insert(list.end(), result->begin(), result->end());
    relay.accept(list);
}

// Binds a stream of pages into `relay` through appendResult; a failure of the stream is logged.
template <class T>
rx::Disposable appendResult(const rx::Observable<std::vector<T>>& pages, const rx::BehaviorRelay<std::vector<T>>& relay) {
    return pages.subscribe(
        [relay](const std::vector<T>& page) { appendResult<T>(std::expected<std::vector<T>, rx::Error>(page), relay); },
        [relay](const rx::Error& e) { appendResult<T>(std::unexpected(e), relay); });
}
