/*
 * Supplies the title band and the labels that the report's cards are built from. A card makes its
 * band, adds it to itself and then pins it, in that order, since the pin refers to the superview.
 */
#include "trade/strategies/analyst/BVStrategyReportParts.h"

#include "base/display/ScreenMetrics.h"
#include "trade/palette/TradePalette.h"
#include "kit/GradientView.h"
#include "kit/text/Label.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"

namespace {

// Design lengths of a card's title band, scaled to the screen width where used.
struct ReportStripeStyle {
    double top = 14;
    double width = 128;
    double height = 32;
};
constexpr ReportStripeStyle kReportStripe{};

} // namespace

namespace BVStrategyReportParts {

// The gradient ends at the leading top corner. The cards pass {1, 0}, so it runs level from the
// trailing side, and the end colour is reached at 98% of the way.
kit::GradientView* makeReportStripe(QPointF startPoint) {
    auto* stripe = new kit::GradientView;
    stripe->setLocations({0, 0.98});
    stripe->setStartPoint(startPoint);
    stripe->setEndPoint({0, 0});
    // The colours are set only in this callback, which picks both from the palettes by the theme's
    // index.
    kit::Theme::bind(stripe, QStringLiteral("stripe"), [stripe](int index) {
        stripe->setColors({GlobalPicker::themeReportStripeStart().at(index), GlobalPicker::themeReportStripeEnd().at(index)});
    });
    return stripe;
}

void pinReportStripe(kit::GradientView* stripe) {
    stripe->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview();
        make.top().equalToSuperview().offset(scaledToWidth(kReportStripe.top));
        make.width().equalTo(scaledToWidth(kReportStripe.width));
        make.height().equalTo(scaledToWidth(kReportStripe.height));
    });
}

// Takes the design size and scales it here; a size that is already scaled would be scaled twice.
kit::Label* makeReportLabel(double size, AppFontWeight weight, const QColor& color, const QString& text) {
    auto* label = new kit::Label;
    label->setFont(appFont(scaledToWidth(size), weight));
    label->setTextColor(color);
    label->setText(text);
    return label;
}

} // namespace BVStrategyReportParts
