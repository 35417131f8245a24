#pragma once

#include "kit/View.h"

namespace kit {
class Label;
}

// The cover of the face capture: the page colour over the camera picture except a round hole
// (radius 120, 220 on tablets, its top 60 from the view's top), and a hint below the hole.
class BVFaceMaskView : public kit::View {
    Q_OBJECT
public:
    explicit BVFaceMaskView(QWidget* parent = nullptr);
    ~BVFaceMaskView() override;
    double holeRadius() const;
    double topOffset() const;
    // The hole's bounding square in the view's coordinates.
    QRectF holeRect() const;
    kit::Label* hintLabel() const { return m_hint; }
    void draw(QPainter& painter, const QRectF& rect) override;
    void layoutSubviews() override;

private:
    kit::Label* m_hint = nullptr;
};
