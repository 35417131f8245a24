#pragma once

#include "kit/control/ProgressView.h"

#include <utility>

// A horizontal gauge: a rounded track with a gradient fill from the left whose colours tell the
// band of the value (red below one half, amber below full, green when full). An animated change
// takes a second.
class BVProgressView : public kit::ProgressView {
    Q_OBJECT
public:
    explicit BVProgressView(QWidget* parent = nullptr);
    ~BVProgressView() override;

    // Colours come from `value` as given; the fill takes it clamped to 0-1.
    void setProgress(double value, bool animated);
    std::pair<QColor, QColor> gradientColors() const { return m_colors; }
    static std::pair<QColor, QColor> colorsFor(double value);

protected:
    void draw(QPainter& painter, const QRectF& rect) override;

private:
    std::pair<QColor, QColor> m_colors;
};
