#pragma once

#include <QString>

// The popups a tab runs the first time its root screen shows: its chain of popups, then, on the
// user's launch tab, the open-screen advert over the window.
namespace BVPopupChain {

// Starts the chain of the tab whose page identifier is `pageId` ("home", "trading", "order", "my")
// and shows the open-screen advert when the stored launch tab ("TabBarIndex", 0 when none) is
// `launchTab` (never for a negative one).
void start(const QString& pageId, int launchTab);

} // namespace BVPopupChain
