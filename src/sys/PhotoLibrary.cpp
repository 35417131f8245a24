#include "sys/PhotoLibrary.h"

#include "sys/DataFolder.h"
#include "sys/Dispatch.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMutex>
#include <QUuid>
#include <algorithm>

namespace sys {

namespace {

QMutex albumStateLock;
PhotoLibrary::Status albumAnswer = PhotoLibrary::Status::authorized;
const char* const kAlbumStatusNames[] = {"notDetermined", "restricted", "denied", "authorized", "limited"};

QString albumAuthorizationFile() { return DataFolder::filePath(QStringLiteral("PhotoLibraryAuthorization")); }

PhotoLibrary::Status readAlbumStatus() {
    QFile file(albumAuthorizationFile());
    if (!file.open(QIODevice::ReadOnly)) return PhotoLibrary::Status::authorized;
    const QByteArray text = file.readAll().trimmed();
    for (int i = 0; i < 5; ++i)
        if (text == kAlbumStatusNames[i]) return PhotoLibrary::Status(i);
    return PhotoLibrary::Status::authorized;
}

void writeAlbumStatus(PhotoLibrary::Status status) {
    QFile file(albumAuthorizationFile());
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(kAlbumStatusNames[int(status)]);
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

void PhotoLibrary::setAnswerToRequest(Status newAnswer) {
    QMutexLocker lock(&albumStateLock);
    albumAnswer = newAnswer;
}

void PhotoLibrary::requestAuthorization(std::function<void(Status)> handler) {
    Status result;
    {
        QMutexLocker lock(&albumStateLock);
        result = readAlbumStatus();
        if (result == Status::notDetermined) {
            result = albumAnswer;
            writeAlbumStatus(result);
        }
    }
    Dispatch::main([handler = std::move(handler), result] { handler(result); });
}

QString PhotoLibrary::folder() {
    const QString named = qEnvironmentVariable("BRISVALE_PHOTOS");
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
    const QString path = QDir(dir).filePath(QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".png"));
    if (!image.save(path, "PNG")) {
        if (error) *error = QStringLiteral("cannot write ") + path;
        return std::nullopt;
    }
    return path;
}

QStringList PhotoLibrary::imagePaths() {
    if (!isAccessible(authorizationStatus())) return {};
    const QStringList patterns{QStringLiteral("*.png"), QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"),
                               QStringLiteral("*.bmp"), QStringLiteral("*.gif"), QStringLiteral("*.webp")};
    QFileInfoList files = QDir(folder()).entryInfoList(patterns, QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
    std::stable_sort(files.begin(), files.end(), [](const QFileInfo& a, const QFileInfo& b) {
        return a.lastModified().toMSecsSinceEpoch() < b.lastModified().toMSecsSinceEpoch();
    });
    QStringList paths;
    for (const QFileInfo& file : files) paths.append(file.absoluteFilePath());
    return paths;
}

} // namespace sys
