#pragma once

#include <QFont>

class QWidget;

// The app's text face at a design size scaled to the window (regular weight), as the chart's tags
// and panels measure their texts with it.
QFont chartAppFont(double designSize, const QWidget* inside = nullptr);
// Width of a text in that font.
double chartTextWidth(const QString& text, double designSize, const QWidget* inside = nullptr);
