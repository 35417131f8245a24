#include "sys/UserDefaults.h"

#include "sys/AtomicFile.h"
#include "sys/DataFolder.h"
#include "sys/Lenient.h"
#include "sys/SettingsNotice.h"

#include <QDataStream>
#include <QDateTime>
#include <QFile>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QMutex>

namespace sys {
namespace {

const QString fileName = QStringLiteral("UserDefaults.dat");
constexpr quint32 magic = 0x42565544; // "BVUD"
constexpr quint32 formatVersion = 1;

bool isNumber(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// Brings a value into one of the kinds the store keeps (lists and maps normalised to
// QVariantList/QVariantMap so that readers see one shape); nothing when it cannot be kept.
std::optional<QVariant> storable(const QVariant& value) {
    if (isNumber(value)) return value;
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::QDateTime:
        return value;
    case QMetaType::QStringList:
    case QMetaType::QVariantList: {
        QVariantList out;
        for (const QVariant& item : value.toList()) {
            auto converted = storable(item);
            if (!converted) return std::nullopt;
            out.append(*converted);
        }
        return out;
    }
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash: {
        QVariantMap out;
        const QVariantMap map = value.toMap();
        for (auto it = map.begin(); it != map.end(); ++it) {
            auto converted = storable(it.value());
            if (!converted) return std::nullopt;
            out.insert(it.key(), *converted);
        }
        return out;
    }
    case QMetaType::QJsonValue:
    case QMetaType::QJsonObject:
    case QMetaType::QJsonArray:
    case QMetaType::QJsonDocument:
        return storable(value.value<QJsonValue>().toVariant());
    default:
        return std::nullopt;
    }
}

bool isWholeNumber(const QVariant& v) {
    return isNumber(v) && v.typeId() != QMetaType::Double && v.typeId() != QMetaType::Float;
}

} // namespace

struct UserDefaults::Private {
    mutable QMutex mutex;
    bool loaded = false;
    // False when the file is there but could not be read: the store then keeps its changes for
    // this run and never writes over the file it could not read.
    bool readable = true;
    QVariantMap stored;
    QVariantMap registered;
    int folderListener = 0;

    void ensureLoaded() {
        if (loaded) return;
        loaded = true;
        readable = true;
        stored.clear();
        const QString path = DataFolder::filePath(fileName);
        AtomicFile::removeLeftovers(path);
        QFile file(path);
        if (!file.exists()) return;
        if (!file.open(QIODevice::ReadOnly)) {
            qWarning("could not read %s: %s", qPrintable(path), qPrintable(file.errorString()));
            readable = false;
            return;
        }
        QDataStream in(&file);
        in.setVersion(QDataStream::Qt_6_4);
        quint32 fileMagic = 0, version = 0;
        QVariantMap values;
        in >> fileMagic >> version >> values;
        file.close();
        if (in.status() != QDataStream::Ok || fileMagic != magic || version != formatVersion) {
            AtomicFile::setAside(path);
            return;
        }
        stored = values;
    }

    QVariant lookup(const QString& key) {
        ensureLoaded();
        auto it = stored.constFind(key);
        if (it != stored.constEnd()) return *it;
        return registered.value(key);
    }

    bool save() {
        bool kept = false;
        if (!readable) {
            qWarning("settings: %s could not be read, so it is not written over", qPrintable(fileName));
        } else {
            QByteArray bytes;
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out.setVersion(QDataStream::Qt_6_4);
            out << magic << formatVersion << stored;
            kept = AtomicFile::write(DataFolder::filePath(fileName), bytes);
        }
        SettingsNotice::noteWrite(kept);
        return kept;
    }
};

UserDefaults& UserDefaults::standard() {
    static UserDefaults instance;
    return instance;
}

UserDefaults::UserDefaults() : d(std::make_unique<Private>()) {
    d->folderListener = DataFolder::onChange([this] {
        QMutexLocker lock(&d->mutex);
        d->loaded = false;
        d->stored.clear();
        d->registered.clear();
    });
}

UserDefaults::~UserDefaults() { DataFolder::removeListener(d->folderListener); }

QVariant UserDefaults::object(const QString& key) const {
    QMutexLocker lock(&d->mutex);
    return d->lookup(key);
}

QString UserDefaults::string(const QString& key) const {
    const QVariant v = object(key);
    if (v.typeId() == QMetaType::QString) return v.toString();
    if (isWholeNumber(v)) return v.toString();
    if (isNumber(v)) return Lenient::text(v.toDouble());
    return {};
}

qint64 UserDefaults::integer(const QString& key) const {
    const QVariant v = object(key);
    if (isWholeNumber(v) || v.typeId() == QMetaType::Bool) return v.toLongLong();
    if (isNumber(v)) return Lenient::integer(v.toDouble());
    if (v.typeId() == QMetaType::QString) return Lenient::integer(v.toString()).value_or(0);
    return 0;
}

double UserDefaults::doubleValue(const QString& key) const {
    const QVariant v = object(key);
    if (isNumber(v) || v.typeId() == QMetaType::Bool) return v.toDouble();
    if (v.typeId() == QMetaType::QString) return Lenient::number(v.toString()).value_or(0.0);
    return 0.0;
}

float UserDefaults::floatValue(const QString& key) const { return static_cast<float>(doubleValue(key)); }

bool UserDefaults::boolValue(const QString& key) const {
    const QVariant v = object(key);
    if (v.typeId() == QMetaType::Bool) return v.toBool();
    if (isNumber(v)) return v.toDouble() != 0;
    if (v.typeId() == QMetaType::QString) return Lenient::boolean(v.toString()).value_or(false);
    return false;
}

QVariantList UserDefaults::array(const QString& key) const {
    const QVariant v = object(key);
    return v.typeId() == QMetaType::QVariantList ? v.toList() : QVariantList();
}

QStringList UserDefaults::stringArray(const QString& key) const {
    QStringList out;
    for (const QVariant& item : array(key)) {
        if (item.typeId() != QMetaType::QString) return {};
        out.append(item.toString());
    }
    return out;
}

QVariantMap UserDefaults::dictionary(const QString& key) const {
    const QVariant v = object(key);
    return v.typeId() == QMetaType::QVariantMap ? v.toMap() : QVariantMap();
}

QByteArray UserDefaults::data(const QString& key) const {
    const QVariant v = object(key);
    return v.typeId() == QMetaType::QByteArray ? v.toByteArray() : QByteArray();
}

bool UserDefaults::contains(const QString& key) const { return object(key).isValid(); }

bool UserDefaults::set(const QVariant& value, const QString& key) {
    if (value.isNull()) return removeObject(key);
    const auto kept = storable(value);
    if (!kept) {
        qWarning("settings: a value of type %s cannot be stored under \"%s\"", value.typeName(), qPrintable(key));
        return false;
    }
    QMutexLocker lock(&d->mutex);
    d->ensureLoaded();
    d->stored.insert(key, *kept);
    return d->save();
}

bool UserDefaults::removeObject(const QString& key) {
    QMutexLocker lock(&d->mutex);
    d->ensureLoaded();
    if (d->stored.remove(key) == 0) return true;
    return d->save();
}

void UserDefaults::registerDefaults(const QVariantMap& defaults) {
    QMutexLocker lock(&d->mutex);
    for (auto it = defaults.begin(); it != defaults.end(); ++it) {
        if (auto kept = storable(it.value()))
            d->registered.insert(it.key(), *kept);
        else
            qWarning("settings: the default for \"%s\" has an unstorable type %s", qPrintable(it.key()),
                     it.value().typeName());
    }
}

QVariantMap UserDefaults::persistentDomain() const {
    QMutexLocker lock(&d->mutex);
    d->ensureLoaded();
    return d->stored;
}

} // namespace sys
