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
    : counter_(std::make_shared<Counter>()),
      loading_(counter_->relay.asDriver().map([](long long count) { return count > 0; }).distinctUntilChanged()) {}

long long ActivityIndicator::count() const { return counter_->relay.value(); }
