/*
 * Adjusts kit buttons in three independent ways: a larger touch area, an image placed around the
 * title, and a theme-tinted background picture. The first two compute insets once from the state
 * at the call and mirror them for right-to-left interfaces, whereas the tint stays bound to the
 * theme.
 */
#include "base/button/ButtonLayout.h"

#include "base/display/RightToLeft.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/theme/Theme.h"

#include <algorithm>
#include <utility>

void setHitAreaInsets(kit::Control* button, const kit::Insets& insets) {
    if (!button) return;
    // The control's insets shrink its area: growing is a negative inset.
    kit::Insets stored{-insets.top, -insets.left, -insets.bottom, -insets.right};
    // Growing by top 4, left 10, bottom 4, right 2 is stored as -4, -10, -4, -2, and right to left
    // as -4, -2, -4, -10.
    if (isInterfaceRightToLeft()) std::swap(stored.left, stored.right);
    button->setHitAreaInsets(stored);
}

// The insets are worked out from the current image, title and title font, so call this after those
// are set and again when one of them changes.
void layoutImage(kit::Button* button, ButtonImagePosition position, double s) {
    if (!button || button->currentImage().isNull() || button->currentTitle().isEmpty()) return;
    const QSizeF image = button->currentImage().size();
    const QSizeF title = button->titleLabel()->intrinsicContentSize();
    const double iw = image.width(), ih = image.height(), tw = title.width(), th = title.height();
    const bool rtl = isInterfaceRightToLeft();
    kit::Insets imageInsets, titleInsets; // top, left, bottom, right
    switch (position) {
    case ButtonImagePosition::top:
        // For an image of 20 by 20, a title of 40 by 16 and a spacing of 4, the image gets -18 at
        // the top and -40 at the right, the title -20 at the left and -22 at the bottom.
        imageInsets = {-th - s / 2, 0, 0, -tw};
        titleInsets = {0, -iw, -ih - s / 2, 0};
        break;
    case ButtonImagePosition::bottom:
        imageInsets = {0, 0, -th - s / 2, -tw};
        titleInsets = {-ih - s / 2, -iw, 0, 0};
        break;
    case ButtonImagePosition::left:
        // Equal and opposite insets shift a part without resizing it: each moves half the spacing
        // away from the other.
        imageInsets = rtl ? kit::Insets{0, s / 2, 0, -s / 2} : kit::Insets{0, -s / 2, 0, s / 2};
        titleInsets = rtl ? kit::Insets{0, -s / 2, 0, s / 2} : kit::Insets{0, s / 2, 0, -s / 2};
        break;
    case ButtonImagePosition::right:
        // The two parts change places. With an image 20 wide, a title 40 wide and a spacing of 4,
        // the image moves 42 right and the title 22 left: they go from 0–20 and 20–60 to 42–62 and
        // -2–38, 4 apart.
        imageInsets = rtl ? kit::Insets{0, -tw - s / 2, 0, tw + s / 2} : kit::Insets{0, tw + s / 2, 0, -tw - s / 2};
        titleInsets = rtl ? kit::Insets{0, iw + s / 2, 0, -iw - s / 2} : kit::Insets{0, -iw - s / 2, 0, iw + s / 2};
        break;
    }
    // Right to left the image stands right of the title: stacked, it is centred over the title by
    // the same amounts from the other side.
    if (rtl && (position == ButtonImagePosition::top || position == ButtonImagePosition::bottom)) {
        std::swap(imageInsets.left, imageInsets.right);
        std::swap(titleInsets.left, titleInsets.right);
    }
    button->setImageEdgeInsets(imageInsets);
    button->setTitleEdgeInsets(titleInsets);
}

void setTintedBackgroundImage(kit::Button* button, const QString& name, const kit::ColorPicker& tint) {
    button->setBackgroundImage(kit::Image::named(name).withRenderingMode(kit::Image::RenderingMode::Template));
    // The picker is captured by value, since the binding runs again after this call has returned.
    kit::Theme::bind(button, QStringLiteral("tint"), [button, tint](int index) { button->setTintColor(tint.at(index)); });
}
