#pragma once

#include "kit/View.h"

#include <memory>

namespace kit {
class Image;
} // namespace kit

// A voucher card's picture at the card's height: the leading corners and the trailing column
// (the dashed line, its notches and the corners) keep their drawn shape, only the plain middle
// widens, so the line stays over the identifier column on any width. Mirrored right to left.
class BVCouponCardBackground : public kit::View {
    Q_OBJECT
public:
    // In the picture's own units: the leading part and the trailing part kept as drawn.
    static constexpr double leadingCap = 12, trailingCap = 131;
    explicit BVCouponCardBackground(QWidget* parent = nullptr);
    void setImage(const kit::Image& image, bool mirrored);
    const kit::Image& image() const;

protected:
    void draw(QPainter& painter, const QRectF& rect) override;

private:
    struct Picture;
    std::shared_ptr<Picture> m_picture;
};
