/*
 * Lays out and fills a market row: two price boxes at the trailing end, the name, code and lever
 * tag at the leading end, and the change, spread, high and low below them. The constructor builds
 * the views once, starting from the buy box because the sell box, the title's limit and the lower
 * texts are measured from it, and then adds skeleton blocks for the same places. After that
 * configureMarket sets the favourite mark and hands on to configure, which can also be called
 * alone. configure writes the texts and price colours again on each call, so a reused row follows
 * its new model.
 */
#include "trade/market/BVTradeSecondCollectionViewCell.h"

#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/models/trade/BVProductModel.h"
#include "kit/text/Label.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/layout/Priority.h"
#include "kit/theme/Theme.h"
#include "trade/market/BVMarketPriceText.h"
#include "trade/market/BVSkeletonBlockView.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/FeatureColors.h"
#include "foundation/palette/TextColors.h"

namespace {

// Design lengths of the second market row, scaled to the screen width where used.
struct SecondMarketRowStyle {
    double inset = 16;               // the title from the leading edge, the buy box from the trailing one
    double top = 10;                 // the title and the price boxes under the row's top
    double priceBoxWidth = 80;
    double priceBoxHeight = 34;
    double priceBoxGap = 10;
    double titleTrailing = 26;       // room kept before the sell box
    double changeBottom = 15;
    double spreadTop = 10;           // the spread under the buy box
    double spreadShift = 5;          // the spread's centre before the buy box
    // The skeleton blocks
    double blockRadius = 6;
    double titleBlockWidth = 60;
    double titleBlockHeight = 20;
    double smallBlockHeight = 12;
    double rangeBlockWidth = 40;     // the high and low blocks
    // Fonts
    double priceFont = 13;           // in the price boxes
    double smallFont = 10;           // the grey small texts
    double changeFont = 11;
};
constexpr SecondMarketRowStyle kSecondMarketRow{};

// Unscaled: the price boxes' corners, the badge's gap, the code line under the title, the favourite mark.
constexpr double kSecondRowPriceBoxRadius = 8;
constexpr double kSecondRowBadgeGap = 4;
constexpr double kSecondRowCodeTop = 8;
constexpr double kSecondRowFavoriteSize = 10;

// Shared by the buy and sell boxes so that they stay alike. The box has a fixed width, so a long
// price shrinks its font to fit, and clipping keeps the fill inside the rounded corners. No colour
// is set here because it depends on whether the market is closed, which configure finds out.
kit::Label* secondCellPriceBox() {
    auto* label = new kit::Label;
    label->setFont(appFont(scaledToWidth(kSecondMarketRow.priceFont), kit::FontWeight::Medium));
    label->setTextAlignment(kit::TextAlignment::Center);
    label->setAdjustsFontSizeToFitWidth(true);
    label->setCornerRadius(kSecondRowPriceBoxRadius);
    label->setClipsToBounds(true);
    return label;
}

// Gives the spread, the high and the low one look; configure changes their texts but leaves this
// colour alone.
kit::Label* secondCellSmallGrey() {
    auto* label = new kit::Label;
    label->setFont(appFont(scaledToWidth(kSecondMarketRow.smallFont)));
    label->setTextColor(GlobalPicker::inactiveGrey());
    return label;
}

} // namespace

BVTradeSecondCollectionViewCell::BVTradeSecondCollectionViewCell(const QString& reuseIdentifier, QWidget* parent)
    : BVMarketCell(reuseIdentifier, parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundBase());
    kit::View* content = contentView();

    m_buyPriceLabel = secondCellPriceBox();
    content->addSubview(m_buyPriceLabel);
    m_buyPriceLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(kSecondMarketRow.top));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kSecondMarketRow.inset));
        make.width().equalTo(scaledToWidth(kSecondMarketRow.priceBoxWidth));
        make.height().equalTo(scaledToWidth(kSecondMarketRow.priceBoxHeight));
    });
    m_sellPriceLabel = secondCellPriceBox();
    content->addSubview(m_sellPriceLabel);
    // The sell box is measured from the buy box, not from the row, so a change to the buy box's
    // inset or width moves both. In a row 375 points wide at a scale of 1, the buy box runs from
    // 279 to 359 and the sell box from 189 to 269.
    m_sellPriceLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.trailing().equalTo(m_buyPriceLabel->anchors().leading()).offset(-scaledToWidth(kSecondMarketRow.priceBoxGap));
        make.top().equalTo(m_buyPriceLabel->anchors().top());
        make.width().equalTo(scaledToWidth(kSecondMarketRow.priceBoxWidth));
        make.height().equalTo(scaledToWidth(kSecondMarketRow.priceBoxHeight));
    });

    m_titleLabel = addTitleLabel(content);
    // The trailing edge is an upper bound, so a short name keeps its own width. In the same
    // 375-point row the title must end by 189 - 26 = 163, which leaves it 147 points after the
    // inset of 16.
    m_titleLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kSecondMarketRow.inset));
        make.top().equalToSuperview().offset(scaledToWidth(kSecondMarketRow.top));
        make.trailing().lessThanOrEqualTo(m_sellPriceLabel->anchors().leading()).offset(-scaledToWidth(kSecondMarketRow.titleTrailing));
    });
    placeNumberBadge(m_titleLabel, m_titleLabel, kSecondRowBadgeGap);

    m_likeImageView = addFavoriteMarkView(content);
    // As built, the mark and the code line start at the same point under the title. That is why
    // showFavoriteMark in configureMarket is given both of them together with the title.
    m_likeImageView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_titleLabel->anchors().leading());
        make.top().equalTo(m_titleLabel->anchors().bottom()).offset(kSecondRowCodeTop);
        make.width().height().equalTo(kSecondRowFavoriteSize);
    });
    m_codeLabel = addCodeLabel(content);
    m_codeLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.top().equalTo(m_titleLabel->anchors().bottom()).offset(kSecondRowCodeTop);
        make.leading().equalTo(m_titleLabel->anchors().leading());
    });
    // The call also hands back the tag's label through its last argument. configure writes to that
    // label, so the tag has to be made here, before the first model arrives.
    m_leverView = addLeverTagAfter(content, m_codeLabel, &m_leverLabel);

    m_priceChangeLabel = new kit::Label;
    m_priceChangeLabel->setFont(appFont(scaledToWidth(kSecondMarketRow.changeFont)));
    content->addSubview(m_priceChangeLabel);
    m_priceChangeLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_titleLabel->anchors().leading());
        make.bottom().equalToSuperview().offset(-scaledToWidth(kSecondMarketRow.changeBottom));
    });

    m_countLabel = secondCellSmallGrey();
    content->addSubview(m_countLabel);
    // The spread is centred in the gap between the boxes: the gap is 10 wide and the centre lies 5
    // before the buy box, both scaled alike. If priceBoxGap changes, spreadShift has to become
    // half of the new value.
    m_countLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.top().equalTo(m_buyPriceLabel->anchors().bottom()).offset(scaledToWidth(kSecondMarketRow.spreadTop));
        make.centerX().equalTo(m_buyPriceLabel->anchors().leading()).offset(-scaledToWidth(kSecondMarketRow.spreadShift));
    });
    m_highLabel = secondCellSmallGrey();
    content->addSubview(m_highLabel);
    // The high and low have no top of their own. They centre on the spread's line and keep to the
    // outer edges of the two boxes, so moving the spread moves all three.
    m_highLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.trailing().equalTo(m_buyPriceLabel->anchors().trailing());
        make.centerY().equalTo(m_countLabel->anchors().centerY());
    });
    m_lowLabel = secondCellSmallGrey();
    content->addSubview(m_lowLabel);
    m_lowLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_sellPriceLabel->anchors().leading());
        make.centerY().equalTo(m_countLabel->anchors().centerY());
    });

    // The skeleton: name and change on the left, the price boxes, high and low under them.
    addSkeletonCover();
    // The blocks come after the labels because two of them copy the edges of the price boxes. This
    // one stands for the name: it shares the title's inset and top but has a fixed size, as there
    // is no text yet to give it a width.
    addSkeletonBlock(scaledToWidth(kSecondMarketRow.blockRadius), [](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kSecondMarketRow.inset));
        make.top().equalToSuperview().offset(scaledToWidth(kSecondMarketRow.top));
        make.width().equalTo(scaledToWidth(kSecondMarketRow.titleBlockWidth));
        make.height().equalTo(scaledToWidth(kSecondMarketRow.titleBlockHeight));
    });
    addSkeletonBlock(scaledToWidth(kSecondMarketRow.blockRadius), [](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kSecondMarketRow.inset));
        make.bottom().equalToSuperview().offset(-scaledToWidth(kSecondMarketRow.changeBottom));
        make.width().equalTo(scaledToWidth(kSecondMarketRow.titleBlockWidth));
        make.height().equalTo(scaledToWidth(kSecondMarketRow.smallBlockHeight));
    });
    // back() is the block just added, so it has to be read before the next addSkeletonBlock call.
    // Taken later, it would give the high and low blocks the wrong neighbour to line up with.
    kit::View* changeBlock = skeletonBlocks().back();
    addSkeletonBlock(scaledToWidth(kSecondMarketRow.blockRadius), [this](kit::ConstraintMaker& make) { make.edges().equalTo(m_buyPriceLabel); });
    kit::View* buyBlock = skeletonBlocks().back();
    addSkeletonBlock(scaledToWidth(kSecondMarketRow.blockRadius), [this](kit::ConstraintMaker& make) { make.edges().equalTo(m_sellPriceLabel); });
    kit::View* sellBlock = skeletonBlocks().back();
    // The blocks for the high and the low take their outer edges from the price blocks and their
    // bottom from the change block, so the three small blocks share one base line.
    addSkeletonBlock(scaledToWidth(kSecondMarketRow.blockRadius), [buyBlock, changeBlock](kit::ConstraintMaker& make) {
        make.trailing().equalTo(buyBlock->anchors().trailing());
        make.bottom().equalTo(changeBlock->anchors().bottom());
        make.width().equalTo(scaledToWidth(kSecondMarketRow.rangeBlockWidth));
        make.height().equalTo(scaledToWidth(kSecondMarketRow.smallBlockHeight));
    });
    addSkeletonBlock(scaledToWidth(kSecondMarketRow.blockRadius), [sellBlock, changeBlock](kit::ConstraintMaker& make) {
        make.leading().equalTo(sellBlock->anchors().leading());
        make.bottom().equalTo(changeBlock->anchors().bottom());
        make.width().equalTo(scaledToWidth(kSecondMarketRow.rangeBlockWidth));
        make.height().equalTo(scaledToWidth(kSecondMarketRow.smallBlockHeight));
    });
}

// Fills the row from one model. Both ways out at the end set the text colour of both boxes, so a
// row that last showed a closed market gets its rise and fall colours back with an open one. The
// base class's beginConfigure runs ahead of the texts.
void BVTradeSecondCollectionViewCell::configure(const BVProductModel& model) {
    beginConfigure();
    const int digits = int(model.priceDigits);
    setBadge(model.inventory);
    m_titleLabel->setText(model.name);
    m_codeLabel->setText(model.feature);
    // The tag is plain joining: a maxMulti of "100" shows as 100X, and an empty one leaves a bare
    // X.
    m_leverLabel->setText(model.maxMulti + QLatin1Char('X'));
    m_buyPriceLabel->setText(formattedText(model.buyPrice, digits));
    m_sellPriceLabel->setText(formattedText(model.salePrice, digits));
    m_highLabel->setText(QStringLiteral("H:") + formattedText(model.maxPrice, digits));
    m_lowLabel->setText(QStringLiteral("L:") + formattedText(model.minPrice, digits));
    m_countLabel->setText(spreadText(model));
    // The row shows both prices whatever side is chosen, so the sell-side setting matters here
    // just for the change, the percentage and the trend; the price text in the result is not used.
    const BVMarketPriceText text = BVMarketPriceText::make(model, marketShowsSellSide());
    m_priceChangeLabel->setText(text.changeText + QStringLiteral(" (") + text.percentText + QLatin1Char(')'));
    // Turns the trend into the sign that the colour lookup takes: 1 for a rise, -1 for a fall and
    // 0 for anything else.
    const int sign = text.trend == BVMarketTrend::rise ? 1 : text.trend == BVMarketTrend::fall ? -1 : 0;
    m_priceChangeLabel->setTextColor(BVMarketCellColors::trend(sign));
    const bool closed = isMarketClosed(model);
    // The closed flag goes in with the tint that belongs to an open market, buy in the rise colour
    // and sell in the fall colour. These stay fixed to the side and do not follow the trend,
    // unlike the change text above.
    setPriceBoxFill(m_buyPriceLabel, closed, GlobalPicker::directionTint(BVMarketCellColors::rise()));
    setPriceBoxFill(m_sellPriceLabel, closed, GlobalPicker::directionTint(BVMarketCellColors::fall()));
    if (closed) {
        for (kit::Label* box : {m_buyPriceLabel, m_sellPriceLabel}) box->setTextColor(GlobalPicker::textOnAccent());
        return;
    }
    m_buyPriceLabel->setTextColor(BVMarketCellColors::rise());
    m_sellPriceLabel->setTextColor(BVMarketCellColors::fall());
}

// selected is text, and just "1" counts as a favourite; an empty value or any other leaves the row
// unmarked. configure itself does not call showFavoriteMark, so a list that needs the mark has to
// come in through here.
void BVTradeSecondCollectionViewCell::configureMarket(const BVProductModel& marketModel) {
    showFavoriteMark(marketModel.selected == QLatin1String("1"), m_likeImageView, m_codeLabel, m_titleLabel);
    configure(marketModel);
}

#include "moc_BVTradeSecondCollectionViewCell.cpp"
