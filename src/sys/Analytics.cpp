#include "sys/Analytics.h"

#include "sys/DataFolder.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>

namespace sys {
namespace {

struct State {
    QMutex mutex;
    QList<Analytics::Event> events;
};

// Recordings belong to one data folder, like everything else the app keeps: a test starts empty.
State& state() {
    static State* s = [] {
        auto* created = new State;
        DataFolder::onChange([created] {
            QMutexLocker lock(&created->mutex);
            created->events.clear();
        });
        return created;
    }();
    return *s;
}

} // namespace

void Analytics::logEvent(const QString& name, const QVariantMap& params) {
    const QByteArray json = QJsonDocument(QJsonObject::fromVariantMap(params)).toJson(QJsonDocument::Compact);
    qInfo("analytics: %s %s", qPrintable(name), json.constData());
    State& s = state();
    QMutexLocker lock(&s.mutex);
    s.events.append({name, params});
}

QList<Analytics::Event> Analytics::recorded() {
    State& s = state();
    QMutexLocker lock(&s.mutex);
    return s.events;
}

void Analytics::clear() {
    State& s = state();
    QMutexLocker lock(&s.mutex);
    s.events.clear();
}

} // namespace sys
