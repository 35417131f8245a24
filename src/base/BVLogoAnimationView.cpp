#include "base/BVLogoAnimationView.h"

#include "foundation/GlobalPicker.h"
#include "kit/anim/Animate.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

namespace {
const QString progressKey = QStringLiteral("progress");
const QString playKey = QStringLiteral("logoPlayback");

bool drawnForLightTheme(const QString& name) { return name.endsWith(QLatin1String("_lt")); }
} // namespace

BVLogoAnimationView::BVLogoAnimationView(const QString& name, QWidget* parent) : kit::View(parent), name_(name) {
    setUserInteractionEnabled(false);
}

BVLogoAnimationView::~BVLogoAnimationView() = default;

void BVLogoAnimationView::setSpeed(double speed) {
    speed_ = speed > 0 ? speed : 1;
    if (isPlaying()) play();
}

void BVLogoAnimationView::setProgress(double progress) {
    progress_ = std::clamp(progress, 0.0, 1.0);
    update();
}

double BVLogoAnimationView::currentProgress() const { return shown_.value_or(progress_); }

void BVLogoAnimationView::play() {
    kit::BasicAnimation animation;
    animation.keyPath = progressKey;
    animation.from = 0.0;
    animation.to = 1.0;
    animation.duration = cycleSeconds / speed_;
    animation.repeatCount = loops_ ? kit::repeatForever : 1;
    kit::addAnimation(this, playKey, animation);
}

void BVLogoAnimationView::stop() {
    kit::removeAnimation(this, playKey);
    shown_.reset();
    update();
}

bool BVLogoAnimationView::isPlaying() const { return kit::hasAnimation(const_cast<BVLogoAnimationView*>(this), playKey); }

QVariant BVLogoAnimationView::valueForKeyPath(const QString& keyPath) const {
    if (keyPath == progressKey) return currentProgress();
    return kit::View::valueForKeyPath(keyPath);
}

void BVLogoAnimationView::setPresentationValue(const QString& keyPath, const QVariant& value) {
    if (keyPath != progressKey) return kit::View::setPresentationValue(keyPath, value);
    shown_ = value.toDouble();
    update();
}

void BVLogoAnimationView::clearPresentationValue(const QString& keyPath) {
    if (keyPath != progressKey) return kit::View::clearPresentationValue(keyPath);
    shown_.reset();
    update();
}

void BVLogoAnimationView::draw(QPainter& painter, const QRectF& rect) {
    const double side = std::min(rect.width(), rect.height());
    if (side <= 0) return;
    const double t = currentProgress();
    const QColor accent = GlobalPicker::themeBlueColor();
    const QColor track = drawnForLightTheme(name_) ? QColor(51, 51, 51, 40) : QColor(255, 255, 255, 50);
    const double stroke = std::max(1.5, side * 0.09);
    const QRectF ring = QRectF(rect.center() - QPointF(side, side) / 2, QSizeF(side, side))
                            .adjusted(stroke / 2, stroke / 2, -stroke / 2, -stroke / 2);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(track, stroke));
    painter.drawEllipse(ring);

    // The sweep grows over the first half of a cycle and shrinks over the second while turning.
    const double sweep = 40 + 230 * std::sin(t * std::numbers::pi);
    const double start = 90 - t * 360 * 1.5;
    QPen pen(accent, stroke);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    painter.drawArc(ring, int(start * 16), int(-sweep * 16));

    // The mark: two bars of a "B" pulsing in the middle.
    const double pulse = 0.75 + 0.25 * std::cos(t * 2 * std::numbers::pi);
    const double w = side * 0.16 * pulse, h = side * 0.34 * pulse;
    const QPointF c = rect.center();
    painter.setPen(Qt::NoPen);
    painter.setBrush(accent);
    painter.drawRoundedRect(QRectF(c.x() - w * 1.1, c.y() - h / 2, w * 0.7, h), w * 0.3, w * 0.3);
    painter.drawRoundedRect(QRectF(c.x() - w * 0.2, c.y() - h / 2, w * 1.2, h * 0.46), w * 0.4, w * 0.4);
    painter.drawRoundedRect(QRectF(c.x() - w * 0.2, c.y() + h * 0.04, w * 1.3, h * 0.46), w * 0.4, w * 0.4);
}
