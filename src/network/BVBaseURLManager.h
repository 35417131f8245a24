#pragma once

#include <QStringList>
#include <QUrl>
#include <expected>
#include <mutex>

// The REST API's base URLs, primary first, and the one in use. Every launch starts on the primary.
// The built-in two are settings with built-in defaults; a developer or test can point the app at
// one other address (the local simulator) with --api-base URL or BRISVALE_API_BASE. Thread-safe:
// a read after a switch sees the switch. A switch or reset that moves the index posts
// BVNotificationName::baseURLDidChange.
class BVBaseURLManager {
public:
    static BVBaseURLManager& shared();

    static inline const QString primaryKey = QStringLiteral("BVApiPrimaryBaseURL");
    static inline const QString backupKey = QStringLiteral("BVApiBackupBaseURL");
    static inline const QString defaultPrimary = QStringLiteral("https://api.brisvale.example/api/");
    static inline const QString defaultBackup = QStringLiteral("https://api-backup.brisvale.example/api/");

    QStringList baseURLs() const;
    int currentIndex() const;
    QUrl currentURL() const;
    bool hasNext() const;
    void switchToNext();
    void reset();
    // The check for a next URL and the switch as one step, so that two failures handled at once
    // cannot both switch (and bring the index back round). True when it switched.
    bool switchToNextIfAvailable();

    // Replaces the list and starts on its first. The session token travels with every request, so
    // an address must be https, or http to this machine: others are left out with a console line
    // (a stored one gives way to its built-in default), and a list left empty goes back to the
    // stored settings.
    void setBaseURLs(const QStringList& urls);
    // "--api-base URL" (or "--api-base=URL") among the arguments, else BRISVALE_API_BASE, replaces
    // both addresses with that one. An address the rule above refuses changes nothing.
    std::expected<void, QString> configureFromArguments(const QStringList& arguments);

private:
    BVBaseURLManager();
    QStringList storedURLs() const;

    mutable std::mutex m_mutex;
    QStringList m_urls;
    int m_currentIndex = 0;
};
