/*
 * Keeps one authorization status as a word in a file of the data folder, with reads and writes
 * under one lock. currentSettings() runs the same status() in the background and calls the
 * completion after that lock is released.
 */
#include "sys/NotificationAuthorization.h"

#include "sys/AtomicFile.h"
#include "sys/DataFolder.h"
#include "sys/Dispatch.h"

#include <QFile>
#include <QMutex>

namespace sys {

namespace {

QMutex authorizationLock;
// Indexed by the value of Status, so the order must follow the enum, and the loop in status() must
// cover every name.
const char* const kStatusNames[] = {"notDetermined", "denied", "authorized", "provisional", "ephemeral"};

QString authorizationFile() { return DataFolder::filePath(QStringLiteral("NotificationAuthorization")); }

} // namespace

NotificationAuthorization::Status NotificationAuthorization::status() {
    QMutexLocker lock(&authorizationLock);
    AtomicFile::removeLeftovers(authorizationFile());
    QFile file(authorizationFile());
    if (!file.open(QIODevice::ReadOnly)) return Status::notDetermined;
    const QByteArray text = file.readAll().trimmed();
    for (int i = 0; i < 5; ++i)
        if (text == kStatusNames[i]) return Status(i);
    // An unknown word reads the same as a missing or unreadable file.
    return Status::notDetermined;
}

void NotificationAuthorization::setStatus(Status status) {
    QMutexLocker lock(&authorizationLock);
    AtomicFile::write(authorizationFile(), QByteArray(kStatusNames[int(status)]));
}

void NotificationAuthorization::currentSettings(std::function<void(Status)> completion) {
    if (!completion) return;
    Dispatch::background([completion] { completion(status()); });
}

QString NotificationAuthorization::openSettingsURLString() { return QStringLiteral("app-settings:"); }

} // namespace sys
