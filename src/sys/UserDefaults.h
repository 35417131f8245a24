#pragma once

#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

namespace sys {

// The app's small settings store: one key-value file in the data folder. A change is seen by every
// read at once; the file is written once at the end of the main thread's turn that made changes,
// off the main thread, whole or not at all, so that a crash loses at most that turn's changes. The
// app flushes it when it goes to the background and when it quits; a store that goes flushes too.
// Values are property-list kinds: text, numbers, Booleans, bytes, dates, and lists and maps of
// those.
//
// Registered defaults answer reads of keys that were never written; they live in memory only.
// A change of data folder starts a fresh store: the new folder's file is read and the defaults
// registered so far are dropped (each test begins with an empty store).
//
// The getters convert as the store always has: numbers and numeric text read as numbers, numbers
// read as text, anything of another kind reads as the getter's empty value. Thread-safe.
class UserDefaults {
public:
    static UserDefaults& standard();

    // The stored value, else the registered default, else an invalid QVariant.
    QVariant object(const QString& key) const;
    // Text, or a null QString when absent or not text/number.
    QString string(const QString& key) const;
    qint64 integer(const QString& key) const;
    double doubleValue(const QString& key) const;
    float floatValue(const QString& key) const;
    bool boolValue(const QString& key) const;
    // Empty when absent or not a list.
    QVariantList array(const QString& key) const;
    QStringList stringArray(const QString& key) const;
    QVariantMap dictionary(const QString& key) const;
    // Null when absent or not bytes.
    QByteArray data(const QString& key) const;
    bool contains(const QString& key) const;

    // Stores `value` under `key`; an invalid or null QVariant removes the key, so that a registered
    // default shows again. Values of a kind the store cannot keep are refused with a warning.
    // False when the change will not reach the file: a value refused, or a file that could not be
    // read and is therefore not written over. A write that fails later (a full disk, a folder that
    // cannot be written) is told by flush(). Either way the change holds for this run only, and the
    // user is told once (SettingsNotice).
    bool set(const QVariant& value, const QString& key);
    template <typename T>
    bool set(const std::optional<T>& value, const QString& key) {
        return set(value ? QVariant::fromValue(*value) : QVariant(), key);
    }
    bool set(std::nullopt_t, const QString& key) { return removeObject(key); }
    bool removeObject(const QString& key);
    // Adds to (and overrides keys of) the registration defaults.
    void registerDefaults(const QVariantMap& defaults);

    // The stored keys and values, without registered defaults.
    QVariantMap persistentDomain() const;

    // Writes the changes the file is behind by now, on the calling thread, after any write under
    // way. True when the file holds every change.
    bool flush();

    // The app's store is standard(); another one reads and writes the same file, for one that is
    // to go (a test of what a store leaves behind).
    UserDefaults();

    UserDefaults(const UserDefaults&) = delete;
    UserDefaults& operator=(const UserDefaults&) = delete;
    ~UserDefaults();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace sys
