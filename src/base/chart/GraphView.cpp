#include "base/chart/GraphView.h"

#include "base/palette/BasePalette.h"

GraphView::GraphView(QWidget* parent)
    : kit::ShapeView(parent), dataPoints{{0, 10}, {1, 12}, {2, 8}, {3, 15}, {4, 6}, {5, 10}, {6, 7}} {
    setFillColor(QColor()); // no fill
    setStrokeColor(GlobalPicker::graphStroke());
    setLineWidth(2);
    setBackgroundColor(Qt::transparent);
}

QPainterPath GraphView::graphPath(const std::vector<QPointF>& points, QSizeF size) {
    QPainterPath path;
    if (points.empty()) return path;
    const double w = size.width(), h = size.height();
    auto map = [&](QPointF p) { return QPointF(p.x() / 6 * w, (1 - p.y() / 15) * h); };
    QPointF prev = map(points.front());
    path.moveTo(prev);
    for (size_t i = 1; i < points.size(); ++i) {
        const QPointF next = map(points[i]);
        const QPointF mid = (prev + next) / 2;
        path.cubicTo(prev, QPointF(mid.x(), prev.y()), mid);
        path.cubicTo(QPointF(mid.x(), next.y()), next, next);
        prev = next;
    }
    return path;
}

void GraphView::layoutSubviews() { setPath(graphPath(dataPoints, bounds().size())); }

#include "moc_GraphView.cpp"
