/*
 * Turns the extreme points into a price per point of height, sizes the label pool to the grid's
 * rows plus one, then formats, shortens and places a label per line. The lines divide
 * groupContentRect while prices are measured over contentRect, so a line outside contentRect reads
 * a price beyond the extremes.
 */
#include "chart/Renderer/YAxisAnnotation.h"

#include "chart/Renderer/GridIndicator.h"
#include "chart/View/ChartView.h"
#include "chart/View/RendererContext.h"

#include <QFontMetricsF>
#include <cmath>

void YAxisAnnotation::render(ChartView& view, const RendererContext& context) {
    const QRectF c = context.contentRect;
    const QRectF g = context.groupContentRect;
    const double step = (context.extremePoint.max - context.extremePoint.min) / c.height();
    // A flat or undefined scale has no prices to show: the labels stay as they were.
    if (step == 0 || !std::isfinite(step)) return;
    const double w = view.width();
    const double x0 = view.contentOffset().x();
    const int rows = chartGridRows(g.height(), view.configuration().gridInterval.v);
    const auto& configuration = context.configuration;
    labels.resize(view, size_t(rows) + 1, configuration.style.captionColor, configuration.captionFont);
    const NumberFormattingPtr f = formatter ? formatter : context.preferredFormatter;
    const QFontMetricsF metrics(configuration.captionFont);
    for (int k = 0; k <= rows; ++k) {
        QLabel* label = labels.visibleLabels[size_t(k)];
        const double y = g.top() + k * g.height() / rows;
        // Y grows downward, so the price rises with the distance from the bottom: extremes 100 and
        // 200 over 200 points give a step of 0.5, and 50 points up reads 125.
        const QString text = f ? f->format(context.extremePoint.min + (c.bottom() - y) * step) : QString();
        const double full = std::ceil(metrics.horizontalAdvance(text));
        const double width = std::min(full, maxWidth);
        const QString shown = full > maxWidth ? metrics.elidedText(text, Qt::ElideMiddle, width) : text;
        if (label->text() != shown) label->setText(shown);
        const double height = std::ceil(metrics.height());
        double top = y;
        // The last line is the group's bottom edge, so its label is lifted to end there.
        if (k == rows) top = std::min(top, g.bottom() - height);
        view.placeSubview(label, QRectF(x0 + w - width - 2, top, width, height));
    }
}
