/*
 * Lays out and fills a compact market row: the name over the code and lever tag, a price over its
 * change, and a filled box with the percentage at the trailing end. The constructor builds from
 * the percentage box towards the leading edge, since the price is measured from the box and the
 * title from the price. configureMarket sets the favourite mark and passes on to configure, which
 * draws the three figures from one BVMarketPriceText so that they belong to the same side of the
 * market.
 */
#include "trade/market/BVTradeThirdCollectionViewCell.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/models/trade/BVProductModel.h"
#include "kit/text/Label.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/layout/Priority.h"
#include "kit/theme/Theme.h"
#include "trade/market/BVMarketPriceText.h"
#include "trade/market/BVSkeletonBlockView.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

namespace {

// Design lengths of the third market row, scaled to the screen width where used.
struct ThirdMarketRowStyle {
    double inset = 16;               // the title from the leading edge, the rate box from the trailing one
    double rateBoxWidth = 70;
    double rateBoxHeight = 26;
    double priceGap = 20;            // the buy price before the rate box
    double titleTrailing = 30;       // room kept before the buy price
    // The skeleton blocks
    double blockRadius = 6;
    double titleBlockWidth = 40;
    double blockHeight = 12;
    double priceBlockGap = 16;       // the price block before the rate block
    double priceBlockWidth = 80;
    // Fonts
    double rateFont = Design::captionFont;
    double buyPriceFont = 13;
    double priceFont = 10;
};
constexpr ThirdMarketRowStyle kThirdMarketRow{};

// Unscaled: the rate box's corners, the prices' reach above and below it, the badge's gap, the
// favourite mark, the rate block's corners.
constexpr double kThirdRowRateBoxRadius = 8;
constexpr double kThirdRowPriceOverhang = 3;
constexpr double kThirdRowBadgeGap = 4;
constexpr double kThirdRowFavoriteSize = 10;
constexpr double kThirdRowRateBlockRadius = 6;

} // namespace

BVTradeThirdCollectionViewCell::BVTradeThirdCollectionViewCell(const QString& reuseIdentifier, QWidget* parent)
    : BVMarketCell(reuseIdentifier, parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundBase());
    addFlashViews();
    kit::View* content = contentView();

    m_rateLabel = new kit::Label;
    m_rateLabel->setFont(appFont(scaledToWidth(kThirdMarketRow.rateFont), kit::FontWeight::Semibold));
    m_rateLabel->setTextAlignment(kit::TextAlignment::Center);
    m_rateLabel->setTextColor(GlobalPicker::textOnAccent());
    m_rateLabel->setCornerRadius(kThirdRowRateBoxRadius);
    m_rateLabel->setClipsToBounds(true);
    // This is just a starting fill; configure replaces it according to the trend and whether the
    // market is closed. The text colour set above stays as it is in either case.
    m_rateLabel->setBackgroundColor(BVMarketCellColors::rise());
    content->addSubview(m_rateLabel);
    m_rateLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(kThirdMarketRow.inset));
        make.centerY().equalToSuperview();
        make.width().equalTo(scaledToWidth(kThirdMarketRow.rateBoxWidth));
        make.height().equalTo(scaledToWidth(kThirdMarketRow.rateBoxHeight));
    });

    m_buyPriceLabel = new kit::Label;
    m_buyPriceLabel->setFont(appFont(scaledToWidth(kThirdMarketRow.buyPriceFont), kit::FontWeight::Medium));
    m_buyPriceLabel->setTextColor(BVMarketCellColors::rise());
    // The price has no fixed width, so both priorities are raised to keep it at the width of its
    // digits. When room is short the title is meant to give way, not the price.
    m_buyPriceLabel->setContentHuggingPriority(kit::Priority::high, kit::Axis::Horizontal);
    m_buyPriceLabel->setCompressionResistancePriority(kit::Priority::high, kit::Axis::Horizontal);
    content->addSubview(m_buyPriceLabel);
    // The price reaches 3 points above the percentage box and the change 3 below it. At a scale of
    // 1 the two lines therefore span 3 + 26 + 3 = 32 points. The 3 is not scaled, while the box
    // height is.
    m_buyPriceLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.trailing().equalTo(m_rateLabel->anchors().leading()).offset(-scaledToWidth(kThirdMarketRow.priceGap));
        make.top().equalTo(m_rateLabel->anchors().top()).offset(-kThirdRowPriceOverhang);
    });

    // Holds the change, not a price: configure puts changeText here and the price itself in
    // m_buyPriceLabel.
    m_priceLabel = new kit::Label;
    m_priceLabel->setFont(appFont(scaledToWidth(kThirdMarketRow.priceFont)));
    kit::themeTextColor(m_priceLabel, GlobalPicker::themeTextPrimary());
    content->addSubview(m_priceLabel);
    m_priceLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.trailing().equalTo(m_buyPriceLabel->anchors().trailing());
        make.bottom().equalTo(m_rateLabel->anchors().bottom()).offset(kThirdRowPriceOverhang);
    });

    m_titleLabel = addTitleLabel(content);
    // The title shares the price's centre line and may grow until 30 points before it. In a row
    // 375 points wide at a scale of 1 the price ends at 269; if it is 60 wide the title must end
    // by 179. A longer price leaves the title less room.
    m_titleLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kThirdMarketRow.inset));
        make.centerY().equalTo(m_buyPriceLabel->anchors().centerY());
        make.trailing().lessThanOrEqualTo(m_buyPriceLabel->anchors().leading()).offset(-scaledToWidth(kThirdMarketRow.titleTrailing));
    });

    placeNumberBadge(m_titleLabel, m_titleLabel, kThirdRowBadgeGap);

    m_likeImageView = addFavoriteMarkView(content);
    m_likeImageView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_titleLabel->anchors().leading());
        make.centerY().equalTo(m_priceLabel->anchors().centerY());
        make.width().height().equalTo(kThirdRowFavoriteSize);
    });

    // The code starts where the favourite mark does, on the centre line of the change text.
    // showFavoriteMark is given both views, along with the title, when the mark is switched.
    m_codeLabel = addCodeLabel(content);
    m_codeLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.centerY().equalTo(m_priceLabel->anchors().centerY());
        make.leading().equalTo(m_titleLabel->anchors().leading());
    });

    // m_leverLabel is filled in through the last argument, and configure depends on it.
    m_leverView = addLeverTagAfter(content, m_codeLabel, &m_leverLabel);

    addSkeletonCover();
    addSkeletonBlock(scaledToWidth(kThirdMarketRow.blockRadius), [](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kThirdMarketRow.inset));
        make.centerY().equalToSuperview();
        make.width().equalTo(scaledToWidth(kThirdMarketRow.titleBlockWidth));
        make.height().equalTo(scaledToWidth(kThirdMarketRow.blockHeight));
    });
    // This block repeats the percentage box's inset and size so that it covers the same place. Its
    // corner radius is the unscaled 6, whereas the other two blocks scale theirs.
    addSkeletonBlock(kThirdRowRateBlockRadius, [](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(kThirdMarketRow.inset));
        make.centerY().equalToSuperview();
        make.width().equalTo(scaledToWidth(kThirdMarketRow.rateBoxWidth));
        make.height().equalTo(scaledToWidth(kThirdMarketRow.rateBoxHeight));
    });
    kit::View* rateBlock = skeletonBlocks().back();
    // The block has a fixed width because the real price takes its width from its text. At 375
    // points and a scale of 1 it runs from 193 to 273, before the percentage block that begins at
    // 289.
    addSkeletonBlock(scaledToWidth(kThirdMarketRow.blockRadius), [rateBlock](kit::ConstraintMaker& make) {
        make.trailing().equalTo(rateBlock->anchors().leading()).offset(-scaledToWidth(kThirdMarketRow.priceBlockGap));
        make.centerY().equalToSuperview();
        make.width().equalTo(scaledToWidth(kThirdMarketRow.priceBlockWidth));
        make.height().equalTo(scaledToWidth(kThirdMarketRow.blockHeight));
    });
}

// Fills the row from one model. The side chosen by marketShowsSellSide decides which price
// appears, so m_buyPriceLabel can show the sell price too.
void BVTradeThirdCollectionViewCell::configure(const BVProductModel& model) {
    beginConfigure();
    m_titleLabel->setText(model.name);
    setBadge(model.inventory);
    m_codeLabel->setText(model.feature);
    m_leverLabel->setText(model.maxMulti + QLatin1Char('X'));
    const BVMarketPriceText text = BVMarketPriceText::make(model, marketShowsSellSide());
    m_buyPriceLabel->setText(text.priceText);
    m_priceLabel->setText(text.changeText);
    m_rateLabel->setText(text.percentText);
    const int sign = text.trend == BVMarketTrend::rise ? 1 : text.trend == BVMarketTrend::fall ? -1 : 0;
    // Called once the new price text is in the label. configure sets no text colour on the price
    // itself; the label goes to the flash step with the model and the texts.
    applyPriceFlash(model, text, m_buyPriceLabel);
    // The percentage box follows the trend, with 0 standing for neither rise nor fall, and the
    // closed flag is passed beside that colour.
    setPriceBoxFill(m_rateLabel, isMarketClosed(model), BVMarketCellColors::trend(sign));
}

// Just the text "1" marks a favourite; an empty or different value counts as unmarked. The mark is
// set first and the rest of the row is left to configure.
void BVTradeThirdCollectionViewCell::configureMarket(const BVProductModel& marketModel) {
    showFavoriteMark(marketModel.selected == QLatin1String("1"), m_likeImageView, m_codeLabel, m_titleLabel);
    configure(marketModel);
}

#include "moc_BVTradeThirdCollectionViewCell.cpp"
