/*
 * Keeps a shared count of running subscriptions and derives the loading flag from it. Each
 * subscription of a tracked stream adds one and gives it back once, whichever way it ends. Two
 * overlapping streams take the count through 1, 2, 1, 0, and the flag changes just twice: true at
 * the first 1, false at 0.
 */
#include "base/model/ActivityIndicator.h"

void ActivityIndicator::Counter::increment() {
    // Reading and accepting are two steps, so without the lock two threads could lose a change. It
    // is recursive because an observer told by accept may start or end another tracked stream.
    std::lock_guard guard(lock);
    relay.accept(relay.value() + 1);
}

void ActivityIndicator::Counter::decrement() {
    std::lock_guard guard(lock);
    relay.accept(relay.value() - 1);
}

ActivityIndicator::ActivityIndicator()
    : m_counter(std::make_shared<Counter>()),
      m_loading(m_counter->relay.asDriver().map([](long long count) { return count > 0; }).distinctUntilChanged()) {}

long long ActivityIndicator::count() const { return m_counter->relay.value(); }

rx::SourceRef ActivityIndicator::trackedSource(const rx::SourceRef& source) const {
    // Each subscriber raises the count, and lowers it once when its subscription ends.
    class Tracked final : public rx::Source {
    public:
        Tracked(std::shared_ptr<Counter> counter, rx::SourceRef source)
            : m_counter(std::move(counter)), m_source(std::move(source)) {}

        rx::Disposable produce(const rx::SinkRef& sink) override {
            // Raised before subscribing, so that a source that ends at once goes 0, 1, 0 and not
            // below 0.
            m_counter->increment();
            auto decrementOnce = rx::Disposable::create([counter = m_counter] { counter->decrement(); });
            rx::Disposable inner = rx::subscribe(
                rx::doOnSource(m_source, {}, nullptr, {}, {}, {}, [decrementOnce] { decrementOnce.dispose(); }), sink);
            return rx::Disposable::create([inner, decrementOnce] {
                inner.dispose();
                decrementOnce.dispose();
            });
        }

    private:
        std::shared_ptr<Counter> m_counter;
        rx::SourceRef m_source;
    };
    return rx::makeRef<Tracked>(m_counter, source);
}
