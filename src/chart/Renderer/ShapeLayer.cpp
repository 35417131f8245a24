/*
 * Paints one path with an optional fill and stroke. setPath studies the geometry once and records
 * whether it consists of plain rectangles or axis-aligned lines, and paint uses these results to
 * pick a drawing method. The setters request a redraw even when the value is unchanged.
 */
#include "chart/Renderer/ShapeLayer.h"

#include <QPainter>
#include <QPen>

void ShapeLayer::paint(QPainter& painter) const {
    if (m_path.isEmpty()) return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (m_opacity < 1) painter.setOpacity(m_opacity);
    if (m_fill && m_fill->alpha() > 0) {
        // Overlapping rectangles (a wick over its body) fill as one shape only when opaque.
        if (!m_rects.empty() && m_fill->alpha() == 255) {
            for (const QRectF& r : m_rects) painter.fillRect(r, *m_fill);
        } else {
            painter.fillPath(m_path, *m_fill);
        }
    }
    if (m_stroke && m_stroke->alpha() > 0 && m_lineWidth > 0) {
        QPen pen(*m_stroke, m_lineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        if (!m_dash.isEmpty()) {
            // Qt's dash lengths are in units of the line width.
            QVector<qreal> units;
            // A dash of 4 with a line width of 2 becomes 2 units; the width was checked to be
            // above 0 before this division.
            for (qreal d : m_dash) units.push_back(d / m_lineWidth);
            pen.setDashPattern(units);
        }
        // Horizontal and vertical lines are drawn without antialiasing, which would blur them
        // across neighbouring pixels.
        if (m_axisAligned) painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(m_path);
    }
}

void ShapeLayer::setPath(QPainterPath path) {
    m_path = std::move(path);
    // With the winding rule, overlapping shapes drawn in the same direction fill as a union; the
    // odd-even rule would leave holes.
    m_path.setFillRule(Qt::WindingFill);
    m_rects.clear();
    const int n = m_path.elementCount();
    // A closed rectangle takes five elements: one move and four lines, the last returning to the
    // start. Ten elements can thus be two rectangles.
    bool onlyRects = n > 0 && n % 5 == 0;
    for (int i = 0; onlyRects && i < n; i += 5) {
        const auto e = [&](int k) { return m_path.elementAt(i + k); };
        onlyRects = e(0).isMoveTo() && e(1).isLineTo() && e(2).isLineTo() && e(3).isLineTo() && e(4).isLineTo() &&
                    e(0).y == e(1).y && e(1).x == e(2).x && e(2).y == e(3).y && e(3).x == e(0).x &&
                    e(4).x == e(0).x && e(4).y == e(0).y;
        if (onlyRects) m_rects.emplace_back(QPointF(e(0).x, e(0).y), QPointF(e(2).x, e(2).y));
    }
    // One mismatch discards the rectangles already collected, since they would cover just part of
    // the path.
    if (!onlyRects) m_rects.clear();
    m_axisAligned = n > 1;
    for (int i = 1; m_axisAligned && i < n; ++i) {
        const auto e = m_path.elementAt(i);
        // A move draws nothing, so the jump between two subpaths may be diagonal without affecting
        // the result.
        if (e.isMoveTo()) continue;
        const auto p = m_path.elementAt(i - 1);
        m_axisAligned = e.isLineTo() && (e.x == p.x || e.y == p.y);
    }
    setNeedsDisplay();
}

void ShapeLayer::setFillColor(std::optional<QColor> color) {
    m_fill = std::move(color);
    setNeedsDisplay();
}

void ShapeLayer::setStrokeColor(std::optional<QColor> color) {
    m_stroke = std::move(color);
    setNeedsDisplay();
}

void ShapeLayer::setLineWidth(double width) {
    m_lineWidth = width;
    setNeedsDisplay();
}

void ShapeLayer::setLineDashPattern(QVector<qreal> pattern) {
    m_dash = std::move(pattern);
    setNeedsDisplay();
}

void ShapeLayer::setOpacity(double opacity) {
    m_opacity = opacity;
    setNeedsDisplay();
}
