#pragma once

#include "rx/Disposable.h"

#include <chrono>
#include <functional>

namespace sys {

// The app's work queues: the main thread's event loop and the shared background pool. What
// main() and mainAfter() return cancels the work if it has not run yet.
class Dispatch {
public:
    // Runs `work` on the main thread at a later turn of its event loop, also when called there,
    // in the order of the calls.
    static rx::Disposable main(std::function<void()> work);
    // Runs `work` on the main thread once `delay` has passed. The delay is measured by the
    // sharing scheduler, so a test that mocks it (rx::SharingScheduler::Mock) moves it in
    // virtual time.
    static rx::Disposable mainAfter(std::chrono::milliseconds delay, std::function<void()> work);
    static rx::Disposable mainAfter(int delayMs, std::function<void()> work) {
        return mainAfter(std::chrono::milliseconds(delayMs), std::move(work));
    }
    // Runs `work` on a thread of the background pool.
    static void background(std::function<void()> work);
};

} // namespace sys
