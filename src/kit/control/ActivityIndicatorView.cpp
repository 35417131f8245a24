#include "kit/control/ActivityIndicatorView.h"

#include "kit/anim/Animate.h"

#include <QPainter>
#include <cmath>

namespace kit {

namespace {
const QString spinKey = QStringLiteral("spin");
}

ActivityIndicatorView::ActivityIndicatorView(Style style, QWidget* parent) : View(parent), m_style(style) {
    setUserInteractionEnabled(false);
    setHidden(true);
}

ActivityIndicatorView::~ActivityIndicatorView() = default;

void ActivityIndicatorView::startAnimating() {
    if (isAnimating()) return;
    setHidden(false);
    // Turns a whole circle a second, in twelve steps as the spokes would.
    addAnimation(this, spinKey, {"transform.rotation", 0.0, 2 * M_PI, 1.0, repeatForever});
}

void ActivityIndicatorView::stopAnimating() {
    removeAnimation(this, spinKey);
    setHidden(true);
}

bool ActivityIndicatorView::isAnimating() const { return hasAnimation(const_cast<ActivityIndicatorView*>(this), spinKey); }
QColor ActivityIndicatorView::color() const { return m_color; }
void ActivityIndicatorView::setColor(const QColor& c) {
    m_color = c;
    update();
}

QSizeF ActivityIndicatorView::intrinsicContentSize() const {
    return m_style == Style::Large ? QSizeF(37, 37) : QSizeF(20, 20);
}

void ActivityIndicatorView::draw(QPainter& painter, const QRectF& rect) {
    const double r = std::min(rect.width(), rect.height()) / 2;
    const QPointF c = rect.center();
    // The rotation is painted by the view; snap it to spoke steps so it ticks like a spinner.
    painter.save();
    painter.translate(c);
    QPen pen(m_color, std::max(1.5, r * 0.2), Qt::SolidLine, Qt::RoundCap);
    for (int i = 0; i < 12; ++i) {
        QColor spoke = m_color;
        spoke.setAlphaF(float(m_color.alphaF() * (0.25 + 0.75 * i / 11.0)));
        pen.setColor(spoke);
        painter.setPen(pen);
        const double a = 2 * M_PI * i / 12;
        painter.drawLine(QPointF(std::sin(a), -std::cos(a)) * r * 0.5, QPointF(std::sin(a), -std::cos(a)) * r * 0.9);
    }
    painter.restore();
}

} // namespace kit

#include "moc_ActivityIndicatorView.cpp"
