#pragma once

#include <QString>

// What every request reads of the app's session when it is built: the stored session token and
// the interface language. One place, so that the request headers and the expired-session handling
// agree on where the token lives.
namespace BVAPISession {

QString token();       // "" when signed out
void clearToken();     // stores the empty token: signed out
QString language();    // the current interface language code

} // namespace BVAPISession

// True when a non-empty session token is stored; read afresh on every call.
bool isLoggedIn();
