#pragma once

#include "base/display/ScreenMetrics.h"
#include "kit/Font.h"

#include <QString>

namespace kit {
class Label;
class View;
} // namespace kit

// What the featured page's cells, header and presenter share: the cards' inset and the helpers that
// make their labels and lines.
namespace BVCalendarFeaturedParts {

// The cards from the list's sides and a card's contents from its sides, in design points.
inline constexpr double kFeaturedSide = 14;

// A label in the primary text colour at `size` design points, added to `parent`.
kit::Label* featuredLabel(kit::View* parent, double size, kit::FontWeight weight = kit::FontWeight::Regular, double alpha = 1);

// A figure, or "--" for none.
QString featuredFigure(const QString& text);

// A line in the text colour at 0.1 along the bottom of `parent`, `inset` (design length) in from
// its sides and `height` points high.
kit::View* featuredLine(kit::View* parent, double inset, double height);

// The separator under a card of a section (tag 100).
kit::View* featuredSeparator(kit::View* content);

} // namespace BVCalendarFeaturedParts
