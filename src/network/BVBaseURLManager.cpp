/*
 * Keeps an ordered list of base URLs and the index of the one in use, both guarded by one mutex.
 * The list is built from the stored settings and later replaced whole by setBaseURLs, which the
 * launch arguments also go through; stored and supplied addresses must pass isAllowedBase to enter
 * it. Switches and resets move only the index, under the lock, and announce the move after
 * releasing it.
 */
#include "network/BVBaseURLManager.h"

#include "network/BVConsole.h"
#include "network/BVTokenAddress.h"
#include "network/keys/BVNetworkNotificationNames.h"
#include "sys/NotificationCenter.h"
#include "sys/UserDefaults.h"

#include <QVariantMap>
#include <utility>

BVBaseURLManager& BVBaseURLManager::shared() {
    static BVBaseURLManager manager;
    return manager;
}

namespace {

// The session token travels with every request: https, or plain http only to this machine.
bool isAllowedBase(const QString& address) {
    // Strict parsing turns a malformed address into an invalid URL instead of letting Qt repair
    // it.
    return BVTokenAddress::isAllowed(QUrl(address, QUrl::StrictMode), QLatin1StringView("https"), QLatin1StringView("http"));
}

void reportRefused(const QString& address) {
    BVConsole::print(QStringLiteral("⚠️ refused base URL %1: only https, or http to this machine").arg(address));
}

// Told on the main thread, after the move, to whoever keeps something on the server in use.
void postMoved() { sys::NotificationCenter::defaultCenter().post(BVNotificationName::baseURLDidChange); }

} // namespace

BVBaseURLManager::BVBaseURLManager() : m_urls(storedURLs()) {}

QStringList BVBaseURLManager::storedURLs() const {
    auto& defaults = sys::UserDefaults::standard();
    defaults.registerDefaults({{primaryKey, defaultPrimary}, {backupKey, defaultBackup}});
    QStringList urls;
    // Each key falls back on its own, so the result has two entries with the primary at index 0.
    for (const auto& [key, builtIn] : {std::pair{primaryKey, defaultPrimary}, std::pair{backupKey, defaultBackup}}) {
        const QString stored = defaults.string(key);
        if (isAllowedBase(stored)) {
            urls.append(stored);
        } else {
            reportRefused(stored);
            urls.append(builtIn);
        }
    }
    return urls;
}

QStringList BVBaseURLManager::baseURLs() const {
    std::lock_guard lock(m_mutex);
    return m_urls;
}

int BVBaseURLManager::currentIndex() const {
    std::lock_guard lock(m_mutex);
    return m_currentIndex;
}

QUrl BVBaseURLManager::currentURL() const {
    std::lock_guard lock(m_mutex);
    const int index = m_currentIndex >= 0 && m_currentIndex < m_urls.size() ? m_currentIndex : 0;
    return m_urls.isEmpty() ? QUrl() : QUrl(m_urls.at(index));
}

bool BVBaseURLManager::hasNext() const {
    std::lock_guard lock(m_mutex);
    return m_currentIndex < m_urls.size() - 1;
}

// Wraps round: with two URLs, index 1 becomes (1 + 1) % 2 = 0.
void BVBaseURLManager::switchToNext() {
    QString url;
    {
        // The lock ends with this block: std::mutex is not recursive, so an observer reading
        // currentURL() during the post would deadlock if it were still held.
        std::lock_guard lock(m_mutex);
        if (m_urls.isEmpty()) return;
        m_currentIndex = (m_currentIndex + 1) % int(m_urls.size());
        url = m_urls.at(m_currentIndex);
    }
    BVConsole::print(QStringLiteral("🔄 BaseURL 已切换到: ") + url);
    postMoved();
}

bool BVBaseURLManager::switchToNextIfAvailable() {
    QString url;
    {
        std::lock_guard lock(m_mutex);
        // With two URLs, index 0 passes (0 < 1) and moves to 1, where the next call returns false;
        // an empty list also returns false.
        if (m_currentIndex >= m_urls.size() - 1) return false;
        url = m_urls.at(++m_currentIndex);
    }
    BVConsole::print(QStringLiteral("🔄 BaseURL 已切换到: ") + url);
    postMoved();
    return true;
}

void BVBaseURLManager::reset() {
    QString url;
    bool moved = false;
    {
        std::lock_guard lock(m_mutex);
        // Must be read before the index is overwritten, or no reset would count as a move.
        moved = m_currentIndex != 0;
        m_currentIndex = 0;
        url = m_urls.value(0);
    }
    BVConsole::print(QStringLiteral("🔄 BaseURL 已重置到: ") + url);
    if (moved) postMoved();
}

void BVBaseURLManager::setBaseURLs(const QStringList& urls) {
    QStringList allowed;
    for (const QString& url : urls) {
        if (isAllowedBase(url)) allowed.append(url);
        else reportRefused(url);
    }
    // storedURLs() leaves the guarded members alone, so the lock is needed only for the swap
    // below.
    const QStringList list = allowed.isEmpty() ? storedURLs() : allowed;
    std::lock_guard lock(m_mutex);
    m_urls = list;
    m_currentIndex = 0;
}

std::expected<void, QString> BVBaseURLManager::configureFromArguments(const QStringList& arguments) {
    QString address;
    // The last occurrence wins, and a final "--api-base" with no value after it is ignored.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments.at(i);
        if (arg == QLatin1String("--api-base") && i + 1 < arguments.size()) address = arguments.at(i + 1);
        else if (arg.startsWith(QLatin1String("--api-base="))) address = arg.mid(11);
    }
    if (address.isEmpty()) address = qEnvironmentVariable("BRISVALE_API_BASE");
    if (address.isEmpty()) return {};
    // Checked here because setBaseURLs would answer a refused address by returning to the stored
    // settings and index 0.
    if (!isAllowedBase(address))
        return std::unexpected(QStringLiteral("not an https address, nor http to this machine: %1").arg(address));
    // The list then has a single entry, so hasNext() is false and there is no backup to switch to.
    setBaseURLs({address.endsWith(QLatin1Char('/')) ? address : address + QLatin1Char('/')});
    return {};
}
