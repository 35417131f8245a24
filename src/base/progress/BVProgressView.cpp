/*
 * Draws a rounded bar whose fill and gradient follow the progress value. setProgress() picks the
 * colours and hands the value to the base class, and draw() paints with those colours as far as
 * shownProgress() has come. Until the first setProgress() the bar has its plain colours.
 */
#include "base/progress/BVProgressView.h"

#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/palette/BasePalette.h"
#include "kit/theme/Theme.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

// The bar's corner radius, a design length scaled to the screen width (the track's and the fill's).
constexpr double kProgressBarCornerRadius = 5;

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
    // The bounds rise and exclude their own value, so the first match wins: 0.49 gives the first
    // pair, 0.5 the second and 1.0 the third.
    for (const Band& b : bands)
        if (value < b.below) return {b.start, b.end};
    // Reached when no comparison holds, as with NaN or positive infinity.
    return {bands[2].start, bands[2].end};
}

BVProgressView::BVProgressView(QWidget* parent)
    : kit::ProgressView(parent), m_colors{GlobalPicker::progressPlainStart(), GlobalPicker::progressPlainEnd()} {
    setUserInteractionEnabled(true);
    setAnimationDuration(1);
    setCornerRadius(scaledToWidth(kProgressBarCornerRadius));
    setClipsToBounds(true);
    kit::themeBackgroundColor(this, GlobalPicker::themeFillFaint());
}

BVProgressView::~BVProgressView() = default;

void BVProgressView::setProgress(double value, bool animated) {
    // Set before the base call, so that a repaint it brings on already uses the new colours.
    m_colors = colorsFor(value);
    kit::ProgressView::setProgress(value, animated);
}

void BVProgressView::draw(QPainter& painter, const QRectF& rect) {
    const double width = rect.width() * shownProgress();
    if (width <= 0) return;
    // The gradient spans the whole track, not the fill: at a quarter full, the fill's right end is
    // only a quarter of the way to the end colour.
    QLinearGradient gradient(rect.left(), rect.center().y(), rect.right(), rect.center().y());
    gradient.setColorAt(0, m_colors.first);
    gradient.setColorAt(1, m_colors.second);
    QPainterPath fill;
    const double r = scaledToWidth(kProgressBarCornerRadius);
    fill.addRoundedRect(QRectF(rect.topLeft(), QSizeF(width, rect.height())), r, r);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(fill, gradient);
}

#include "moc_BVProgressView.cpp"
