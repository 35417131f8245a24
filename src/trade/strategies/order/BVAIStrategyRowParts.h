#pragma once

class QColor;
namespace kit {
class Button;
class Switch;
} // namespace kit

// What the rows of a strategy's order card share: their switch and the warning sign before it.
namespace BVAIStrategyRowParts {

// Design lengths the rows share, scaled to the screen width where used.
struct RowStyle {
    double inset = 12;               // the texts, the switch and the line from the row's sides
    double warnSide = 12;
    double warnGap = 6;              // between the warning sign and the switch, and before the sign
    double warnHitOutset = 12;       // the sign's touch area past it, above, below and before it
    double warnHitOutsetTrailing = 4; // the same, towards the switch
};
inline constexpr RowStyle kRow{};

// The warning sign of the rows: a triangle in `tint` whose touch area reaches past it.
kit::Button* makeWarnButton(const QColor& tint);
// The row's switch, off.
kit::Switch* makeSwitch();
// The switch at the trailing edge and the warning sign before it, both centred in the row.
void placeSwitch(kit::Switch* control, kit::Button* warn);

} // namespace BVAIStrategyRowParts
