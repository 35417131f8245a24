/*
 * Mirrors a frame horizontally within a given width when the interface runs right to left.
 */
#include "account/panels/BVAccountHeaderLayout.h"

#include "base/display/RightToLeft.h"

namespace BVAccountHeaderLayout {

QRectF leading(QRectF frame, double width) {
    if (isInterfaceRightToLeft()) frame.moveLeft(width - frame.x() - frame.width());
    return frame;
}

} // namespace BVAccountHeaderLayout
