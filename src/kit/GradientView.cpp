#include "kit/GradientView.h"

#include "kit/ViewPrivate.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace kit {

namespace {
bool onWholePixels(const QRectF& r) {
    const auto whole = [](double v) { return v == std::round(v); };
    return whole(r.left()) && whole(r.top()) && whole(r.width()) && whole(r.height());
}
} // namespace

GradientView::GradientView(QWidget* parent) : View(parent) {}
GradientView::~GradientView() = default;

std::vector<QColor> GradientView::colors() const { return m_colors; }
void GradientView::setColors(std::vector<QColor> colors) {
    m_colors = std::move(colors);
    update();
}
void GradientView::setLocations(std::vector<double> locations) {
    m_locations = std::move(locations);
    update();
}
void GradientView::setStartPoint(QPointF p) {
    m_start = p;
    update();
}
void GradientView::setEndPoint(QPointF p) {
    m_end = p;
    update();
}

void GradientView::draw(QPainter& painter, const QRectF& rect) {
    if (m_colors.empty()) return;
    auto at = [&](QPointF unit) { return QPointF(rect.x() + unit.x() * rect.width(), rect.y() + unit.y() * rect.height()); };
    QLinearGradient g(at(m_start), at(m_end));
    const size_t n = m_colors.size();
    for (size_t i = 0; i < n; ++i) {
        const double loc = i < m_locations.size() ? m_locations[i] : (n == 1 ? 0.0 : double(i) / double(n - 1));
        g.setColorAt(std::clamp(loc, 0.0, 1.0), m_colors[i]);
    }
    // An unrounded, upright gradient on whole device pixels fills as a rectangle, without antialiasing: the same
    // pixels, where the antialiased path went through the rasterizer (and its fill threads) for a
    // whole list row each frame of a price flash.
    const QTransform t = painter.deviceTransform();
    if (cornerRadius() <= 0 && t.type() <= QTransform::TxScale && t.m11() > 0 && t.m22() > 0 && onWholePixels(t.mapRect(rect))) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.fillRect(rect, g);
        painter.setRenderHint(QPainter::Antialiasing);
        return;
    }
    // The gradient takes the view's rounded corners, as a background does.
    painter.fillPath(roundedPath(rect, cornerRadius(), maskedCorners()), g);
}

} // namespace kit

#include "moc_GradientView.cpp"
