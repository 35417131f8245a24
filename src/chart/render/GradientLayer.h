#pragma once

#include "chart/render/ChartLayer.h"

#include <QColor>
#include <QRectF>
#include <vector>

// A rectangle filled with evenly spaced colour stops from top to bottom.
class GradientLayer : public ChartLayer {
public:
    void paint(QPainter& painter) const override;
    QRectF frame() const { return m_frame; }
    void setFrame(const QRectF& frame);
    void setColors(std::vector<QColor> colors);

private:
    QRectF m_frame;
    std::vector<QColor> m_colors;
};
