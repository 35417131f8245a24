#pragma once

#include <QLatin1StringView>

class QUrl;

// The rule for every address the session token travels to, REST and streams alike: encrypted, or
// unencrypted only to this machine (the local simulator).
namespace BVTokenAddress {

// True for `secureScheme`, and for `plainScheme` with a loopback host.
bool isAllowed(const QUrl& url, QLatin1StringView secureScheme, QLatin1StringView plainScheme);

} // namespace BVTokenAddress
