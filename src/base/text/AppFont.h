#pragma once

#include "kit/Font.h"

#include <QColor>
#include <QFont>

// A weight for appFont: a kit weight, or one of the two italic markers below.
struct AppFontWeight {
    kit::FontWeight weight = kit::FontWeight::Regular;
    bool italic = false;
    constexpr AppFontWeight() = default;
    constexpr AppFontWeight(kit::FontWeight w, bool i = false) : weight(w), italic(i) {}
    friend constexpr bool operator==(AppFontWeight, AppFontWeight) = default;
};
inline constexpr AppFontWeight italic{kit::FontWeight::Regular, true};
inline constexpr AppFontWeight semiboldItalic{kit::FontWeight::Semibold, true};

// The app's face of that weight at `size` points. The named faces are not shipped with this build:
// the installed family of the same design stands in at the same weight (italic for the italic
// markers). Only when that is missing too, the system face of the same size and weight stands in
// (the italic markers keep their plain weight), after one console line per face name.
QFont appFont(double size, AppFontWeight weight = kit::FontWeight::Regular);
// The face name appFont asks for.
QString appFontName(AppFontWeight weight);
// appFont of the regular weight at scaledToWidth(size).
QFont scaledRegularFont(double size);
// The two faces the voucher cards carry besides the app's: the card face of names and identifiers
// (Noto Sans Display) and the numeric face of amounts (DejaVu Sans, condensed). Where a face is
// not installed, appFont of the same size and weight stands in.
QFont cardDisplayFont(double size, kit::FontWeight weight = kit::FontWeight::Regular);
QFont numericDisplayFont(double size, kit::FontWeight weight = kit::FontWeight::Bold);

