#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPointer>
#include <vector>

class ChartView;

// Axis labels kept across render passes: surplus labels go off screen into a reuse list. Labels
// on screen are children of the chart view; labels taken off it belong to the pool.
class AxisLabelPool {
public:
    ~AxisLabelPool();
    void resize(ChartView& view, size_t count, const QColor& textColor, const QFont& font);
    void setZPosition(double z) { zPosition = z; }
    // Takes the visible labels off the view; both lists stay as they are.
    void takeOffScreen();

    std::vector<QPointer<QLabel>> visibleLabels;
    std::vector<QPointer<QLabel>> reusableLabels;
    double zPosition = 0;
};
