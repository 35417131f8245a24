#include "account/security/BVSecurityRowParts.h"

#include "base/display/RightToLeft.h"
#include "base/graphic/BVSecurityArrow.h"
#include "kit/text/Label.h"
#include "kit/image/ImageView.h"
#include "kit/theme/Theme.h"
#include "foundation/palette/TextColors.h"

kit::ImageView* makeSecurityArrow() { return makeSecurityArrowImageView(); }

namespace BVSecurityRowParts {

QRectF mirrored(const QRectF& frame, double width) {
    return isInterfaceRightToLeft() ? QRectF(width - frame.x() - frame.width(), frame.y(), frame.width(), frame.height()) : frame;
}

kit::Label* rowTitle(const QString& text) {
    auto* label = new kit::Label(text);
    kit::themeTextColor(label, GlobalPicker::themeTextProminent());
    return label;
}

} // namespace BVSecurityRowParts
