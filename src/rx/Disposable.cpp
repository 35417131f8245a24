/*
 * Implements the states behind the disposable handles: an action that runs once, a keyed set, a
 * one-slot holder, and the bag that owns subscriptions. The set and the holder share a base that
 * settles the race between disposing and adding: whichever takes the lock first decides whether a
 * newcomer is kept or ended at once. The bag has no such final state and can be filled again after
 * it was emptied.
 */
#include "rx/Disposable.h"
#include "rx/DisposeBag.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <vector>

namespace rx {

namespace {

class ActionDisposer final : public Disposer {
public:
    explicit ActionDisposer(std::function<void()> action) : m_action(std::move(action)) {}

    void dispose() override {
        // The exchange lets one caller through, even when several threads dispose together; the
        // others return at once, possibly before the action has finished.
        if (m_disposed.exchange(true, std::memory_order_acq_rel)) return;
        // Only this call gets here: the action is ours to take and run.
        auto action = std::move(m_action);
        // A moved-from std::function may still hold something, so it is cleared. With the local
        // copy gone on return, the captures are released then, even if handles live on.
        m_action = nullptr;
        if (action) action();
    }
    bool isDisposed() const override { return m_disposed.load(std::memory_order_acquire); }

private:
    std::atomic<bool> m_disposed{false};
    std::function<void()> m_action;
};

// The lock and flag of the sets below. Disposing takes what a set holds under the lock and ends
// it outside, since ending an entry may lead back here.
class SetState : public Disposer {
public:
    void dispose() override {
        std::vector<Disposable> taken;
        {
            std::lock_guard lock(m_mutex);
            if (m_disposed) return;
            // Set before anything is ended, so an entry that adds to this set while being disposed
            // finds it closed.
            m_disposed = true;
            takeAll(taken);
        }
        for (auto& d : taken) d.dispose();
    }
    bool isDisposed() const override {
        std::lock_guard lock(m_mutex);
        return m_disposed;
    }

protected:
    virtual void takeAll(std::vector<Disposable>& into) = 0;

    mutable std::mutex m_mutex;
    bool m_disposed = false;
};

class CompositeState final : public SetState {
public:
    CompositeDisposable::Key add(const Disposable& d) {
        {
            std::lock_guard lock(m_mutex);
            if (!m_disposed) {
                const auto key = m_nextKey++;
                m_items.emplace(key, d);
                return key;
            }
        }
        // Reached only when the set is closed. The lock is already released, so the newcomer's
        // action may use this set.
        d.dispose();
        return 0;
    }
    void remove(CompositeDisposable::Key key) {
        Disposable removed; // released outside the lock
        std::lock_guard lock(m_mutex);
        auto it = m_items.find(key);
        // Key 0, a key removed earlier and any key after disposal all end here.
        if (it == m_items.end()) return;
        removed = std::move(it->second);
        m_items.erase(it);
    }

private:
    void takeAll(std::vector<Disposable>& into) override {
        // The map runs in key order, so entries end in the order they were added: with keys 1, 2,
        // 3 and 2 removed, first 1, then 3.
        for (auto& [key, d] : m_items) into.push_back(std::move(d));
        m_items.clear();
    }

    // Starts at 1 because add() returns 0 for a closed set.
    CompositeDisposable::Key m_nextKey = 1;
    std::map<CompositeDisposable::Key, Disposable> m_items;
};

class SerialState final : public SetState {
public:
    void set(const Disposable& d) {
        Disposable previous;
        {
            std::lock_guard lock(m_mutex);
            if (!m_disposed) {
                previous = std::move(m_current);
                m_current = d;
            } else {
                previous = d;
            }
        }
        // Ends either the replaced entry or, in a closed holder, the newcomer. Setting the handle
        // already held ends it too, since both copies share one state.
        previous.dispose();
    }

private:
    void takeAll(std::vector<Disposable>& into) override { into.push_back(std::move(m_current)); }

    Disposable m_current;
};

} // namespace

Disposable Disposable::create(std::function<void()> action) {
    return Disposable(makeRef<ActionDisposer>(std::move(action)));
}

void Disposable::disposed(DisposeBag& bag) const { bag.insert(*this); }

CompositeDisposable::CompositeDisposable() : m_state(makeRef<CompositeState>()) {}

CompositeDisposable::Key CompositeDisposable::add(const Disposable& d) const {
    // The cast holds because the constructor stores a CompositeState and nothing else assigns the
    // member.
    return static_cast<CompositeState*>(m_state.get())->add(d);
}

void CompositeDisposable::remove(Key key) const { static_cast<CompositeState*>(m_state.get())->remove(key); }

SerialDisposable::SerialDisposable() : m_state(makeRef<SerialState>()) {}

void SerialDisposable::set(const Disposable& d) const { static_cast<SerialState*>(m_state.get())->set(d); }

// ---------------------------------------------------------------------------------------------

struct DisposeBag::Private {
    mutable std::mutex mutex;
    std::vector<Disposable> items;
    std::size_t pruneAt = 64;
};

DisposeBag::DisposeBag() : d(std::make_unique<Private>()) {}

DisposeBag::~DisposeBag() {
    if (d) dispose();
}

DisposeBag::DisposeBag(DisposeBag&& other) noexcept : d(std::move(other.d)) {
    // The source gets a fresh state, since its other methods use the pointer unchecked.
    other.d = std::make_unique<Private>();
}

DisposeBag& DisposeBag::operator=(DisposeBag&& other) noexcept {
    // Without this test, self-assignment would dispose everything the bag holds.
    if (this == &other) return *this;
    std::unique_ptr<Private> old = std::move(d);
    d = std::move(other.d);
    other.d = std::make_unique<Private>();
    std::vector<Disposable> items;
    {
        std::lock_guard lock(old->mutex);
        items.swap(old->items);
    }
    for (auto& item : items) item.dispose();
    return *this;
}

void DisposeBag::insert(const Disposable& disposable) {
    std::lock_guard lock(d->mutex);
    // Long-lived bags collect many finished subscriptions; drop those now and then.
    if (d->items.size() >= d->pruneAt) {
        std::erase_if(d->items, [](const Disposable& x) { return x.isDisposed(); });
        // Doubling keeps sweeps rare as live entries grow: if 40 of 64 survive, the next sweep
        // comes at 80; if 10 survive, at 64 again.
        d->pruneAt = std::max<std::size_t>(64, d->items.size() * 2);
    }
    d->items.push_back(disposable);
}

void DisposeBag::dispose() {
    std::vector<Disposable> items;
    {
        std::lock_guard lock(d->mutex);
        items.swap(d->items);
    }
    for (auto& item : items) item.dispose();
}

int DisposeBag::size() const {
    std::lock_guard lock(d->mutex);
    // Counts finished entries too, until a sweep drops them.
    return int(d->items.size());
}

} // namespace rx
