#include "simulator/books/SimLoginBook.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUuid>

namespace {
constexpr int kPbkdf2Rounds = 10000;
}

qint64 SimLoginBook::now() const { return QDateTime::currentSecsSinceEpoch() + m_offset; }

QJsonObject SimLoginBook::digest(const QString& password) {
    QByteArray salt(16, Qt::Uninitialized);
    for (char& c : salt) c = char(QRandomGenerator::global()->bounded(256));
    const QByteArray hash = QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, kPbkdf2Rounds, 32);
    return {{QStringLiteral("salt"), QString::fromLatin1(salt.toBase64())}, {QStringLiteral("pbkdf2"), QString::fromLatin1(hash.toBase64())}};
}

bool SimLoginBook::followsPasswordRules(const QString& p) {
    static const QRegularExpression letter(QStringLiteral("[A-Za-z]"));
    static const QRegularExpression digit(QStringLiteral("[0-9]"));
    const qsizetype length = p.toUcs4().size();
    return length >= 6 && length <= 18 && letter.match(p).hasMatch() && digit.match(p).hasMatch();
}

bool SimLoginBook::matches(const QJsonObject& digest, const QString& password) {
    const QByteArray salt = QByteArray::fromBase64(digest.value(QStringLiteral("salt")).toString().toLatin1());
    const QByteArray expected = QByteArray::fromBase64(digest.value(QStringLiteral("pbkdf2")).toString().toLatin1());
    if (salt.isEmpty() || expected.isEmpty()) return false;
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, kPbkdf2Rounds, 32) == expected;
}

SimLoginBook::SendResult SimLoginBook::sendCode(const QString& channel, const QString& account, const QString& event) {
    const qint64 t = now();
    const auto earlier = m_codes.constFind(key(account, event));
    if (earlier != m_codes.cend() && t - earlier->sentAt < resendPause) return SendResult::tooSoon;
    QList<qint64>& times = m_sendTimes[account.toLower()];
    times.removeIf([t](qint64 at) { return t - at >= 3600; });
    if (times.size() >= codesPerHour) return SendResult::tooMany;
    times.append(t);
    const QString code = QStringLiteral("%1").arg(QRandomGenerator::global()->bounded(1000000), 6, 10, QLatin1Char('0'));
    m_codes.insert(key(account, event), {code, t, 0});
    m_outbox.append({channel, account, event, code, t});
    return SendResult::sent;
}

QJsonArray SimLoginBook::outbox() const {
    QJsonArray list;
    for (const Sent& s : m_outbox)
        list.append(QJsonObject{{QStringLiteral("channel"), s.channel}, {QStringLiteral("to"), s.account},
                                {QStringLiteral("event"), s.event}, {QStringLiteral("code"), s.code},
                                {QStringLiteral("time"), QString::number(s.at)}});
    return list;
}

SimLoginBook::CodeCheck SimLoginBook::checkCode(const QString& account, const QString& event, const QString& code) {
    const auto it = m_codes.find(key(account, event));
    if (it == m_codes.end() || now() - it->sentAt > codeLifetime) return CodeCheck::missing;
    if (it->code == code) {
        m_codes.erase(it);
        return CodeCheck::ok;
    }
    if (++it->wrongTries >= wrongCodesAllowed) m_codes.erase(it);
    return CodeCheck::wrong;
}

std::pair<QString, qint64> SimLoginBook::issueCredential(const QString& scene, const QString& account, const QString& method) {
    const QString credential = QUuid::createUuid().toString(QUuid::Id128);
    const qint64 expiry = now() + credentialLifetime;
    m_credentials.insert(credential, {scene, account, method, expiry});
    return {credential, expiry};
}

std::optional<SimLoginBook::Credential> SimLoginBook::peekCredential(const QString& credential, const QString& scene) const {
    const auto it = m_credentials.constFind(credential);
    if (it == m_credentials.cend() || it->scene != scene || it->expiry < now()) return std::nullopt;
    return *it;
}

std::optional<SimLoginBook::Credential> SimLoginBook::takeCredential(const QString& credential, const QString& scene) {
    auto found = peekCredential(credential, scene);
    if (found) m_credentials.remove(credential);
    return found;
}

bool SimLoginBook::passwordLocked(const QString& account) const {
    const qint64 t = now();
    int recent = 0;
    for (qint64 at : m_passwordFailures.value(account.toLower()))
        if (t - at < passwordWindow) ++recent;
    return recent >= wrongPasswordsAllowed;
}

void SimLoginBook::notePasswordFailure(const QString& account) { m_passwordFailures[account.toLower()].append(now()); }

void SimLoginBook::addLoginDevice(const QString& userId, const LoginDevice& device) {
    QList<QJsonObject>& list = m_loginDevices[userId];
    list.prepend({{QStringLiteral("id"), QString::number(++m_lastDeviceId)},
                  {QStringLiteral("ip"), device.ip},
                  {QStringLiteral("country_name"), device.countryName},
                  {QStringLiteral("device_name"), device.deviceName},
                  {QStringLiteral("device_type"), device.deviceType},
                  {QStringLiteral("createtime"), QString::number(device.at)}});
    while (list.size() > devicesKept) list.removeLast();
}

QJsonArray SimLoginBook::loginDevices(const QString& userId) const {
    QJsonArray out;
    for (const QJsonObject& d : m_loginDevices.value(userId)) out.append(d);
    return out;
}
