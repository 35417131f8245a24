#pragma once

#include "base/display/DesignValues.h"
#include "kit/Font.h"

#include <QString>

class BVDepositTagView;

namespace kit {
class CollectionViewCell;
class ImageView;
class Label;
class View;
} // namespace kit

// What the deposit sheets and their cards share: the cards' lengths and the helpers that build them.
namespace DepositWaysParts {

// Design lengths of the cards, scaled where they are used; the sheets' row heights use them too.
struct DepositCardStyle {
    double textWidthInset = 78;  // the description's width is the screen's less this
    double textExtraHeight = 48;
    double logoLeading = 12;
    double logoSide = 30;
    double titleGap = 6;
    double cardTitleFont = Design::bodyFont;
    double textFont = Design::captionFont;
    double markTrailing = 16;
    double markSide = 16;
    double arrowSide = 12;
    double markGap = 8;
};
inline constexpr DepositCardStyle kDepositCard{};
inline constexpr double kCardCornerRadius = 12;

inline const QString kWayCellId = QStringLiteral("cell");
inline const QString kGroupCellId = QStringLiteral("TitleCell");

// A label in the theme's primary text colour, its font at the scaled `size`.
kit::Label* sheetLabel(double size, kit::FontWeight weight);
// The logo from its address, the theme's placeholder while it loads or when it is no address.
void showWayLogo(kit::ImageView* logo, const QString& address);
// The chosen and the plain look of a card: the accent at a fifth with its border, or the tile colour.
void paintCardCheck(kit::View* card, bool chosen);
// A check mark or arrow at the card's trailing edge, `side` long in design lengths.
void layoutCardMark(kit::View* mark, double side);
kit::ImageView* cardLogoIn(kit::View* content);
BVDepositTagView* cardBadgeIn(kit::View* content);
void prepareCard(kit::CollectionViewCell* cell);
// The height of a card whose description (or name) wraps under its title.
double wrappedCardHeight(const QString& text);

} // namespace DepositWaysParts
