#include "base/graphic/CheckMarkImageView.h"

#include "foundation/palette/TextColors.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"

kit::ImageView* makeCheckMarkImageView() {
    auto* view = new kit::ImageView(kit::Image::named(QStringLiteral("mg_sel")).withRenderingMode(kit::Image::RenderingMode::Template));
    view->setTintColor(GlobalPicker::themeBlueColor());
    return view;
}
