#include "sys/Dispatch.h"

#include "rx/MainScheduler.h"
#include "rx/SharingScheduler.h"

#include <QThreadPool>

namespace sys {

rx::Disposable Dispatch::main(std::function<void()> work) {
    // The main scheduler's own queue, so that this work keeps its place among the streams' work.
    return std::static_pointer_cast<rx::MainScheduler>(rx::MainScheduler::instance())->post(std::move(work));
}

rx::Disposable Dispatch::mainAfter(std::chrono::milliseconds delay, std::function<void()> work) {
    return rx::SharingScheduler::current()->scheduleAfter(delay, std::move(work));
}

void Dispatch::background(std::function<void()> work) { QThreadPool::globalInstance()->start(std::move(work)); }

} // namespace sys
