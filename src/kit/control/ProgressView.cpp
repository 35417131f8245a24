#include "kit/control/ProgressView.h"

#include "kit/anim/Animate.h"
#include "kit/anim/PropertyAnimator.h"

#include <QPainter>

namespace kit {

ProgressView::ProgressView(QWidget* parent) : View(parent) { setUserInteractionEnabled(false); }
ProgressView::~ProgressView() = default;

double ProgressView::progress() const { return progress_; }

void ProgressView::setProgress(double progress, bool animated) {
    progress = std::clamp(progress, 0.0, 1.0);
    const double from = shown_ >= 0 ? shown_ : progress_;
    progress_ = progress;
    const QString key = QStringLiteral("progress");
    auto change = [&] {
        anim::animateValue(this, key, from, progress, [this, key](const QVariant& v) { setPresentationValue(key, v); },
                           [this, key](bool) { clearPresentationValue(key); });
    };
    if (animated) animate(0.25, change);
    else performWithoutAnimation(change);
    update();
}

QVariant ProgressView::valueForKeyPath(const QString& k) const {
    if (k == QLatin1String("progress")) return shown_ >= 0 ? shown_ : progress_;
    return View::valueForKeyPath(k);
}

void ProgressView::setPresentationValue(const QString& k, const QVariant& v) {
    if (k != QLatin1String("progress")) return View::setPresentationValue(k, v);
    shown_ = v.toDouble();
    update();
}

void ProgressView::clearPresentationValue(const QString& k) {
    if (k != QLatin1String("progress")) return View::clearPresentationValue(k);
    shown_ = -1;
    update();
}

void ProgressView::draw(QPainter& painter, const QRectF& rect) {
    const double value = shown_ >= 0 ? shown_ : progress_;
    const double radius = rect.height() / 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(track_);
    painter.drawRoundedRect(rect, radius, radius);
    QRectF filled = rect;
    filled.setWidth(rect.width() * value);
    if (isRightToLeft()) filled.moveRight(rect.right());
    painter.setBrush(tint_);
    painter.drawRoundedRect(filled, radius, radius);
}

} // namespace kit
