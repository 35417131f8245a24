#include "account/security/BVSecurityRowParts.h"

#include "base/RightToLeft.h"
#include "base/widgets/BVSecurityArrow.h"
#include "foundation/GlobalPicker.h"
#include "kit/Label.h"
#include "kit/image/ImageView.h"
#include "kit/theme/Theme.h"

kit::ImageView* makeSecurityArrow() { return makeSecurityArrowImageView(); }

namespace BVSecurityRowParts {

QRectF mirrored(const QRectF& frame, double width) {
    return isInterfaceRightToLeft() ? QRectF(width - frame.x() - frame.width(), frame.y(), frame.width(), frame.height()) : frame;
}

kit::Label* rowTitle(const QString& text) {
    auto* label = new kit::Label(text);
    label->setAlpha(0.9);
    kit::themeTextColor(label, GlobalPicker::themeTextPrimary());
    return label;
}

} // namespace BVSecurityRowParts
