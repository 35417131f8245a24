#include "base/graphic/BVSecurityArrow.h"

#include "base/display/RightToLeft.h"
#include "foundation/palette/TextColors.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"

kit::ImageView* makeSecurityArrowImageView() {
    kit::Image arrow = kit::Image::named(QStringLiteral("security_arrow_right")).withRenderingMode(kit::Image::RenderingMode::Template);
    auto* view = new kit::ImageView(isInterfaceRightToLeft() ? arrow.horizontallyFlipped() : arrow);
    // The arrow is drawn black: it takes the text colour so that it shows on the dark cards too.
    kit::themeTintColor(view, GlobalPicker::themeTextPrimary());
    return view;
}
