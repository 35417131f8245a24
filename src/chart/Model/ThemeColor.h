#pragma once

#include <QColor>

// A colour pair for the dark (index 0) and the light (index 1) theme, resolved when drawn.
struct ThemeColorPair {
    QColor dark;
    QColor light;
    QColor current() const;
};

namespace ChartTheme {
// The theme the chart draws in: the theme switcher's index.
int currentIndex();
void setCurrentIndex(int index);
// White in the dark theme, RGB 0.2, 0.2, 0.2 in the light one: caption titles, unchanged values.
ThemeColorPair neutral();
} // namespace ChartTheme
