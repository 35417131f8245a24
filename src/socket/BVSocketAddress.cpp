#include "socket/BVSocketAddress.h"

#include <QDebug>
#include <QHostAddress>

namespace {

bool isLoopbackHost(const QString& host) {
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

} // namespace

std::optional<QUrl> socketURL(const QString& protocolType, const QString& ip, const QString& port) {
    const QUrl url(protocolType + QStringLiteral("://") + ip + QLatin1Char(':') + port, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()) return std::nullopt;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("wss")) return url;
    if (scheme == QLatin1String("ws") && isLoopbackHost(url.host())) return url;
    qWarning().noquote() << QStringLiteral("⚠️ [socket] refused stream address %1://%2: only wss, or ws to this machine")
                                .arg(protocolType, ip);
    return std::nullopt;
}

std::optional<QUrl> userSocketURL() { return std::nullopt; }
