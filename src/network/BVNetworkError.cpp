#include "network/BVNetworkError.h"

#include <QSet>

rx::Error BVNetworkError::transport(int code, const QString& detail) {
    return rx::Error{transportDomain, code, detail, {}};
}

rx::Error BVNetworkError::make(int code, const QString& description) { return rx::Error{QString(), code, description, {}}; }

bool BVNetworkError::isTransport(const rx::Error& error) { return error.domain == transportDomain; }

bool BVNetworkError::isConnectivityError(const rx::Error& error) {
    static const QSet<int> codes{timedOut, connectionLost, notConnected, cannotConnectToHost, cannotFindHost, dnsLookupFailed};
    return isTransport(error) && codes.contains(error.code);
}

bool BVNetworkError::isFailoverError(const rx::Error& error) {
    static const QSet<int> codes{timedOut,        cannotConnectToHost,     cannotFindHost, connectionLost,
                                 notConnected,    dnsLookupFailed,         internationalRoamingOff,
                                 callIsActive,    dataNotAllowed,          secureConnectionFailed};
    return isTransport(error) && codes.contains(error.code);
}

bool BVNetworkError::neverReachedServer(const rx::Error& error) {
    return isTransport(error) && (error.code == cannotConnectToHost || error.code == cannotFindHost || error.code == dnsLookupFailed);
}

// A request made while the device had no network waited for one and never went out: nothing can
// have been carried out, so it is an ordinary failure, whatever the request was.
bool BVNetworkError::answerLost(const rx::Error& error) {
    return isTransport(error) && error.code != notConnected && !neverReachedServer(error);
}
