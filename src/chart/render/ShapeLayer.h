#pragma once

#include "chart/render/ChartLayer.h"
#include "chart/palette/ChartPalette.h"

#include <QColor>
#include <QLineF>
#include <QPainterPath>
#include <QVector>
#include <optional>
#include <vector>

// A filled and/or stroked path. Starts with a black fill, no stroke and line width 1; figures
// that overlap (a candle body and its wick) fill as one shape.
class ShapeLayer : public ChartLayer {
public:
    void paint(QPainter& painter) const override;

    const QPainterPath& path() const;
    void setPath(QPainterPath path);
    // The same as a path of these rectangles, or of this polyline, without building the path
    // unless it is asked for: the renderers' figures on every pass.
    void setRects(std::vector<QRectF> rects);
    void setPolyline(const std::vector<QPointF>& points);
    const std::optional<QColor>& fillColor() const { return m_fill; }
    void setFillColor(std::optional<QColor> color);
    const std::optional<QColor>& strokeColor() const { return m_stroke; }
    void setStrokeColor(std::optional<QColor> color);
    double lineWidth() const { return m_lineWidth; }
    void setLineWidth(double width);
    void setLineDashPattern(QVector<qreal> pattern);
    void setOpacity(double opacity);

private:
    void strokeAxisAligned(QPainter& painter, const QColor& color) const;
    bool isEmpty() const { return m_pathStale ? m_rects.empty() && m_segments.empty() : m_path.isEmpty(); }

    mutable QPainterPath m_path;
    // The path is yet to be made from the rectangles or segments.
    mutable bool m_pathStale = false;
    // The path as plain rectangles when it is made of nothing else (bars): filled far faster.
    std::vector<QRectF> m_rects;
    // The path as straight segments when it has no curves and no closed figures (indicator
    // lines): stroked one by one, as Qt's cost of stroking one long path grows faster than its
    // length. Neighbouring segments overlap at the joins, within a pixel of the joined outline.
    std::vector<QLineF> m_segments;
    // Only horizontal and vertical segments (grid, ticks): filled as rectangles on whole device
    // pixels, without smoothing.
    bool m_axisAligned = false;

    std::optional<QColor> m_fill = GlobalPicker::chartShapeFill();
    std::optional<QColor> m_stroke;
    double m_lineWidth = 1;
    double m_opacity = 1;
    QVector<qreal> m_dash;
};
