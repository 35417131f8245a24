#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace rx {

class DisposeBag;
namespace detail {
struct DisposableState;
struct CompositeState;
struct SerialState;
} // namespace detail

// A handle on something that can be ended: a subscription, a scheduled action. Copies share the
// same state; disposing any copy disposes it, once. A default handle holds nothing and reports
// itself disposed.
class Disposable {
public:
    Disposable() = default;
    // Runs `action` on the first dispose() and never again. An empty action gives a plain flag.
    static Disposable create(std::function<void()> action = {});

    void dispose() const;
    bool isDisposed() const;
    // Hands the handle to `bag`, which disposes it when the bag goes away.
    void disposed(DisposeBag& bag) const;

private:
    std::shared_ptr<detail::DisposableState> state_;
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
    void dispose() const;
    bool isDisposed() const;
    Disposable asDisposable() const;

private:
    std::shared_ptr<detail::CompositeState> state_;
};

// Holds at most one disposable; setting a new one disposes the previous one. Setting into a
// disposed holder disposes the newcomer at once.
class SerialDisposable {
public:
    SerialDisposable();

    void set(const Disposable& d) const;
    void dispose() const;
    bool isDisposed() const;
    Disposable asDisposable() const;

private:
    std::shared_ptr<detail::SerialState> state_;
};

} // namespace rx
