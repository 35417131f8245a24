#pragma once

#include "rx/Disposable.h"

#include <memory>

namespace rx {

// Owns subscriptions for the life of its owner: destroying the bag, or move-assigning a new bag
// over it, disposes everything it held. Safe to use from several threads.
class DisposeBag {
public:
    DisposeBag();
    ~DisposeBag();
    DisposeBag(DisposeBag&& other) noexcept;
    DisposeBag& operator=(DisposeBag&& other) noexcept;
    DisposeBag(const DisposeBag&) = delete;
    DisposeBag& operator=(const DisposeBag&) = delete;

    void insert(const Disposable& disposable);
    // Disposes everything held so far; the bag stays usable.
    void dispose();
    int size() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// Subscribes to each stream, in order, with nothing to do, for the life of `bag`: the state they
// share (a `shareReplay`) runs from now on, whoever watches it later, and the requests they make
// are made whether or not anyone watches their answers.
template <class... Streams>
void keepRunning(DisposeBag& bag, const Streams&... streams) {
    (bag.insert(streams.subscribe([](const auto&) {})), ...);
}

} // namespace rx
