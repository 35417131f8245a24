/*
 * Decides from the URL alone whether an address may carry the session token; no name is looked up.
 * Invalid URLs and URLs without a host are refused.
 */
#include "network/BVTokenAddress.h"

#include <QHostAddress>
#include <QUrl>

namespace {

bool isLoopbackHost(const QString& host) {
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

} // namespace

bool BVTokenAddress::isAllowed(const QUrl& url, QLatin1StringView secureScheme, QLatin1StringView plainScheme) {
    if (!url.isValid() || url.host().isEmpty()) return false;
    const QString scheme = url.scheme();
    if (scheme.compare(secureScheme, Qt::CaseInsensitive) == 0) return true;
    return scheme.compare(plainScheme, Qt::CaseInsensitive) == 0 && isLoopbackHost(url.host());
}
