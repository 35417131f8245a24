#pragma once

#include <chrono>
#include <functional>

namespace sys {

// The app's work queues: the main thread's event loop and the shared background pool.
class Dispatch {
public:
    // Runs `work` on the main thread at a later turn of its event loop, also when called there.
    static void main(std::function<void()> work);
    // Runs `work` on the main thread once `delay` has passed.
    static void mainAfter(std::chrono::milliseconds delay, std::function<void()> work);
    static void mainAfter(int delayMs, std::function<void()> work) {
        mainAfter(std::chrono::milliseconds(delayMs), std::move(work));
    }
    // Runs `work` on a thread of the background pool.
    static void background(std::function<void()> work);
};

} // namespace sys
