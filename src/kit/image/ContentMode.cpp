/*
 * Computes the rectangle that content takes inside bounds: stretched, scaled with its proportions
 * kept, or at its own size against an edge, a corner or the centre. The result may reach outside
 * the bounds; nothing is clipped here.
 */
#include "kit/image/ContentMode.h"

#include <algorithm>

namespace kit {

QRectF contentRect(ContentMode mode, QSizeF size, const QRectF& b) {
    // Also keeps a zero width or height out of the divisions below.
    if (size.isEmpty()) return b;
    auto placed = [&](double x, double y) { return QRectF(QPointF(x, y), size); };
    const double cx = b.x() + (b.width() - size.width()) / 2, cy = b.y() + (b.height() - size.height()) / 2;
    switch (mode) {
    case ContentMode::ScaleToFill: return b;
    case ContentMode::ScaleAspectFit:
    case ContentMode::ScaleAspectFill: {
        const double sx = b.width() / size.width(), sy = b.height() / size.height();
        // For 200 x 100 in a 100 x 100 square the factors are 0.5 and 1: Fit gives 100 x 50 at y =
        // 25, Fill 200 x 100 at x = -50.
        const double s = mode == ContentMode::ScaleAspectFit ? std::min(sx, sy) : std::max(sx, sy);
        const QSizeF scaled = size * s;
        return QRectF(b.x() + (b.width() - scaled.width()) / 2, b.y() + (b.height() - scaled.height()) / 2,
                      scaled.width(), scaled.height());
    }
    case ContentMode::Center: return placed(cx, cy);
    case ContentMode::Top: return placed(cx, b.y());
    case ContentMode::Bottom: return placed(cx, b.bottom() - size.height());
    case ContentMode::Left: return placed(b.x(), cy);
    case ContentMode::Right: return placed(b.right() - size.width(), cy);
    case ContentMode::TopLeft: return placed(b.x(), b.y());
    case ContentMode::TopRight: return placed(b.right() - size.width(), b.y());
    case ContentMode::BottomLeft: return placed(b.x(), b.bottom() - size.height());
    case ContentMode::BottomRight: return placed(b.right() - size.width(), b.bottom() - size.height());
    }
    return b;
}

} // namespace kit
