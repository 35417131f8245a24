#pragma once

#include <QColor>
#include <functional>

// A colour with one value for the dark theme (index 0) and one for the light theme (index 1).
struct ThemeColorPair {
    QColor dark;
    QColor light;

    QColor at(int themeIndex) const { return themeIndex == 0 ? dark : light; }
    QColor current() const;
};

// The app's shared theme colours.
namespace GlobalPicker {

// The accent of highlighted controls; the same in both themes.
const QColor& themeBlueColor();

const ThemeColorPair& themeTextPrimary();
const ThemeColorPair& themeTextInverse();
const ThemeColorPair& themeBackgroundPage();
const ThemeColorPair& themeBackgroundBase();
const ThemeColorPair& themeBackgroundElevated();
const ThemeColorPair& themeBackgroundElevatedAlt();
const ThemeColorPair& themeBackgroundMuted();

// The theme index in force (0 dark, 1 light). Until the UI kit's theme switcher supplies it, the
// index stored under "BVUserInterfaceKey" answers.
int currentThemeIndex();
void setThemeIndexProvider(std::function<int()> provider);

} // namespace GlobalPicker
