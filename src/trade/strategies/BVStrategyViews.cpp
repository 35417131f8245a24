/*
 * Builds the shared pieces of the strategy cards: small label, image and pill factories, and three
 * classes that put a head, a levels block or an outcome block into a parent view passed in. Each
 * class creates, adds and constrains its views in the constructor, and configure() later fills in
 * the texts and colours that depend on a strategy, as often as needed. The levels and the outcome
 * rows hang under a view given as `above`, so the head has to be built first. Design lengths pass
 * through scaledToWidth() where used, so callers hand them over unscaled. Colours set through the
 * kit::theme functions follow a theme switch; colours set directly stay until set again.
 */
#include "trade/strategies/BVStrategyViews.h"

#include "base/display/DesignValues.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "trade/palette/TradePalette.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "kit/text/Label.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "trade/panels/BVPanelParts.h"
#include "trade/strategies/ai/BVAIStrategyDisplay.h"
#include "trade/strategies/ai/BVAIStrategyModel.h"
#include "foundation/palette/TextColors.h"

namespace {

// Design lengths of a strategy card's head, levels and outcome rows, scaled to the screen width where used.
struct StrategyCardStyle {
    // Half of the dot's side of 6, which makes the square a circle. makeAccentDot() sets no size,
    // so whoever places the dot has to constrain it to that side, scaled the same way.
    double dotRadius = 3;
    // Half of pillHeight (10 of 20), so the pill's ends are half circles; a change to one calls
    // for a change to the other.
    double pillRadius = 10;          // the period and pattern pills
    double sideInset = 12;           // the card's leading and trailing inset
    double pillHeight = 20;
    double pillInset = 5;            // inside a pill, before its icon and after its text
    double pillIconGap = 6;          // between a pill's icon and its text
    double pillGap = 8;              // between the period and the pattern pill
    double arrowSide = 12;
    double patternIconWidth = 24;
    double patternIconHeight = 12;
    double sectionGap = 12;          // above the entry and the analysis titles
    double valueGap = 6;             // between a title and its value, and between outcome rows
    double analysisGap = 4;          // between the analysis title and its text
    double freeTagVertical = 4;      // the free tag's text insets
    double freeTagHorizontal = 10;
    double headNameFont = Design::bodyFont;
    double headDateFont = 10;
    double pillFont = Design::captionFont;
    double captionFont = Design::captionFont; // the titles over the levels, the analysis and the outcome rows
    double levelValueFont = Design::bodyFont; // the entry, take-profit and stop-loss prices
    double analysisFont = Design::captionFont;
    double freeTagFont = Design::captionFont;
    double outcomeValueFont = Design::captionFont;
    double rowLabelFont = Design::bodyFont; // the title and value of an order row
};
constexpr StrategyCardStyle kStrategyCard{};

// Unscaled: the free tag's corner radius.
constexpr double kStrategyFreeTagRadius = 6;

} // namespace

namespace BVStrategyViews {

// The dot is returned without a parent or constraints, both of which are left to the caller.
kit::View* makeAccentDot() {
    auto* dot = new kit::View;
    dot->setBackgroundColor(GlobalPicker::themeBlueColor());
    dot->setCornerRadius(scaledToWidth(kStrategyCard.dotRadius));
    dot->setClipsToBounds(true);
    return dot;
}

// `size` is scaled here, so a size scaled beforehand would be scaled twice. The colour is bound to
// the theme, which is why labels coloured by a strategy's direction are not made with this
// function but put together by hand.
kit::Label* makeTextLabel(double size, AppFontWeight weight, const kit::ColorPicker& colour) {
    auto* label = new kit::Label;
    label->setFont(appFont(scaledToWidth(size), weight));
    kit::themeTextColor(label, colour);
    return label;
}

kit::Label* makePrimaryLabel(double size, AppFontWeight weight) { return makeTextLabel(size, weight, GlobalPicker::themeTextPrimary()); }

// `storage` has to start as nullptr, since any other value passes for a label already made. Weight
// and size count on the first call only: asking later for another font returns the stored label
// unchanged. The label is not added to a view here.
kit::Label* lazyLabelPrimary(kit::Label*& storage, AppFontWeight weight, double size) {
    if (!storage) storage = makePrimaryLabel(size, weight);
    return storage;
}

kit::Label* lazyLabelRegular14Primary(kit::Label*& storage) {
    return lazyLabelPrimary(storage, kit::FontWeight::Regular, kStrategyCard.rowLabelFont);
}

// The image name, too, counts on the first call only; a later call with another name gets the view
// with the first image. The tint is a plain colour read at creation, so an owner showing a
// direction has to set it again, as the card head does in configure().
kit::ImageView* lazyTemplateImageView(kit::ImageView*& storage, const QString& imageName) {
    if (!storage) {
        // A name that does not resolve leaves the view empty, not showing the kit's placeholder.
        const kit::Image image = kit::Image::exists(imageName) ? kit::Image::named(imageName).withRenderingMode(kit::Image::RenderingMode::Template)
                                                               : kit::Image();
        storage = new kit::ImageView(image);
        storage->setTintColor(BVTradeColorManager::shared().selfUpColor());
    }
    return storage;
}

// Unicode does not mirror arrow characters in right-to-left text, so the character itself is
// swapped.
QString forwardArrow() { return isInterfaceRightToLeft() ? QStringLiteral("←") : QStringLiteral("→"); }

// Makes the frame only: fill, height and contents are up to the caller, and the clipping keeps the
// contents inside the rounded corners. The border stays 1 wide on every screen while the radius is
// scaled.
kit::View* makePatternTagBackgroundView() {
    auto* view = new kit::View;
    view->setClipsToBounds(true);
    view->setCornerRadius(scaledToWidth(kStrategyCard.pillRadius));
    view->setBorderWidth(1);
    kit::themeBorderColor(view, GlobalPicker::themeFillStrong());
    return view;
}

} // namespace BVStrategyViews

// The layout is a chain from the top: the name, the hairline under it, the period pill under that
// and the pattern pill beside the period pill. Moving the name through `placement` therefore moves
// everything else along, and periodBgView is the view to hang further content under.
BVAIStrategyCardHead::BVAIStrategyCardHead(kit::View* parent, const Placement& placement) {
    using namespace BVStrategyViews;
    // nameLabel is still nullptr from its member initialiser, so this call makes the label and
    // stores it in the member; the returned pointer is the same one and can be dropped.
    lazyLabelPrimary(nameLabel, kit::FontWeight::Medium, kStrategyCard.headNameFont);
    dateLabel = makeTextLabel(kStrategyCard.headDateFont, kit::FontWeight::Regular, GlobalPicker::themeTextTertiary());
    lineView = new kit::View;
    kit::themeBackgroundColor(lineView, GlobalPicker::themeHairline());
    periodBgView = new kit::View;
    periodBgView->setClipsToBounds(true);
    periodBgView->setCornerRadius(scaledToWidth(kStrategyCard.pillRadius));
    periodBgView->setBorderWidth(1);
    // The image and the rise colour hold only until configure(), which replaces both.
    lazyTemplateImageView(arrowImageView, QStringLiteral("direction_red"));
    // The period takes the direction's colour, the rise colour until a strategy comes; no theme
    // colour, which a switch of theme would put back over it.
    periodLabel = new kit::Label;
    periodLabel->setFont(appFont(scaledToWidth(kStrategyCard.pillFont)));
    periodLabel->setTextColor(BVTradeColorManager::shared().selfUpColor());
    patternBgView = makePatternTagBackgroundView();
    // Unlike the arrow, this icon is not made a template, and configure() gives it no tint.
    patternIconView = new kit::ImageView(kit::Image::named(QStringLiteral("ai_icon1")));
    patternLabel = makePrimaryLabel(kStrategyCard.pillFont);

    // The views join their parents before any constraint is made, because equalToSuperview() needs
    // a superview to refer to. Arrow, icon and texts go into the pills, not into `parent`, so
    // their insets count from the pill's edges.
    for (kit::View* v : std::initializer_list<kit::View*>{nameLabel, dateLabel, lineView, periodBgView, patternBgView}) parent->addSubview(v);
    periodBgView->addSubview(arrowImageView);
    periodBgView->addSubview(periodLabel);
    patternBgView->addSubview(patternIconView);
    patternBgView->addSubview(patternLabel);

    nameLabel->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(placement.nameTop));
        make.leading().equalToSuperview().offset(scaledToWidth(kStrategyCard.sideInset));
        // Without this constraint the name is as tall as its text. An ended card passes a top of
        // 0, a height of 36 and a line gap of 0, so its hairline lies 36 down; a running card
        // passes 10, 0 and 10, so its hairline lies at 20 plus the text's height.
        if (placement.nameHeight > 0) make.height().equalTo(scaledToWidth(placement.nameHeight));
    });
    dateLabel->makeConstraints([&](kit::ConstraintMaker& make) {
        // Offsets count towards the trailing and bottom edges, so an inset from either of those is
        // negative.
        make.trailing().equalToSuperview().offset(-scaledToWidth(kStrategyCard.sideInset));
        make.centerY().equalTo(nameLabel->anchors().centerY());
    });
    lineView->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kStrategyCard.sideInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kStrategyCard.sideInset));
        make.top().equalTo(nameLabel->anchors().bottom()).offset(scaledToWidth(placement.lineGap));
        make.height().equalTo(BVPanelParts::hairlineThickness());
    });
    // The pill gets a height but no width. Its contents span it from edge to edge: 5 + 12 + 6 +
    // text + 5, that is 28 plus the text's width before scaling. Dropping the label's trailing
    // constraint would leave the width open.
    periodBgView->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kStrategyCard.sideInset));
        make.top().equalTo(lineView->anchors().bottom()).offset(scaledToWidth(placement.pillGap));
        make.height().equalTo(scaledToWidth(kStrategyCard.pillHeight));
    });
    arrowImageView->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kStrategyCard.pillInset));
        make.centerY().equalToSuperview();
        make.width().height().equalTo(scaledToWidth(kStrategyCard.arrowSide));
    });
    periodLabel->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalTo(arrowImageView->anchors().trailing()).offset(scaledToWidth(kStrategyCard.pillIconGap));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kStrategyCard.pillInset));
        make.centerY().equalToSuperview();
    });
    // Starting from the period pill's trailing edge, this pill moves along when the period text
    // gets longer. Its own width again comes from its contents: 5 + 24 + 6 + text + 5, or 40 plus
    // the text's width before scaling.
    patternBgView->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalTo(periodBgView->anchors().trailing()).offset(scaledToWidth(kStrategyCard.pillGap));
        make.centerY().equalTo(periodBgView->anchors().centerY());
        make.height().equalTo(scaledToWidth(kStrategyCard.pillHeight));
    });
    patternIconView->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kStrategyCard.pillInset));
        make.centerY().equalToSuperview();
        make.width().equalTo(scaledToWidth(kStrategyCard.patternIconWidth));
        make.height().equalTo(scaledToWidth(kStrategyCard.patternIconHeight));
    });
    patternLabel->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalTo(patternIconView->anchors().trailing()).offset(scaledToWidth(kStrategyCard.pillIconGap));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kStrategyCard.pillInset));
        make.centerY().equalToSuperview();
    });
}

// Only texts, images and colours change here; no view or constraint is added, so a reused card can
// be configured again with another strategy. The pill's border, fill, text and arrow are all
// derived from the one colour of model.trend, so they have to be set together.
void BVAIStrategyCardHead::configure(const BVAIStrategyModel& model, const QString& time) {
    using namespace BVAIStrategyDisplay;
    nameLabel->setText(model.name);
    dateLabel->setText(time);
    const QColor color = directionColor(model.trend);
    periodBgView->setBorderColor(GlobalPicker::strategyPeriodBorder(color));
    periodBgView->setBackgroundColor(GlobalPicker::strategyPeriodFill(color));
    periodLabel->setText(periodText(model.period));
    periodLabel->setTextColor(color);
    // The template mode belongs to the image, not to the view, so each new image has to be given
    // it again for the tint on the next line to colour the arrow.
    arrowImageView->setImage(kit::Image::named(directionArrowImage(model.trend)).withRenderingMode(kit::Image::RenderingMode::Template));
    arrowImageView->setTintColor(color);
    patternLabel->setText(model.pattern);
    patternIconView->setImage(kit::Image::named(patternIconName(model.analysisType)));
}

namespace {

// `source` is the text sys::localized() looks up, so the literals passed in have to stay exactly
// as they are in the translations.
kit::Label* strategyMutedLabel(const QString& source, kit::TextAlignment alignment) {
    auto* label = new kit::Label;
    label->setFont(appFont(scaledToWidth(kStrategyCard.captionFont)));
    kit::themeTextColor(label, GlobalPicker::themeTextMuted());
    label->setText(sys::localized(source));
    label->setTextAlignment(alignment);
    return label;
}

// Starts empty and gets its text in configure(). The theme colour can be bound here because the
// take-profit and stop-loss prices are not coloured by direction.
kit::Label* strategyValueLabel(kit::TextAlignment alignment) {
    auto* label = new kit::Label;
    label->setFont(appFont(scaledToWidth(kStrategyCard.levelValueFont), kit::FontWeight::Medium));
    kit::themeTextColor(label, GlobalPicker::themeTextSoft());
    label->setTextAlignment(alignment);
    return label;
}

} // namespace

// Two labels carry the three columns: the other titles share the top of entryTitleLabel, and the
// other prices share the centre line of entryPriceLabel. Moving either of the two moves its whole
// row. The analysis continues under the entry price, while the free tag is tied to the parent's
// corner and does not move with the rest.
BVAIStrategyLevelsBody::BVAIStrategyLevelsBody(kit::View* parent, kit::View* above) {
    using namespace BVStrategyViews;
    entryTitleLabel = makeTextLabel(kStrategyCard.captionFont, kit::FontWeight::Regular, GlobalPicker::themeTextTertiary());
    entryTitleLabel->setText(sys::localized(QStringLiteral("信号入场")));
    takeProfitTitleLabel = strategyMutedLabel(QStringLiteral("止盈"), kit::TextAlignment::Center);
    stopLossTitleLabel = strategyMutedLabel(QStringLiteral("止损"), kit::TextAlignment::Right);
    // Made without a colour, unlike the two other prices: configure() sets the direction's colour,
    // and a bound theme colour would replace it at the next theme switch.
    entryPriceLabel = new kit::Label;
    entryPriceLabel->setFont(appFont(scaledToWidth(kStrategyCard.levelValueFont), kit::FontWeight::Medium));
    takeProfitValueLabel = strategyValueLabel(kit::TextAlignment::Center);
    stopLossValueLabel = strategyValueLabel(kit::TextAlignment::Right);
    analysisTitleLabel = makeTextLabel(kStrategyCard.captionFont, kit::FontWeight::Regular, GlobalPicker::themeTextTertiary());
    analysisTitleLabel->setText(sys::localized(QStringLiteral("形态解析")));
    analysisContentLabel = makePrimaryLabel(kStrategyCard.analysisFont);
    // A single line keeps a long analysis from wrapping down towards the free tag in the bottom
    // corner.
    analysisContentLabel->setNumberOfLines(1);
    freeBgView = new kit::View;
    freeBgView->setBackgroundColor(GlobalPicker::accentTintFill());
    freeBgView->setClipsToBounds(true);
    freeBgView->setCornerRadius(kStrategyFreeTagRadius);
    freeLabel = new kit::Label;
    freeLabel->setFont(appFont(scaledToWidth(kStrategyCard.freeTagFont), kit::FontWeight::Medium));
    freeLabel->setTextColor(GlobalPicker::themeBlueColor());
    // The text is put together once, and configure() leaves it alone, so it keeps the language and
    // reading direction in force when the body was built.
    freeLabel->setText(sys::localized(QStringLiteral("免费使用")) + QLatin1Char(' ') + forwardArrow());
    // Views added later lie over earlier ones, so freeBgView comes last: should the analysis reach
    // into the corner, the tag stays on top.
    for (kit::View* v : std::initializer_list<kit::View*>{entryTitleLabel, takeProfitTitleLabel, stopLossTitleLabel, entryPriceLabel,
                                                          takeProfitValueLabel, stopLossValueLabel, analysisTitleLabel,
                                                          analysisContentLabel, freeBgView})
        parent->addSubview(v);
    freeBgView->addSubview(freeLabel);

    entryTitleLabel->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kStrategyCard.sideInset));
        make.top().equalTo(above->anchors().bottom()).offset(scaledToWidth(kStrategyCard.sectionGap));
    });
    takeProfitTitleLabel->makeConstraints([&](kit::ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.top().equalTo(entryTitleLabel->anchors().top());
    });
    stopLossTitleLabel->makeConstraints([&](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(kStrategyCard.sideInset));
        make.top().equalTo(entryTitleLabel->anchors().top());
    });
    entryPriceLabel->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kStrategyCard.sideInset));
        make.top().equalTo(entryTitleLabel->anchors().bottom()).offset(scaledToWidth(kStrategyCard.valueGap));
    });
    takeProfitValueLabel->makeConstraints([&](kit::ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.centerY().equalTo(entryPriceLabel->anchors().centerY());
    });
    stopLossValueLabel->makeConstraints([&](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(kStrategyCard.sideInset));
        make.centerY().equalTo(entryPriceLabel->anchors().centerY());
    });
    analysisTitleLabel->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kStrategyCard.sideInset));
        make.top().equalTo(entryPriceLabel->anchors().bottom()).offset(scaledToWidth(kStrategyCard.sectionGap));
    });
    analysisContentLabel->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kStrategyCard.sideInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kStrategyCard.sideInset));
        make.top().equalTo(analysisTitleLabel->anchors().bottom()).offset(scaledToWidth(kStrategyCard.analysisGap));
    });
    // One offset serves both edges, so the tag sits 12 in from the side and 12 up from the bottom.
    // It has no size of its own: the label's insets make it 20 wider (2 × 10) and 8 taller (2 × 4)
    // than its text, before scaling.
    freeBgView->makeConstraints([&](kit::ConstraintMaker& make) {
        make.trailing().bottom().equalToSuperview().offset(-scaledToWidth(kStrategyCard.sideInset));
    });
    freeLabel->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(kStrategyCard.freeTagVertical));
        make.bottom().equalToSuperview().offset(-scaledToWidth(kStrategyCard.freeTagVertical));
        make.leading().equalToSuperview().offset(scaledToWidth(kStrategyCard.freeTagHorizontal));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kStrategyCard.freeTagHorizontal));
    });
}

// The three prices share model.priceDigits, so they show the same number of decimals. Of these
// labels only the entry price takes the direction's colour.
void BVAIStrategyLevelsBody::configure(const BVAIStrategyModel& model) {
    using namespace BVAIStrategyDisplay;
    // Right to left the mark keeps "@" before the price.
    entryPriceLabel->setText(BVPanelParts::signedNumberText(QStringLiteral("@") + priceText(model.entryPrice, model.priceDigits)));
    entryPriceLabel->setTextColor(directionColor(model.trend));
    takeProfitValueLabel->setText(priceText(model.takeProfit, model.priceDigits));
    stopLossValueLabel->setText(priceText(model.stopLoss, model.priceDigits));
    analysisContentLabel->setText(model.analysis);
}

// `gap` is the distance from `above` to the first title only, while the rows among themselves keep
// valueGap. The ended card passes 16, so its titles follow at 16, 6 and 6, before scaling.
BVAIStrategyOutcomeRows::BVAIStrategyOutcomeRows(kit::View* parent, kit::View* above, double gap) {
    using namespace BVStrategyViews;
    const auto title = [](const QString& source) {
        kit::Label* label = makeTextLabel(kStrategyCard.captionFont, kit::FontWeight::Regular, GlobalPicker::themeTextTertiary());
        label->setText(sys::localized(source));
        return label;
    };
    profitTitleLabel = title(QStringLiteral("每手盈利"));
    profitValueLabel = new kit::Label;
    profitValueLabel->setFont(appFont(scaledToWidth(kStrategyCard.outcomeValueFont), kit::FontWeight::Semibold));
    entryTitleLabel = title(QStringLiteral("信号入场"));
    entryValueLabel = makePrimaryLabel(kStrategyCard.outcomeValueFont);
    exitTitleLabel = title(QStringLiteral("信号出场"));
    exitValueLabel = makePrimaryLabel(kStrategyCard.outcomeValueFont);
    // The order of the pairs is the order on screen. The ended card hangs its analysis under
    // exitTitleLabel, so a row added after the exit row would run into that text unless the
    // analysis is moved under the new row.
    const std::pair<kit::Label*, kit::Label*> rows[] = {
        {profitTitleLabel, profitValueLabel}, {entryTitleLabel, entryValueLabel}, {exitTitleLabel, exitValueLabel}};
    kit::View* previous = above;
    double offset = gap;
    // The constraint blocks capture `previous` and `offset` by reference, which relies on
    // makeConstraints() running a block before it returns; the end of the loop already changes
    // both for the next row.
    for (const auto& [t, v] : rows) {
        parent->addSubview(t);
        parent->addSubview(v);
        v->setTextAlignment(kit::TextAlignment::Right);
        t->makeConstraints([&](kit::ConstraintMaker& make) {
            make.leading().equalToSuperview().offset(scaledToWidth(kStrategyCard.sideInset));
            make.top().equalTo(previous->anchors().bottom()).offset(scaledToWidth(offset));
        });
        v->makeConstraints([&](kit::ConstraintMaker& make) {
            make.trailing().equalToSuperview().offset(-scaledToWidth(kStrategyCard.sideInset));
            make.centerY().equalTo(t->anchors().centerY());
        });
        // The chain runs through the titles; each value only centres on its own title and has no
        // say in the spacing.
        previous = t;
        offset = kStrategyCard.valueGap;
    }
}

// The profit takes its colour from model.trend, not from its own sign, so it matches the period
// pill in the head. The exit row shows the model's hitPrice with the same number of decimals as
// the entry.
void BVAIStrategyOutcomeRows::configure(const BVAIStrategyModel& model) {
    using namespace BVAIStrategyDisplay;
    profitValueLabel->setText(BVPanelParts::signedNumberText(profitPerLotText(model.profitPerLot)));
    profitValueLabel->setTextColor(directionColor(model.trend));
    entryValueLabel->setText(priceText(model.entryPrice, model.priceDigits));
    exitValueLabel->setText(priceText(model.hitPrice, model.priceDigits));
}
