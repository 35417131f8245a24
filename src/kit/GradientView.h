#pragma once

#include "kit/View.h"

#include <vector>

namespace kit {

// An axial gradient over the whole view: colours at locations (0-1; spread evenly when not
// given), from a start to an end point in unit coordinates of the bounds ((0, 0) top left).
class GradientView : public View {
    Q_OBJECT
public:
    explicit GradientView(QWidget* parent = nullptr);
    ~GradientView() override;

    std::vector<QColor> colors() const;
    void setColors(std::vector<QColor> colors);
    void setLocations(std::vector<double> locations);
    void setStartPoint(QPointF p);
    void setEndPoint(QPointF p);

protected:
    void draw(QPainter& painter, const QRectF& rect) override;

private:
    std::vector<QColor> m_colors;
    std::vector<double> m_locations;
    QPointF m_start{0.5, 0};
    QPointF m_end{0.5, 1};
};

} // namespace kit
