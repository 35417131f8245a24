/*
 * Keeps one process-wide device profile, a screen size and an idiom, behind a mutex. It starts as
 * the phone; setProfile() replaces both values, and the getters return copies that do not follow
 * later changes.
 */
#include "sys/Device.h"

#include <QMutex>
#include <QSysInfo>

namespace sys {
namespace {

constexpr QSize phoneSize(375, 812);

struct DeviceState {
    QMutex mutex;
    QSize screenSize = phoneSize;
    Device::Idiom idiom = Device::Idiom::Phone;
};

DeviceState& deviceState() {
    static DeviceState s;
    return s;
}

} // namespace

Device::Idiom Device::idiom() {
    DeviceState& s = deviceState();
    QMutexLocker lock(&s.mutex);
    return s.idiom;
}

QString Device::model() { return isPad() ? QStringLiteral("iPad") : QStringLiteral("iPhone"); }

QString Device::systemVersion() { return QSysInfo::productVersion(); }

QRect Device::screenBounds() {
    DeviceState& s = deviceState();
    QMutexLocker lock(&s.mutex);
    return QRect(QPoint(0, 0), s.screenSize);
}

// Both values change under one lock, but idiom() and screenBounds() lock separately, so a pair of
// calls can straddle a change.
void Device::setProfile(QSize screenSize, Idiom idiom) {
    DeviceState& s = deviceState();
    QMutexLocker lock(&s.mutex);
    s.screenSize = screenSize;
    s.idiom = idiom;
}

void Device::resetProfile() { setProfile(phoneSize, Idiom::Phone); }

} // namespace sys
