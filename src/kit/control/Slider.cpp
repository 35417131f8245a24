#include "kit/control/Slider.h"

#include "rx/Rx.h"

#include <QPainter>
#include <QPointer>

namespace kit {

namespace {
constexpr double thumb = 28;
}

Slider::Slider(QWidget* parent) : Control(parent) {}
Slider::~Slider() = default;

double Slider::value() const { return m_value; }
void Slider::setValue(double v) {
    m_value = std::clamp(v, 0.0, 1.0);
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

void Slider::moveTo(QPointF p) {
    const double usable = std::max(1.0, bounds().width() - thumb);
    const double fraction = std::clamp((p.x() - thumb / 2) / usable, 0.0, 1.0);
    const double v = isRightToLeft() ? 1 - fraction : fraction;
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
    const double f = isRightToLeft() ? 1 - m_value : m_value;
    const double y = rect.center().y();
    const double x = rect.left() + thumb / 2 + (rect.width() - thumb) * f;
    painter.setPen(Qt::NoPen);
    painter.setBrush(isRightToLeft() ? m_maxTrack : m_minTrack);
    painter.drawRoundedRect(QRectF(rect.left() + 2, y - 2, x - rect.left() - 2, 4), 2, 2);
    painter.setBrush(isRightToLeft() ? m_minTrack : m_maxTrack);
    painter.drawRoundedRect(QRectF(x, y - 2, rect.right() - 2 - x, 4), 2, 2);
    painter.setBrush(QColor(0, 0, 0, 40));
    painter.drawEllipse(QPointF(x, y + 1), thumb / 2, thumb / 2);
    painter.setBrush(m_thumb);
    painter.drawEllipse(QPointF(x, y), thumb / 2, thumb / 2);
}

} // namespace kit
