#include "chart/Model/ThemeColor.h"

namespace {
int themeIndex = 0;
}

QColor ThemeColorPair::current() const { return ChartTheme::currentIndex() == 0 ? dark : light; }

int ChartTheme::currentIndex() { return themeIndex; }
void ChartTheme::setCurrentIndex(int index) { themeIndex = index; }
ThemeColorPair ChartTheme::neutral() { return {QColor(Qt::white), QColor::fromRgbF(0.2f, 0.2f, 0.2f)}; }
