#include "sys/Dispatch.h"

#include <QCoreApplication>
#include <QThreadPool>
#include <QTimer>

namespace sys {

void Dispatch::main(std::function<void()> work) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) {
        qWarning("Dispatch::main without an application object: work dropped");
        return;
    }
    QMetaObject::invokeMethod(app, std::move(work), Qt::QueuedConnection);
}

void Dispatch::mainAfter(std::chrono::milliseconds delay, std::function<void()> work) {
    // The timer is started from the main thread: a pool thread has no event loop to own one.
    main([delay, work = std::move(work)]() mutable {
        QTimer::singleShot(delay, QCoreApplication::instance(), std::move(work));
    });
}

void Dispatch::background(std::function<void()> work) { QThreadPool::globalInstance()->start(std::move(work)); }

} // namespace sys
