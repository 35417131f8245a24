#include "sys/AtomicFile.h"

#include <QDateTime>
#include <QFile>
#include <QSaveFile>

namespace sys {

bool AtomicFile::write(const QString& path, const QByteArray& bytes, QFileDevice::Permissions permissions) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning("could not open %s for writing: %s", qPrintable(path), qPrintable(file.errorString()));
        return false;
    }
    if (permissions && !file.setPermissions(permissions)) {
        file.cancelWriting();
        qWarning("could not restrict the permissions of %s", qPrintable(path));
        return false;
    }
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        qWarning("could not write %s: %s", qPrintable(path), qPrintable(file.errorString()));
        return false;
    }
    return true;
}

void AtomicFile::setAside(const QString& path) {
    const QString aside = path + QStringLiteral(".corrupt-")
                          + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmsszzz"));
    if (QFile::rename(path, aside))
        qWarning("unreadable %s kept as %s", qPrintable(path), qPrintable(aside));
}

} // namespace sys
