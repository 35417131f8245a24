#include "base/BVProgressView.h"

#include "base/AppFont.h"
#include "base/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "kit/anim/Animate.h"
#include "kit/theme/Theme.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {
const QString fillKey = QStringLiteral("progressFill");

struct Band {
    double below; // upper bound of the band, exclusive
    QColor start, end;
};
} // namespace

std::pair<QColor, QColor> BVProgressView::colorsFor(double value) {
    static const Band bands[] = {
        {0.5, GlobalPicker::progressLowStart(), GlobalPicker::warningRed()},
        {1.0, GlobalPicker::cautionYellow(), GlobalPicker::highlightOrange()},
        {INFINITY, GlobalPicker::progressHighStart(), GlobalPicker::safeGreen()},
    };
    for (const Band& b : bands)
        if (value < b.below) return {b.start, b.end};
    return {bands[2].start, bands[2].end};
}

BVProgressView::BVProgressView(QWidget* parent)
    : kit::View(parent), m_colors{GlobalPicker::progressPlainStart(), GlobalPicker::progressPlainEnd()} {
    setCornerRadius(scaledToWidth(5));
    setClipsToBounds(true);
    kit::themeBackgroundColor(this, GlobalPicker::themeFillFaint());
}

BVProgressView::~BVProgressView() = default;

void BVProgressView::setProgress(double value, bool animated) {
    m_colors = colorsFor(value);
    const double from = shownProgress();
    m_progress = std::clamp(value, 0.0, 1.0);
    if (animated) {
        kit::BasicAnimation a;
        a.keyPath = fillKey;
        a.from = from;
        a.to = m_progress;
        a.duration = 1;
        a.removedOnCompletion = false;
        kit::addAnimation(this, QStringLiteral("progressAnim"), a);
    } else {
        kit::removeAnimation(this, QStringLiteral("progressAnim"));
        m_shown.reset();
    }
    update();
}

QVariant BVProgressView::valueForKeyPath(const QString& keyPath) const {
    if (keyPath == fillKey) return shownProgress();
    return kit::View::valueForKeyPath(keyPath);
}

void BVProgressView::setPresentationValue(const QString& keyPath, const QVariant& value) {
    if (keyPath != fillKey) return kit::View::setPresentationValue(keyPath, value);
    m_shown = value.toDouble();
    update();
}

void BVProgressView::clearPresentationValue(const QString& keyPath) {
    if (keyPath != fillKey) return kit::View::clearPresentationValue(keyPath);
    m_shown.reset();
    update();
}

void BVProgressView::draw(QPainter& painter, const QRectF& rect) {
    const double width = rect.width() * shownProgress();
    if (width <= 0) return;
    QLinearGradient gradient(rect.left(), rect.center().y(), rect.right(), rect.center().y());
    gradient.setColorAt(0, m_colors.first);
    gradient.setColorAt(1, m_colors.second);
    QPainterPath fill;
    const double r = scaledToWidth(5);
    fill.addRoundedRect(QRectF(rect.topLeft(), QSizeF(width, rect.height())), r, r);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(fill, gradient);
}

#include "moc_BVProgressView.cpp"
