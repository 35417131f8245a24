#pragma once

#include "base/button/BVTrapezoidButton.h"

// The buy and sell halves of the order form's side switch: one edge slanted so that the two,
// side by side, read as one bar cut by a diagonal (the buy button's left edge, the sell button's
// right edge). The fill is the trapezoid fill of the base.
class BVTradeSideButton : public BVTrapezoidButton {
    Q_OBJECT
public:
    enum class SlantedEdge { leading, trailing };

    explicit BVTradeSideButton(SlantedEdge edge, QWidget* parent = nullptr);

    // The corner radius used: the wished one bounded by half the height and by the slant.
    double sideCornerRadius() const;
    QPainterPath trapezoidPath() const override;

private:
    SlantedEdge m_edge;
};

class BVTradeBuyButton : public BVTradeSideButton {
public:
    explicit BVTradeBuyButton(QWidget* parent = nullptr) : BVTradeSideButton(SlantedEdge::leading, parent) {}
};

class BVTradeSellButton : public BVTradeSideButton {
public:
    explicit BVTradeSellButton(QWidget* parent = nullptr) : BVTradeSideButton(SlantedEdge::trailing, parent) {}
};
