#pragma once

#include <QRectF>

// How the parts of the account header place their views.
namespace BVAccountHeaderLayout {
// A frame measured from the leading edge of a view `width` wide: as given left to right, mirrored
// right to left.
QRectF leading(QRectF frame, double width);
} // namespace BVAccountHeaderLayout
