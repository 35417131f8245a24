/*
 * Builds the title label and the copy button of an order-number row and performs the copying. The
 * functions keep no state and do not call one another: the caller places both views and passes the
 * button an action, which can call copy() with the current number. Lengths are scaled once, when a
 * view is made.
 */
#include "base/button/BVOrderIdCopy.h"

#include "base/display/DesignValues.h"
#include "base/palette/BasePalette.h"
#include "base/text/AppFont.h"
#include "base/progress/BVProgressHUD.h"
#include "base/display/ScreenMetrics.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

// Design lengths of the order id's title and copy button, scaled to the screen width where used.
struct OrderIdCopyStyle {
    double titleFontSize = Design::captionFont;
    double copyReachVertical = 10;      // the copy button takes touches this far above and below it
    double copyReachHorizontal = 16;    // and this far either side
};
constexpr OrderIdCopyStyle kOrderIdCopy{};

} // namespace

namespace BVOrderIdCopy {

kit::Label* makeOrderIdTitleLabel() {
    // The colon is added outside the translated string, so translations must not carry their own.
    auto* label = new kit::Label(sys::localized(QStringLiteral("订单ID")) + QStringLiteral(":"));
    label->setFont(appFont(scaledToWidth(kOrderIdCopy.titleFontSize)));
    label->setNumberOfLines(0);
    kit::themeTextColor(label, GlobalPicker::themeTextOrderId());
    return label;
}

kit::Button* makeCopyButton(std::function<void()> copyAction) {
    auto* button = new kit::Button;
    // Without the picture no binding is made, but the button still gets its touch area and action.
    if (kit::Image::exists(QStringLiteral("trade_copy"))) {
        // The tint is worked into the picture, so a theme change needs a newly tinted picture
        // rather than a new tint colour.
        kit::Theme::bind(button, QStringLiteral("copyButton"), [button](int index) {
            button->setBackgroundImage(
                kit::Image::named(QStringLiteral("trade_copy")).withTintColor(GlobalPicker::themeTintOrderIdCopy().at(index)));
        });
    }
    // Negative insets grow the area, in the order top, left, bottom, right. At scale 1 a button of
    // 12 by 12 takes touches over 44 by 32. Both sides grow alike, so right to left needs no swap.
    button->setHitAreaInsets({-scaledToWidth(kOrderIdCopy.copyReachVertical), -scaledToWidth(kOrderIdCopy.copyReachHorizontal),
                              -scaledToWidth(kOrderIdCopy.copyReachVertical), -scaledToWidth(kOrderIdCopy.copyReachHorizontal)});
    button->addAction(kit::ControlEvent::TouchUpInside, std::move(copyAction));
    return button;
}

void copy(const QString& text) {
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(text);
    BVProgressHUD::show(0, sys::localized(QStringLiteral("复制成功")));
}

} // namespace BVOrderIdCopy
