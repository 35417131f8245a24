#include "chart/Renderer/ShapeLayer.h"

#include <QPainter>
#include <QPen>

void ShapeLayer::paint(QPainter& painter) const {
    if (m_path.isEmpty()) return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (m_opacity < 1) painter.setOpacity(m_opacity);
    if (m_fill && m_fill->alpha() > 0) painter.fillPath(m_path, *m_fill);
    if (m_stroke && m_stroke->alpha() > 0 && m_lineWidth > 0) {
        QPen pen(*m_stroke, m_lineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        if (!m_dash.isEmpty()) {
            // Qt's dash lengths are in units of the line width.
            QVector<qreal> units;
            for (qreal d : m_dash) units.push_back(d / m_lineWidth);
            pen.setDashPattern(units);
        }
        painter.strokePath(m_path, pen);
    }
}

void ShapeLayer::setPath(QPainterPath path) {
    m_path = std::move(path);
    m_path.setFillRule(Qt::WindingFill);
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
