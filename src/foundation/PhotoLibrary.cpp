#include "foundation/PhotoLibrary.h"

#include "sys/DataFolder.h"
#include "sys/Dispatch.h"

#include <QDir>
#include <QImage>
#include <QMutex>
#include <QUuid>

namespace {

QMutex stateLock;
PhotoLibrary::Status status = PhotoLibrary::Status::authorized;
PhotoLibrary::Status answer = PhotoLibrary::Status::authorized;

} // namespace

PhotoLibrary::Status PhotoLibrary::authorizationStatus() {
    QMutexLocker lock(&stateLock);
    return status;
}

void PhotoLibrary::setAuthorizationStatus(Status newStatus) {
    QMutexLocker lock(&stateLock);
    status = newStatus;
}

void PhotoLibrary::setAnswerToRequest(Status newAnswer) {
    QMutexLocker lock(&stateLock);
    answer = newAnswer;
}

void PhotoLibrary::requestAuthorization(std::function<void(Status)> handler) {
    Status result;
    {
        QMutexLocker lock(&stateLock);
        if (status == Status::notDetermined) status = answer;
        result = status;
    }
    sys::Dispatch::main([handler = std::move(handler), result] { handler(result); });
}

QString PhotoLibrary::folder() { return sys::DataFolder::filePath(QStringLiteral("Photos")); }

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
