#include "trade/panels/BVPanelParts.h"

#include "base/text/AppFont.h"
#include "base/button/ButtonLayout.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/screen/OwningViewController.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/formatting/TextHelpers.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/controller/ViewController.h"
#include "kit/image/Image.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "trade/palette/TradePalette.h"
#include "trade/panels/BVTradeClosedDetailViewController.h"
#include "foundation/palette/TextColors.h"

#include <QGuiApplication>

namespace {

// Unscaled: how far an info button's touch area reaches past it, above and below and at the sides.
constexpr kit::Insets kPanelInfoReach{10, 15, 10, 15};

} // namespace

namespace BVPanelParts {

kit::Label* label(double size, kit::FontWeight weight, const kit::ColorPicker& color, const QString& text) {
    auto* l = new kit::Label(text);
    l->setFont(appFont(scaledToWidth(size), weight));
    kit::themeTextColor(l, color);
    return l;
}

kit::Button* infoButton(const QString& imageName, bool tinted) {
    auto* button = new kit::Button;
    kit::Image image = kit::Image::named(imageName);
    if (tinted) image = image.withRenderingMode(kit::Image::RenderingMode::Template);
    button->setBackgroundImage(image);
    if (tinted) {
        kit::Theme::bind(button, QStringLiteral("infoTint"), [button](int index) {
            button->setTintColor(GlobalPicker::themeTextPrimary().at(index));
        });
    }
    setHitAreaInsets(button, kPanelInfoReach);
    return button;
}

kit::View* hairline() {
    auto* line = new kit::View;
    kit::themeBackgroundColor(line, GlobalPicker::themeHairline());
    return line;
}

double hairlineThickness() {
    const double ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    return 1.0 / std::max(1.0, ratio);
}

QString signedNumberText(const QString& text) {
    // A left-to-right mark before the sign: the sign, neutral on its own, takes the number's side.
    return isInterfaceRightToLeft() && !text.isEmpty() ? QChar(0x200E) + text : text;
}

QString localizedFormat(const QString& key, const QString& argument) {
    const QString format = sys::localized(key);
    return format.contains(QLatin1String("%1")) ? format.arg(argument) : format;
}

void openGlossary(kit::View* from, const QString& title, const QString& text) {
    kit::ViewController* owner = owningViewController(from);
    if (!owner) return;
    if (QWidget* focused = owner->view()->focusWidget()) focused->clearFocus();
    const QString route = appendingQueryItems(QStringLiteral("bv://page/keywords"), {{QStringLiteral("a"), title}, {QStringLiteral("b"), text}});
    BVURLNavigator::shared().open(route, owner);
}

void openTradingHours(kit::View* from, const std::optional<QStringList>& weekTimeArray, const std::optional<QString>& tdateType) {
    kit::ViewController* owner = owningViewController(from);
    if (!owner) return;
    auto* sheet = new BVTradeClosedDetailViewController;
    sheet->weekTimeArray = weekTimeArray;
    sheet->tdateType = tdateType;
    presentPanModal(owner, sheet);
}

} // namespace BVPanelParts
