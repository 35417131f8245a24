/*
 * Paints a filled and stroked path from settings that the setters store, each asking for a
 * repaint. The two stroke fractions exist twice: the value last set, and an optional shown value
 * that an animation writes through setPresentationValue and takes away through
 * clearPresentationValue. Painting and valueForKeyPath prefer the shown value and fall back on the
 * set one. Key paths other than these two go on to View.
 */
#include "kit/ShapeView.h"

#include "kit/ViewPrivate.h"
#include "kit/anim/PropertyAnimator.h"

#include <QPainter>
#include <optional>
#include <cmath>

namespace kit {

struct ShapeView::Private : View::Private {
    QPainterPath path;
    QColor fill = Qt::black;
    bool evenOdd = false;
    // A default QColor is invalid, so draw strokes nothing until a colour is set.
    QColor stroke;
    double lineWidth = 1;
    std::vector<double> dashes;
    LineCap cap = LineCap::Butt;
    double miter = 10;
    double strokeStart = 0;
    double strokeEnd = 1;
    // Empty while no animation value stands in for strokeStart or strokeEnd; each falls back on
    // its own.
    std::optional<double> shownStart, shownEnd;
};

ShapeView::ShapeView(QWidget* parent) : View(std::make_unique<Private>(), parent) {}
ShapeView::~ShapeView() = default;

// The cast holds because the constructor hands View a ShapeView::Private as its data.
ShapeView::Private* ShapeView::d_func() const { return static_cast<Private*>(viewPrivate()); }

QPainterPath ShapeView::path() const { return d_func()->path; }
void ShapeView::setPath(const QPainterPath& path) {
    d_func()->path = path;
    update();
}
QColor ShapeView::fillColor() const { return d_func()->fill; }
void ShapeView::setFillColor(const QColor& c) {
    d_func()->fill = c;
    update();
}
bool ShapeView::evenOddFill() const { return d_func()->evenOdd; }
void ShapeView::setEvenOddFill(bool on) {
    d_func()->evenOdd = on;
    update();
}
QColor ShapeView::strokeColor() const { return d_func()->stroke; }
void ShapeView::setStrokeColor(const QColor& c) {
    d_func()->stroke = c;
    update();
}
double ShapeView::lineWidth() const { return d_func()->lineWidth; }
void ShapeView::setLineWidth(double w) {
    d_func()->lineWidth = w;
    update();
}
std::vector<double> ShapeView::lineDashPattern() const { return d_func()->dashes; }
void ShapeView::setLineDashPattern(std::vector<double> pattern) {
    d_func()->dashes = std::move(pattern);
    update();
}
LineCap ShapeView::lineCap() const { return d_func()->cap; }
void ShapeView::setLineCap(LineCap cap) {
    d_func()->cap = cap;
    update();
}
void ShapeView::setMiterLimit(double limit) {
    d_func()->miter = limit;
    update();
}
double ShapeView::strokeStart() const { return d_func()->strokeStart; }
void ShapeView::setStrokeStart(double v) {
    auto* d = d_func();
    v = std::clamp(v, 0.0, 1.0);
    // Read before strokeStart is overwritten, or the animation would run from v to v. A change
    // made while 0.3 is shown starts at 0.3, so the stroke does not jump.
    const double from = d->shownStart.value_or(d->strokeStart);
    d->strokeStart = v;
    const QString key = QStringLiteral("strokeStart");
    if (anim::inAnimationBlock())
        anim::animateValue(this, key, from, v, [this, key](const QVariant& x) { setPresentationValue(key, x); },
                           [this, key](bool) { clearPresentationValue(key); });
    update();
}
double ShapeView::strokeEnd() const { return d_func()->strokeEnd; }
void ShapeView::setStrokeEnd(double v) {
    auto* d = d_func();
    v = std::clamp(v, 0.0, 1.0);
    const double from = d->shownEnd.value_or(d->strokeEnd);
    d->strokeEnd = v;
    // Names the animation and is also the key path that setPresentationValue and
    // clearPresentationValue compare, so the spellings must agree.
    const QString key = QStringLiteral("strokeEnd");
    if (anim::inAnimationBlock())
        anim::animateValue(this, key, from, v, [this, key](const QVariant& x) { setPresentationValue(key, x); },
                           [this, key](bool) { clearPresentationValue(key); });
    update();
}

QVariant ShapeView::valueForKeyPath(const QString& k) const {
    auto* d = d_func();
    // addAnimation reads its start here when it is given none, and so begins from what is on
    // screen.
    if (k == QLatin1String("strokeStart")) return d->shownStart.value_or(d->strokeStart);
    if (k == QLatin1String("strokeEnd")) return d->shownEnd.value_or(d->strokeEnd);
    return View::valueForKeyPath(k);
}

void ShapeView::setPresentationValue(const QString& k, const QVariant& v) {
    auto* d = d_func();
    // Stored without a clamp; trimmed limits it to 0 to 1 when the stroke is drawn.
    if (k == QLatin1String("strokeStart")) d->shownStart = v.toDouble();
    else if (k == QLatin1String("strokeEnd")) d->shownEnd = v.toDouble();
    else return View::setPresentationValue(k, v);
    update();
}

void ShapeView::clearPresentationValue(const QString& k) {
    auto* d = d_func();
    if (k == QLatin1String("strokeStart")) d->shownStart.reset();
    else if (k == QLatin1String("strokeEnd")) d->shownEnd.reset();
    else return View::clearPresentationValue(k);
    update();
}

QPainterPath ShapeView::trimmed(const QPainterPath& path, double from, double to) {
    from = std::clamp(from, 0.0, 1.0);
    to = std::clamp(to, 0.0, 1.0);
    // The full range keeps the path's own curves; a shorter one becomes straight segments.
    if (from <= 0 && to >= 1) return path;
    QPainterPath out;
    if (to <= from) return out;
    const double length = path.length();
    if (length <= 0) return out;
    // Walk the path in steps of about half a point; curves stay smooth at screen sizes.
    const int steps = std::max(2, int(std::ceil(length * (to - from) * 2)));
    // Both ends are included: a length of 100 from 0.25 to 0.75 gives 100 steps and 101 points,
    // from 25 to 75 along the path.
    for (int i = 0; i <= steps; ++i) {
        const double at = (from + (to - from) * i / steps) * length;
        // pointAtPercent does not advance evenly along curves, so the length is converted first.
        const QPointF pt = path.pointAtPercent(path.percentAtLength(at));
        if (i == 0) out.moveTo(pt);
        else out.lineTo(pt);
    }
    return out;
}

void ShapeView::draw(QPainter& painter, const QRectF&) {
    auto* d = d_func();
    if (d->path.isEmpty()) return;
    // A copy, so that the fill rule is not written into the stored path.
    QPainterPath path = d->path;
    path.setFillRule(d->evenOdd ? Qt::OddEvenFill : Qt::WindingFill);
    if (d->fill.isValid() && d->fill.alpha() > 0) painter.fillPath(path, d->fill);
    const double start = d->shownStart.value_or(d->strokeStart), end = d->shownEnd.value_or(d->strokeEnd);
    if (!d->stroke.isValid() || d->lineWidth <= 0 || end <= start) return;
    QPen pen(d->stroke, d->lineWidth);
    // Indexed by LineCap, so the order must follow that enum.
    static const Qt::PenCapStyle caps[] = {Qt::FlatCap, Qt::RoundCap, Qt::SquareCap};
    pen.setCapStyle(caps[int(d->cap)]);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setMiterLimit(d->miter);
    if (!d->dashes.empty()) {
        QList<qreal> pattern;
        // QPen counts dashes in pen widths: 6 points at a line width of 2 become 3. The width is
        // above 0 here, as draw has returned otherwise.
        for (double v : d->dashes) pattern << std::max(0.01, v / d->lineWidth);
        if (pattern.size() % 2) pattern << pattern; // an odd list repeats, as on and off pairs
        pen.setDashPattern(pattern);
    }
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // Only the stroke is trimmed, the fill above covers the whole path. Dashes start at the
    // trimmed stroke's first point, so they shift with strokeStart.
    painter.drawPath(trimmed(d->path, start, end));
}

} // namespace kit

#include "moc_ShapeView.cpp"
