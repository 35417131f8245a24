#include "kit/control/Slider.h"

#include "kit/theme/Theme.h"
#include "rx/Rx.h"

#include <QPainter>
#include <QPointer>
#include <cmath>

namespace kit {

namespace {
constexpr double thumb = 28;
constexpr double tickRadius = 2;
} // namespace

Slider::Slider(QWidget* parent) : Control(parent) {
    Theme::bind(this, QStringLiteral("sliderTrack"), [this](int) { update(); });
}
Slider::~Slider() = default;

double Slider::value() const { return m_value; }
void Slider::setValue(double v) {
    m_value = allowedValue(v);
    update();
}

rx::Observable<double> Slider::values() const {
    QPointer<const Slider> self(this);
    auto changes = controlEvent(ControlEvent::ValueChanged);
    return rx::deferred<double>([self, changes] {
        const double now = self ? self->value() : 0;
        return changes.map([self](const rx::Unit&) { return self ? self->value() : 0.0; }).startWith(now);
    });
}

void Slider::setMinimumTrackTintColor(const QColor& color) {
    m_minTrack = color;
    update();
}

void Slider::setTintColor(const QColor& color) {
    m_tint = color;
    update();
}

QColor Slider::fillColor() const { return m_minTrack.value_or(m_tint); }

void Slider::setOverrideUserInterfaceStyle(InterfaceStyle style) {
    m_style = style;
    update();
}

QColor Slider::maximumTrackColor() const {
    const bool dark = m_style == InterfaceStyle::Unspecified ? Theme::index() == 0 : m_style == InterfaceStyle::Dark;
    return QColor(120, 120, 128, dark ? 82 : 51);
}

void Slider::setTrackConfiguration(const std::optional<SliderTrackConfiguration>& configuration) {
    m_track = configuration;
    m_value = allowedValue(m_value);
    update();
}

// Inside 0 to 1 and the enabled range; on a mark when only marks are allowed.
double Slider::allowedValue(double v) const {
    v = std::clamp(std::isfinite(v) ? v : 0.0, 0.0, 1.0);
    if (!m_track) return v;
    const double lo = std::clamp(m_track->enabledLowerBound, 0.0, 1.0);
    const double hi = std::clamp(m_track->enabledUpperBound, lo, 1.0);
    v = std::clamp(v, lo, hi);
    if (m_track->allowsTickValuesOnly && m_track->numberOfTicks > 1) {
        const double step = 1.0 / (m_track->numberOfTicks - 1);
        v = std::clamp(std::round(v / step) * step, lo, hi);
    }
    return v;
}

double Slider::xOf(const QRectF& rect, double value) const {
    const double f = isRightToLeft() ? 1 - value : value;
    return rect.left() + thumb / 2 + (rect.width() - thumb) * f;
}

QPointF Slider::thumbCentre() const {
    const QRectF rect = bounds();
    return {xOf(rect, m_value), rect.center().y()};
}

QList<QPointF> Slider::tickCentres() const {
    QList<QPointF> out;
    if (!m_track || m_track->numberOfTicks < 1) return out;
    const QRectF rect = bounds();
    const int n = m_track->numberOfTicks;
    for (int i = 0; i < n; ++i) out.append({xOf(rect, n == 1 ? 0.0 : double(i) / (n - 1)), rect.center().y()});
    return out;
}

void Slider::moveTo(QPointF p) {
    const double usable = std::max(1.0, bounds().width() - thumb);
    const double fraction = std::clamp((p.x() - thumb / 2) / usable, 0.0, 1.0);
    const double v = allowedValue(isRightToLeft() ? 1 - fraction : fraction);
    if (v == m_value) return;
    setValue(v);
    sendActions(ControlEvent::ValueChanged);
}

bool Slider::beginTracking(QPointF p) {
    moveTo(p);
    return true;
}

bool Slider::continueTracking(QPointF p) {
    moveTo(p);
    return true;
}

void Slider::endTracking(QPointF p, bool) { moveTo(p); }

void Slider::draw(QPainter& painter, const QRectF& rect) {
    const double y = rect.center().y();
    const double x = xOf(rect, m_value);
    // The fill runs from the neutral value (the start without a configuration) to the thumb.
    const double neutral = xOf(rect, m_track ? std::clamp(m_track->neutralValue, 0.0, 1.0) : 0.0);
    const double trackStart = rect.left() + 2, trackEnd = rect.right() - 2;
    const double fillFrom = std::min(neutral, x), fillTo = std::max(neutral, x);
    painter.setPen(Qt::NoPen);
    painter.setBrush(maximumTrackColor());
    painter.drawRoundedRect(QRectF(trackStart, y - 2, trackEnd - trackStart, 4), 2, 2);
    const bool fromStart = !m_track || m_track->neutralValue <= 0;
    const double left = fromStart ? (isRightToLeft() ? fillFrom : trackStart) : fillFrom;
    const double right = fromStart ? (isRightToLeft() ? trackEnd : fillTo) : fillTo;
    painter.setBrush(fillColor());
    painter.drawRoundedRect(QRectF(left, y - 2, std::max(0.0, right - left), 4), 2, 2);
    for (const QPointF& tick : tickCentres()) {
        const bool filled = tick.x() >= left && tick.x() <= right;
        painter.setBrush(filled ? QColor(255, 255, 255, 200) : QColor(120, 120, 128, 160));
        painter.drawEllipse(tick, tickRadius, tickRadius);
    }
    painter.setBrush(QColor(0, 0, 0, 40));
    painter.drawEllipse(QPointF(x, y + 1), thumb / 2, thumb / 2);
    painter.setBrush(m_thumb);
    painter.drawEllipse(QPointF(x, y), thumb / 2, thumb / 2);
}

} // namespace kit

#include "moc_Slider.cpp"
