#pragma once

#include "foundation/routing/BVRouteScreens.h"

#include <QLatin1StringView>
#include <QString>
#include <vector>

// One route of an area: the address, the screen it opens, the query items copied into the
// screen's fields and how the screen is shown.
struct BVRouteField {
    enum class Kind {
        text,           // the item's percent-decoded value; left unset when the item is missing
        textOrZero,     // the same, "0" when the item is missing
        integer,        // base-10 whole number of the item ("0" when missing, 0 when it does not parse)
    };
    const char* field;
    const char* item;   // "a" or "b"
    Kind kind = Kind::text;
};

// Who may open a route's screen: anyone, or only a signed-in user (the account's own data, money
// and security); for a signed-out user such a route opens the login first and its screen after a
// successful sign-in.
enum class BVRouteAccess { anyone, signedIn };

struct BVRouteEntry {
    const char* pattern;
    QLatin1StringView screen;  // a BVScreenName
    std::vector<BVRouteField> fields;
    BVRoutePresentation presentation = BVRoutePresentation::push;
    QLatin1StringView tabletScreen = {};  // the screen opened on tablets instead, when it differs
    BVRouteAccess access = BVRouteAccess::anyone;
};

// Registers each entry on the app-wide router, in order. The handler copies the fields and hands
// the screen to the route screens; while the screen is not built in this app, opening the route
// writes one console line and shows nothing. A route for signed-in users opened while signed out
// presents the login on the context and waits: the next successful sign-in opens it on the same
// context (when that is still there), a cancelled sign-in or another such route forgets it.
void registerRouteTable(const std::vector<BVRouteEntry>& table);

// The fields a route hands its screen, as Qt property values (a missing text item is left out).
QVariantMap routeFields(const BVRouteEntry& entry, const QUrl& url);
