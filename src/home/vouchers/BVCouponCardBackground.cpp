/*
 * Paints a voucher card's picture in three slices at the height of the view. setImage stores the
 * picture and its direction and asks for a repaint; draw reads both back and works out scale and
 * slices afresh, so no size is kept between paints. The cap widths are in the picture's own units,
 * so they hold for a picture drawn to that design.
 */
#include "home/vouchers/BVCouponCardBackground.h"

#include "kit/image/Image.h"

#include <QPainter>

struct BVCouponCardBackground::Picture {
    kit::Image image;
    bool mirrored = false;
};

BVCouponCardBackground::BVCouponCardBackground(QWidget* parent) : kit::View(parent), m_picture(std::make_shared<Picture>()) {
    setBackgroundColor(Qt::transparent);
    setUserInteractionEnabled(false);
}

// Replaces picture and direction together, then schedules a repaint. The reference handed out by
// image() points at the same stored picture and shows the new one afterwards.
void BVCouponCardBackground::setImage(const kit::Image& image, bool mirrored) {
    m_picture->image = image;
    m_picture->mirrored = mirrored;
    update();
}

const kit::Image& BVCouponCardBackground::image() const { return m_picture->image; }

void BVCouponCardBackground::draw(QPainter& painter, const QRectF& rect) {
    const kit::Image& image = m_picture->image;
    const QSizeF drawn = image.size();
    if (image.isNull() || drawn.isEmpty() || rect.isEmpty()) return;
    // Height alone sets the scale: a picture 101 high in a view 202 high gives 2, so the caps take
    // 24 and 262.
    const double s = rect.height() / drawn.height();
    const double leading = leadingCap * s, trailing = trailingCap * s;
    painter.save();
    if (m_picture->mirrored) {
        // Maps x to left + right - x, which turns the rectangle onto itself; the slices below need
        // no right-to-left case.
        painter.translate(rect.right() + rect.left(), 0);
        painter.scale(-1, 1);
    }
    const double w = rect.width();
    if (w <= leading + trailing) {
        image.draw(painter, rect);  // too narrow to keep the caps: the whole picture, squeezed
    } else {
        const double natural = drawn.width() * s;
        // Leading cap and trailing column at the picture's own scale.
        painter.save();
        painter.setClipRect(QRectF(rect.left(), rect.top(), leading, rect.height()), Qt::IntersectClip);
        image.draw(painter, QRectF(rect.left(), rect.top(), natural, rect.height()));
        painter.restore();
        painter.save();
        painter.setClipRect(QRectF(rect.right() - trailing, rect.top(), trailing, rect.height()), Qt::IntersectClip);
        image.draw(painter, QRectF(rect.right() - natural, rect.top(), natural, rect.height()));
        painter.restore();
        // The plain middle, widened: the picture's middle band mapped onto the space between.
        const double band = drawn.width() - leadingCap - trailingCap;
        const double sx = (w - leading - trailing) / band;
        painter.save();
        painter.setClipRect(QRectF(rect.left() + leading, rect.top(), w - leading - trailing, rect.height()), Qt::IntersectClip);
        // Shifted so that picture column 12 lands where the leading cap ends. With scale 2, a
        // picture 343 wide and a view 400 wide, sx is 114 / 200 = 0.57 and the picture starts at
        // 24 - 6.84 = 17.16.
        image.draw(painter, QRectF(rect.left() + leading - leadingCap * sx, rect.top(), drawn.width() * sx, rect.height()));
        painter.restore();
    }
    painter.restore();
}

#include "moc_BVCouponCardBackground.cpp"
