#pragma once

#include "base/text/AppFont.h"

#include <QString>

struct BVAIStrategyModel;
namespace kit {
class ColorPicker;
class ImageView;
class Label;
class View;
} // namespace kit

// Small view builders the strategy screens share. The lazy getters make the view into the
// owner's storage on first use and hand back that same view afterwards.
namespace BVStrategyViews {

// A label in the app font of `weight` at the scaled `size`, in the primary text colour pair.
kit::Label* lazyLabelPrimary(kit::Label*& storage, AppFontWeight weight, double size);
// The same in the regular weight at 14.
kit::Label* lazyLabelRegular14Primary(kit::Label*& storage);
// The named image as a template tinted with the rise colour (no image when the name is unknown).
kit::ImageView* lazyTemplateImageView(kit::ImageView*& storage, const QString& imageName);
// A new pill: clipped, corner radius 10 (scaled), border 1, border white or #333333 at 0.2.
kit::View* makePatternTagBackgroundView();
// A dot of 6 (scaled) in the accent colour, marking a titled row.
kit::View* makeAccentDot();
// A label of `size` and `weight` in the primary text colour.
kit::Label* makePrimaryLabel(double size, AppFontWeight weight = kit::FontWeight::Regular);
// A label of `size` and `weight` in `colour` (a translucent text colour of the palette for the fainter lines).
kit::Label* makeTextLabel(double size, AppFontWeight weight, const kit::ColorPicker& colour);
// The arrow after a link's text, pointing along the reading direction.
QString forwardArrow();

} // namespace BVStrategyViews

// The head every strategy card and top view starts with: the instrument's name and a time over a
// hairline, then the period pill (arrow and period in the direction's colour) and the pattern
// pill (icon and caption). `nameTop` and `nameHeight` (0: the label's own) place the name, the
// line follows `lineGap` under it and the pills `pillGap` under the line.
class BVAIStrategyCardHead {
public:
    struct Placement {
        double nameTop = 0;
        double nameHeight = 36;
        double lineGap = 0;
        double pillGap = 12;
    };
    BVAIStrategyCardHead(kit::View* parent, const Placement& placement);

    // `time` is the time text to show (creation or outcome).
    void configure(const BVAIStrategyModel& model, const QString& time);

    kit::Label* nameLabel = nullptr;
    kit::Label* dateLabel = nullptr;
    kit::View* lineView = nullptr;
    kit::View* periodBgView = nullptr;
    kit::ImageView* arrowImageView = nullptr;
    kit::Label* periodLabel = nullptr;
    kit::View* patternBgView = nullptr;
    kit::ImageView* patternIconView = nullptr;
    kit::Label* patternLabel = nullptr;
};

// The levels of a running strategy under its head: signal entry, take-profit and stop-loss in
// three columns, the pattern analysis on one line and the free-use badge in the corner.
class BVAIStrategyLevelsBody {
public:
    // Placed 12 under `above` (the period pill) inside `parent`.
    BVAIStrategyLevelsBody(kit::View* parent, kit::View* above);
    void configure(const BVAIStrategyModel& model);

    kit::Label* entryTitleLabel = nullptr;
    kit::Label* takeProfitTitleLabel = nullptr;
    kit::Label* stopLossTitleLabel = nullptr;
    kit::Label* entryPriceLabel = nullptr;
    kit::Label* takeProfitValueLabel = nullptr;
    kit::Label* stopLossValueLabel = nullptr;
    kit::Label* analysisTitleLabel = nullptr;
    kit::Label* analysisContentLabel = nullptr;
    kit::View* freeBgView = nullptr;
    kit::Label* freeLabel = nullptr;
};

// The outcome of an ended strategy: profit per lot, signal entry and signal exit, one row each
// with the value at the trailing edge.
class BVAIStrategyOutcomeRows {
public:
    BVAIStrategyOutcomeRows(kit::View* parent, kit::View* above, double gap);
    void configure(const BVAIStrategyModel& model);

    kit::Label* profitTitleLabel = nullptr;
    kit::Label* profitValueLabel = nullptr;
    kit::Label* entryTitleLabel = nullptr;
    kit::Label* entryValueLabel = nullptr;
    kit::Label* exitTitleLabel = nullptr;
    kit::Label* exitValueLabel = nullptr;
};
