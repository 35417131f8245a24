/*
 * Resolves colour pairs against the application's theme index, which is read on each call, so a
 * theme switch shows at the next draw.
 */
#include "chart/Model/ThemeColor.h"

#include "kit/theme/Theme.h"

QColor ThemeColorPair::current() const { return ChartTheme::currentIndex() == 0 ? dark : light; }

int ChartTheme::currentIndex() { return kit::Theme::index(); }
void ChartTheme::setCurrentIndex(int index) { kit::Theme::setIndex(index); }
ThemeColorPair ChartTheme::neutral() { return {QColor(Qt::white), QColor::fromRgbF(0.2f, 0.2f, 0.2f)}; }
