/*
 * Keeps timed actions in a sorted map and makes handles that withdraw waiting ones.
 */
#include "rx/DueActions.h"

namespace rx::detail {

DueActions::Key DueActions::insert(std::int64_t due, std::function<void()> action) {
    // The sequence number keeps equal times apart: two actions due at 50 get (50, 0) and (50, 1).
    const Key key(due, seq++);
    items.emplace(key, std::move(action));
    return key;
}

Disposable DueActions::remover(std::weak_ptr<DueActions> actions, Key key) {
    return Disposable::create([weak = std::move(actions), key] {
        auto queue = weak.lock();
        if (!queue) return;
        std::function<void()> dropped; // destroyed outside the lock
        std::lock_guard lock(queue->m);
        auto it = queue->items.find(key);
        // The action was already taken out.
        if (it == queue->items.end()) return;
        dropped = std::move(it->second);
        queue->items.erase(it);
    });
}

} // namespace rx::detail
