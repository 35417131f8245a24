#include "sys/Keychain.h"

#include "sys/AtomicFile.h"
#include "sys/DataFolder.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QStringDecoder>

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

// The items as stored; a file that cannot be parsed is set aside and reads as empty.
QJsonArray readItems() {
    QFile file(path());
    if (!file.exists()) return {};
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("could not read the keychain: %s", qPrintable(file.errorString()));
        return {};
    }
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
    file.close();
    if (!doc.isObject() || !doc.object().value(QStringLiteral("items")).isArray()) {
        AtomicFile::setAside(path());
        return {};
    }
    return doc.object().value(QStringLiteral("items")).toArray();
}

bool writeItems(const QJsonArray& items) {
    const QByteArray bytes = QJsonDocument(QJsonObject{{QStringLiteral("items"), items}}).toJson();
    return AtomicFile::write(path(), bytes, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

bool matches(const QJsonValue& item, const QString& service, const QString& account) {
    const QJsonObject o = item.toObject();
    return o.value(serviceKey).toString() == service && o.value(accountKey).toString() == account;
}

} // namespace

std::optional<QByteArray> Keychain::data(const QString& service, const QString& account) {
    QMutexLocker lock(&mutex());
    for (const QJsonValue& item : readItems()) {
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
    QJsonArray items;
    for (const QJsonValue& item : readItems())
        if (!matches(item, service, account)) items.append(item);
    items.append(QJsonObject{{serviceKey, service},
                             {accountKey, account},
                             {dataKey, QString::fromLatin1(data.toBase64())}});
    return writeItems(items);
}

bool Keychain::setPassword(const QString& service, const QString& account, const QString& password) {
    return setData(service, account, password.toUtf8());
}

bool Keychain::remove(const QString& service, const QString& account) {
    QMutexLocker lock(&mutex());
    const QJsonArray before = readItems();
    QJsonArray items;
    for (const QJsonValue& item : before)
        if (!matches(item, service, account)) items.append(item);
    return items.size() == before.size() || writeItems(items);
}

} // namespace sys
