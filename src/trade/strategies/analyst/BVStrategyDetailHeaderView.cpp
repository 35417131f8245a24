/*
 * Builds the strategy detail's header as one column: the instrument's name with a period tag, a
 * title, a boxed description, a row with time and source, and the chart picture. Each row is
 * constrained to the one above it, so a longer description pushes down everything below. The
 * constructor fills the views, constrains them and requests the picture, then lays the header out
 * at a provisional height to learn where the picture ends and takes its final height from that.
 * That measuring has to stay last, after all texts and constraints are set.
 */
#include "trade/strategies/analyst/BVStrategyDetailHeaderView.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "chart/model/PixelCeil.h"
#include "foundation/palette/FeatureColors.h"
#include "foundation/palette/TextColors.h"
#include "trade/palette/TradePalette.h"
#include "foundation/formatting/TextHelpers.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "kit/text/Label.h"
#include "kit/gesture/Gestures.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/list/TableView.h"
#include "kit/theme/Theme.h"
#include "network/BVBaseURLManager.h"
#include "trade/strategies/analyst/BVStrategyAnalysisSource.h"
#include "trade/strategies/BVStrategyViews.h"
#include "foundation/palette/SurfaceColors.h"

namespace {

// Design lengths of the strategy detail's header, scaled to the screen width where used.
struct StrategyHeaderStyle {
    double sideInset = 14;           // the leading and trailing inset of every row
    double nameTop = 10;
    double stateGap = 10;            // between the name and the period tag
    // Insets and arrow use 2 + 12 + 4 = 18 of this, so the period text has 18 before the tag
    // starts to widen.
    double stateMinWidth = 36;       // the period tag, wider where its text needs more room
    double stateHeight = 16;
    double arrowInset = 2;
    double arrowSide = 12;
    double periodTrailing = 4;
    double titleGap = 6;             // under the name
    double rowGap = 8;               // above the description, the time and the picture
    double descriptionHorizontal = 16;
    double descriptionVertical = 14;
    // Fixed whatever the picture's proportions, so the header's height can be known before any
    // picture has loaded.
    double pictureHeight = 254;
    double bottomInset = 16;         // under the picture
    double nameFont = Design::subtitleFont;
    double periodFont = 10;
    double titleFont = Design::bodyFont; // the title and the description
    double timeFont = Design::captionFont; // the time and the pattern's form
};
constexpr StrategyHeaderStyle kStrategyHeader{};

// Unscaled: the corner radii of the period tag and the description, and the height the header is laid out in
// before it takes its content's.
constexpr double kHeaderStateRadius = 2;
constexpr double kHeaderDescriptionRadius = 9;
// Only has to be a roomy provisional value; it does not enter the final height.
constexpr double kHeaderMeasureHeight = 2000;

} // namespace

BVStrategyDetailHeaderView::BVStrategyDetailHeaderView(QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundPage());
    const double width = screenWidth();
    // Read once and used for the tag's tint, its arrow and its text, so the three match.
    const QColor up = BVTradeColorManager::shared().selfUpColor();

    m_symbolNameLabel = BVStrategyViews::makePrimaryLabel(kStrategyHeader.nameFont, kit::FontWeight::Medium);
    m_symbolNameLabel->setText(QStringLiteral("美国原油"));
    m_greenStateView = new kit::View;
    m_greenStateView->setBackgroundColor(GlobalPicker::directionTint(up));
    m_greenStateView->setCornerRadius(kHeaderStateRadius);
    m_greenStateView->setClipsToBounds(true);
    // The arrow and the period text stay local, since nothing outside this constructor refers to
    // them. Template rendering lets the tint set on the next line colour the arrow.
    auto* arrow = new kit::ImageView(kit::Image::named(QStringLiteral("direction_green")).withRenderingMode(kit::Image::RenderingMode::Template));
    arrow->setTintColor(up);
    auto* period = new kit::Label;
    period->setFont(appFont(scaledToWidth(kStrategyHeader.periodFont)));
    period->setTextColor(up);
    period->setText(QStringLiteral("日内"));
    m_greenStateView->addSubview(arrow);
    m_greenStateView->addSubview(period);
    m_titleLabel = BVStrategyViews::makePrimaryLabel(kStrategyHeader.titleFont);
    m_titleLabel->setText(QStringLiteral("日内: 存在压力。"));
    m_descriptionView = new kit::View;
    kit::themeBackgroundColor(m_descriptionView, GlobalPicker::themeFillSoft());
    m_descriptionView->setCornerRadius(kHeaderDescriptionRadius);
    m_descriptionView->setClipsToBounds(true);
    m_descriptionLabel = BVStrategyViews::makePrimaryLabel(kStrategyHeader.titleFont);
    // Unlimited lines: the description's height depends on its text, which is why the header has
    // to be measured at all.
    m_descriptionLabel->setNumberOfLines(0);
    m_descriptionLabel->setText(QStringLiteral("在 77.50 之下，看跌，目标价位为 76.00 ，然后为 75.45 。"));
    m_descriptionView->addSubview(m_descriptionLabel);
    m_timeLabel = BVStrategyViews::makeTextLabel(kStrategyHeader.timeFont, kit::FontWeight::Regular, GlobalPicker::themeTextFaded());
    m_timeLabel->setText(QStringLiteral("2024年7月1日 22:55:22"));
    m_formLabel = BVStrategyViews::makeTextLabel(kStrategyHeader.timeFont, kit::FontWeight::Regular, GlobalPicker::themeTextFaded());
    m_formLabel->setText(QStringLiteral("来自:") + BVStrategyAnalysisSource::providerName());
    m_imageView = new kit::ImageView;
    // The picture fills its box in both directions and keeps its proportions, so parts may reach
    // beyond the box; the clipping on the next line cuts them off.
    m_imageView->setContentMode(kit::ContentMode::ScaleAspectFill);
    m_imageView->setClipsToBounds(true);
    // Lets the picture receive touches, which the tap recognizer added below depends on.
    m_imageView->setUserInteractionEnabled(true);
    for (kit::View* v : std::initializer_list<kit::View*>{m_symbolNameLabel, m_greenStateView, m_titleLabel, m_descriptionView, m_timeLabel,
                                                          m_formLabel, m_imageView})
        addSubview(v);

    m_symbolNameLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kStrategyHeader.sideInset));
        make.top().equalToSuperview().offset(scaledToWidth(kStrategyHeader.nameTop));
    });
    // The tag starts where the name ends and so moves with the name's length. Its width is only a
    // minimum; the contents decide whether it grows.
    m_greenStateView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_symbolNameLabel->anchors().trailing()).offset(scaledToWidth(kStrategyHeader.stateGap));
        make.centerY().equalTo(m_symbolNameLabel->anchors().centerY());
        make.width().greaterThanOrEqualTo(scaledToWidth(kStrategyHeader.stateMinWidth));
        make.height().equalTo(scaledToWidth(kStrategyHeader.stateHeight));
    });
    arrow->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kStrategyHeader.arrowInset));
        make.centerY().equalToSuperview();
        make.width().height().equalTo(scaledToWidth(kStrategyHeader.arrowSide));
    });
    // The text is pinned to the trailing side and may not run into the arrow. Before scaling, a
    // text 10 wide needs 2 + 12 + 10 + 4 = 28, so the tag stays at 36 with a gap after the arrow;
    // a text 30 wide needs 48 and widens the tag.
    period->makeConstraints([arrow](kit::ConstraintMaker& make) {
        make.leading().greaterThanOrEqualTo(arrow->anchors().trailing());
        make.trailing().equalToSuperview().offset(-scaledToWidth(kStrategyHeader.periodTrailing));
        make.centerY().equalToSuperview();
    });
    m_titleLabel->makeConstraints([this, width](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kStrategyHeader.sideInset));
        // Taken from the screen's width, so it does not depend on the width of a parent.
        make.width().equalTo(width - scaledToWidth(2 * kStrategyHeader.sideInset));
        make.top().equalTo(m_symbolNameLabel->anchors().bottom()).offset(scaledToWidth(kStrategyHeader.titleGap));
    });
    // No height is given: the box takes it from the label inside, which is pinned to all four of
    // its edges.
    m_descriptionView->makeConstraints([this, width](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kStrategyHeader.sideInset));
        make.width().equalTo(width - scaledToWidth(2 * kStrategyHeader.sideInset));
        make.top().equalTo(m_titleLabel->anchors().bottom()).offset(scaledToWidth(kStrategyHeader.rowGap));
    });
    // All four edges are needed: the sides give the width at which the text wraps, top and bottom
    // pass the wrapped height on to the box. At a scale of 1, a screen 375 wide leaves 375 - 2 *
    // 14 - 2 * 16 = 315 for the text.
    m_descriptionLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kStrategyHeader.descriptionHorizontal));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kStrategyHeader.descriptionHorizontal));
        make.top().equalToSuperview().offset(scaledToWidth(kStrategyHeader.descriptionVertical));
        make.bottom().equalToSuperview().offset(-scaledToWidth(kStrategyHeader.descriptionVertical));
    });
    m_timeLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kStrategyHeader.sideInset));
        make.top().equalTo(m_descriptionView->anchors().bottom()).offset(scaledToWidth(kStrategyHeader.rowGap));
    });
    // Centred on the time, so the source shares its row; only the time's bottom edge places the
    // picture below.
    m_formLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(kStrategyHeader.sideInset));
        make.centerY().equalTo(m_timeLabel->anchors().centerY());
    });
    // The last link of the column. Neither the picture nor any other row is tied to the header's
    // bottom, so the header's own height cannot stretch or move them.
    m_imageView->makeConstraints([this, width](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kStrategyHeader.sideInset));
        make.width().equalTo(width - scaledToWidth(2 * kStrategyHeader.sideInset));
        make.top().equalTo(m_timeLabel->anchors().bottom()).offset(scaledToWidth(kStrategyHeader.rowGap));
        make.height().equalTo(scaledToWidth(kStrategyHeader.pictureHeight));
    });

    // The picture's variant and placeholder keep the theme of the moment.
    const int theme = kit::Theme::index();
    // Size and place come from the constraints alone, so the measurement below holds whether or
    // not the picture has arrived.
    m_imageView->setImageUrl(BVStrategyAnalysisSource::chartPictureUrl(theme),
                             kit::Image::named(theme == 0 ? QStringLiteral("default_circle_lt") : QStringLiteral("default_circle")));
    // A tap on the picture is taken and does nothing.
    m_imageView->addGestureRecognizer(new kit::TapGestureRecognizer(m_imageView));

    // The header's height follows its content: down to the picture and a margin under it.
    setFrame({0, 0, width, kHeaderMeasureHeight});
    // Resolves the constraints now; without this pass the picture's frame read on the next line
    // would not yet be its real position.
    layoutIfNeeded();
    // At a scale of 1, a picture ending at 480 gives a header 480 + 16 = 496 high. The rows hang
    // from the top, so the smaller height leaves them where they were measured.
    setFrame({0, 0, width, m_imageView->frame().bottom() + scaledToWidth(kStrategyHeader.bottomInset)});
    // Settles the layout at the final height, so the header is ready to be placed when the
    // constructor returns.
    layoutIfNeeded();
}

#include "moc_BVStrategyDetailHeaderView.cpp"
