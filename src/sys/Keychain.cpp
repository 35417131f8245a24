#include "sys/Keychain.h"

#include "sys/AtomicFile.h"
#include "sys/DataFolder.h"
#include "sys/SettingsNotice.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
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

// The items as stored; a file that cannot be parsed is set aside and reads as empty. Nothing when
// the file is there but cannot be read: it is then not written over either.
std::optional<QJsonArray> readItems() {
    AtomicFile::removeLeftovers(path());
    QFile file(path());
    if (!file.exists()) return QJsonArray();
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("could not read the keychain: %s", qPrintable(file.errorString()));
        return std::nullopt;
    }
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
    file.close();
    if (!doc.isObject() || !doc.object().value(QStringLiteral("items")).isArray()) {
        AtomicFile::setAside(path());
        return QJsonArray();
    }
    return doc.object().value(QStringLiteral("items")).toArray();
}

bool writeItems(const QJsonArray& items) {
    const QByteArray bytes = QJsonDocument(QJsonObject{{QStringLiteral("items"), items}}).toJson();
    const bool kept = AtomicFile::write(path(), bytes, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    SettingsNotice::noteWrite(kept);
    return kept;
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
