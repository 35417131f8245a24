/*
 * Puts time labels at evenly spaced positions across the visible width, each showing the time of
 * the bar at that position. render first gathers the marks, since the label count and the shift at
 * both ends depend on the whole list, and then fills the labels in order. Formatted texts are kept
 * between passes.
 */
#include "chart/render/TimeAnnotation.h"

#include "chart/render/GridIndicator.h"
#include "chart/render/RendererContext.h"

#include <QDateTime>
#include <QFontMetricsF>
#include <cmath>

void TimeAnnotation::setup(ChartView& view) { addChartLayer(view, labels); }

void TimeAnnotation::updateZPosition(double z) { labels.setZPosition(z); }

void TimeAnnotation::render(const RendererContext& context) {
    const double w = context.visibleRect.width();
    const double x0 = context.visibleRect.left();
    const int columns = chartGridColumns(w, context.configuration.gridInterval.h);
    const QuoteList& bars = context.bars();
    const double step = context.configuration.barWidth + context.configuration.spacing;
    // Each label stands at the position whose bar it shows (with a non-negative offset this is
    // the same as walking the positions label by label).
    struct Mark {
        int bar;
        double x;
    };
    std::vector<Mark> marks;
    // Both edges count: 300 points in 3 columns from offset 50 give 50, 150, 250 and 350.
    for (int k = 0; k <= columns; ++k) {
        const double x = x0 + k * w / columns;
        // Truncation would turn a position just left of the first bar into -0, which passes the
        // test below as bar 0.
        if (x < 0) continue;
        const double q = std::trunc(x / step);
        if (q >= 0 && q < double(bars.size())) marks.push_back({int(q), x});
    }
    const auto& configuration = context.configuration;
    labels.setStyle(configuration.style.captionColor, configuration.captionFont);
    labels.setOrigin(context.visibleRect.topLeft());
    labels.setCount(marks.size());
    // Format and zone are public and may change between passes, which makes the kept texts stale.
    if (dateFormat != m_textsFormat || timeZone != m_textsZone) {
        m_textsFormat = dateFormat;
        m_textsZone = timeZone;
        m_recentTexts.clear();
    }
    if (marks.empty()) return;
    const double height = std::ceil(QFontMetricsF(configuration.captionFont).height());
    const double cy = context.contentRect.center().y();
    for (size_t k = 0; k < marks.size(); ++k) {
        const KLineModelV2& bar = bars[size_t(marks[k].bar)];
        const qint64 time = bar.date.time_since_epoch().count();
        auto text = m_recentTexts.constFind(time);
        if (text == m_recentTexts.cend()) {
            constexpr qsizetype kRecentTexts = 256;
            // Clearing comes before the insert, so the iterator used below stays valid.
            if (m_recentTexts.size() >= kRecentTexts) m_recentTexts.clear();
            text = m_recentTexts.insert(time, QDateTime::fromMSecsSinceEpoch(time, timeZone).toString(dateFormat));
        }
        const double width = labels.widthOf(*text);
        double cx = marks[k].x;
        // End labels move inwards by half their width: at x = 50 a label 40 wide spans 50 to 90.
        // Bars are compared, not positions, so marks sharing the first bar all shift.
        if (marks[k].bar == marks.front().bar) cx += width / 2;
        else if (marks[k].bar == marks.back().bar) cx -= width / 2;
        labels.setLabel(k, *text, context.viewFrame(QRectF(cx - width / 2, cy - height / 2, width, height)));
    }
}
