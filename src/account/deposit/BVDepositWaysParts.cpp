/*
 * Puts together the pieces that deposit cards are made of and gives them their look and place. The
 * builders add a logo or badge to a card's content and constrain it there, while showWayLogo and
 * paintCardCheck can run again whenever the content or the choice changes. No state is kept here:
 * lengths are scaled at the moment of a call, so a new screen width needs them taken again.
 */
#include "account/deposit/BVDepositWaysParts.h"

#include "account/deposit/BVDepositTagView.h"
#include "account/palette/AccountPalette.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/formatting/TextHelpers.h"
#include "kit/text/Label.h"
#include "kit/collection/CollectionViewCell.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QUrl>

namespace DepositWaysParts {

kit::Label* sheetLabel(double size, kit::FontWeight weight) {
    auto* label = new kit::Label;
    label->setFont(appFont(scaledToWidth(size), weight));
    kit::themeTextColor(label, GlobalPicker::themeTextPrimary());
    return label;
}

void showWayLogo(kit::ImageView* logo, const QString& address) {
    const kit::Image placeholder =
        kit::Image::named(kit::Theme::index() == 0 ? QStringLiteral("default_circle_lt") : QStringLiteral("default_circle"));
    const QUrl url(address);
    // QUrl takes a relative address such as logo.png as valid, so the scheme is tested too, and
    // that address gets the placeholder.
    if (address.isEmpty() || !url.isValid() || url.scheme().isEmpty()) {
        // An earlier load still running on this view could otherwise put its image over the
        // placeholder.
        logo->cancelImageLoad();
        logo->setImage(placeholder);
        return;
    }
    logo->setImageUrl(url, placeholder);
}

void paintCardCheck(kit::View* card, bool chosen) {
    card->setBorderWidth(1);
    card->setBorderColor(chosen ? GlobalPicker::themeBlueColor() : QColor(Qt::transparent));
    // The closure keeps `chosen` by value, so a change of the choice needs a new call.
    kit::Theme::bind(card, QStringLiteral("cardCheck"), [card, chosen](int theme) {
        card->setBackgroundColor(chosen ? GlobalPicker::depositWayChosenFill() : GlobalPicker::themeBackgroundTile().at(theme));
    });
}

void layoutCardMark(kit::View* mark, double side) {
    mark->makeConstraints([side](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(kDepositCard.markTrailing));
        make.centerY().equalToSuperview();
        make.size().equalTo(QSizeF(scaledToWidth(side), scaledToWidth(side)));
    });
}

kit::ImageView* cardLogoIn(kit::View* content) {
    auto* logo = new kit::ImageView;
    // Half the side, 30 / 2 = 15 before scaling, turns the square logo into a circle.
    logo->setCornerRadius(scaledToWidth(kDepositCard.logoSide) / 2);
    logo->setClipsToBounds(true);
    content->addSubview(logo);
    logo->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kDepositCard.logoLeading));
        make.centerY().equalToSuperview();
        make.size().equalTo(QSizeF(scaledToWidth(kDepositCard.logoSide), scaledToWidth(kDepositCard.logoSide)));
    });
    return logo;
}

BVDepositTagView* cardBadgeIn(kit::View* content) {
    auto* badge = new BVDepositTagView;
    content->addSubview(badge);
    badge->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview();
        make.top().equalToSuperview();
    });
    return badge;
}

void prepareCard(kit::CollectionViewCell* cell) {
    cell->setClipsToBounds(true);
    cell->setCornerRadius(kCardCornerRadius);
    cell->setBorderWidth(0);
}

// With unscaled lengths on a screen 375 wide, the text wraps at 375 - 78 = 297, and a text 30 high
// gives a card of 78.
double wrappedCardHeight(const QString& text) {
    const double width = screenWidth() - scaledToWidth(kDepositCard.textWidthInset);
    return wrappedTextHeight(text, appFont(scaledToWidth(kDepositCard.textFont)), width) + scaledToWidth(kDepositCard.textExtraHeight);
}

} // namespace DepositWaysParts
