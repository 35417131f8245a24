#include "account/checkout/BVWebCheckoutPolicy.h"

#include "foundation/routing/BVOutsideRoutes.h"

#include <QFileInfo>

namespace BVWebCheckoutPolicy {

namespace {

bool isLoopbackHost(const QString& host) {
    return host == QLatin1String("127.0.0.1") || host == QLatin1String("localhost") || host == QLatin1String("::1");
}

} // namespace

bool isAllowedWebAddress(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty()) return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https")) return true;
    return scheme == QLatin1String("http") && isLoopbackHost(url.host());
}

bool showsPadlock(const QUrl& url) { return url.isValid() && url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0; }

bool mayOpenInBrowser(const QUrl& url) { return showsPadlock(url) && !url.host().isEmpty(); }

Decision decideNavigation(const QUrl& url, bool asksDownload) {
    if (url.isEmpty()) return Decision::allow;
    if (!url.isValid()) return Decision::refuse;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("data")) return Decision::saveDataImage;
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return isAllowedWebAddress(url) ? (asksDownload ? Decision::download : Decision::allow) : Decision::refuse;
    if (scheme == QLatin1String("about") || scheme == QLatin1String("blob")) return asksDownload ? Decision::download : Decision::allow;
    if (scheme == QLatin1String("file") || scheme == QLatin1String("javascript") || scheme.isEmpty()) return Decision::refuse;
    // A page is outside input: only the routes any outside link may open, a web one only with an
    // https address.
    if (scheme == QLatin1String("bv")) return BVOutsideRoutes::isAllowedFromOutside(url.toString()) ? Decision::openRoute : Decision::refuse;
    return Decision::openOutside;
}

std::optional<QByteArray> dataImageBytes(const QString& address) {
    if (!address.startsWith(QLatin1String("data:image"), Qt::CaseInsensitive)) return std::nullopt;
    const qsizetype comma = address.indexOf(QLatin1Char(','));
    if (comma < 0) return std::nullopt;
    const QString header = address.left(comma);
    const QString payload = address.mid(comma + 1);
    if (header.contains(QLatin1String("base64"))) {
        QByteArray alphabet;
        for (const QChar c : payload) {
            const char a = char(c.unicode());
            if (c.unicode() < 128 && (std::isalnum(uchar(a)) || a == '+' || a == '/' || a == '=')) alphabet.append(a);
        }
        const auto decoded = QByteArray::fromBase64Encoding(alphabet);
        if (!decoded) return std::nullopt;
        return decoded.decoded;
    }
    return QByteArray::fromPercentEncoding(payload.toUtf8());
}

QString downloadExtension(const QString& suggestedName) {
    const QString extension = QFileInfo(suggestedName).suffix().toLower();
    return extension.isEmpty() || extension.size() > 5 ? QStringLiteral("png") : extension;
}

Decision decideResponse(bool canShowMimeType) { return canShowMimeType ? Decision::allow : Decision::download; }

QString loggedAddress(const QUrl& url) {
    return url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo).toString(QUrl::FullyEncoded);
}

QString loggedResponse(int status, const QUrl& url) { return QString::number(status) + QStringLiteral(" - ") + loggedAddress(url); }

} // namespace BVWebCheckoutPolicy
