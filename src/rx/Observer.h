#pragma once

#include "rx/Core.h"
#include "rx/Error.h"
#include "rx/Event.h"
#include "rx/Unit.h"

#include <functional>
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
    explicit Observer(NextFn onNext, ErrorFn onError = {}, CompletedFn onCompleted = {});
    // A typed handle on a sink of the non-template core.
    explicit Observer(SinkRef sink) : m_sink(std::move(sink)) {}

    void onNext(const T& value) const {
        if (m_sink) m_sink->onNext(&value);
    }
    void onError(const Error& error) const {
        if (m_sink) m_sink->onError(error);
    }
    void onCompleted() const {
        if (m_sink) m_sink->onCompleted();
    }
    void on(const Event<T>& e) const {
        switch (e.kind) {
        case Event<T>::Kind::Next: onNext(*e.element); break;
        case Event<T>::Kind::Error: onError(*e.error); break;
        case Event<T>::Kind::Completed: onCompleted(); break;
        }
    }

    bool isStopped() const { return !m_sink || m_sink->isStopped(); }
    // Drops every later event without telling the receiver; used when a subscription is disposed.
    void stop() const {
        if (m_sink) m_sink->stop();
    }

    const SinkRef& sink() const { return m_sink; }

private:
    SinkRef m_sink;
};

// A sink over the three handlers of an Observer. After the end, the error and completion
// handlers are released; the element handler stays until the sink goes, since another thread
// may be inside it.
template <class T>
class FunctionSink final : public Sink {
public:
    FunctionSink(std::function<void(const T&)> onNext, std::function<void(const Error&)> onError,
                 std::function<void()> onCompleted)
        : m_next(std::move(onNext)), m_error(std::move(onError)), m_completed(std::move(onCompleted)) {}

protected:
    void next(const void* element) override {
        if (m_next) m_next(*static_cast<const T*>(element));
    }
    void failed(const Error& error) override {
        auto handler = std::move(m_error);
        m_error = nullptr;
        m_completed = nullptr;
        if (handler) handler(error);
    }
    void completed() override {
        auto handler = std::move(m_completed);
        m_completed = nullptr;
        m_error = nullptr;
        if (handler) handler();
    }

private:
    std::function<void(const T&)> m_next;
    std::function<void(const Error&)> m_error;
    std::function<void()> m_completed;
};

template <class T>
Observer<T>::Observer(NextFn onNext, ErrorFn onError, CompletedFn onCompleted)
    : m_sink(makeRef<FunctionSink<T>>(std::move(onNext), std::move(onError), std::move(onCompleted))) {}

} // namespace rx
