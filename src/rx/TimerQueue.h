#pragma once

#include "rx/Disposable.h"
#include "rx/Time.h"

#include <functional>
#include <memory>

namespace rx::detail {

// One thread that waits for due times and runs short hand-off actions (which pass the real work
// to a pool or a serial queue). Actions with equal due times run in the order they were added.
class TimerQueue {
public:
    static TimerQueue& instance();
    Disposable add(Duration due, std::function<void()> action);

    ~TimerQueue();

private:
    TimerQueue();
    struct Private;
    std::shared_ptr<Private> d;
};

} // namespace rx::detail
