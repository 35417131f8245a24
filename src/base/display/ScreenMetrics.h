#pragma once

#include <optional>

namespace kit {
class Window;
}

// Design lengths are drawn for a 375-point phone; every layout length goes through
// scaledToWidth (a few vertical ones through scaledToHeight), so that layouts follow the device
// and its orientation. The screen is read anew at every call.
double scaledToWidth(double value, std::optional<double> screenWidth = std::nullopt);
double scaledToHeight(double value);
// The same, cut to a whole number of points.
int scaledInt(double value);

double screenWidth();
double screenHeight();
// One physical pixel in points (1 ÷ the primary screen's pixel ratio).
double hairlineWidth();

// The window screens are shown in, or nullptr.
kit::Window* currentKeyWindow();
// The key window's status bar, 0 without one.
double statusBarHeight();

// Facts of the device, read once per device profile at first use: a rotation or a later change of
// the status bar does not change them.
bool isIPad();
bool isFullScreen(); // a phone with a home indicator (false when read before any key window)
double navigationBarHeight();      // 50 on tablets, else 44
double navigationBarTotalHeight(); // status bar + navigation bar
double bottomSafeAreaInset();
double tabBarTotalHeight(); // bottom safe area + 49
// Forgets the facts read so far: the next read takes them from the key window again (each test starts
// with none read).
void forgetDeviceFacts();
