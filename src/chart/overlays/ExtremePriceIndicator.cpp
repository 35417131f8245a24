/*
 * Finds the highest high and the lowest low among the visible bars and marks each with a short
 * stroke and a price label. Each render scans the bars afresh and rebuilds one path that holds
 * both strokes. The layer and the labels are made once in the constructor, attached to a view by
 * setup and detached by tearDown.
 */
#include "chart/overlays/ExtremePriceIndicator.h"

#include "chart/model/PixelCeil.h"
#include "chart/render/RendererContext.h"
#include "chart/view/ChartView.h"
#include "foundation/palette/TextColors.h"

#include <QLabel>

ExtremePriceIndicator::ExtremePriceIndicator(kit::ColorPicker color) : hLabel(new QLabel), lLabel(new QLabel), color(color) {
    m_owned.own({hLabel, lLabel});
    // At a screen scale of 2 the line is 0.5 wide, one device pixel. The floor of 1.0 keeps a
    // smaller scale from thickening it.
    layer.setLineWidth(1 / std::max(ChartScreen::scale(), 1.0));
    layer.setFillColor(std::nullopt);
    for (QLabel* l : {hLabel, lLabel}) l->setAttribute(Qt::WA_TransparentForMouseEvents);
}

ExtremePriceIndicator::~ExtremePriceIndicator() = default;

void ExtremePriceIndicator::setup(ChartView& view) {
    addChartLayer(view, layer);
    hLabel->setParent(&view);
    lLabel->setParent(&view);
    // Qt hides a widget when its parent changes, so show has to follow setParent.
    hLabel->show();
    lLabel->show();
}

void ExtremePriceIndicator::updateZPosition(double z) {
    layer.setZPosition(z);
    hLabel->raise();
    lLabel->raise();
}

void ExtremePriceIndicator::render(const RendererContext& context) {
    const BarRange range = context.visibleRange;
    // Written as a negated "less than" so that NaN limits also end here.
    if (range.isEmpty() || !(context.extremePoint.min < context.extremePoint.max)) {
        layer.setPath(QPainterPath());
        hLabel->clear();
        lLabel->clear();
        return;
    }
    const QuoteList& bars = context.bars();
    // The range is half-open: upper is not read. Strict comparisons keep the earliest bar when
    // several share the extreme.
    int hi = range.lower, lo = range.lower;
    for (int i = range.lower + 1; i < range.upper; ++i) {
        if (bars[size_t(i)].high > bars[size_t(hi)].high) hi = i;
        if (bars[size_t(i)].low < bars[size_t(lo)].low) lo = i;
    }
    // The prices read in the theme's text colour whatever colour the marks take.
    const QColor textColor = GlobalPicker::themeTextPrimary().current();
    const double mid = context.contentRect.center().x();
    QPainterPath path;
    const auto mark = [&](int bar, QLabel* label, double value) {
        const double x = context.layout.midX(bar), y = context.yPosition(value);
        label->setText(context.preferredFormatter ? context.preferredFormatter->format(value) : QString::number(value));
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, textColor);
        label->setPalette(palette);
        label->setFont(context.configuration.captionFont);
        // Text and font must be set before this, because the size read next depends on both.
        label->adjustSize();
        const double w = label->width(), h = label->height();
        // Points towards the middle. With mid 200, x 50 and a label 40 wide, the stroke runs from
        // 50 to 60 and the label covers 60 to 100.
        const double d = x < mid ? 1 : -1;
        const QPointF centre(x + d * lineWidth + d * w / 2, y);
        context.place(label, QRectF(centre.x() - w / 2, centre.y() - h / 2, w, h));
        path.moveTo(x, y);
        path.lineTo(x + d * lineWidth, y);
    };
    mark(hi, hLabel, bars[size_t(hi)].high);
    mark(lo, lLabel, bars[size_t(lo)].low);
    layer.setPath(path);
    layer.setStrokeColor(color.current());
}

void ExtremePriceIndicator::tearDown(ChartView&) {
    layer.removeFromSuperlayer();
    hLabel->hide();
    lLabel->hide();
    hLabel->setParent(nullptr);
    lLabel->setParent(nullptr);
}
