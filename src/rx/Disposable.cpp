#include "rx/Disposable.h"
#include "rx/DisposeBag.h"

#include <map>
#include <mutex>
#include <vector>

namespace rx {

namespace detail {

struct DisposableState {
    std::mutex mutex;
    bool disposed = false;
    std::function<void()> action;
};

struct CompositeState {
    std::mutex mutex;
    bool disposed = false;
    CompositeDisposable::Key nextKey = 1;
    std::map<CompositeDisposable::Key, Disposable> items;

    void dispose() {
        std::map<CompositeDisposable::Key, Disposable> taken;
        {
            std::lock_guard lock(mutex);
            if (disposed) return;
            disposed = true;
            taken.swap(items);
        }
        for (auto& [key, d] : taken) d.dispose();
    }
};

struct SerialState {
    std::mutex mutex;
    bool disposed = false;
    Disposable current;

    void dispose() {
        Disposable taken;
        {
            std::lock_guard lock(mutex);
            if (disposed) return;
            disposed = true;
            taken = std::move(current);
        }
        taken.dispose();
    }
};

} // namespace detail

Disposable Disposable::create(std::function<void()> action) {
    Disposable d;
    d.state_ = std::make_shared<detail::DisposableState>();
    d.state_->action = std::move(action);
    return d;
}

void Disposable::dispose() const {
    if (!state_) return;
    std::function<void()> action;
    {
        std::lock_guard lock(state_->mutex);
        if (state_->disposed) return;
        state_->disposed = true;
        action = std::move(state_->action);
    }
    // Run outside the lock: the action may end further subscriptions that lead back here.
    if (action) action();
}

bool Disposable::isDisposed() const {
    if (!state_) return true;
    std::lock_guard lock(state_->mutex);
    return state_->disposed;
}

void Disposable::disposed(DisposeBag& bag) const { bag.insert(*this); }

CompositeDisposable::CompositeDisposable() : state_(std::make_shared<detail::CompositeState>()) {}

CompositeDisposable::Key CompositeDisposable::add(const Disposable& d) const {
    {
        std::lock_guard lock(state_->mutex);
        if (!state_->disposed) {
            const Key key = state_->nextKey++;
            state_->items.emplace(key, d);
            return key;
        }
    }
    d.dispose();
    return 0;
}

void CompositeDisposable::remove(Key key) const {
    Disposable removed; // released outside the lock
    std::lock_guard lock(state_->mutex);
    auto it = state_->items.find(key);
    if (it == state_->items.end()) return;
    removed = std::move(it->second);
    state_->items.erase(it);
}

void CompositeDisposable::dispose() const { state_->dispose(); }

bool CompositeDisposable::isDisposed() const {
    std::lock_guard lock(state_->mutex);
    return state_->disposed;
}

Disposable CompositeDisposable::asDisposable() const {
    return Disposable::create([s = state_] { s->dispose(); });
}

SerialDisposable::SerialDisposable() : state_(std::make_shared<detail::SerialState>()) {}

void SerialDisposable::set(const Disposable& d) const {
    Disposable previous;
    {
        std::lock_guard lock(state_->mutex);
        if (!state_->disposed) {
            previous = std::move(state_->current);
            state_->current = d;
        } else {
            previous = d;
        }
    }
    previous.dispose();
}

void SerialDisposable::dispose() const { state_->dispose(); }

bool SerialDisposable::isDisposed() const {
    std::lock_guard lock(state_->mutex);
    return state_->disposed;
}

Disposable SerialDisposable::asDisposable() const {
    return Disposable::create([s = state_] { s->dispose(); });
}

// ---------------------------------------------------------------------------------------------

struct DisposeBag::Impl {
    mutable std::mutex mutex;
    std::vector<Disposable> items;
    std::size_t pruneAt = 64;
};

DisposeBag::DisposeBag() : d_(std::make_unique<Impl>()) {}

DisposeBag::~DisposeBag() {
    if (d_) dispose();
}

DisposeBag::DisposeBag(DisposeBag&& other) noexcept : d_(std::move(other.d_)) {
    other.d_ = std::make_unique<Impl>();
}

DisposeBag& DisposeBag::operator=(DisposeBag&& other) noexcept {
    if (this == &other) return *this;
    std::unique_ptr<Impl> old = std::move(d_);
    d_ = std::move(other.d_);
    other.d_ = std::make_unique<Impl>();
    std::vector<Disposable> items;
    {
        std::lock_guard lock(old->mutex);
        items.swap(old->items);
    }
    for (auto& item : items) item.dispose();
    return *this;
}

void DisposeBag::insert(const Disposable& d) {
    std::lock_guard lock(d_->mutex);
    // Long-lived bags collect many finished subscriptions; drop those now and then.
    if (d_->items.size() >= d_->pruneAt) {
        std::erase_if(d_->items, [](const Disposable& x) { return x.isDisposed(); });
        d_->pruneAt = std::max<std::size_t>(64, d_->items.size() * 2);
    }
    d_->items.push_back(d);
}

void DisposeBag::dispose() {
    std::vector<Disposable> items;
    {
        std::lock_guard lock(d_->mutex);
        items.swap(d_->items);
    }
    for (auto& item : items) item.dispose();
}

int DisposeBag::size() const {
    std::lock_guard lock(d_->mutex);
    return int(d_->items.size());
}

} // namespace rx
