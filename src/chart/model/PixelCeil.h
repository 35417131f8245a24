#pragma once

#include <QMarginsF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

// Rounding lengths up to whole device pixels keeps neighbouring candle bodies equally wide and
// their edges sharp while scrolling.
namespace ChartScreen {
// The device pixel ratio the chart draws for; follows the primary screen unless set.
double scale();
void setScale(double scale); // 0 returns to the primary screen's ratio
} // namespace ChartScreen

double pixelCeil(double x, double scale);
double pixelCeil(double x);
QPointF pixelCeil(QPointF p);
QSizeF pixelCeil(QSizeF s);
QRectF pixelCeil(const QRectF& r);
QMarginsF pixelCeil(const QMarginsF& m);
