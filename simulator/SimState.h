#pragma once

#include "simulator/books/SimAlertBook.h"
#include "simulator/books/SimKycBook.h"
#include "simulator/books/SimLoginBook.h"

#include <QHash>
#include <QSet>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <expected>
#include <functional>
#include <memory>
#include <optional>

// The simulated broker's data: the seed files (instruments, countries, users, content), prices
// derived from the seed number, and the sessions handed out by logins. Everything outside input
// reaches is looked up, never trusted: an unknown token or id simply finds nothing.
class SimState {
public:
    // Loads the seed files of `dataDir` (":/sim/data" is the compiled-in copy).
    static std::expected<SimState, QString> load(const QString& dataDir, quint32 seed);

    // Users and sessions.
    std::optional<QString> userIdForToken(const QString& token) const;
    std::optional<QString> login(const QString& email, const QString& mobile, const QString& password);
    void logout(const QString& token);
    // The device a session was signed in on; the stream server tells the user's other devices.
    void signedInOn(const QString& token, const QString& deviceUid);
    QString deviceForToken(const QString& token) const { return m_devices.value(token); }
    std::function<void(const QString& userId, const QString& deviceUid)> signInListener;
    QJsonObject userRecord(const QString& userId) const;  // without the password
    // The user's money as the order book keeps it; the user record's "billInfo" is only its seed.
    std::function<QJsonObject(const QString& userId)> billOf;
    // The user's unread messages as the message book counts them; the record's "msg_nums" is only its seed.
    std::function<int(const QString& userId)> unreadOf;
    // Changes one field of a known user's record ("moni", the account in use); unknown users stay unknown.
    void setUserValue(const QString& userId, const QString& key, const QJsonValue& value) {
        if (m_users.contains(userId)) m_users[userId].insert(key, value);
    }
    // The user whose e-mail (any case) or phone ("44-7400123456") this is.
    std::optional<QString> userIdForAccount(const QString& email, const QString& mobile) const;
    bool passwordMatches(const QString& userId, const QString& password) const;
    QString startSession(const QString& userId);
    // A new account (one of the two given), like the seed user but with no money and no history.
    QString createUser(const QString& email, const QString& mobile, const QString& password);
    void setPassword(const QString& userId, const QString& password);
    void endSessions(const QString& userId);
    void setTwoStep(const QString& userId, const QString& channel);
    SimLoginBook& loginBook() { return *m_loginBook; }
    SimAlertBook& alertBook() { return *m_alertBook; }
    SimKycBook& kycBook() { return *m_kycBook; }
    const SimAlertBook& alertBook() const { return *m_alertBook; }
    QStringList watchlist(const QString& userId) const;
    void setWatchlist(const QString& userId, const QStringList& ids) { m_watchlists.insert(userId, ids); }
    // Vouchers spent on orders, by user; a cancelled pending order gives its voucher back.
    bool voucherUsed(const QString& userId, const QString& voucherId) const { return m_usedVouchers.value(userId).contains(voucherId); }
    void setVoucherUsed(const QString& userId, const QString& voucherId, bool used) {
        if (used) m_usedVouchers[userId].insert(voucherId);
        else m_usedVouchers[userId].remove(voucherId);
    }

    // The economic calendar's releases on every day, weekends too, when set (a busy week for a
    // benchmark): each of the highest impact and among the week's important entries. Else each
    // day has its own 0 to 140, some of them important.
    std::optional<int> calendarReleasesPerDay;

    // Market data.
    const QJsonArray& categories() const { return m_categories; }
    // With a user, "price_reminder" tells whether that user has a price alert on the instrument.
    QJsonObject productRecord(const QJsonObject& instrument, const QStringList& watchlist, const QString& userId = {}) const;
    QJsonArray productRecords(const QStringList& ids, const QStringList& watchlist, const QString& userId = {}) const;
    // How many product records have been built: the stream's ticks build none.
    long long productRecordsBuilt() const { return m_productRecordsBuilt; }
    // Whether the simulator's clock is within one of the instrument's weekly sessions (its
    // record's "status" before the seeded states).
    bool isInSessionNow(const QJsonObject& instrument) const;
    QList<QJsonObject> instruments() const { return m_instruments; }
    bool hasInstrument(const QString& id) const;
    // The seed instrument of that id, or nothing; its weekly hours by their name.
    std::optional<QJsonObject> instrument(const QString& id) const;
    // The seed instrument whose quotes stream under that code, or null (the first of a code).
    const QJsonObject* instrumentByQuoteCode(const QString& code) const;
    QJsonArray tradingHours(const QString& name) const { return m_tradingHours.value(name).toArray(); }

    // Content.
    const QJsonArray& countries() const { return m_countries; }
    QJsonValue content(const QString& key) const { return m_content.value(key); }
    // Replaces one content entry (the /sim controls switch the withdraw config this way).
    void setContent(const QString& key, const QJsonValue& value) { m_content.insert(key, value); }

    // Uploaded files, kept per user and served from the simulator's own origin.
    struct Upload {
        QString userId;
        QByteArray contentType;
        QByteArray data;
    };
    // Keeps the file and returns its address ("<origin>/uploads/<user>/<name>"); a user keeps
    // at most kUploadsPerUser files, the oldest going first.
    static constexpr int kUploadsPerUser = 32;
    QString addUpload(const QString& userId, const QByteArray& contentType, const QByteArray& data, const QString& extension);
    // The file at that path below the origin ("/uploads/..."), or nothing.
    std::optional<Upload> upload(const QString& path) const { return m_uploads.contains(path) ? std::optional(m_uploads.value(path)) : std::nullopt; }
    // Whether the address is one this simulator issued to that user for an upload it still keeps.
    bool isUploadOf(const QString& address, const QString& userId) const;
    // "http://127.0.0.1:<port>", set when the server starts listening. Seeded avatars on the seed
    // data's picture host become pictures this simulator keeps and serves as the user's uploads.
    void setHttpOrigin(const QString& origin);
    QString httpOrigin() const { return m_httpOrigin; }

    // Address of the quote stream (the simulator's own host and port).
    void setStreamAddress(const QString& host, quint16 port) { m_streamHost = host; m_streamPort = port; }
    QJsonObject socketConfig() const;

private:
    QJsonArray m_categories;
    QList<QJsonObject> m_instruments;
    // Positions in the list by id and by quote code: every quote and every order looks one up.
    QHash<QString, qsizetype> m_instrumentById;
    QHash<QString, qsizetype> m_instrumentByQuoteCode;
    QJsonObject m_tradingHours;
    // One session of a weekly schedule in UTC: its weekday (0 Sunday), its open and close times
    // ("HH:mm", compared as texts).
    struct TradingSession {
        int weekday = 0;
        QString open, close;
    };
    // The trading hours by name, read once: the stream asks whether each instrument it walks
    // trades on every tick.
    QHash<QString, QList<TradingSession>> m_tradingSessions;
    // Whether each named schedule trades in the market clock's current minute, which is all the
    // answer depends on: the stream asks it of every instrument on every tick.
    struct SessionMinute {
        qint64 minute = -1; // minutes since the epoch on the market's clock
        QHash<QString, bool> openByHours;
    };
    mutable SessionMinute m_sessionMinute;
    QJsonArray m_countries;
    QHash<QString, QJsonObject> m_users;       // by user id
    QHash<QString, QStringList> m_watchlists;  // by user id
    QHash<QString, QSet<QString>> m_usedVouchers;  // by user id
    QHash<QString, QString> m_sessions;        // token -> user id
    QHash<QString, QString> m_devices;         // token -> device uid
    QJsonObject m_content;
    QHash<QString, QJsonObject> m_quotes;      // by instrument id: prices derived from the seed
    std::shared_ptr<SimLoginBook> m_loginBook = std::make_shared<SimLoginBook>();
    std::shared_ptr<SimAlertBook> m_alertBook = std::make_shared<SimAlertBook>();
    std::shared_ptr<SimKycBook> m_kycBook = std::make_shared<SimKycBook>();
    QHash<QString, Upload> m_uploads;            // by path below the origin
    QHash<QString, QStringList> m_uploadOrder;   // by user id, oldest first
    QString m_httpOrigin;
    QString m_streamHost = QStringLiteral("127.0.0.1");
    quint16 m_streamPort = 0;
    mutable long long m_productRecordsBuilt = 0;
};
