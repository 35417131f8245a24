/*
 * Scales a design length by the ratio of the window's width to a reference width chosen by
 * orientation and size.
 */
#include "chart/Model/ChartMetrics.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

double chartScaledToWidth(double designLength, const QWidget* inside) {
    const QWidget* window = inside ? inside->window() : nullptr;
    double w = window && window->width() > 0 ? window->width() : 375;
    double h = window && window->height() > 0 ? window->height() : 812;
    double design;
    // A 390 by 844 window uses 375, so a length of 10 becomes 10.4.
    if (w <= h) design = w >= 768 ? 768 : 375;
    else design = h >= 768 ? 1024 : (h >= 375 ? 812 : 667);
    return designLength * w / design;
}
