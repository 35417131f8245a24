#pragma once

#include "chart/view/IndicatorLabel.h"

// The selected-price tag of the sub panes: a body with a pointer of `triangleWidth` on the side
// that faces into the chart (`left` for a tag at the right edge). A width of 0 is a plain rectangle.
class IndicatorLabelV1 : public IndicatorLabel {
    Q_OBJECT
public:
    enum class Direction { left, right };

    explicit IndicatorLabelV1(QWidget* parent = nullptr);

    double triangleWidth() const { return m_triangleWidth; }
    void setTriangleWidth(double width);
    Direction triangleDirection() const { return m_direction; }
    void setTriangleDirection(Direction direction);

    QPainterPath shapePath(QSizeF size) const override;
    QRectF labelFrame(QSizeF size) const override;
    QSizeF sizeThatFits(QSizeF proposed) const override;

private:
    double m_triangleWidth = 0;
    Direction m_direction = Direction::left;
};
