/*
 * Builds two ready-styled pieces for detail screens: a scroll view with a refresh header attached,
 * and an arrow image that follows the reading direction.
 */
#include "base/widgets/BVDetailViews.h"

#include "base/RightToLeft.h"
#include "base/refresh/BVRefreshHeader.h"
#include "foundation/GlobalPicker.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/scroll/ScrollView.h"
#include "kit/theme/Theme.h"

kit::ScrollView* makeDetailScrollView(BVRefreshHeader** header) {
    auto* scroll = new kit::ScrollView;
    kit::themeBackgroundColor(scroll, GlobalPicker::themeBackgroundPage());
    scroll->setAlwaysBounceVertical(true);
    auto* refresh = new BVRefreshHeader;
    refresh->attach(scroll);
    // The header is handed out for callers that need to reach it; pass null when it is not needed.
    if (header) *header = refresh;
    return scroll;
}

kit::ImageView* makeBlueArrowImageView() {
    kit::Image arrow = kit::Image::named(QStringLiteral("arrow_right")).withTintColor(GlobalPicker::themeBlueColor());
    // The source image points right, so it is mirrored for right-to-left interfaces.
    if (isInterfaceRightToLeft()) arrow = arrow.horizontallyFlipped();
    return new kit::ImageView(arrow);
}
