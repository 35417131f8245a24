#pragma once

#include "sys/Notification.h"

#include <functional>
#include <memory>

namespace sys {

// The app-wide event bus. Observers are called on the main thread: a post made there reaches
// every observer before post() returns; a post from another thread is handed to the main
// thread's event loop. Thread-safe.
class NotificationCenter {
public:
    using Callback = std::function<void(const Notification&)>;
    using ObserverId = quint64;

    static NotificationCenter& defaultCenter();

    void post(const QString& name, const QVariant& object = {}, const QVariantMap& userInfo = {});
    void post(const Notification& notification);

    // Calls `callback` for every later post of `name` until removeObserver(id). An observer removed
    // while a post is being delivered is not called for it any more.
    ObserverId addObserver(const QString& name, Callback callback);
    void removeObserver(ObserverId id);

    NotificationCenter();
    ~NotificationCenter();
    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

private:
    struct State;
    static void deliver(State& state, const Notification& notification);
    std::shared_ptr<State> d;
};

} // namespace sys
