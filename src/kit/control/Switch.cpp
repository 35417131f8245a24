#include "kit/control/Switch.h"

#include "kit/anim/Animate.h"
#include "kit/anim/PropertyAnimator.h"
#include "rx/Rx.h"

#include <QPainter>
#include <QPointer>

namespace kit {

Switch::Switch(QWidget* parent) : Control(parent) {}
Switch::~Switch() = default;

bool Switch::isOn() const { return m_on; }

void Switch::setOn(bool on, bool animated) {
    if (on == m_on) return;
    const double from = m_shown.value_or(m_on ? 1 : 0);
    m_on = on;
    const QString key = QStringLiteral("knob");
    auto change = [&] {
        anim::animateValue(this, key, from, on ? 1.0 : 0.0, [this, key](const QVariant& v) { setPresentationValue(key, v); },
                           [this, key](bool) { clearPresentationValue(key); });
    };
    if (animated) animate(0.25, change);
    else performWithoutAnimation(change);
    update();
}

void Switch::setOnTintColor(const QColor& c) { m_onTint = c, update(); }

rx::Observable<bool> Switch::value() const {
    QPointer<const Switch> self(this);
    auto changes = controlEvent(ControlEvent::ValueChanged);
    return rx::deferred<bool>([self, changes] {
        const bool now = self ? self->isOn() : false;
        return changes.map([self](const rx::Unit&) { return self ? self->isOn() : false; }).startWith(now);
    });
}

QVariant Switch::valueForKeyPath(const QString& k) const {
    if (k == QLatin1String("knob")) return m_shown.value_or(m_on ? 1.0 : 0.0);
    return Control::valueForKeyPath(k);
}

void Switch::setPresentationValue(const QString& k, const QVariant& v) {
    if (k != QLatin1String("knob")) return Control::setPresentationValue(k, v);
    m_shown = v.toDouble();
    update();
}

void Switch::clearPresentationValue(const QString& k) {
    if (k != QLatin1String("knob")) return Control::clearPresentationValue(k);
    m_shown.reset();
    update();
}

void Switch::endTracking(QPointF, bool inside) {
    if (!inside) return;
    setOn(!m_on, true);
    sendActions(ControlEvent::ValueChanged);
}

void Switch::draw(QPainter& painter, const QRectF& rect) {
    const double t = m_shown.value_or(m_on ? 1 : 0);
    const QRectF track = QRectF(rect.center() - QPointF(25.5, 15.5), QSizeF(51, 31));
    auto mix = [t](const QColor& a, const QColor& b) {
        return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                                float(a.blueF() + (b.blueF() - a.blueF()) * t), float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
    };
    painter.setPen(Qt::NoPen);
    painter.setBrush(mix(m_offTint, m_onTint));
    painter.drawRoundedRect(track, 15.5, 15.5);
    // The "on" end is the trailing one: on the left in a right-to-left layout.
    const double x = track.left() + 2 + (isRightToLeft() ? 1 - t : t) * 20;
    painter.setBrush(QColor(0, 0, 0, 30));
    painter.drawEllipse(QRectF(x, track.top() + 3, 27, 27));
    painter.setBrush(isEnabled() ? m_thumb : m_thumb.darker(110));
    painter.drawEllipse(QRectF(x, track.top() + 2, 27, 27));
}

} // namespace kit

#include "moc_Switch.cpp"
