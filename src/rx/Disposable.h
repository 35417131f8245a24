#pragma once

#include "rx/Ref.h"

#include <cstdint>
#include <functional>

namespace rx {

class DisposeBag;

// What a Disposable ends. Subscriptions and the sets below implement it directly, so that a
// handle on them costs no further allocation.
class Disposer : public RefCounted {
public:
    // Ends the work; later calls do nothing.
    virtual void dispose() = 0;
    virtual bool isDisposed() const = 0;
};

// A handle on something that can be ended: a subscription, a scheduled action. Copies share the
// same state; disposing any copy disposes it, once. A default handle holds nothing and reports
// itself disposed.
class Disposable {
public:
    Disposable() = default;
    explicit Disposable(Ref<Disposer> disposer) : m_disposer(std::move(disposer)) {}
    // Runs `action` on the first dispose() and never again. An empty action gives a plain flag.
    static Disposable create(std::function<void()> action = {});

    void dispose() const {
        if (m_disposer) m_disposer->dispose();
    }
    bool isDisposed() const { return !m_disposer || m_disposer->isDisposed(); }
    // Hands the handle to `bag`, which disposes it when the bag goes away.
    void disposed(DisposeBag& bag) const;

    const Ref<Disposer>& disposer() const { return m_disposer; }

private:
    Ref<Disposer> m_disposer;
};

// A set of disposables ended together. Adding to a disposed set disposes the newcomer at once.
class CompositeDisposable {
public:
    using Key = std::uint64_t;
    CompositeDisposable();

    // Returns a key for remove(), or 0 when the set was already disposed.
    Key add(const Disposable& d) const;
    // Forgets an entry without disposing it (its work has ended by itself).
    void remove(Key key) const;
    void dispose() const { m_state->dispose(); }
    bool isDisposed() const { return m_state->isDisposed(); }
    Disposable asDisposable() const { return Disposable(m_state); }

private:
    Ref<Disposer> m_state;
};

// Holds at most one disposable; setting a new one disposes the previous one. Setting into a
// disposed holder disposes the newcomer at once.
class SerialDisposable {
public:
    SerialDisposable();

    void set(const Disposable& d) const;
    void dispose() const { m_state->dispose(); }
    bool isDisposed() const { return m_state->isDisposed(); }
    Disposable asDisposable() const { return Disposable(m_state); }

private:
    Ref<Disposer> m_state;
};

} // namespace rx
