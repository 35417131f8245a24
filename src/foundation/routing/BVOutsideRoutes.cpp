#include "foundation/routing/BVOutsideRoutes.h"

#include "foundation/routing/BVURLNavigator.h"

#include <QStringList>
#include <QUrl>

namespace {

// Routes whose item "a" is a web address the screen loads or the system opens.
const char* const kWebAddressRoutes[] = {
    "bv://main/web", "bv://page/info_webview", "bv://page/webview", "bv://home/active/web", "bv://page/external/open",
};

// The characters of an address's local part (RFC 5322 dot-atom text); of them, the ones a
// "mailto:" address must percent-encode (RFC 6068) are encoded.
bool isAtomCharacter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || QStringView(u"!#$%&'*+-/=?^_`{|}~.").contains(c);
}

bool isDomainLabel(QStringView label) {
    if (label.isEmpty() || label.size() > 63 || label.startsWith(u'-') || label.endsWith(u'-')) return false;
    for (QChar c : label)
        if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-')) return false;
    return true;
}

} // namespace

namespace BVOutsideRoutes {

QUrl mailtoAddress(const QString& address) {
    const QString text = address.trimmed();
    const qsizetype at = text.lastIndexOf(u'@');
    if (at <= 0 || at == text.size() - 1 || text.indexOf(u'@') != at) return {};
    const QString local = text.left(at);
    if (local.startsWith(u'.') || local.endsWith(u'.') || local.contains(QStringLiteral(".."))) return {};
    for (QChar c : local)
        if (!isAtomCharacter(c)) return {};
    // An international domain travels in its ASCII form.
    const QString domain = QString::fromLatin1(QUrl::toAce(text.mid(at + 1)));
    const QStringList labels = domain.split(u'.');
    if (domain.isEmpty() || labels.size() < 2) return {};
    for (const QString& label : labels)
        if (!isDomainLabel(label)) return {};
    const QByteArray encoded = "mailto:" + QUrl::toPercentEncoding(local, "!$'*+") + '@' + domain.toLatin1();
    return QUrl::fromEncoded(encoded, QUrl::StrictMode);
}


bool isAllowedFromOutside(const QString& route) {
    if (!appNavigator().canOpen(route)) return false;
    const QUrl url(route);
    const QString pattern = BVURLNavigator::patternOf(url);
    for (const char* webRoute : kWebAddressRoutes) {
        if (pattern != QLatin1String(webRoute)) continue;
        return isHttpsAddress(QUrl(routeQueryItem(url, QStringLiteral("a")).value_or(QString()), QUrl::StrictMode));
    }
    return true;
}

bool isHttpsAddress(const QUrl& address) {
    return address.isValid() && address.scheme() == QLatin1String("https") && !address.host().isEmpty();
}

QString routeForServerAddress(const QString& address) {
    if (address.startsWith(QLatin1String("bv://"))) return isAllowedFromOutside(address) ? address : QString();
    if (!isHttpsAddress(QUrl(address, QUrl::StrictMode))) return {};
    return QStringLiteral("bv://page/webview?a=") + QString::fromUtf8(QUrl::toPercentEncoding(address));
}

} // namespace BVOutsideRoutes
