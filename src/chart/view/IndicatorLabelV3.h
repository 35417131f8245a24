#pragma once

#include "chart/view/IndicatorLabel.h"

// The floating latest-price tag shown while the newest bar is scrolled out of view: a rounded body
// with a small arrow pointing right, towards the newest bar. Tapping it scrolls there.
class IndicatorLabelV3 : public IndicatorLabel {
    Q_OBJECT
public:
    explicit IndicatorLabelV3(QWidget* parent = nullptr);

    double cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(double radius);
    double triangleWidth() const { return m_triangleWidth; }
    void setTriangleWidth(double width);

    ShapeLayer arrowLayer;
    std::function<void()> onTap;

    QPainterPath shapePath(QSizeF size) const override;
    QPainterPath arrowPath(QSizeF size) const;
    QRectF labelFrame(QSizeF size) const override;
    QSizeF sizeThatFits(QSizeF proposed) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    double m_cornerRadius = 6;
    double m_triangleWidth = 5;
};
