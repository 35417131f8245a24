#pragma once

#include "base/text/AppFont.h"

#include <QPointF>

class QColor;
class QString;
namespace kit {
class GradientView;
class Label;
} // namespace kit

// What the strategy report's cards share: their insets and corners, the band behind a card's
// title and the report's labels.
namespace BVStrategyReportParts {

// Design lengths of the report's cards, scaled to the screen width where used.
struct ReportCardStyle {
    double cardInset = 14;           // a card's texts and parts from its sides
    double cardTextInset = 16;       // the summary's paragraph, and the trend, from the card's sides
    double cardSide = 15;            // the header's cards and the report's cells from the screen's sides
};
inline constexpr ReportCardStyle kReportCard{};

// Unscaled: the cards' corners.
inline constexpr double kReportCardRadius = 16;

// The band behind a card's title: solid at the leading end, fading out, in the theme's blues.
kit::GradientView* makeReportStripe(QPointF startPoint);
// Pins the band to its card's leading edge near the top.
void pinReportStripe(kit::GradientView* stripe);
// A label in the app font of `weight` at the scaled `size`, in `color`, showing `text`.
kit::Label* makeReportLabel(double size, AppFontWeight weight, const QColor& color, const QString& text);

} // namespace BVStrategyReportParts
