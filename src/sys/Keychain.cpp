#include "sys/Keychain.h"

#include "sys/AtomicFile.h"
#include "sys/DataFolder.h"
#include "sys/SettingsNotice.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QSet>
#include <QStringDecoder>
#include <optional>

namespace sys {
namespace {

const QString keychainFile = QStringLiteral("Keychain.json");
const QString serviceKey = QStringLiteral("service");
const QString accountKey = QStringLiteral("account");
const QString dataKey = QStringLiteral("data");

QMutex& mutex() {
    static QMutex m;
    return m;
}

QString path() { return DataFolder::filePath(keychainFile); }

// What the file was when it was last read or written: a read that finds it unchanged (the same
// kind, size, time of change and permissions) takes the items from memory instead of reading and parsing the
// file again, as the request layer reads the session's token for every request.
struct Stamp {
    bool exists = false;
    bool isFile = false;
    qint64 size = -1;
    QDateTime modified;
    QFileDevice::Permissions permissions;
    bool operator==(const Stamp&) const = default;
};

Stamp stampOf(const QString& file) {
    const QFileInfo info(file);
    if (!info.exists()) return {};
    return {true, info.isFile(), info.size(), info.lastModified(), info.permissions()};
}

struct Kept {
    QString path;
    Stamp stamp;
    QJsonArray items;
};

std::optional<Kept>& kept() {
    static std::optional<Kept> items;
    return items;
}

// The paths whose leftovers of interrupted writes were removed (once a path, on its first read).
QSet<QString>& cleaned() {
    static QSet<QString> paths;
    return paths;
}

// The items as stored; a file that cannot be parsed is set aside and reads as empty. Nothing when
// the file is there but cannot be read: it is then not written over either.
std::optional<QJsonArray> readFile(const QString& file) {
    QFile f(file);
    if (!f.exists()) return QJsonArray();
    if (!f.open(QIODevice::ReadOnly)) {
        qWarning("could not read the keychain: %s", qPrintable(f.errorString()));
        return std::nullopt;
    }
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll());
    f.close();
    if (!doc.isObject() || !doc.object().value(QStringLiteral("items")).isArray()) {
        AtomicFile::setAside(file);
        return QJsonArray();
    }
    return doc.object().value(QStringLiteral("items")).toArray();
}

std::optional<QJsonArray> readItems() {
    const QString file = path();
    if (!cleaned().contains(file)) {
        AtomicFile::removeLeftovers(file);
        cleaned().insert(file);
    }
    const Stamp stamp = stampOf(file);
    if (kept() && kept()->path == file && kept()->stamp == stamp) return kept()->items;
    const auto items = readFile(file);
    if (items) kept() = Kept{file, stampOf(file), *items};
    else kept().reset();
    return items;
}

bool writeItems(const QJsonArray& items) {
    const QByteArray bytes = QJsonDocument(QJsonObject{{QStringLiteral("items"), items}}).toJson();
    const bool written = AtomicFile::write(path(), bytes, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (written) kept() = Kept{path(), stampOf(path()), items};
    else kept().reset();
    SettingsNotice::noteWrite(written);
    return written;
}

bool matches(const QJsonValue& item, const QString& service, const QString& account) {
    const QJsonObject o = item.toObject();
    return o.value(serviceKey).toString() == service && o.value(accountKey).toString() == account;
}

// The items without the one of `service` and `account`; nothing when the file cannot be read.
std::optional<QJsonArray> itemsWithout(const QString& service, const QString& account) {
    const auto stored = readItems();
    if (!stored) return std::nullopt;
    QJsonArray items;
    for (const QJsonValue& item : *stored)
        if (!matches(item, service, account)) items.append(item);
    return items;
}

} // namespace

std::optional<QByteArray> Keychain::data(const QString& service, const QString& account) {
    QMutexLocker lock(&mutex());
    for (const QJsonValue& item : readItems().value_or(QJsonArray())) {
        if (!matches(item, service, account)) continue;
        const auto decoded = QByteArray::fromBase64Encoding(item.toObject().value(dataKey).toString().toLatin1(),
                                                            QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded) return std::nullopt;
        return *decoded;
    }
    return std::nullopt;
}

std::optional<QString> Keychain::password(const QString& service, const QString& account) {
    const auto bytes = data(service, account);
    if (!bytes) return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(*bytes);
    if (decoder.hasError()) return std::nullopt;
    return text;
}

bool Keychain::setData(const QString& service, const QString& account, const QByteArray& data) {
    QMutexLocker lock(&mutex());
    auto items = itemsWithout(service, account);
    if (!items) {
        SettingsNotice::noteWrite(false);
        return false;
    }
    items->append(QJsonObject{{serviceKey, service},
                              {accountKey, account},
                              {dataKey, QString::fromLatin1(data.toBase64())}});
    return writeItems(*items);
}

bool Keychain::setPassword(const QString& service, const QString& account, const QString& password) {
    return setData(service, account, password.toUtf8());
}

bool Keychain::remove(const QString& service, const QString& account) {
    QMutexLocker lock(&mutex());
    const auto before = readItems();
    if (!before) {
        SettingsNotice::noteWrite(false);
        return false;
    }
    QJsonArray items;
    for (const QJsonValue& item : *before)
        if (!matches(item, service, account)) items.append(item);
    return items.size() == before->size() || writeItems(items);
}

} // namespace sys
