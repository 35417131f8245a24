#include "sys/AtomicFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace sys {

namespace {

struct AtomicFileWrites {
    QMutex lock;
    QHash<QString, int> writing; // target path → writes under way
};

// Never destroyed: a store that goes at exit (the settings store flushes then) still writes through it.
AtomicFileWrites& atomicFileWrites() {
    static auto* writes = new AtomicFileWrites;
    return *writes;
}

// Marks a target as being written for as long as it lives, so that no sweep takes its temporary.
class WritingTarget {
public:
    explicit WritingTarget(QString path) : m_path(std::move(path)) {
        QMutexLocker locked(&atomicFileWrites().lock);
        ++atomicFileWrites().writing[m_path];
    }
    ~WritingTarget() {
        QMutexLocker locked(&atomicFileWrites().lock);
        if (--atomicFileWrites().writing[m_path] <= 0) atomicFileWrites().writing.remove(m_path);
    }
    WritingTarget(const WritingTarget&) = delete;
    WritingTarget& operator=(const WritingTarget&) = delete;

private:
    QString m_path;
};

bool failAtomicWrite(QSaveFile& file, const QString& path, const QString& reason, QString* error) {
    file.cancelWriting();
    qWarning("could not write %s: %s", qPrintable(path), qPrintable(reason));
    if (error) *error = reason;
    return false;
}

} // namespace

bool AtomicFile::write(const QString& path, const QByteArray& bytes, QFileDevice::Permissions permissions,
                       QString* error) {
    const WritingTarget writing(QFileInfo(path).absoluteFilePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning("could not open %s for writing: %s", qPrintable(path), qPrintable(file.errorString()));
        if (error) *error = file.errorString();
        return false;
    }
    if (permissions && !file.setPermissions(permissions))
        return failAtomicWrite(file, path, QStringLiteral("cannot restrict its permissions"), error);
    // QSaveFile buffers what it is given and renames the temporary into place even when the bytes
    // could not be flushed (a full disk): every step is checked here, before the commit.
    if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError)
        return failAtomicWrite(file, path, file.errorString(), error);
    if (::fsync(file.handle()) != 0)
        return failAtomicWrite(file, path, QString::fromLocal8Bit(strerror(errno)), error);
    if (!file.commit()) {
        qWarning("could not write %s: %s", qPrintable(path), qPrintable(file.errorString()));
        if (error) *error = file.errorString();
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

void AtomicFile::removeLeftovers(const QString& path) {
    const QFileInfo target(path);
    AtomicFileWrites& writes = atomicFileWrites();
    QMutexLocker locked(&writes.lock);
    const QDir folder = target.absoluteDir();
    // QSaveFile's temporaries: the target's name, a dot and six letters or digits.
    static const QRegularExpression temporarySuffix(QStringLiteral("^\\.[A-Za-z0-9]{6}$"));
    const QStringList names = folder.entryList({target.fileName() + QStringLiteral(".??????")},
                                               QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (!temporarySuffix.match(name.right(7)).hasMatch()) continue;
        const QString leftover = folder.absoluteFilePath(name);
        if (writes.writing.contains(leftover.left(leftover.size() - 7))) continue;
        if (QFile::remove(leftover)) qInfo("removed %s, left by an interrupted write", qPrintable(leftover));
    }
}

} // namespace sys
