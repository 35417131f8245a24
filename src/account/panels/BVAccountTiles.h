#pragma once

#include <QString>

class BVFundsStore;
class BVSecureLabel;
struct FundsPanelModel;
namespace kit {
class Button;
class Label;
class View;
} // namespace kit

// What the balance tiles of the Me page share: the amount binding, the secret-mode listener, the
// help and add-funds actions, and the look of their parts.
namespace BVAccountTiles {

// Which figure of the funds panel a tile shows.
enum class Figure { equity, usableBalance };

// Keeps `label`'s value at the figure's "$" text for every funds panel of `funds` (none until the
// first arrives). The text is made on the main thread, where the locale and the label live.
void bindAmount(BVSecureLabel* label, BVFundsStore* funds, Figure figure);
// Masks `label` and selects `eye` (when given) as "switchSecretMode" says; a note without a
// Boolean "state" counts as off.
void followSecretMode(kit::View* owner, BVSecureLabel* label, kit::Button* eye);

// The glossary sheet for equity ("净值") or the available balance ("可用余额") over the screen
// that owns `from`; nothing without one.
void openEquityHelp(kit::View* from);
void openAvailableBalanceHelp(kit::View* from);
// Pushes the demo-assets screen on the navigation controller of the screen that owns `from`;
// nothing without one.
void openAdjustingAssets(kit::View* from);

// A tile's parts: the title (white at 0.7, centred, two lines by word), the amount (white), the
// 12 × 12 help button and the eye button.
kit::Label* makeTitleLabel(const QString& text);
BVSecureLabel* makeValueLabel();
kit::Button* makeQueryButton();
kit::Button* makeEyeButton();
// Where the help button starts: half the title text's width (bounded by the label) plus 4, from
// the tile's centre.
double queryButtonOffset(kit::Label* title);
// The title's text as laid out within the label's width, widened to whole points, and the gap
// between it and the help button.
double titleTextWidth(kit::Label* title);
double queryButtonGap();

} // namespace BVAccountTiles
