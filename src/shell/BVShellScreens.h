#pragma once

// The shell's screens by name: the tab bar (a language change builds the interface again under a new
// one) and each tab's chain of popups.
namespace BVShellScreens {
void registerScreens();
}
