#include "base/chart/LineChartView.h"

#include "foundation/settings/BVTradeColorManager.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

LineChartView::LineChartView(QWidget* parent) : kit::View(parent) { setBackgroundColor(Qt::transparent); }

LineChartView::~LineChartView() = default;

void LineChartView::setData(const std::vector<double>& points, bool isRising) {
    m_dataPoints = points;
    m_isRising = isRising;
    update();
}

std::vector<QPointF> LineChartView::linePoints(const std::vector<double>& values, const QRectF& rect) {
    const size_t n = values.size();
    if (n < 2) return {};
    const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
    const double range = *hi - *lo == 0 ? 1 : *hi - *lo;
    const double half = rect.height() / 2;
    std::vector<QPointF> points;
    points.reserve(n);
    for (size_t i = 0; i < n; ++i)
        points.emplace_back(rect.left() + double(i) * rect.width() / double(n - 1),
                            rect.top() + half - (values[i] - *lo) * half / range);
    return points;
}

void LineChartView::draw(QPainter& painter, const QRectF& rect) {
    const std::vector<QPointF> points = linePoints(m_dataPoints, rect);
    if (points.empty()) return;
    // The scheme's colour at drawing time, so a change of the rise/fall palette shows at once.
    const QColor color = m_isRising ? BVTradeColorManager::shared().selfUpColor() : BVTradeColorManager::shared().selfDownColor();
    QPainterPath line(points.front());
    for (size_t i = 1; i < points.size(); ++i) line.lineTo(points[i]);
    QPainterPath fill = line;
    fill.lineTo(points.back().x(), rect.bottom());
    fill.lineTo(points.front().x(), rect.bottom());
    fill.closeSubpath();

    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    const double alphas[] = {0.3, 0.1, 0};
    const double stops[] = {0, 0.5, 1};
    for (int i = 0; i < 3; ++i) {
        QColor c = color;
        c.setAlphaF(float(alphas[i]));
        gradient.setColorAt(stops[i], c);
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(fill, gradient);
    painter.setPen(QPen(color, 1));
    painter.drawPath(line);
}

#include "moc_LineChartView.cpp"
