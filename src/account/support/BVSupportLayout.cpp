#include "account/support/BVSupportLayout.h"

#include "base/display/RightToLeft.h"

namespace BVSupportLayout {

QRectF leading(double containerWidth, double x, double y, double width, double height) {
    if (!isInterfaceRightToLeft()) return {x, y, width, height};
    return {containerWidth - x - width, y, width, height};
}

} // namespace BVSupportLayout
