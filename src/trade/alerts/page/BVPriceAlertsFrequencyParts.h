#pragma once

#include "base/display/DesignValues.h"

#include <QString>

namespace kit {
class ImageView;
class Label;
class View;
} // namespace kit

// Shows an option as chosen (the accent mark) or not.
void showFrequencyChoice(kit::ImageView* stateImage, bool selected);

// What the two frequency cards of the price alerts and their options share.
namespace BVPriceAlertsFrequencyParts {

// Design lengths the cards and options share, scaled to the screen width where used.
struct FrequencyCardStyle {
    double optionTitleFontSize = Design::bodyFont;
    double optionTextInset = 14;     // an option's texts from its leading edge
    double optionPaddingY = 10;      // an option's texts from its top and bottom
    double markTrailing = 16;        // the mark from the option's trailing edge
    double markSide = 14;
    double cardInset = 16;           // the title and the options from the card's sides, the title from its top,
                                     // the last option from its bottom
};
inline constexpr FrequencyCardStyle kFrequencyCard{};

// An option's fill and corners.
void styleOption(kit::View* option);
// An option's title, looked up from `source`.
kit::Label* optionTitle(const QString& source);
// The option's mark at its trailing edge, added to `owner`.
kit::ImageView* optionMark(kit::View* owner);
// The card's title in the design font `size`.
kit::Label* cardTitle(double size);
// The card's fill and corners.
void styleCard(kit::View* card);
// The card's title at the top, the first option `onceTop` down, the second `gap` below it and
// 16 above the card's bottom (design lengths).
void layoutFrequencyCard(kit::View* card, kit::View* title, kit::View* once, kit::View* every, double onceTop, double gap);

} // namespace BVPriceAlertsFrequencyParts
