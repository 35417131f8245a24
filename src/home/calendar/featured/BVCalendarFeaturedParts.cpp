/*
 * Builds the small views the featured page repeats: themed labels, a placeholder for missing
 * figures, and thin bottom lines. The view helpers attach the new view to the given parent and
 * return it for further set-up, so the parent must not be null. The separator is a featuredLine
 * with fixed measures and a tag.
 */
#include "home/calendar/featured/BVCalendarFeaturedParts.h"

#include "base/display/ScreenMetrics.h"
#include "base/text/AppFont.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"
#include "home/palette/HomePalette.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/text/Label.h"
#include "kit/theme/Theme.h"

namespace BVCalendarFeaturedParts {

namespace {

// The separator: 12 design points in from the sides (scaled), 0.36 high on phones and 0.5 on
// tablets (not scaled).
constexpr double kSeparatorInset = 12;
constexpr double kSeparatorHeight = 0.36;
constexpr double kSeparatorHeightTablet = 0.5;

} // namespace

kit::Label* featuredLabel(kit::View* parent, double size, kit::FontWeight weight, double alpha) {
    auto* label = new kit::Label;
    label->setFont(appFont(scaledToWidth(size), weight));
    kit::themeTextColor(label, GlobalPicker::themeTextPrimary());
    label->setAlpha(alpha);
    parent->addSubview(label);
    return label;
}

QString featuredFigure(const QString& text) { return text.isEmpty() ? QStringLiteral("--") : text; }

// The inset is scaled to the screen width but the height is used as given, so a 0.36 line stays
// 0.36 on a wider phone. The trailing offset is negative because offsets grow rightwards.
kit::View* featuredLine(kit::View* parent, double inset, double height) {
    auto* line = new kit::View;
    kit::themeBackgroundColor(line, GlobalPicker::themeFillFaint());
    parent->addSubview(line);
    line->makeConstraints([inset, height](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(inset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(inset));
        make.bottom().equalToSuperview();
        make.height().equalTo(height);
    });
    return line;
}

kit::View* featuredSeparator(kit::View* content) {
    kit::View* line = featuredLine(content, kSeparatorInset, isIPad() ? kSeparatorHeightTablet : kSeparatorHeight);
    line->setTag(100);
    return line;
}

} // namespace BVCalendarFeaturedParts
