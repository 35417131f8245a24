#pragma once

#include <QString>

namespace BVUserDefaultsKey { class Key; }

namespace kit {
class Button;
class ImageView;
class Label;
} // namespace kit

// The parts the landscape menu's rise-and-fall and colour rows share: a plate's check mark and
// title, and the stored choice they change.
namespace BVLandscapeChoice {

// A check mark at the plate's trailing end, named "check", shown by setChecked.
kit::ImageView* addCheckMark(kit::Button* button);
// A plate's title in the menu's font and text colour.
kit::Label* makeLabel(const QString& text);
void setChecked(kit::Button* button, bool checked);
// Stores `value` under `key` and reloads the rise and fall colours.
void changeTradeColors(const BVUserDefaultsKey::Key& key, int value);

} // namespace BVLandscapeChoice
