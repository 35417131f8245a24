#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

// What the simulated broker keeps for sign-in, registration and recovery: its clock (which tests
// move on through "/sim/clock"), the verification codes it "sent" (read only through
// "/sim/outbox"), the credentials a checked code gives, and the failed password attempts.
//
// Passwords are kept only as salted PBKDF2 digests.
class SimLoginBook {
public:
    static constexpr int codeLifetime = 600;       // seconds
    static constexpr int resendPause = 60;         // per account and event
    static constexpr int codesPerHour = 10;        // per account
    static constexpr int wrongCodesAllowed = 5;    // then the code is void
    static constexpr int credentialLifetime = 600;
    static constexpr int wrongPasswordsAllowed = 5;
    static constexpr int passwordWindow = 15 * 60;

    // Seconds since 1970: the real time plus what tests have added.
    qint64 now() const;
    void advance(qint64 seconds) { m_offset += seconds; }

    static QJsonObject digest(const QString& password);
    // 6 to 18 characters with an ASCII letter and an ASCII digit.
    static bool followsPasswordRules(const QString& password);
    static bool matches(const QJsonObject& digest, const QString& password);

    enum class SendResult { sent, tooSoon, tooMany };
    // A new 6-digit code for the account and event, replacing an earlier one.
    SendResult sendCode(const QString& channel, const QString& account, const QString& event);
    QJsonArray outbox() const;

    enum class CodeCheck { ok, wrong, missing };
    // A matching, unexpired code is used up; the fifth wrong try voids it.
    CodeCheck checkCode(const QString& account, const QString& event, const QString& code);

    struct Credential {
        QString scene;
        QString account;
        QString method;  // "email" or "mobile"
        qint64 expiry = 0;
    };
    // A single-use credential for the scene and account; its expiry is now + 600.
    std::pair<QString, qint64> issueCredential(const QString& scene, const QString& account, const QString& method);
    // The credential when it exists, belongs to the scene and has not expired; it is used up.
    std::optional<Credential> takeCredential(const QString& credential, const QString& scene);
    // Looks without using it up (the second step of a login checks its code first).
    std::optional<Credential> peekCredential(const QString& credential, const QString& scene) const;

    bool passwordLocked(const QString& account) const;
    void notePasswordFailure(const QString& account);
    void clearPasswordFailures(const QString& account) { m_passwordFailures.remove(account.toLower()); }

    // Security centre: the logins a user's devices recorded, newest first, the latest `devicesKept` kept.
    static constexpr int devicesKept = 20;
    struct LoginDevice {
        QString ip, countryName, deviceName, deviceType;
        qint64 at = 0;
    };
    void addLoginDevice(const QString& userId, const LoginDevice& device);
    QJsonArray loginDevices(const QString& userId) const;

private:
    struct Code {
        QString code;
        qint64 sentAt = 0;
        int wrongTries = 0;
    };
    struct Sent {
        QString channel, account, event, code;
        qint64 at = 0;
    };
    static QString key(const QString& account, const QString& event) { return account.toLower() + QLatin1Char('|') + event; }

    qint64 m_offset = 0;
    QHash<QString, Code> m_codes;              // by account and event
    QHash<QString, QList<qint64>> m_sendTimes; // by account
    QList<Sent> m_outbox;
    QHash<QString, Credential> m_credentials;
    QHash<QString, QList<qint64>> m_passwordFailures;
    QHash<QString, QList<QJsonObject>> m_loginDevices;  // by user id, newest first
    int m_lastDeviceId = 0;
};
