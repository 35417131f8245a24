#include "base/ActivityIndicator.h"

void ActivityIndicator::Counter::increment() {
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
