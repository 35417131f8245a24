#include "sys/NotificationCenter.h"

#include <QCoreApplication>
#include <QMutex>
#include <QThread>
#include <atomic>
#include <map>
#include <vector>

namespace sys {

struct NotificationCenter::State {
    struct Entry {
        QString name;
        Callback callback;
        std::atomic<bool> active{true};
    };
    QMutex mutex;
    ObserverId nextId = 1;
    std::map<ObserverId, std::shared_ptr<Entry>> observers;
};

NotificationCenter& NotificationCenter::defaultCenter() {
    static NotificationCenter center;
    return center;
}

NotificationCenter::NotificationCenter() : d(std::make_shared<State>()) {}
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
    std::weak_ptr<State> weak = d;
    QMetaObject::invokeMethod(
        app,
        [weak, notification] {
            if (auto state = weak.lock()) deliver(*state, notification);
        },
        Qt::QueuedConnection);
}

void NotificationCenter::deliver(State& state, const Notification& notification) {
    std::vector<std::shared_ptr<State::Entry>> targets;
    {
        QMutexLocker lock(&state.mutex);
        for (const auto& [id, entry] : state.observers)
            if (entry->name == notification.name) targets.push_back(entry);
    }
    // Called without the lock: observers may post, add and remove observers themselves.
    for (const auto& entry : targets)
        if (entry->active.load()) entry->callback(notification);
}

NotificationCenter::ObserverId NotificationCenter::addObserver(const QString& name, Callback callback) {
    auto entry = std::make_shared<State::Entry>();
    entry->name = name;
    entry->callback = std::move(callback);
    QMutexLocker lock(&d->mutex);
    const ObserverId id = d->nextId++;
    d->observers.emplace(id, std::move(entry));
    return id;
}

void NotificationCenter::removeObserver(ObserverId id) {
    QMutexLocker lock(&d->mutex);
    const auto it = d->observers.find(id);
    if (it == d->observers.end()) return;
    it->second->active.store(false);
    d->observers.erase(it);
}

} // namespace sys
