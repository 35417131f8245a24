/*
 * Draws a pane's grid as one path, with line counts taken from the configured intervals and
 * spacing stretched to fill the area evenly.
 */
#include "chart/render/GridIndicator.h"

#include "chart/render/RendererContext.h"

#include <QPainterPath>
#include <cmath>

int chartGridRows(double height, double interval) {
    const double q = height / interval;
    // A height of 250 with an interval of 60 gives 4 rows, each 62.5 tall. An interval of zero
    // makes the quotient infinite or NaN, which must not be cast to int.
    const int n = std::isfinite(q) ? int(std::trunc(q)) : 1;
    return n < 2 ? 1 : n;
}
int chartGridColumns(double width, double interval) { return chartGridRows(width, interval); }

GridIndicator::GridIndicator(QColor color, double lineWidth) {
    layer.setFillColor(QColor(Qt::transparent));
    layer.setStrokeColor(color);
    layer.setLineWidth(lineWidth);
}

void GridIndicator::setup(ChartView& view) { addChartLayer(view, layer); }

void GridIndicator::render(const RendererContext& context) {
    const double w = context.visibleRect.width();
    const double x0 = context.visibleRect.left();
    const QRectF g = context.groupContentRect;
    const auto& interval = context.configuration.gridInterval;
    QPainterPath path;
    const int rows = chartGridRows(g.height(), interval.v);
    double y = g.top();
    for (int k = 0; k <= rows; ++k, y += g.height() / rows) {
        path.moveTo(x0, y);
        path.lineTo(x0 + w, y);
    }
    const int columns = chartGridColumns(w, interval.h);
    // Columns get inner lines only, while the rows above include both edges.
    double x = x0 + w / columns;
    for (int k = 1; k < columns; ++k, x += w / columns) {
        path.moveTo(x, g.top());
        path.lineTo(x, g.bottom());
    }
    layer.setPath(std::move(path));
}
