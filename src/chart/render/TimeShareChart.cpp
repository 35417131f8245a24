/*
 * Draws the closes of the visible bars as a line with a gradient fill and a pulsing dot at its
 * end. Each render picks the colour from the newest close, then the line layer rebuilds its paths
 * and gives the dot a new frame; painting later works from that stored state alone. The dot has an
 * animation of its own that only moves a phase and asks for a repaint, so it pulses without a new
 * render. The extreme-point query reads the bars directly and does not depend on the layers.
 */
#include "chart/render/TimeShareChart.h"

#include "chart/model/InstrumentReference.h"
#include "chart/palette/ChartPalette.h"
#include "chart/render/RendererContext.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QVariantAnimation>

namespace {
// The side of the pulse on the last price, centred on it.
constexpr double kTimeSharePulseSide = 10;
} // namespace

// ---- pulse

AnimationLayer::AnimationLayer() {
    // Without an application object no animation is made: m_animation stays null and the phase
    // stays 0 unless setPhase is called from outside.
    if (!QCoreApplication::instance()) return;
    m_animation = std::make_unique<QVariantAnimation>();
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    m_animation->setDuration(1000);
    m_animation->setLoopCount(-1);
    // The lambda keeps a bare this. It stays valid because the animation belongs to this object
    // and is destroyed with it.
    QObject::connect(m_animation.get(), &QVariantAnimation::valueChanged,
                     [this](const QVariant& value) { setPhase(value.toDouble()); });
    m_animation->start();
}

// Defined here, where QVariantAnimation is a complete type: the header only declares it, and
// unique_ptr needs the full type to delete it.
AnimationLayer::~AnimationLayer() = default;

std::pair<double, double> AnimationLayer::scalesAt(double phase) {
    static constexpr double times[] = {0, 0.2, 0.5, 1};
    static constexpr double outer[] = {1, 1.2, 1.5, 1};
    static constexpr double inner[] = {1, 1.2, 1.2, 1};
    phase = std::clamp(phase, 0.0, 1.0);
    for (int k = 0; k < 3; ++k) {
        // The first key time not below the phase picks the segment. Phase 0.35 lies between 0.2
        // and 0.5, so t is 0.5 and the scales are 1.35 outer and 1.2 inner.
        if (phase <= times[k + 1]) {
            const double t = (phase - times[k]) / (times[k + 1] - times[k]);
            return {outer[k] + (outer[k + 1] - outer[k]) * t, inner[k] + (inner[k + 1] - inner[k]) * t};
        }
    }
    return {1, 1};
}

void AnimationLayer::setFrame(const QRectF& frame) {
    m_frame = frame;
    setNeedsDisplay();
}

void AnimationLayer::setColors(const QColor& outer, const QColor& inner) {
    colorLayerColor = outer;
    circleLayerColor = inner;
    setNeedsDisplay();
}

void AnimationLayer::setPhase(double phase) {
    m_phase = phase;
    setNeedsDisplay();
}

void AnimationLayer::paint(QPainter& painter) const {
    // Nothing is drawn until TimeShareLayer::update has supplied a frame.
    if (m_frame.isEmpty()) return;
    const auto [outer, inner] = scalesAt(m_phase);
    const QPointF centre = m_frame.center();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colorLayerColor);
    // drawEllipse takes radii, so 4 and 3 give the widths 8 and 6 at scale 1. At phase 0.5 the
    // radii are 6 and 3.6. The frame supplies only the centre.
    painter.drawEllipse(centre, 4 * outer, 4 * outer);
    painter.setBrush(circleLayerColor);
    painter.drawEllipse(centre, 3 * inner, 3 * inner);
    painter.restore();
}

// ---- line and fill

void TimeShareLayer::setColor(const QColor& c) {
    gradientColors = {GlobalPicker::timeShareAreaTop(c), GlobalPicker::timeShareAreaBottom(c)};
    lineColor = c;
    pulseLayer.setColors(GlobalPicker::timeSharePulseHalo(c), c);
    setNeedsDisplay();
}

void TimeShareLayer::update(const RendererContext& context) {
    const BarRange range = context.visibleRange;
    // An empty range keeps the paths of the previous update.
    if (range.isEmpty()) return;
    const QuoteList& bars = context.bars();
    // The extra bars let the line run on past the edges of the view. A range of 20 to 50 draws
    // bars 19 to 50; the limits keep the indexes inside the list.
    const int first = std::max(range.lower - 1, 0);
    const int end = std::min(range.upper + 1, int(bars.size()));
    const double x0 = context.layout.midX(first), x1 = context.layout.midX(end - 1);
    const QRectF rect = context.contentRect;
    frame = QRectF(x0, rect.top(), x1 - x0, rect.height());
    // Points are relative to the frame's top left corner, because paint moves the painter there
    // first.
    const auto point = [&](int i) {
        return QPointF(context.layout.midX(i) - x0, context.yPosition(bars[size_t(i)].close) - rect.top());
    };
    QPainterPath path(point(first));
    for (int i = first + 1; i < end; ++i) path.lineTo(point(i));
    // Copied before the closing edges are added, so that the stroke follows the closes only and
    // not the outline of the fill.
    linePath = path;
    path.lineTo(frame.width(), frame.height());
    path.lineTo(0, frame.height());
    // The first point also has x = 0, so this edge runs along the left side and adds no area to
    // the fill.
    path.lineTo(0, 0);
    maskPath = path;
    // Adding the corner turns the point back into content coordinates, which the pulse needs as a
    // layer beside this one, not inside it.
    const QPointF last = point(end - 1) + frame.topLeft();
    pulseLayer.setFrame(QRectF(last.x() - kTimeSharePulseSide / 2, last.y() - kTimeSharePulseSide / 2, kTimeSharePulseSide, kTimeSharePulseSide));
    setNeedsDisplay();
}

void TimeShareLayer::paint(QPainter& painter) const {
    // A path with only a starting point counts as empty in Qt, so a single bar gives no line or
    // fill.
    if (linePath.isEmpty()) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.translate(frame.topLeft());
    if (gradientColors.size() == 2) {
        QLinearGradient gradient(0, 0, 0, frame.height());
        gradient.setColorAt(0, gradientColors[0]);
        gradient.setColorAt(1, gradientColors[1]);
        painter.fillPath(maskPath, gradient);
    }
    painter.strokePath(linePath, QPen(lineColor, 1));
    painter.restore();
}

// ---- renderer

TimeShareChart::TimeShareChart(QColor color) : m_color(color) { timeShareLayer.setColor(color); }

void TimeShareChart::setColor(QColor color) {
    m_color = color;
    timeShareLayer.setColor(color);
}

void TimeShareChart::setup(ChartView& view) {
    addChartLayer(view, timeShareLayer);
    // The pulse is a separate layer on the view, so updateZPosition and tearDown have to handle it
    // along with the line.
    addChartLayer(view, timeShareLayer.pulseLayer);
}

void TimeShareChart::updateZPosition(double z) {
    timeShareLayer.setZPosition(z);
    timeShareLayer.pulseLayer.setZPosition(z);
}

void TimeShareChart::render(const RendererContext& context) {
    const QuoteList& bars = context.bars();
    if (bars.empty()) return;
    const Style& style = context.configuration.style;
    // A close equal to the reference price takes the down colour. m_color is left alone, so
    // color() still returns the colour that was set, while the drawn one follows the latest
    // render.
    timeShareLayer.setColor(bars.back().close > referencePrice() ? style.upColor : style.downColor);
    timeShareLayer.update(context);
}

void TimeShareChart::tearDown(ChartView&) {
    timeShareLayer.removeFromSuperlayer();
    timeShareLayer.pulseLayer.removeFromSuperlayer();
}

std::optional<ExtremePoint> TimeShareChart::extremePoint(const ContextValues& values, BarRange range) const {
    auto bars = values.get<QuoteContextKey>();
    if (!bars) return std::nullopt;
    // Limits the range to the existing bars: 95 to 120 over 100 bars reads bars 95 to 99. The
    // upper bound is held at or above lower, so a reversed range ends up empty.
    const int lower = std::clamp(range.lower, 0, int(bars->size()));
    const int upper = std::clamp(range.upper, lower, int(bars->size()));
    if (lower == upper) return std::nullopt;
    ExtremePoint p{(*bars)[size_t(lower)].low, (*bars)[size_t(lower)].high};
    for (int i = lower + 1; i < upper; ++i) {
        p.min = std::min(p.min, (*bars)[size_t(i)].low);
        p.max = std::max(p.max, (*bars)[size_t(i)].high);
    }
    return p;
}
