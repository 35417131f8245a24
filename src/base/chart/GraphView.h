#pragma once

#include "kit/ShapeView.h"

#include <QPainterPath>
#include <vector>

// A smooth orange line through a series of values (x from 0 to 6, y from 0 to 15), redrawn to
// the view's size on every layout pass. Each step between two values is an S: the line leaves and
// reaches every point horizontally.
class GraphView : public kit::ShapeView {
    Q_OBJECT
public:
    explicit GraphView(QWidget* parent = nullptr);

    std::vector<QPointF> dataPoints;

    static QPainterPath graphPath(const std::vector<QPointF>& points, QSizeF size);
    void layoutSubviews() override;
};
