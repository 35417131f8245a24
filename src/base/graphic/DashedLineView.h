#pragma once

#include "kit/ShapeView.h"

#include <QColor>
#include <optional>

// A dashed separator through the middle of the view: horizontal through the vertical middle, or
// vertical through the horizontal middle. Without a colour of its own it strokes in the theme's
// faint line colour and follows theme switches. Changed settings show at the next layout pass.
class DashedLineView : public kit::ShapeView {
    Q_OBJECT
public:
    explicit DashedLineView(QWidget* parent = nullptr);

    double dashLength = 6;
    double dashGap = 3;
    double lineWidthPoints = 1;
    std::optional<QColor> lineColor;
    bool isHorizontal = true;

    void layoutSubviews() override;

private:
    void applyStrokeColor();
};
