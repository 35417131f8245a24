#include "trade/market/BVSkeletonBlockView.h"

#include "trade/palette/TradePalette.h"
#include "kit/anim/Animate.h"
#include "kit/theme/Theme.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {
const QString skeletonShimmerKey = QStringLiteral("skeletonShimmer");
const QString skeletonPhaseKeyPath = QStringLiteral("skeletonPhase");
} // namespace

BVSkeletonBlockView::BVSkeletonBlockView(double cornerRadius, QWidget* parent) : kit::View(parent), m_radius(cornerRadius) {
    setBackgroundColor(Qt::transparent);
    setUserInteractionEnabled(false);
}

BVSkeletonBlockView::~BVSkeletonBlockView() = default;

QColor BVSkeletonBlockView::outerColor() { return GlobalPicker::themeSkeletonBand().current(); }
QColor BVSkeletonBlockView::middleColor() { return GlobalPicker::themeSkeletonShimmer().current(); }

void BVSkeletonBlockView::startShimmer() {
    kit::BasicAnimation slide;
    slide.keyPath = skeletonPhaseKeyPath;
    slide.from = 0.0;
    slide.to = 1.0;
    slide.duration = 1.5;
    slide.repeatCount = kit::repeatForever;
    kit::addAnimation(this, skeletonShimmerKey, slide);
}

void BVSkeletonBlockView::stopShimmer() { kit::removeAnimation(this, skeletonShimmerKey); }

bool BVSkeletonBlockView::isShimmering() const { return kit::hasAnimation(const_cast<BVSkeletonBlockView*>(this), skeletonShimmerKey); }

QVariant BVSkeletonBlockView::valueForKeyPath(const QString& keyPath) const {
    if (keyPath == skeletonPhaseKeyPath) return m_phase;
    return kit::View::valueForKeyPath(keyPath);
}

void BVSkeletonBlockView::setPresentationValue(const QString& keyPath, const QVariant& value) {
    if (keyPath != skeletonPhaseKeyPath) return kit::View::setPresentationValue(keyPath, value);
    m_phase = value.toDouble();
    update();
}

void BVSkeletonBlockView::clearPresentationValue(const QString& keyPath) {
    if (keyPath != skeletonPhaseKeyPath) return kit::View::clearPresentationValue(keyPath);
    m_phase = 0;
    update();
}

void BVSkeletonBlockView::draw(QPainter& painter, const QRectF& rect) {
    const double w = rect.width();
    const double start = -w + 2 * w * m_phase;
    QLinearGradient band(QPointF(start, 0), QPointF(start + w, 0));
    band.setColorAt(0, outerColor());
    band.setColorAt(0.5, middleColor());
    band.setColorAt(1, outerColor());
    QPainterPath shape;
    shape.addRoundedRect(rect, m_radius, m_radius);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(shape, band);
}

#include "moc_BVSkeletonBlockView.cpp"
