#pragma once

#include "rx/Error.h"

#include <QString>

// Request failures as values. A transport failure (no answer arrived) has the domain "transport"
// and a URL-loading code (-1001 timed out, -1004 cannot connect, ...); the errors the request
// manager makes itself have an empty domain, a code (-1 or the HTTP status) and a description.
namespace BVNetworkError {

inline const QString transportDomain = QStringLiteral("transport");

enum Code {
    unknown = -1,
    cancelled = -999,
    timedOut = -1001,
    cannotFindHost = -1003,
    cannotConnectToHost = -1004,
    connectionLost = -1005,
    dnsLookupFailed = -1006,
    notConnected = -1009,
    internationalRoamingOff = -1018,
    callIsActive = -1019,
    dataNotAllowed = -1020,
    secureConnectionFailed = -1200,
};

rx::Error transport(int code, const QString& detail);
rx::Error make(int code, const QString& description);  // empty domain
bool isTransport(const rx::Error& error);

// The six failures on which the session retries and the manager may try the backup address.
bool isConnectivityError(const rx::Error& error);
// The ten failures on which the failover plugin moves the base URL.
bool isFailoverError(const rx::Error& error);
// Failures where the request provably never reached a server (nothing can have happened there).
bool neverReachedServer(const rx::Error& error);
// The request went but no answer came (timed out, connection lost): what it did is unknown. Not
// one: a failure before it went (no network, no server to reach).
bool answerLost(const rx::Error& error);

} // namespace BVNetworkError
