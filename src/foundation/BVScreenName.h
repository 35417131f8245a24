#pragma once

#include <QLatin1StringView>
#include <span>

// The name of every screen that code makes by name through the route screens (a route's screen, a
// tab's root, a sheet another area builds) is a constant BVScreenName::tradeDetails and so on, kept
// per layer in foundation/screens/BV<Layer>ScreenNames.h: the layer that registers the screen owns
// the line, and a file that opens a screen includes its layer's header, so a new name rebuilds only
// those. Areas register their screens under these names (BVRouteScreens::add) and every lookup uses
// them, so a mistyped name does not compile. A name that a route of the server's leads to keeps the
// route table's spelling; the constant's own name is plain.
//
// A new screen: add its line to its layer's header, register it in the area's registerScreens()
// and take it off notBuiltYet() when it was listed there.
namespace BVScreenName {

// Every name of every layer's header.
std::span<const QLatin1StringView> all();

// The names that code asks for but no area builds yet. Asking for one makes nothing (a route
// writes one console line); the list shrinks as the areas arrive, and a test keeps it true: a
// name is either registered or listed here, never both.
std::span<const QLatin1StringView> notBuiltYet();

} // namespace BVScreenName
