/*
 * Paints a rounded body with a small arrow at its right, and eases between looks when size,
 * radius, arrow width or colours change. Each paint compares the look wanted now with the last one
 * aimed for; a difference starts a transition, whose ticker asks for repaints until the time is
 * up. The layers inherited or kept as members hold the target geometry, while temporary ones draw
 * the blend. Hiding the tag drops the transition, and a release inside it calls onTap.
 */
#include "chart/view/IndicatorLabelV3.h"

#include "chart/palette/ChartPalette.h"
#include "foundation/palette/TextColors.h"

#include "kit/anim/Clock.h"
#include "rx/Scheduler.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {
// The arrow's tip from the trailing edge; the text's leading inset and the room it leaves at the trailing side
// beside the arrow; the room added around the text.
constexpr double kIndicatorLabelV3ArrowInset = 4;
constexpr double kIndicatorLabelV3TextInset = 4;
// Counts from the tag's width, not from the text's inset: 100 wide with an arrow of 6, the label
// spans 4 to 86 and the arrow 90 to 96.
constexpr double kIndicatorLabelV3TextTrailing = 12;
constexpr double kIndicatorLabelV3PaddingX = 18;
constexpr double kIndicatorLabelV3PaddingY = 8;
constexpr double kIndicatorLabelV3FrameMs = 16;

// The standard ease in and out of an implicit change.
double easedInOut(double t) { return t < 0.5 ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2) / 2; }

double between(double from, double to, double t) { return from + (to - from) * t; }

// An invalid colour, which targetLook uses for a body without fill, has no components to blend, so
// the change comes in one step at the end.
QColor between(const QColor& from, const QColor& to, double t) {
    if (!from.isValid() || !to.isValid()) return t < 1 ? from : to;
    return QColor::fromRgbF(float(between(from.redF(), to.redF(), t)), float(between(from.greenF(), to.greenF(), t)),
                            float(between(from.blueF(), to.blueF(), t)), float(between(from.alphaF(), to.alphaF(), t)));
}

// A small triangle pointing right, its tip inset from the trailing edge.
QPainterPath arrowOf(QSizeF size, double tw) {
    // `tw` is both the depth and the height of the arrow: with 6 in a tag 20 high, it reaches from
    // 7 to 13.
    const double w = size.width(), midY = size.height() / 2;
    QPainterPath path;
    path.moveTo(w - tw - kIndicatorLabelV3ArrowInset, midY - tw / 2);
    path.lineTo(w - kIndicatorLabelV3ArrowInset, midY);
    path.lineTo(w - tw - kIndicatorLabelV3ArrowInset, midY + tw / 2);
    path.closeSubpath();
    return path;
}

} // namespace

IndicatorLabelV3::IndicatorLabelV3(QWidget* parent) : IndicatorLabel(parent) {
    label()->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette palette = label()->palette();
    palette.setColor(QPalette::WindowText, GlobalPicker::chartIndicatorLabelText());
    label()->setPalette(palette);
    arrowLayer.setStrokeColor(std::nullopt);
}

void IndicatorLabelV3::setCornerRadius(double radius) {
    m_cornerRadius = radius;
    rebuild();
}

void IndicatorLabelV3::setTriangleWidth(double width) {
    m_triangleWidth = width;
    rebuild();
}

QPainterPath IndicatorLabelV3::shapePath(QSizeF size) const {
    QPainterPath path;
    path.addRoundedRect(QRectF(QPointF(0, 0), size), m_cornerRadius, m_cornerRadius);
    return path;
}

QPainterPath IndicatorLabelV3::arrowPath(QSizeF size) const { return arrowOf(size, m_triangleWidth); }

QRectF IndicatorLabelV3::labelFrame(QSizeF size) const {
    return QRectF(kIndicatorLabelV3TextInset, 0, size.width() - m_triangleWidth - kIndicatorLabelV3TextTrailing, size.height());
}

// The height comes from the font, not from the proposal. The proposed width caps the text alone;
// arrow and padding are added afterwards, so a text of 40 with an arrow of 6 gives 64.
QSizeF IndicatorLabelV3::sizeThatFits(QSizeF proposed) const {
    return QSizeF(std::min(labelTextWidth(), proposed.width()) + m_triangleWidth + kIndicatorLabelV3PaddingX,
                  QFontMetricsF(label()->font()).height() + kIndicatorLabelV3PaddingY);
}

IndicatorLabelV3::Look IndicatorLabelV3::targetLook() const {
    // The arrow follows the theme; the body's fill is the owner's.
    return {size(), m_cornerRadius, m_triangleWidth, shapeLayer.fillColor().value_or(QColor()),
            GlobalPicker::themeTextPrimary().current()};
}

// Before the first paint this is the target itself, and with no ticker running it is the look last
// aimed for. The clamp holds the blend at its end when a paint comes late.
IndicatorLabelV3::Look IndicatorLabelV3::presentedLook() const {
    if (!m_to) return targetLook();
    if (!m_ticker || !m_from || !m_scheduler) return *m_to;
    const double elapsed = double(std::chrono::duration_cast<std::chrono::milliseconds>(m_scheduler->now() - m_start).count());
    const double t = easedInOut(std::clamp(elapsed / transitionMs, 0.0, 1.0));
    const Look& a = *m_from;
    const Look& b = *m_to;
    return {QSizeF(between(a.size.width(), b.size.width(), t), between(a.size.height(), b.size.height(), t)),
            between(a.cornerRadius, b.cornerRadius, t), between(a.triangleWidth, b.triangleWidth, t),
            between(a.fill, b.fill, t), between(a.arrowFill, b.arrowFill, t)};
}

void IndicatorLabelV3::startTransition(const Look& to) {
    // Has to be read before the target, scheduler and start time below are replaced, as it is
    // worked out from them. A change that interrupts another then goes on from what is on screen
    // instead of jumping.
    m_from = presentedLook();
    m_to = to;
    m_scheduler = kit::Clock::scheduler();
    m_start = m_scheduler->now();
    m_ticker.emplace(m_scheduler->schedulePeriodic(rx::Duration(int(kIndicatorLabelV3FrameMs)), [this] {
        if (m_scheduler->now() - m_start >= rx::Duration(int(transitionMs))) {
            m_ticker->dispose();
            m_ticker.reset();
        }
        // Also runs on the last tick: with the ticker gone, that paint shows the target exactly.
        update();
    }));
}

// Changes are noticed here by comparison, so a new fill or theme colour needs a repaint but no
// setter of its own to start moving.
void IndicatorLabelV3::paintEvent(QPaintEvent*) {
    const Look target = targetLook();
    if (!m_to) m_to = target; // the first paint while shown: nothing to move from
    else if (target != *m_to) startTransition(target);
    const Look shown = presentedLook();

    QPainterPath body;
    body.addRoundedRect(QRectF(QPointF(0, 0), shown.size), shown.cornerRadius, shown.cornerRadius);
    ShapeLayer drawnBody;
    drawnBody.setPath(body);
    // Whether there is a fill at all follows the owner at once; just its colour is eased.
    drawnBody.setFillColor(shapeLayer.fillColor() ? std::optional<QColor>(shown.fill) : std::nullopt);
    drawnBody.setStrokeColor(shapeLayer.strokeColor());
    drawnBody.setLineWidth(shapeLayer.lineWidth());

    arrowLayer.setFillColor(target.arrowFill);
    arrowLayer.setPath(arrowPath(size()));
    ShapeLayer drawnArrow;
    drawnArrow.setPath(arrowOf(shown.size, shown.triangleWidth));
    drawnArrow.setFillColor(shown.arrowFill);
    drawnArrow.setStrokeColor(std::nullopt);

    QPainter painter(this);
    drawnBody.paint(painter);
    drawnArrow.paint(painter);
}

void IndicatorLabelV3::hideEvent(QHideEvent* event) {
    IndicatorLabel::hideEvent(event);
    // Changes while hidden are not seen moving: the tag shows again as it is.
    if (m_ticker) m_ticker->dispose();
    m_ticker.reset();
    m_from.reset();
    // With no target left, the next paint adopts the current look without a transition.
    m_to.reset();
}

// The tick captures `this`, so it must be stopped before the tag is gone.
IndicatorLabelV3::~IndicatorLabelV3() {
    if (m_ticker) m_ticker->dispose();
}

// A press dragged off the tag and released outside does not count as a tap.
void IndicatorLabelV3::mouseReleaseEvent(QMouseEvent* event) {
    if (rect().contains(event->position().toPoint()) && onTap) onTap();
    event->accept();
}

// Accepting the press keeps it from passing to the parent and brings the release to this tag;
// QWidget's default would ignore it.
void IndicatorLabelV3::mousePressEvent(QMouseEvent* event) { event->accept(); }

#include "moc_IndicatorLabelV3.cpp"
