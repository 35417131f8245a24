#pragma once

#include <QString>
#include <expected>

// What the command line's --open opens once the tab shell is shown: any registered route on the
// selected tab, or "bv://dev/screen?a=<screen name>", which opens any registered screen by its
// BVScreenName so that a screen without a route of its own can be pictured. The screen is pushed
// on the selected tab, or presented over it when it is a bottom sheet; the address's other query
// items are set on it as text properties first ("&futureId=5").
//
// Only main's --open comes here. The "dev" routes are never registered on the app's router, which
// refuses every "bv://dev/..." address, so deep links, pushes, adverts and web pages cannot reach
// them.
namespace BVCommandLineRoute {

// Opens `route`; the reason as one line when nothing opened.
std::expected<void, QString> open(const QString& route);

} // namespace BVCommandLineRoute
