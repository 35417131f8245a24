#pragma once

#include "rx/Disposable.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

namespace rx::detail {

// Actions waiting for their due time, in due-time order and, for equal times, in the order they
// were added: the queue of the timer thread and of the virtual-time scheduler. A due time is a
// count of the owner's clock ticks from its origin. `items` is read and changed under `m`.
struct DueActions {
    using Key = std::pair<std::int64_t, std::uint64_t>;

    mutable std::mutex m;
    std::map<Key, std::function<void()>> items;
    std::uint64_t seq = 0;

    // Adds `action`, due at `due`; the caller holds `m`.
    Key insert(std::int64_t due, std::function<void()> action);
    // A handle that takes the action of `key` out while it still waits. The action is destroyed
    // outside the lock (it may own what another action needs); a queue that is gone is left alone.
    static Disposable remover(std::weak_ptr<DueActions> actions, Key key);
};

} // namespace rx::detail
