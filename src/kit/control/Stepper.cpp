#include "kit/control/Stepper.h"

#include "rx/Rx.h"

#include <QPainter>
#include <QPointer>
#include <algorithm>

namespace kit {

Stepper::Stepper(QWidget* parent) : Control(parent) {}
Stepper::~Stepper() = default;

void Stepper::setValue(double value) {
    const double pinned = std::clamp(value, m_minimum, m_maximum);
    if (pinned == m_value) return;
    m_value = pinned;
    update();
}

bool Stepper::setMinimumValue(double minimum) {
    if (!(minimum < m_maximum)) return false;
    m_minimum = minimum;
    setValue(m_value);
    update();
    return true;
}

bool Stepper::setMaximumValue(double maximum) {
    if (!(maximum > m_minimum)) return false;
    m_maximum = maximum;
    setValue(m_value);
    update();
    return true;
}

void Stepper::setStepValue(double step) {
    if (step > 0) m_step = step;
}

void Stepper::setAppearance(Appearance appearance) {
    m_appearance = appearance;
    update();
}

rx::Observable<double> Stepper::values() const {
    QPointer<const Stepper> self(this);
    auto changes = controlEvent(ControlEvent::ValueChanged);
    return rx::deferred<double>([self, changes] {
        const double now = self ? self->value() : 0;
        return changes.map([self](const rx::Unit&) { return self ? self->value() : 0.0; }).startWith(now);
    });
}

int Stepper::directionAt(QPointF p) const {
    const int direction = p.x() < width() / 2.0 ? -1 : 1;
    if (direction < 0 && m_value <= m_minimum) return 0;
    if (direction > 0 && m_value >= m_maximum) return 0;
    return direction;
}

bool Stepper::beginTracking(QPointF p) {
    m_pressed = directionAt(p);
    update();
    return m_pressed != 0;
}

void Stepper::endTracking(QPointF, bool inside) {
    const int direction = m_pressed;
    m_pressed = 0;
    update();
    if (!inside || direction == 0) return;
    setValue(m_value + direction * m_step);
    sendActions(ControlEvent::ValueChanged);
}

void Stepper::draw(QPainter& painter, const QRectF& rect) {
    const bool dark = m_appearance == Appearance::Dark;
    const QColor fill = dark ? QColor(118, 118, 128, 61) : QColor(118, 118, 128, 31);
    const QColor pressed = dark ? QColor(118, 118, 128, 110) : QColor(118, 118, 128, 70);
    const QColor glyph = dark ? QColor(Qt::white) : QColor(Qt::black);
    const QColor off = dark ? QColor(255, 255, 255, 70) : QColor(0, 0, 0, 60);
    const QRectF box = QRectF(rect.center() - QPointF(47, 16), QSizeF(94, 32));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(box, 8, 8);
    const QRectF minus(box.left(), box.top(), box.width() / 2, box.height());
    const QRectF plus(box.center().x(), box.top(), box.width() / 2, box.height());
    if (m_pressed != 0) {
        painter.save();
        painter.setClipRect(m_pressed < 0 ? minus : plus);
        painter.setBrush(pressed);
        painter.drawRoundedRect(box, 8, 8);
        painter.restore();
    }
    painter.setBrush(off);
    painter.drawRect(QRectF(box.center().x() - 0.5, box.top() + 8, 1, box.height() - 16));
    const bool canDown = m_value > m_minimum && isEnabled();
    const bool canUp = m_value < m_maximum && isEnabled();
    painter.setBrush(canDown ? glyph : off);
    painter.drawRect(QRectF(minus.center().x() - 7, minus.center().y() - 0.75, 14, 1.5));
    painter.setBrush(canUp ? glyph : off);
    painter.drawRect(QRectF(plus.center().x() - 7, plus.center().y() - 0.75, 14, 1.5));
    painter.drawRect(QRectF(plus.center().x() - 0.75, plus.center().y() - 7, 1.5, 14));
}

} // namespace kit

#include "moc_Stepper.cpp"
