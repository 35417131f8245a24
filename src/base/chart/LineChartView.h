#pragma once

#include "kit/View.h"

#include <QPointF>
#include <vector>

// A sparkline of a short series: a 1-point line in the rise or fall colour over a fill that fades
// downwards. The lowest value sits on the middle line, the highest on the top edge.
class LineChartView : public kit::View {
    Q_OBJECT
public:
    explicit LineChartView(QWidget* parent = nullptr);
    ~LineChartView() override;

    const std::vector<double>& dataPoints() const { return m_dataPoints; }
    bool isRising() const { return m_isRising; }
    void setData(const std::vector<double>& points, bool isRising);

    // Where each point is drawn in a rectangle; empty with fewer than two points.
    static std::vector<QPointF> linePoints(const std::vector<double>& values, const QRectF& rect);

protected:
    void draw(QPainter& painter, const QRectF& rect) override;

private:
    std::vector<double> m_dataPoints;
    bool m_isRising = true;
};
