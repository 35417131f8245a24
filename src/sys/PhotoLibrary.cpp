/*
 * Keeps a folder of image files as the photo album, together with a stored authorization status.
 * Reading, setting and requesting the status share one mutex, which covers both the status file
 * and the answer prepared for a request. Pictures are saved by encoding them to PNG in memory and
 * writing the bytes atomically under a new name. They are listed from the folder, oldest change
 * first, provided the stored status grants access.
 */
#include "sys/PhotoLibrary.h"

#include "sys/AtomicFile.h"
#include "sys/DataFolder.h"
#include "sys/Dispatch.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QMutex>
#include <QUuid>
#include <algorithm>

namespace sys {

namespace {

QMutex albumStateLock;
// The answer the first request receives. It lives in memory for this run, while the status it
// leads to is stored in the file.
PhotoLibrary::Status albumAnswer = PhotoLibrary::Status::authorized;
// Indexed by the value of Status, so the order must match the enum. The same words are accepted by
// configureFromArguments().
const char* const kAlbumStatusNames[] = {"notDetermined", "restricted", "denied", "authorized", "limited"};

QString albumAuthorizationFile() { return DataFolder::filePath(QStringLiteral("PhotoLibraryAuthorization")); }

// An unknown word gives nothing, which lets each caller choose: a stored status then counts as
// notDetermined, while a configured answer is refused.
std::optional<PhotoLibrary::Status> albumStatusNamed(const QByteArray& text) {
    for (int i = 0; i < 5; ++i)
        if (text == kAlbumStatusNames[i]) return PhotoLibrary::Status(i);
    return std::nullopt;
}

// Without a stored answer the user has not been asked yet.
PhotoLibrary::Status readAlbumStatus() {
    // The callers already hold albumStateLock, which is not recursive, so it must not be taken
    // again here.
    AtomicFile::removeLeftovers(albumAuthorizationFile());
    QFile file(albumAuthorizationFile());
    if (!file.open(QIODevice::ReadOnly)) return PhotoLibrary::Status::notDetermined;
    return albumStatusNamed(file.readAll().trimmed()).value_or(PhotoLibrary::Status::notDetermined);
}

void writeAlbumStatus(PhotoLibrary::Status status) {
    AtomicFile::write(albumAuthorizationFile(), QByteArray(kAlbumStatusNames[int(status)]));
}

} // namespace

PhotoLibrary::Status PhotoLibrary::authorizationStatus() {
    QMutexLocker lock(&albumStateLock);
    return readAlbumStatus();
}

void PhotoLibrary::setAuthorizationStatus(Status newStatus) {
    QMutexLocker lock(&albumStateLock);
    writeAlbumStatus(newStatus);
}

bool PhotoLibrary::configureFromArguments(const QStringList& arguments) {
    // The argument wins over the environment variable, which also applies when the option comes
    // last and has no value after it.
    const qsizetype at = arguments.indexOf(QStringLiteral("--album-answer"));
    const QString named = at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1)
                                                               : qEnvironmentVariable("BRISVALE_ALBUM_ANSWER");
    if (named.isEmpty()) return true;
    const auto answer = albumStatusNamed(named.toLatin1());
    // notDetermined is refused as an answer because it would settle nothing: the next request
    // would find the question still open.
    if (!answer || *answer == Status::notDetermined) return false;
    setAnswerToRequest(*answer);
    return true;
}

void PhotoLibrary::setAnswerToRequest(Status newAnswer) {
    QMutexLocker lock(&albumStateLock);
    albumAnswer = newAnswer;
}

void PhotoLibrary::requestAuthorization(std::function<void(Status)> handler) {
    Status result;
    {
        QMutexLocker lock(&albumStateLock);
        // Reading, answering and storing happen under one lock, so of two simultaneous first
        // requests the second finds the answer stored by the first. A status decided earlier, such
        // as denied, is returned as it is, whatever answer is configured.
        result = readAlbumStatus();
        if (result == Status::notDetermined) {
            result = albumAnswer;
            writeAlbumStatus(result);
        }
    }
    // The handler is passed on after the lock is released, so it may call authorizationStatus()
    // without a deadlock.
    Dispatch::main([handler = std::move(handler), result] { handler(result); });
}

QString PhotoLibrary::folder() {
    const QString named = qEnvironmentVariable("BRISVALE_PHOTOS");
    // A relative path is resolved against the current directory, so callers get absolute paths.
    if (!named.isEmpty()) return QDir(named).absolutePath();
    return DataFolder::filePath(QStringLiteral("Photos"));
}

std::optional<QString> PhotoLibrary::save(const QImage& image, QString* error) {
    if (image.isNull()) {
        if (error) *error = QStringLiteral("empty picture");
        return std::nullopt;
    }
    const QString dir = folder();
    if (!QDir().mkpath(dir)) {
        if (error) *error = QStringLiteral("cannot create ") + dir;
        return std::nullopt;
    }
    // Encoding in memory first means that a picture that cannot be encoded leaves no file behind.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        if (error) *error = QStringLiteral("cannot encode the picture");
        return std::nullopt;
    }
    // Whole or not at all: the picker never meets a picture cut short by a full disk or a kill.
    const QString path = QDir(dir).filePath(QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".png"));
    QString reason;
    if (!AtomicFile::write(path, bytes, {}, &reason)) {
        if (error) *error = QStringLiteral("cannot write ") + path + QStringLiteral(": ") + reason;
        return std::nullopt;
    }
    return path;
}

QStringList PhotoLibrary::imagePaths() {
    if (!isAccessible(authorizationStatus())) return {};
    const QStringList patterns{QStringLiteral("*.png"), QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"),
                               QStringLiteral("*.bmp"), QStringLiteral("*.gif"), QStringLiteral("*.webp")};
    // save() gives every picture a new name, so leftovers are looked for by pattern and not by one
    // path.
    AtomicFile::removeLeftovers(QDir(folder()).filePath(QStringLiteral("*.png")));
    QFileInfoList files = QDir(folder()).entryInfoList(patterns, QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
    // An empty or cut-short file (left by an older version's interrupted save) is no picture.
    files.removeIf([](const QFileInfo& file) { return file.size() == 0 || !QImageReader(file.absoluteFilePath()).canRead(); });
    // The sort is stable, so files changed in the same millisecond keep the name order of the
    // listing: a.png stays before b.png.
    std::stable_sort(files.begin(), files.end(), [](const QFileInfo& a, const QFileInfo& b) {
        return a.lastModified().toMSecsSinceEpoch() < b.lastModified().toMSecsSinceEpoch();
    });
    QStringList paths;
    for (const QFileInfo& file : files) paths.append(file.absoluteFilePath());
    return paths;
}

} // namespace sys
