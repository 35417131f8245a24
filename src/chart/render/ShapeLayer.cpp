/*
 * Paints a shape by the cheapest route its geometry allows: opaque rectangles and solid
 * axis-aligned lines as plain fills on device pixels, other solid open lines segment by segment,
 * and the rest as a path. The geometry setters do the sorting, and paint only reads the result.
 * setRects and setPolyline mark the path stale and path() builds it on demand, while setPath goes
 * the other way and derives rectangles and segments from the path. Each setter asks for a repaint.
 */
#include "chart/render/ShapeLayer.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

namespace {

// The device pixels under the painter: its transform is a translation and a scale.
struct DeviceGrid {
    // Device pixels per unit and the offset in device pixels; rotation and shear are not taken
    // into account.
    double sx, sy, dx, dy;

    explicit DeviceGrid(const QTransform& t) : sx(t.m11()), sy(t.m22()), dx(t.dx()), dy(t.dy()) {}

    // A rectangle moved out to whole device pixels, at least one in each direction.
    QRectF snapped(const QRectF& r) const {
        const double left = std::round(r.left() * sx + dx), top = std::round(r.top() * sy + dy);
        // At scale 1 a bar from 10.2 to 10.4 rounds to 10 on both sides; left + 1 keeps it one
        // pixel wide instead of letting it vanish.
        const double right = std::max(std::round(r.right() * sx + dx), left + 1);
        const double bottom = std::max(std::round(r.bottom() * sy + dy), top + 1);
        // Goes back to the painter's units, because fillRect applies the transform again.
        return QRectF(QPointF((left - dx) / sx, (top - dy) / sy), QPointF((right - dx) / sx, (bottom - dy) / sy));
    }
    double rows(const QRectF& r) const { return r.height() * sy; }
};

// Qt's raster engine hands a translucent fill of 96 device rows or more to its thread pool, which
// for a line one pixel wide costs far more than the fill: such fills go in bands of fewer rows.
void fillInBands(QPainter& painter, const QRectF& rect, const QColor& color, const DeviceGrid& grid) {
    constexpr double kRowsPerBand = 64;
    const double rows = grid.rows(rect);
    if (color.alpha() == 255 || rows < kRowsPerBand) return painter.fillRect(rect, color);
    const double band = rect.height() * kRowsPerBand / rows;
    for (double top = rect.top(); top < rect.bottom(); top += band)
        painter.fillRect(QRectF(rect.left(), top, rect.width(), std::min(band, rect.bottom() - top)), color);
}

} // namespace

// Fills first and strokes on top. Opacity, render hints, pen and brush stay changed on the painter
// afterwards, so a caller that needs the old state must save and restore it.
void ShapeLayer::paint(QPainter& painter) const {
    if (isEmpty()) return;
    if (m_opacity < 1) painter.setOpacity(m_opacity);
    if (m_fill && m_fill->alpha() > 0) {
        // Overlapping rectangles (a wick over its body) fill as one shape only when opaque.
        if (!m_rects.empty() && m_fill->alpha() == 255) {
            // Bars and bodies stand on whole device pixels: smoothing their edges would change at
            // most one pixel of each, at many times the cost.
            const DeviceGrid grid(painter.deviceTransform());
            painter.setRenderHint(QPainter::Antialiasing, false);
            for (const QRectF& r : m_rects) painter.fillRect(grid.snapped(r), *m_fill);
        } else {
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.fillPath(path(), *m_fill);
        }
    }
    if (m_stroke && m_stroke->alpha() > 0 && m_lineWidth > 0) {
        // Dashed lines are stroked as one path so that the pattern runs on through the joins;
        // drawn one by one, each segment would start it afresh.
        const bool openLines = !m_segments.empty() && m_dash.isEmpty();
        if (m_axisAligned && openLines) return strokeAxisAligned(painter, *m_stroke);
        QPen pen(*m_stroke, m_lineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        if (!m_dash.isEmpty()) {
            // Qt's dash lengths are in units of the line width.
            QVector<qreal> units;
            // A dash of 6 at line width 2 becomes 3 units. The enclosing test keeps the divisor
            // above zero.
            for (qreal d : m_dash) units.push_back(d / m_lineWidth);
            pen.setDashPattern(units);
        }
        painter.setRenderHint(QPainter::Antialiasing, !m_axisAligned);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        if (openLines) painter.drawLines(m_segments.data(), int(m_segments.size()));
        else painter.drawPath(path());
    }
}

void ShapeLayer::strokeAxisAligned(QPainter& painter, const QColor& color) const {
    painter.setRenderHint(QPainter::Antialiasing, false);
    const DeviceGrid grid(painter.deviceTransform());
    const double half = m_lineWidth / 2;
    for (const QLineF& s : m_segments) {
        // Widens the segment by half the line width on either side. Whatever is not horizontal is
        // taken as vertical, which holds because paint comes here only when m_axisAligned is set.
        const QRectF line = s.y1() == s.y2()
                                ? QRectF(QPointF(std::min(s.x1(), s.x2()), s.y1() - half), QPointF(std::max(s.x1(), s.x2()), s.y1() + half))
                                : QRectF(QPointF(s.x1() - half, std::min(s.y1(), s.y2())), QPointF(s.x1() + half, std::max(s.y1(), s.y2())));
        fillInBands(painter, grid.snapped(line), color, grid);
    }
}

const QPainterPath& ShapeLayer::path() const {
    if (!m_pathStale) return m_path;
    m_path = QPainterPath();
    // With the winding rule a wick crossing its body adds to it; the default odd-even rule would
    // leave a hole where they overlap.
    m_path.setFillRule(Qt::WindingFill);
    for (const QRectF& r : m_rects) m_path.addRect(r);
    for (std::size_t i = 0; i < m_segments.size(); ++i) {
        // A new subpath starts only where a segment does not begin at the end of the one before,
        // so a polyline becomes one subpath with joined corners.
        if (i == 0 || m_segments[i].p1() != m_segments[i - 1].p2()) m_path.moveTo(m_segments[i].p1());
        m_path.lineTo(m_segments[i].p2());
    }
    m_pathStale = false;
    return m_path;
}

void ShapeLayer::setRects(std::vector<QRectF> rects) {
    m_rects = std::move(rects);
    m_segments.clear();
    // Closed figures of horizontal and vertical edges.
    m_axisAligned = !m_rects.empty();
    m_pathStale = true;
    setNeedsDisplay();
}

void ShapeLayer::setPolyline(const std::vector<QPointF>& points) {
    m_rects.clear();
    m_segments.clear();
    // Fewer than two points make no segment, so the layer counts as empty and paints nothing.
    m_axisAligned = points.size() > 1;
    for (std::size_t i = 1; i < points.size(); ++i) {
        m_segments.emplace_back(points[i - 1], points[i]);
        m_axisAligned = m_axisAligned && (points[i].x() == points[i - 1].x() || points[i].y() == points[i - 1].y());
    }
    m_pathStale = true;
    setNeedsDisplay();
}

// Classifies the path in three passes: collect points and rule out curves, look for plain
// rectangles, then split open lines into segments. A path that fits neither shortcut is painted
// from m_path.
void ShapeLayer::setPath(QPainterPath path) {
    m_path = std::move(path);
    m_pathStale = false;
    m_path.setFillRule(Qt::WindingFill);
    m_rects.clear();
    m_segments.clear();
    const int n = m_path.elementCount();
    std::vector<QPointF> points;
    points.reserve(std::size_t(n));
    bool onlyLines = n > 1;
    for (int i = 0; i < n && onlyLines; ++i) {
        const QPainterPath::Element& e = m_path.elementAt(i);
        // A curve stops the loop and leaves points shorter than n; the loops below index it only
        // when onlyLines still holds.
        onlyLines = e.isMoveTo() || e.isLineTo();
        points.emplace_back(e.x, e.y);
    }
    // A rectangle from addRect is five elements, a move and four lines, the last returning to the
    // start. Two bars thus give ten elements, checked from 0 and from 5.
    bool onlyRects = onlyLines && n % 5 == 0;
    for (int i = 0; onlyRects && i < n; i += 5) {
        const QPointF* p = points.data() + i;
        onlyRects = m_path.elementAt(i).isMoveTo() && !m_path.elementAt(i + 1).isMoveTo() &&
                    !m_path.elementAt(i + 2).isMoveTo() && !m_path.elementAt(i + 3).isMoveTo() &&
                    !m_path.elementAt(i + 4).isMoveTo() && p[0].y() == p[1].y() && p[1].x() == p[2].x() &&
                    p[2].y() == p[3].y() && p[3].x() == p[0].x() && p[4] == p[0];
        if (onlyRects) m_rects.emplace_back(p[0], p[2]);
    }
    // One figure that is not a rectangle drops those already collected, as the fill must cover the
    // whole path.
    if (!onlyRects) m_rects.clear();
    bool openLines = onlyLines;
    m_axisAligned = onlyLines;
    int subpathStart = 0;
    for (int i = 1; onlyLines && i < n; ++i) {
        if (m_path.elementAt(i).isMoveTo()) {
            subpathStart = i;
            continue;
        }
        const QPointF a = points[std::size_t(i) - 1], b = points[std::size_t(i)];
        m_axisAligned = m_axisAligned && (a.x() == b.x() || a.y() == b.y());
        // A closed figure keeps its path, so that its corners join.
        openLines = openLines && !(i - subpathStart >= 2 && b == points[std::size_t(subpathStart)]);
        if (openLines) m_segments.emplace_back(a, b);
    }
    // A single closed figure sends the whole path to drawPath, so segments gathered before it are
    // dropped.
    if (!openLines) m_segments.clear();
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

// Lengths are in the layer's own units, not in line widths; an empty pattern means a solid line.
void ShapeLayer::setLineDashPattern(QVector<qreal> pattern) {
    m_dash = std::move(pattern);
    setNeedsDisplay();
}

void ShapeLayer::setOpacity(double opacity) {
    m_opacity = opacity;
    setNeedsDisplay();
}
