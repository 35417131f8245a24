#pragma once

#include <QRectF>

namespace kit {

enum class ContentMode {
    ScaleToFill, ScaleAspectFit, ScaleAspectFill, Center, Top, Bottom, Left, Right, TopLeft, TopRight,
    BottomLeft, BottomRight
};

// Where content of `size` goes inside `bounds` for a content mode.
QRectF contentRect(ContentMode mode, QSizeF size, const QRectF& bounds);

} // namespace kit
