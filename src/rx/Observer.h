#pragma once

#include "rx/Error.h"
#include "rx/Event.h"
#include "rx/Unit.h"

#include <atomic>
#include <functional>
#include <memory>
#include <type_traits>

namespace rx {

// The receiving side of a stream. Copies share one state: once an error or completion went
// through any copy, or the subscription was disposed, every later event is dropped. A default
// observer ignores everything.
template <class T>
class Observer {
public:
    using NextFn = std::function<void(const T&)>;
    using ErrorFn = std::function<void(const Error&)>;
    using CompletedFn = std::function<void()>;

    Observer() = default;
    explicit Observer(NextFn onNext, ErrorFn onError = {}, CompletedFn onCompleted = {})
        : s_(std::make_shared<State>(std::move(onNext), std::move(onError), std::move(onCompleted))) {}

    void onNext(const T& value) const {
        if (s_ && !s_->stopped.load(std::memory_order_acquire) && s_->next) s_->next(value);
    }
    void onError(const Error& error) const {
        if (s_ && !s_->stopped.exchange(true, std::memory_order_acq_rel)) {
            auto handler = std::move(s_->error);
            s_->release();
            if (handler) handler(error);
        }
    }
    void onCompleted() const {
        if (s_ && !s_->stopped.exchange(true, std::memory_order_acq_rel)) {
            auto handler = std::move(s_->completed);
            s_->release();
            if (handler) handler();
        }
    }
    void on(const Event<T>& e) const {
        switch (e.kind) {
        case Event<T>::Kind::Next: onNext(*e.element); break;
        case Event<T>::Kind::Error: onError(*e.error); break;
        case Event<T>::Kind::Completed: onCompleted(); break;
        }
    }

    bool isStopped() const { return !s_ || s_->stopped.load(std::memory_order_acquire); }
    // Drops every later event without telling the receiver; used when a subscription is disposed.
    void stop() const {
        if (s_) s_->stopped.store(true, std::memory_order_release);
    }

private:
    struct State {
        State(NextFn n, ErrorFn e, CompletedFn c) : next(std::move(n)), error(std::move(e)), completed(std::move(c)) {}
        // The element handler stays alive until the state goes: another thread may be inside it.
        void release() { completed = nullptr; error = nullptr; }
        NextFn next;
        ErrorFn error;
        CompletedFn completed;
        std::atomic<bool> stopped{false};
    };
    std::shared_ptr<State> s_;
};

namespace detail {

// Adapts what a caller passes as an element handler: a callable taking the element, a nullary
// callable for streams of Unit, or nullptr for none.
template <class T, class F>
std::function<void(const T&)> nextHandler(F&& f) {
    using D = std::decay_t<F>;
    if constexpr (std::is_same_v<D, std::nullptr_t>) {
        return {};
    } else if constexpr (std::is_invocable_v<D&, const T&>) {
        return std::function<void(const T&)>(std::forward<F>(f));
    } else {
        static_assert(std::is_invocable_v<D&>, "element handler must take the element or nothing");
        return [g = D(std::forward<F>(f))](const T&) mutable { g(); };
    }
}

template <class F>
std::function<void(const Error&)> errorHandler(F&& f) {
    if constexpr (std::is_same_v<std::decay_t<F>, std::nullptr_t>) return {};
    else return std::function<void(const Error&)>(std::forward<F>(f));
}

template <class F>
std::function<void()> completedHandler(F&& f) {
    if constexpr (std::is_same_v<std::decay_t<F>, std::nullptr_t>) return {};
    else return std::function<void()>(std::forward<F>(f));
}

} // namespace detail

} // namespace rx
