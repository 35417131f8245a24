/*
 * Places a formatted price at each horizontal grid line, along the right edge of the visible area.
 * Each render updates the origin and style, then compares a snapshot of its inputs with the
 * previous one and lays the labels out again only if they differ.
 */
#include "chart/render/YAxisAnnotation.h"

#include "chart/render/GridIndicator.h"
#include "chart/render/RendererContext.h"

#include <QFontMetricsF>
#include <cmath>

void YAxisAnnotation::setup(ChartView& view) { addChartLayer(view, labels); }

void YAxisAnnotation::updateZPosition(double z) { labels.setZPosition(z); }

void YAxisAnnotation::render(const RendererContext& context) {
    const QRectF c = context.contentRect;
    const QRectF g = context.groupContentRect;
    // Price per pixel: 10 to 20 over 200 pixels gives 0.05. A zero height gives infinity or NaN,
    // which the check below catches.
    const double step = (context.extremePoint.max - context.extremePoint.min) / c.height();
    // A flat or undefined scale has no prices to show: the labels stay as they were.
    if (step == 0 || !std::isfinite(step)) return;
    labels.setOrigin(context.visibleRect.topLeft());
    const double w = context.visibleRect.width();
    const auto& configuration = context.configuration;
    const NumberFormattingPtr f = formatter ? formatter : context.preferredFormatter;
    // The labels stay with the visible area: while the range and the pane stay, so do they.
    const double x0 = context.visibleRect.left();
    const Source source{context.extremePoint.min, context.extremePoint.max, c.translated(-x0, 0), g.translated(-x0, 0), w,
                        f.get(), configuration.captionFont};
    labels.setStyle(configuration.style.captionColor, configuration.captionFont);
    // Origin and style are already set at this point, so they are refreshed even when the texts
    // are kept.
    if (m_shown == source) return;
    m_shown = source;
    const int rows = chartGridRows(g.height(), configuration.gridInterval.v);
    // Lines enclose the rows on both sides, hence one label more than rows.
    labels.setCount(size_t(rows) + 1);
    const QFontMetricsF metrics(configuration.captionFont);
    for (int k = 0; k <= rows; ++k) {
        const double y = g.top() + k * g.height() / rows;
        // Pixels count downwards and prices upwards, so the distance from the content's bottom
        // gives the price: 40 pixels above it, with minimum 10 and step 0.05, is 12.
        const QString text = f ? f->format(context.extremePoint.min + (c.bottom() - y) * step) : QString();
        const double full = std::ceil(metrics.horizontalAdvance(text));
        const double width = std::min(full, maxWidth);
        const QString shown = full > maxWidth ? metrics.elidedText(text, Qt::ElideMiddle, width) : text;
        const double height = std::ceil(metrics.height());
        double top = y;
        // The last label is lifted to end at the group's bottom instead of hanging below it.
        if (k == rows) top = std::min(top, g.bottom() - height);
        labels.setLabel(size_t(k), shown, context.viewFrame(QRectF(x0 + w - width - 2, top, width, height)));
    }
}
