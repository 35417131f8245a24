#pragma once

#include <QString>

class QUrl;

// The one guard for addresses that come from outside the app (push payloads, universal links,
// deferred deep links, quick actions, and the addresses servers send in banners, adverts,
// activities and version records).
namespace BVOutsideRoutes {

// Outside input may open only registered "bv://" routes, and a route that loads a web address
// only with an https address.
bool isAllowedFromOutside(const QString& route);
// A valid https address with a host: the only web address a route loads or hands to the desktop.
bool isHttpsAddress(const QUrl& address);
// What a server address opens: itself when it is an allowed route, the web page route for an
// https address, "" for anything else.
QString routeForServerAddress(const QString& address);
// The "mailto:" address (RFC 6068) of one e-mail address a server sent, encoded so that a mail
// program reads that recipient and nothing more; an empty address for anything but one plain
// address (several recipients, header fields such as "?cc=", spaces, another scheme).
QUrl mailtoAddress(const QString& address);

} // namespace BVOutsideRoutes
