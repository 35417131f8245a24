#pragma once

class QWidget;

// Design lengths scaled to the window the chart is in: phones are designed at 375 points wide,
// tablets at 768 (1024, 812 or 667 in landscape).
double chartScaledToWidth(double designLength, const QWidget* inside = nullptr);
