#pragma once

#include "kit/layout/LeadingPlacer.h"
#include "kit/Font.h"

#include <QSizeF>
#include <QString>

namespace kit {
class Label;
class View;
} // namespace kit

// What the one-click bar's views share: their hairline, their labels and how they place frames.
namespace BVDetailOneClickParts {

// One device pixel, in points.
double pixel();
// A label of `text` in the app font at the scaled design `size`, added to `parent`.
kit::Label* label(kit::View* parent, const QString& text, double size, kit::FontWeight weight = kit::FontWeight::Regular);
// The label's size on one unbounded line.
QSizeF fitted(const kit::Label* label);
// Frames placed from the leading edge of a box `boxWidth` wide, in `view`'s direction.
kit::LeadingPlacer placer(const kit::View* view, double boxWidth);

} // namespace BVDetailOneClickParts
