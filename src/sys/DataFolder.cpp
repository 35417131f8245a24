/*
 * Resolves one process-wide folder and hands out paths under it. The functions share a single
 * state guarded by a mutex; its path is picked on the first path() call unless setPath() ran
 * earlier. A command-line or environment choice therefore belongs before the first use, as code
 * that has already taken a path hears of a later switch only through a listener.
 */
#include "sys/DataFolder.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QStandardPaths>
#include <map>
#include <sys/stat.h>

namespace sys {
namespace {

// The data folder is the user's alone: its folders are made 0700, and the process creates its
// files 0600 (the mask is set once, before the folder is first named).
struct State {
    // Masks out every group and other permission bit: a new folder's 0777 becomes 0700 and a new
    // file's 0666 becomes 0600.
    State() { ::umask(S_IRWXG | S_IRWXO); }
    QMutex mutex;
    QString path;
    int nextId = 1;
    std::map<int, std::function<void()>> listeners;
};

State& state() {
    static State s;
    return s;
}

void makeOwnerOnlyFolder(const QString& path) {
    QDir().mkpath(path);
    // Also tightens a folder that already existed, which the mask cannot reach.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QString defaultPath() {
    QString p = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return p.isEmpty() ? QDir::homePath() + QStringLiteral("/.brisvale") : p;
}

} // namespace

QString DataFolder::path() {
    State& s = state();
    QMutexLocker lock(&s.mutex);
    if (s.path.isEmpty()) {
        s.path = defaultPath();
        makeOwnerOnlyFolder(s.path);
    }
    return s.path;
}

void DataFolder::setPath(const QString& path) {
    State& s = state();
    std::map<int, std::function<void()>> listeners;
    {
        QMutexLocker lock(&s.mutex);
        s.path = QDir(path).absolutePath();
        makeOwnerOnlyFolder(s.path);
        // Copied so that the listeners run after the lock is released: the mutex is not recursive,
        // so a listener calling path() under it would deadlock.
        listeners = s.listeners;
    }
    for (auto& [id, listener] : listeners) listener();
}

void DataFolder::configureFromArguments(const QStringList& arguments) {
    const qsizetype i = arguments.indexOf(QStringLiteral("--data-dir"));
    // A trailing --data-dir with no value after it is skipped, and the environment variable is
    // tried instead.
    if (i >= 0 && i + 1 < arguments.size()) {
        setPath(arguments.at(i + 1));
        return;
    }
    const QString env = qEnvironmentVariable("BRISVALE_DATA_DIR");
    if (!env.isEmpty()) setPath(env);
}

int DataFolder::onChange(std::function<void()> listener) {
    State& s = state();
    QMutexLocker lock(&s.mutex);
    const int id = s.nextId++;
    s.listeners.emplace(id, std::move(listener));
    return id;
}

void DataFolder::removeListener(int id) {
    State& s = state();
    QMutexLocker lock(&s.mutex);
    s.listeners.erase(id);
}

QString DataFolder::filePath(const QString& name) {
    return path() + QLatin1Char('/') + name;
}

QString DataFolder::cachesPath() {
    const QString caches = filePath(QStringLiteral("Caches"));
    makeOwnerOnlyFolder(caches);
    return caches;
}

} // namespace sys
