#include "kit/control/ProgressView.h"

#include "kit/anim/Animate.h"
#include "kit/anim/PropertyAnimator.h"

#include <QPainter>

namespace kit {

ProgressView::ProgressView(QWidget* parent) : View(parent) { setUserInteractionEnabled(false); }
ProgressView::~ProgressView() = default;

double ProgressView::progress() const { return m_progress; }

void ProgressView::setProgress(double progress, bool animated) {
    progress = std::clamp(progress, 0.0, 1.0);
    const double from = shownProgress();
    m_progress = progress;
    const QString key = QStringLiteral("progress");
    auto change = [&] {
        anim::animateValue(this, key, from, progress, [this, key](const QVariant& v) { setPresentationValue(key, v); },
                           [this, key](bool) { clearPresentationValue(key); });
    };
    if (animated) animate(m_duration, change);
    else performWithoutAnimation(change);
    update();
}

QVariant ProgressView::valueForKeyPath(const QString& k) const {
    if (k == QLatin1String("progress")) return shownProgress();
    return View::valueForKeyPath(k);
}

void ProgressView::setPresentationValue(const QString& k, const QVariant& v) {
    if (k != QLatin1String("progress")) return View::setPresentationValue(k, v);
    m_shown = v.toDouble();
    update();
}

void ProgressView::clearPresentationValue(const QString& k) {
    if (k != QLatin1String("progress")) return View::clearPresentationValue(k);
    m_shown = -1;
    update();
}

void ProgressView::draw(QPainter& painter, const QRectF& rect) {
    const double value = shownProgress();
    const double radius = rect.height() / 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_track);
    painter.drawRoundedRect(rect, radius, radius);
    QRectF filled = rect;
    filled.setWidth(rect.width() * value);
    if (isRightToLeft()) filled.moveRight(rect.right());
    painter.setBrush(m_tint);
    painter.drawRoundedRect(filled, radius, radius);
}

void ProgressView::setProgressTintColor(const QColor& c) {
    m_tint = c;
    update();
}

void ProgressView::setTrackTintColor(const QColor& c) {
    m_track = c;
    update();
}

} // namespace kit

#include "moc_ProgressView.cpp"
