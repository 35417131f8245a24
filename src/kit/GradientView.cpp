#include "kit/GradientView.h"

#include "kit/ViewPrivate.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace kit {

GradientView::GradientView(QWidget* parent) : View(parent) {}
GradientView::~GradientView() = default;

std::vector<QColor> GradientView::colors() const { return colors_; }
void GradientView::setColors(std::vector<QColor> colors) {
    colors_ = std::move(colors);
    update();
}
std::vector<double> GradientView::locations() const { return locations_; }
void GradientView::setLocations(std::vector<double> locations) {
    locations_ = std::move(locations);
    update();
}
QPointF GradientView::startPoint() const { return start_; }
void GradientView::setStartPoint(QPointF p) {
    start_ = p;
    update();
}
QPointF GradientView::endPoint() const { return end_; }
void GradientView::setEndPoint(QPointF p) {
    end_ = p;
    update();
}

void GradientView::draw(QPainter& painter, const QRectF& rect) {
    if (colors_.empty()) return;
    auto at = [&](QPointF unit) { return QPointF(rect.x() + unit.x() * rect.width(), rect.y() + unit.y() * rect.height()); };
    QLinearGradient g(at(start_), at(end_));
    const size_t n = colors_.size();
    for (size_t i = 0; i < n; ++i) {
        const double loc = i < locations_.size() ? locations_[i] : (n == 1 ? 0.0 : double(i) / double(n - 1));
        g.setColorAt(std::clamp(loc, 0.0, 1.0), colors_[i]);
    }
    // The gradient takes the view's rounded corners, as a background does.
    painter.fillPath(roundedPath(rect, cornerRadius(), maskedCorners()), g);
}

} // namespace kit
