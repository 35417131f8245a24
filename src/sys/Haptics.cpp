#include "sys/Haptics.h"

#include "sys/DataFolder.h"

#include <QMutex>
#include <algorithm>

namespace sys {
namespace {

struct State {
    QMutex mutex;
    QList<Haptics::Feedback> requests;
};

// Recordings belong to one data folder, like everything else the app keeps: a test starts empty.
State& state() {
    static State* s = [] {
        auto* created = new State;
        DataFolder::onChange([created] {
            QMutexLocker lock(&created->mutex);
            created->requests.clear();
        });
        return created;
    }();
    return *s;
}

} // namespace

void Haptics::play(Kind kind, double intensity) {
    State& s = state();
    QMutexLocker lock(&s.mutex);
    s.requests.append({kind, std::clamp(intensity, 0.0, 1.0)});
}

QList<Haptics::Feedback> Haptics::recorded() {
    State& s = state();
    QMutexLocker lock(&s.mutex);
    return s.requests;
}

void Haptics::clear() {
    State& s = state();
    QMutexLocker lock(&s.mutex);
    s.requests.clear();
}

} // namespace sys
