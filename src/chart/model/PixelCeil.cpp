/*
 * Rounds lengths up on the device pixel grid by scaling, taking the ceiling and scaling back: at
 * scale 2, 10.2 becomes 20.4, then 21, then 10.5.
 */
#include "chart/model/PixelCeil.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace {
double chosenScale = 0;
}

double ChartScreen::scale() {
    if (chosenScale > 0) return chosenScale;
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen, one unit counts as one pixel.
    return screen ? screen->devicePixelRatio() : 1.0;
}

void ChartScreen::setScale(double s) { chosenScale = s; }

double pixelCeil(double x, double scale) {
    // Ratios below 1 count as 1, which also rules out division by zero.
    const double s = std::max(scale, 1.0);
    return std::ceil(x * s) / s;
}
double pixelCeil(double x) { return pixelCeil(x, ChartScreen::scale()); }
QPointF pixelCeil(QPointF p) { return {pixelCeil(p.x()), pixelCeil(p.y())}; }
QSizeF pixelCeil(QSizeF s) { return {pixelCeil(s.width()), pixelCeil(s.height())}; }
// Position and size round separately, so at scale 1 an x and width of 0.2 end at 2, not 1.
QRectF pixelCeil(const QRectF& r) { return {pixelCeil(r.x()), pixelCeil(r.y()), pixelCeil(r.width()), pixelCeil(r.height())}; }
QMarginsF pixelCeil(const QMarginsF& m) {
    return {pixelCeil(m.left()), pixelCeil(m.top()), pixelCeil(m.right()), pixelCeil(m.bottom())};
}
