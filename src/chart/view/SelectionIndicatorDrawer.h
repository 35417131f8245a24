#pragma once

#include "chart/render/GradientLayer.h"
#include "chart/render/ShapeLayer.h"

#include <QPointF>
#include <QRectF>

class ChartView;

// The cross-hair over the selected bar: a soft vertical band, a horizontal line at the finger's
// height and a dot where they cross. Owned by the chart view, only hidden and shown.
class SelectionIndicatorDrawer {
public:
    SelectionIndicatorDrawer();
    void addTo(ChartView& view);

    // `visibleRect` is the view's visible area in content coordinates: the band runs its height
    // and the line its width.
    void draw(const QRectF& visibleRect, const QColor& lineColor, bool showsHorizontalLine, double bandWidth, QPointF point);
    double zPosition() const { return m_z; }
    void setZPosition(double z);
    bool isHidden() const { return m_hidden; }
    void setHidden(bool hidden);

    GradientLayer vLineLayer;
    ShapeLayer hLineLayer;
    ShapeLayer pointLayer;

private:
    double m_z = 0;
    bool m_hidden = false;
    bool m_pointShown = true;
};
