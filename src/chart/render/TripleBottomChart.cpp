/*
 * Turns a list of bar start times and an entry price into a joined line, a dot per matched bar and
 * a dashed horizontal line. Each render looks the times up among the current bars again, so the
 * marks follow changes of the data and the scale. The dot layers are made on demand and reused;
 * setup has to come first, because new dots go onto the host of the solid line.
 */
#include "chart/render/TripleBottomChart.h"

#include "chart/render/RendererContext.h"

#include <QRegularExpression>

TripleBottomChart::TripleBottomChart(const QStringList& texts, double entryPrice) : entryPrice(entryPrice) {
    for (const QString& text : texts) {
        // toLongLong also accepts surrounding spaces, which this pattern refuses: "1700000000" is
        // kept, " 12" is dropped. The ok flag drops digits that overflow 64 bits.
        static const QRegularExpression wholeNumber(QStringLiteral("^[+-]?[0-9]+$"));
        bool ok = false;
        const qlonglong t = text.toLongLong(&ok, 10);
        if (ok && wholeNumber.match(text).hasMatch()) times.push_back(t);
    }
    solidLayer.setLineWidth(1.5);
    solidLayer.setFillColor(std::nullopt);
    dashedLayer.setLineWidth(1);
    dashedLayer.setFillColor(std::nullopt);
    dashedLayer.setLineDashPattern({4, 4});
}

void TripleBottomChart::setup(ChartView& view) {
    addChartLayer(view, solidLayer);
    addChartLayer(view, dashedLayer);
}

void TripleBottomChart::updateZPosition(double z) {
    // Remembered for the dots that render creates later.
    m_z = z;
    solidLayer.setZPosition(z);
    dashedLayer.setZPosition(z);
    for (auto& dot : dotLayers) dot->setZPosition(z);
}

std::vector<QPointF> TripleBottomChart::points(const RendererContext& context) const {
    const QuoteList& bars = context.bars();
    std::vector<QPointF> found;
    for (const std::int64_t t : times) {
        // A time without a bar is skipped, so the line then joins its found neighbours directly.
        const auto bar = std::find_if(bars.begin(), bars.end(), [t](const KLineModelV2& b) { return b.start == t; });
        if (bar == bars.end()) continue;
        const int i = int(bar - bars.begin());
        found.emplace_back(context.layout.midX(i), context.yPosition(bar->low));
    }
    return found;
}

void TripleBottomChart::render(const RendererContext& context) {
    // Without times the entry line is cleared too, even if the entry price is positive.
    if (times.empty()) {
        solidLayer.setPath(QPainterPath());
        dashedLayer.setPath(QPainterPath());
        for (auto& dot : dotLayers) dot->setHidden(true);
        return;
    }
    const auto pts = points(context);
    QPainterPath line;
    // A single point gets its dot but no line.
    if (pts.size() >= 2) {
        line.moveTo(pts.front());
        for (size_t k = 1; k < pts.size(); ++k) line.lineTo(pts[k]);
    }
    solidLayer.setPath(line);
    solidLayer.setStrokeColor(patternColor);

    // The pool only grows here; when fewer points are found, the loop below hides the surplus
    // dots.
    while (dotLayers.size() < pts.size()) {
        auto dot = std::make_unique<ShapeLayer>();
        dot->setFillColor(patternColor);
        dot->setStrokeColor(std::nullopt);
        dot->setZPosition(m_z);
        // Beside the line, on the host the line was added to in setup.
        if (ChartLayerHost* host = solidLayer.superlayer()) host->addSublayer(dot.get());
        dotLayers.push_back(std::move(dot));
    }
    for (size_t k = 0; k < dotLayers.size(); ++k) {
        const bool shown = k < pts.size();
        dotLayers[k]->setHidden(!shown);
        if (!shown) continue;
        QPainterPath dot;
        dot.addEllipse(QRectF(pts[k].x() - dotRadius, pts[k].y() - dotRadius, 2 * dotRadius, 2 * dotRadius));
        dotLayers[k]->setPath(dot);
    }

    QPainterPath dashed;
    // A price of zero or less leaves the dashed path empty.
    if (entryPrice > 0) {
        const double y = context.yPosition(entryPrice), left = context.visibleRect.left();
        dashed.moveTo(left, y);
        dashed.lineTo(left + context.visibleRect.width(), y);
    }
    dashedLayer.setPath(dashed);
    dashedLayer.setStrokeColor(patternColor);
}

void TripleBottomChart::tearDown(ChartView&) {
    solidLayer.removeFromSuperlayer();
    dashedLayer.removeFromSuperlayer();
    // A render after another setup makes new dots on the host the solid line has then.
    dotLayers.clear();
}
