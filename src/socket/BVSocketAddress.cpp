/*
 * Keeps one app-wide stream address behind a mutex and builds a checked URL from it on request. A
 * refusal and a missing address both come out as no URL.
 */
#include "socket/BVSocketAddress.h"

#include "network/BVResponseRecords.h"
#include "network/BVTokenAddress.h"

#include <QDebug>
#include <mutex>

std::optional<QUrl> socketURL(const QString& protocolType, const QString& ip, const QString& port) {
    // Strict parsing rejects malformed text, where the tolerant mode would try to repair it.
    const QUrl url(protocolType + QStringLiteral("://") + ip + QLatin1Char(':') + port, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()) return std::nullopt;
    if (BVTokenAddress::isAllowed(url, QLatin1StringView("wss"), QLatin1StringView("ws"))) return url;
    qWarning().noquote() << QStringLiteral("⚠️ [socket] refused stream address %1://%2: only wss, or ws to this machine")
                                .arg(protocolType, ip);
    return std::nullopt;
}

namespace {
std::mutex addressMutex;
std::optional<BVSocketModel> storedAddress;
} // namespace

std::optional<BVSocketModel> socketAddress() {
    std::lock_guard lock(addressMutex);
    return storedAddress;
}

void setSocketAddress(const std::optional<BVSocketModel>& address) {
    std::lock_guard lock(addressMutex);
    storedAddress = address;
}

std::optional<QUrl> userSocketURL() {
    // Works on a copy, so the lock is free while the URL is built and all three parts come from
    // one stored address.
    const auto address = socketAddress();
    if (!address) return std::nullopt;
    return socketURL(address->protocolType, address->ip, address->port);
}
