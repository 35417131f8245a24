#pragma once

#include "kit/Font.h"
#include "kit/layout/LeadingPlacer.h"

namespace kit {
class CollectionViewCell;
class ColorPicker;
class ImageView;
class Label;
class View;
} // namespace kit

// The parts that the pending-order cards and the history rows share: the card itself, its labels,
// hairline and lots-line clock, and frames placed from the leading edge.
namespace BVOrderCardStyle {

double cs(double designLength);  // scaled to the screen width
void styleCard(kit::CollectionViewCell* cell);
kit::Label* label(double size, kit::FontWeight weight, const kit::ColorPicker& colour);
kit::View* hairline();
kit::ImageView* clockIcon();
// One physical pixel.
double hairlineWidth();

// Frames from the leading edge, mirrored for a right-to-left language.
struct Placer : kit::LeadingPlacer {
    explicit Placer(double width);
    // `view` at its natural width, centred on `centerY`.
    double fit(kit::View* view, double x, double centerY, double height) const;
    // `view` at its natural width, ending at `right` from the leading edge; returns its start.
    double fitEnding(kit::View* view, double right, double centerY, double height) const;
};

} // namespace BVOrderCardStyle
