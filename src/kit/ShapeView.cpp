#include "kit/ShapeView.h"

#include "kit/anim/PropertyAnimator.h"

#include <QPainter>
#include <optional>
#include <cmath>

namespace kit {

struct ShapeView::Private {
    QPainterPath path;
    QColor fill = Qt::black;
    bool evenOdd = false;
    QColor stroke;
    double lineWidth = 1;
    std::vector<double> dashes;
    LineCap cap = LineCap::Butt;
    double miter = 10;
    double strokeStart = 0;
    double strokeEnd = 1;
    std::optional<double> shownStart, shownEnd;
};

ShapeView::ShapeView(QWidget* parent) : View(parent), p(std::make_unique<Private>()) {}
ShapeView::~ShapeView() = default;

QPainterPath ShapeView::path() const { return p->path; }
void ShapeView::setPath(const QPainterPath& path) {
    p->path = path;
    update();
}
QColor ShapeView::fillColor() const { return p->fill; }
void ShapeView::setFillColor(const QColor& c) {
    p->fill = c;
    update();
}
bool ShapeView::evenOddFill() const { return p->evenOdd; }
void ShapeView::setEvenOddFill(bool on) {
    p->evenOdd = on;
    update();
}
QColor ShapeView::strokeColor() const { return p->stroke; }
void ShapeView::setStrokeColor(const QColor& c) {
    p->stroke = c;
    update();
}
double ShapeView::lineWidth() const { return p->lineWidth; }
void ShapeView::setLineWidth(double w) {
    p->lineWidth = w;
    update();
}
std::vector<double> ShapeView::lineDashPattern() const { return p->dashes; }
void ShapeView::setLineDashPattern(std::vector<double> pattern) {
    p->dashes = std::move(pattern);
    update();
}
LineCap ShapeView::lineCap() const { return p->cap; }
void ShapeView::setLineCap(LineCap cap) {
    p->cap = cap;
    update();
}
double ShapeView::miterLimit() const { return p->miter; }
void ShapeView::setMiterLimit(double limit) {
    p->miter = limit;
    update();
}
double ShapeView::strokeStart() const { return p->strokeStart; }
void ShapeView::setStrokeStart(double v) {
    v = std::clamp(v, 0.0, 1.0);
    const double from = p->shownStart.value_or(p->strokeStart);
    p->strokeStart = v;
    const QString key = QStringLiteral("strokeStart");
    if (anim::inAnimationBlock())
        anim::animateValue(this, key, from, v, [this, key](const QVariant& x) { setPresentationValue(key, x); },
                           [this, key](bool) { clearPresentationValue(key); });
    update();
}
double ShapeView::strokeEnd() const { return p->strokeEnd; }
void ShapeView::setStrokeEnd(double v) {
    v = std::clamp(v, 0.0, 1.0);
    const double from = p->shownEnd.value_or(p->strokeEnd);
    p->strokeEnd = v;
    const QString key = QStringLiteral("strokeEnd");
    if (anim::inAnimationBlock())
        anim::animateValue(this, key, from, v, [this, key](const QVariant& x) { setPresentationValue(key, x); },
                           [this, key](bool) { clearPresentationValue(key); });
    update();
}

QVariant ShapeView::valueForKeyPath(const QString& k) const {
    if (k == QLatin1String("strokeStart")) return p->shownStart.value_or(p->strokeStart);
    if (k == QLatin1String("strokeEnd")) return p->shownEnd.value_or(p->strokeEnd);
    return View::valueForKeyPath(k);
}

void ShapeView::setPresentationValue(const QString& k, const QVariant& v) {
    if (k == QLatin1String("strokeStart")) p->shownStart = v.toDouble();
    else if (k == QLatin1String("strokeEnd")) p->shownEnd = v.toDouble();
    else return View::setPresentationValue(k, v);
    update();
}

void ShapeView::clearPresentationValue(const QString& k) {
    if (k == QLatin1String("strokeStart")) p->shownStart.reset();
    else if (k == QLatin1String("strokeEnd")) p->shownEnd.reset();
    else return View::clearPresentationValue(k);
    update();
}

QPainterPath ShapeView::trimmed(const QPainterPath& path, double from, double to) {
    from = std::clamp(from, 0.0, 1.0);
    to = std::clamp(to, 0.0, 1.0);
    if (from <= 0 && to >= 1) return path;
    QPainterPath out;
    if (to <= from) return out;
    const double length = path.length();
    if (length <= 0) return out;
    // Walk the path in steps of about half a point; curves stay smooth at screen sizes.
    const int steps = std::max(2, int(std::ceil(length * (to - from) * 2)));
    for (int i = 0; i <= steps; ++i) {
        const double at = (from + (to - from) * i / steps) * length;
        const QPointF pt = path.pointAtPercent(path.percentAtLength(at));
        if (i == 0) out.moveTo(pt);
        else out.lineTo(pt);
    }
    return out;
}

void ShapeView::draw(QPainter& painter, const QRectF&) {
    if (p->path.isEmpty()) return;
    QPainterPath path = p->path;
    path.setFillRule(p->evenOdd ? Qt::OddEvenFill : Qt::WindingFill);
    if (p->fill.isValid() && p->fill.alpha() > 0) painter.fillPath(path, p->fill);
    const double start = p->shownStart.value_or(p->strokeStart), end = p->shownEnd.value_or(p->strokeEnd);
    if (!p->stroke.isValid() || p->lineWidth <= 0 || end <= start) return;
    QPen pen(p->stroke, p->lineWidth);
    static const Qt::PenCapStyle caps[] = {Qt::FlatCap, Qt::RoundCap, Qt::SquareCap};
    pen.setCapStyle(caps[int(p->cap)]);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setMiterLimit(p->miter);
    if (!p->dashes.empty()) {
        QList<qreal> pattern;
        for (double v : p->dashes) pattern << std::max(0.01, v / p->lineWidth);
        if (pattern.size() % 2) pattern << pattern; // an odd list repeats, as on and off pairs
        pen.setDashPattern(pattern);
    }
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(trimmed(p->path, start, end));
}

} // namespace kit
