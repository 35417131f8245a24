#include "sys/UserDefaults.h"

#include "rx/Disposable.h"

#include "sys/AtomicFile.h"
#include "sys/DataFolder.h"
#include "sys/Lenient.h"
#include "sys/SettingsNotice.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QMutex>
#include <QThreadPool>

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
    // The file the values were read from, and so are written to (a change of data folder is
    // written to the old one first).
    QString path;
    // Changes made, and the count the last write (kept or not) held: the file is behind while
    // they differ. A failed write is not tried again on its own: the next change writes every
    // value, as it would have.
    quint64 changes = 0;
    quint64 written = 0;
    bool lastWriteKept = true;
    bool writeScheduled = false;  // a write is asked for at the end of the main thread's turn
    rx::Disposable scheduledWrite;
    // One write at a time, whole: by the writer thread, or by a flush on the caller's thread.
    QMutex writing;
    // Writes the file off the main thread.
    QThreadPool writer;

    Private() { writer.setMaxThreadCount(1); }

    void ensureLoaded() {
        if (loaded) return;
        loaded = true;
        readable = true;
        stored.clear();
        path = DataFolder::filePath(fileName);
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

    // Called with `mutex` held after every change. True when a write is to be asked for, which
    // the caller does once it has let go of `mutex` (scheduleWrite); `refused` when the store
    // already knows it cannot write (its file could not be read).
    bool changed(bool* refused) {
        if (!readable) {
            *refused = true;
            return false;
        }
        ++changes;
        if (writeScheduled) return false;
        writeScheduled = true;
        return true;
    }

    // What the file is to hold: the values after `upTo` changes.
    struct Snapshot {
        QVariantMap values;
        quint64 upTo = 0;
        QString target;
    };
    // Called with `mutex` held; nothing when the file holds every change already.
    std::optional<Snapshot> pending() const {
        if (written == changes) return std::nullopt;
        return Snapshot{stored, changes, path};
    }

    // The file is written once at the end of this turn of the main thread's event loop, however
    // many changes the turn makes, and by the writer thread, so that the turn pays for none of it.
    // The values are taken at the turn's end, so that each write holds whole turns.
    void scheduleWrite() {
        // Posted straight to the event loop, not through the main scheduler's queue, which
        // would hold the streams' main-thread work behind it until the turn ends.
        rx::Disposable posted = rx::Disposable::create();
        const auto writeTurn = [this, posted] {
            if (posted.isDisposed()) return;
            std::optional<Snapshot> snapshot;
            {
                QMutexLocker lock(&mutex);
                writeScheduled = false;
                snapshot = pending();
            }
            if (snapshot) writer.start([this, snapshot = std::move(*snapshot)] { write(snapshot, true); });
        };
        {
            QMutexLocker lock(&mutex);
            scheduledWrite = posted;
        }
        if (auto* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(app, writeTurn, Qt::QueuedConnection);
        else
            writeTurn();  // no event loop in this process: nothing else would ever run it
    }

    // Writes `snapshot` on the calling thread unless a write of later values has been made;
    // `tell` reports the outcome to the user notice. True when the file holds every change.
    bool write(const Snapshot& snapshot, bool tell) {
        QMutexLocker one(&writing);
        {
            QMutexLocker lock(&mutex);
            if (snapshot.upTo <= written) return lastWriteKept && written == changes;
        }
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_4);
        out << magic << formatVersion << snapshot.values;
        const bool kept = AtomicFile::write(snapshot.target, bytes);
        bool current = false;
        {
            QMutexLocker lock(&mutex);
            written = snapshot.upTo;
            lastWriteKept = kept;
            current = kept && written == changes;
        }
        // A write into a folder that has gone (the data folder was changed and removed) has
        // nothing of the user's to keep, and nothing to tell.
        if (tell && (kept || QFileInfo(snapshot.target).absoluteDir().exists())) SettingsNotice::noteWrite(kept);
        return current;
    }

    bool afterChange(bool schedule, bool refused) {
        if (refused) {
            qWarning("settings: %s could not be read, so it is not written over", qPrintable(fileName));
            SettingsNotice::noteWrite(false);
            return false;
        }
        if (schedule) scheduleWrite();
        return true;
    }

    // Writes what is pending at once, on the calling thread, after any write under way.
    bool flush(bool tell) {
        writer.waitForDone();
        std::optional<Snapshot> snapshot;
        {
            QMutexLocker lock(&mutex);
            if (!readable) return false;
            snapshot = pending();
            if (!snapshot) return lastWriteKept;
        }
        return write(*snapshot, tell);
    }
};

UserDefaults& UserDefaults::standard() {
    static UserDefaults instance;
    return instance;
}

UserDefaults::UserDefaults() : d(std::make_unique<Private>()) {
    d->folderListener = DataFolder::onChange([this] {
        // What the old folder's store was behind by goes to its file, unless that folder has gone.
        const bool folderThere = [this] {
            QMutexLocker lock(&d->mutex);
            return !d->path.isEmpty() && QFileInfo(d->path).absoluteDir().exists();
        }();
        if (folderThere) d->flush(true);
        else d->writer.waitForDone();
        QMutexLocker lock(&d->mutex);
        d->loaded = false;
        d->stored.clear();
        d->registered.clear();
        d->path.clear();
        d->readable = true;
        d->written = d->changes;
        d->lastWriteKept = true;
    });
}

UserDefaults::~UserDefaults() {
    DataFolder::removeListener(d->folderListener);
    {
        QMutexLocker lock(&d->mutex);
        d->scheduledWrite.dispose();
    }
    // Nothing is told at exit: whoever would show it has gone.
    d->flush(false);
}

bool UserDefaults::flush() { return d->flush(true); }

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
    bool refused = false, schedule = false;
    {
        QMutexLocker lock(&d->mutex);
        d->ensureLoaded();
        d->stored.insert(key, *kept);
        schedule = d->changed(&refused);
    }
    return d->afterChange(schedule, refused);
}

bool UserDefaults::removeObject(const QString& key) {
    bool refused = false, schedule = false;
    {
        QMutexLocker lock(&d->mutex);
        d->ensureLoaded();
        if (d->stored.remove(key) == 0) return true;
        schedule = d->changed(&refused);
    }
    return d->afterChange(schedule, refused);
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
