/*
 * Supplies the common look and layout of the frequency cards, so that a card brings only its own
 * title size and two distances. styleOption, optionTitle and optionMark dress a single option;
 * styleCard, cardTitle and layoutFrequencyCard assemble the card around two of them. The titles
 * are returned without a parent for the caller to add, whereas optionMark attaches its view
 * itself. A mark has no image until showFrequencyChoice gives it one.
 */
#include "trade/alerts/page/BVPriceAlertsFrequencyParts.h"

#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "kit/theme/Theme.h"
#include "kit/text/Label.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "sys/Localization.h"
#include "trade/palette/TradePalette.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

// Changes one mark only, so the caller must also clear the other option's. The unchosen image is
// shown as loaded, and a tint from an earlier choice is not reset.
void showFrequencyChoice(kit::ImageView* stateImage, bool selected) {
    if (selected) {
        stateImage->setImage(kit::Image::named(QStringLiteral("mg_sel")).withRenderingMode(kit::Image::RenderingMode::Template));
        stateImage->setTintColor(GlobalPicker::themeBlueColor());
    } else {
        stateImage->setImage(kit::Image::named(QStringLiteral("mg_nol")));
    }
}

namespace BVPriceAlertsFrequencyParts {

namespace {
// Unscaled: the options' and the cards' corner radii, the card title's opacity.
constexpr double kOptionCornerRadius = 10;
constexpr double kCardCornerRadius = 14;
constexpr double kCardTitleAlpha = 0.9;
} // namespace

void styleOption(kit::View* option) {
    kit::themeBackgroundColor(option, GlobalPicker::themeFillSubtle());
    option->setCornerRadius(kOptionCornerRadius);
    option->setClipsToBounds(true);
}

kit::Label* optionTitle(const QString& source) {
    auto* label = new kit::Label(sys::localized(source));
    label->setFont(appFont(scaledToWidth(kFrequencyCard.optionTitleFontSize)));
    kit::themeTextColor(label, GlobalPicker::themeTextPrimary());
    // With interaction off, a tap on the text is left to the option beneath it.
    label->setUserInteractionEnabled(false);
    return label;
}

kit::ImageView* optionMark(kit::View* owner) {
    auto* mark = new kit::ImageView;
    mark->setUserInteractionEnabled(false);
    // Must come before the constraints, which refer to the superview.
    owner->addSubview(mark);
    mark->makeConstraints([](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(kFrequencyCard.markTrailing));
        make.centerY().equalToSuperview();
        make.width().height().equalTo(scaledToWidth(kFrequencyCard.markSide));
    });
    return mark;
}

// `size` is scaled here, so pass the design value; a size already scaled would be scaled twice.
kit::Label* cardTitle(double size) {
    auto* label = new kit::Label(sys::localized(QStringLiteral("频率设置")));
    label->setFont(appFont(scaledToWidth(size)));
    kit::themeTextColor(label, GlobalPicker::themeTextPrimary());
    label->setAlpha(kCardTitleAlpha);
    return label;
}

void styleCard(kit::View* card) {
    kit::themeBackgroundColor(card, GlobalPicker::themeBackgroundElevated());
    card->setCornerRadius(kCardCornerRadius);
    card->setClipsToBounds(true);
}

void layoutFrequencyCard(kit::View* card, kit::View* title, kit::View* once, kit::View* every, double onceTop, double gap) {
    for (kit::View* v : {title, once, every}) card->addSubview(v);
    // The title has no link to the options. `onceTop` counts from the card's top and must leave
    // room for it.
    title->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(kFrequencyCard.cardInset));
        make.leading().equalToSuperview().offset(scaledToWidth(kFrequencyCard.cardInset));
    });
    once->makeConstraints([onceTop](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kFrequencyCard.cardInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kFrequencyCard.cardInset));
        make.top().equalToSuperview().offset(scaledToWidth(onceTop));
    });
    // Hanging from the first option and pinned to the card's bottom, this option completes the
    // card's height. With `onceTop` 42, `gap` 8 and options 40 high, that is 42 + 40 + 8 + 40 + 16
    // = 146 at scale 1.
    every->makeConstraints([once, gap](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kFrequencyCard.cardInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kFrequencyCard.cardInset));
        make.top().equalTo(once->anchors().bottom()).offset(scaledToWidth(gap));
        make.bottom().equalToSuperview().offset(-scaledToWidth(kFrequencyCard.cardInset));
    });
}

} // namespace BVPriceAlertsFrequencyParts
