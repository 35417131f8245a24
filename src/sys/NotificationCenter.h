#pragma once

#include "sys/Notification.h"

#include <functional>
#include <memory>

namespace rx {
template <class T> class Observable;
class DisposeBag;
} // namespace rx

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

    // Every later post of `name`, for as long as the subscription lasts; never ends by itself.
    rx::Observable<Notification> observe(const QString& name);
    // Calls `callback` for every later post of `name` until `bag` is disposed.
    void addObserver(const QString& name, Callback callback, rx::DisposeBag& bag);

    // Calls `callback` for every later post of `name` until removeObserver(id). An observer removed
    // while a post is being delivered is not called for it any more.
    ObserverId addObserver(const QString& name, Callback callback);
    void removeObserver(ObserverId id);

    NotificationCenter();
    ~NotificationCenter();
    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

private:
    struct Private;
    static void deliver(Private& state, const Notification& notification);
    static ObserverId add(Private& state, const QString& name, Callback callback);
    static void remove(Private& state, ObserverId id);
    std::shared_ptr<Private> d;
};

} // namespace sys
