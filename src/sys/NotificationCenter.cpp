/*
 * Delivers each post to the observers registered under its name, on the application's thread, or
 * on the calling thread while no application exists. Observers live in a map guarded by a mutex; a
 * delivery copies the matching entries under the lock and calls them after releasing it. Queued
 * posts and the disposers of subscriptions hold the shared state weakly, so they do nothing once
 * the centre is gone.
 */
#include "sys/NotificationCenter.h"

#include "rx/DisposeBag.h"
#include "rx/Observable.h"

#include <QCoreApplication>
#include <QMutex>
#include <QThread>
#include <atomic>
#include <map>
#include <vector>

namespace sys {

struct NotificationCenter::Private {
    struct Entry {
        QString name;
        Callback callback;
        // Cleared on removal and read during delivery without the mutex, hence atomic. It stops an
        // entry that a running delivery has already copied to its list.
        std::atomic<bool> active{true};
    };
    QMutex mutex;
    // Ids only grow, and the map is ordered by them, so observers are called in the order they
    // were added.
    ObserverId nextId = 1;
    std::map<ObserverId, std::shared_ptr<Entry>> observers;
};

NotificationCenter& NotificationCenter::defaultCenter() {
    static NotificationCenter center;
    return center;
}

NotificationCenter::NotificationCenter() : d(std::make_shared<Private>()) {}
NotificationCenter::~NotificationCenter() = default;

void NotificationCenter::post(const QString& name, const QVariant& object, const QVariantMap& userInfo) {
    post(Notification{name, object, userInfo});
}

void NotificationCenter::post(const Notification& notification) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread()) {
        deliver(*d, notification);
        return;
    }
    // The state, not the centre, travels with the hop, so a centre gone by then delivers nothing.
    std::weak_ptr<Private> weak = d;
    QMetaObject::invokeMethod(
        app,
        [weak, notification] {
            if (auto state = weak.lock()) deliver(*state, notification);
        },
        Qt::QueuedConnection);
}

void NotificationCenter::deliver(Private& state, const Notification& notification) {
    // Shared ownership keeps a callback alive through its own call, even when it removes itself.
    std::vector<std::shared_ptr<Private::Entry>> targets;
    {
        QMutexLocker lock(&state.mutex);
        for (const auto& [id, entry] : state.observers)
            if (entry->name == notification.name) targets.push_back(entry);
    }
    // Called without the lock: observers may post, add and remove observers themselves.
    for (const auto& entry : targets)
        if (entry->active.load()) entry->callback(notification);
}

rx::Observable<Notification> NotificationCenter::observe(const QString& name) {
    std::weak_ptr<Private> weak = d;
    // Each run of this function adds an observer of its own, and the disposable it returns removes
    // just that one.
    return rx::Observable<Notification>::create([weak, name](const rx::Observer<Notification>& observer) {
        auto state = weak.lock();
        if (!state) return rx::Disposable();
        const ObserverId id = add(*state, name, [observer](const Notification& n) { observer.onNext(n); });
        return rx::Disposable::create([weak, id] {
            if (auto alive = weak.lock()) remove(*alive, id);
        });
    });
}

void NotificationCenter::addObserver(const QString& name, Callback callback, rx::DisposeBag& bag) {
    const ObserverId id = addObserver(name, std::move(callback));
    // The bag gets only the id and a weak pointer, so a bag that outlives the centre does not keep
    // the observers alive.
    std::weak_ptr<Private> weak = d;
    bag.insert(rx::Disposable::create([weak, id] {
        if (auto alive = weak.lock()) remove(*alive, id);
    }));
}

NotificationCenter::ObserverId NotificationCenter::addObserver(const QString& name, Callback callback) {
    return add(*d, name, std::move(callback));
}

void NotificationCenter::removeObserver(ObserverId id) { remove(*d, id); }

NotificationCenter::ObserverId NotificationCenter::add(Private& state, const QString& name, Callback callback) {
    auto entry = std::make_shared<Private::Entry>();
    entry->name = name;
    entry->callback = std::move(callback);
    // The entry is filled in before it enters the map, so a delivery on another thread cannot meet
    // it half built.
    QMutexLocker lock(&state.mutex);
    const ObserverId id = state.nextId++;
    state.observers.emplace(id, std::move(entry));
    return id;
}

void NotificationCenter::remove(Private& state, ObserverId id) {
    QMutexLocker lock(&state.mutex);
    const auto it = state.observers.find(id);
    // An unknown id is ignored, so a bag may still dispose of an observer that was removed
    // earlier.
    if (it == state.observers.end()) return;
    it->second->active.store(false);
    state.observers.erase(it);
}

} // namespace sys
