#include "trade/market/BVTradeFirstCollectionViewCell.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/chart/LineChartView.h"
#include "base/display/ScreenMetrics.h"
#include "trade/palette/TradePalette.h"
#include "foundation/models/trade/BVProductModel.h"
#include "kit/text/Label.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/layout/Priority.h"
#include "kit/theme/Theme.h"
#include "trade/market/BVMarketPriceText.h"
#include "trade/market/BVSkeletonBlockView.h"
#include "foundation/palette/TextColors.h"

#include <vector>

namespace {

// Design lengths of the first market tile, scaled to the screen width where used.
struct FirstMarketTileStyle {
    double inset = 10;               // the title, chart and prices from the tile's edges
    double titleTrailing = 30;       // room kept after the title for the closed icon
    double chartWidth = 52;
    double chartHeight = 28;
    // The skeleton blocks
    double blockRadius = 8;
    double titleBlockWidth = 60;
    double titleBlockHeight = 16;
    double changeBlockRadius = 6;
    double changeBlockGap = 6;       // after the chart
    double changeBlockHeight = 12;
    double priceBlockGap = 36;       // after the chart
    double priceBlockBottom = 6;     // above the change block
    double priceBlockHeight = 16;
    // Fonts
    double titleFont = Design::captionFont;
    double changeFont = 10;
    double priceFont = Design::bodyFont;
};
constexpr FirstMarketTileStyle kFirstMarketTile{};

// Unscaled: the tile's border and corners, the closed icon's inset and size, the badge's gap, the
// prices' gap after the chart and between them, the chart block's corners.
constexpr double kFirstTileBorderWidth = 0.5;
constexpr double kFirstTileCornerRadius = 10;
constexpr double kFirstTileCloseIconInset = 2;
constexpr double kFirstTileCloseIconSize = 12;
constexpr double kFirstTileBadgeGap = 2;
constexpr double kFirstTilePriceGap = 3;
constexpr double kFirstTilePriceSpacing = 4;
constexpr double kFirstTileChartBlockRadius = 10;

} // namespace

BVTradeFirstCollectionViewCell::BVTradeFirstCollectionViewCell(const QString& reuseIdentifier, QWidget* parent)
    : BVMarketCell(reuseIdentifier, parent) {
    setBackgroundColor(Qt::transparent);
    setBorderColor(GlobalPicker::cardBorderGrey());
    setBorderWidth(kFirstTileBorderWidth);
    setCornerRadius(kFirstTileCornerRadius);
    setClipsToBounds(true);
    addFlashViews();
    kit::View* content = contentView();

    m_closeImageView = new kit::ImageView(kit::Image::named(QStringLiteral("trade_close_icon")));
    m_closeImageView->setHidden(true);
    content->addSubview(m_closeImageView);
    m_closeImageView->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(kFirstTileCloseIconInset);
        make.trailing().equalToSuperview().offset(-kFirstTileCloseIconInset);
        make.width().height().equalTo(kFirstTileCloseIconSize);
    });

    m_titleLabel = new kit::Label;
    m_titleLabel->setFont(appFont(scaledToWidth(kFirstMarketTile.titleFont), kit::FontWeight::Semibold));
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextPrimary());
    m_titleLabel->setCompressionResistancePriority(kit::Priority::low, kit::Axis::Horizontal);
    content->addSubview(m_titleLabel);
    m_titleLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().top().equalToSuperview().offset(scaledToWidth(kFirstMarketTile.inset));
        make.trailing().lessThanOrEqualToSuperview().offset(-scaledToWidth(kFirstMarketTile.titleTrailing));
    });

    placeNumberBadge(m_titleLabel, m_titleLabel, kFirstTileBadgeGap);

    m_lineChartView = new LineChartView;
    m_lineChartView->setBackgroundColor(Qt::transparent);
    content->addSubview(m_lineChartView);
    m_lineChartView->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kFirstMarketTile.inset));
        make.bottom().equalToSuperview().offset(-scaledToWidth(kFirstMarketTile.inset));
        make.width().equalTo(scaledToWidth(kFirstMarketTile.chartWidth));
        make.height().equalTo(scaledToWidth(kFirstMarketTile.chartHeight));
    });

    m_priceChangeLabel = new kit::Label;
    m_priceChangeLabel->setFont(appFont(scaledToWidth(kFirstMarketTile.changeFont)));
    m_priceChangeLabel->setTextAlignment(kit::TextAlignment(trailingTextAlignment()));
    m_priceChangeLabel->setAdjustsFontSizeToFitWidth(true);
    content->addSubview(m_priceChangeLabel);
    m_priceChangeLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.trailing().bottom().equalToSuperview().offset(-scaledToWidth(kFirstMarketTile.inset));
        make.leading().equalTo(m_lineChartView->anchors().trailing()).offset(kFirstTilePriceGap);
    });

    m_priceLabel = new kit::Label;
    m_priceLabel->setFont(appFont(scaledToWidth(kFirstMarketTile.priceFont), kit::FontWeight::Medium));
    m_priceLabel->setTextAlignment(kit::TextAlignment(trailingTextAlignment()));
    m_priceLabel->setAdjustsFontSizeToFitWidth(true);
    m_priceLabel->setTextColor(BVMarketCellColors::rise());
    content->addSubview(m_priceLabel);
    m_priceLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(kFirstMarketTile.inset));
        make.leading().equalTo(m_lineChartView->anchors().trailing()).offset(kFirstTilePriceGap);
        make.bottom().equalTo(m_priceChangeLabel->anchors().top()).offset(-kFirstTilePriceSpacing);
    });

    addSkeletonCover();
    addSkeletonBlock(scaledToWidth(kFirstMarketTile.blockRadius), [](kit::ConstraintMaker& make) {
        make.leading().top().equalToSuperview().offset(scaledToWidth(kFirstMarketTile.inset));
        make.width().equalTo(scaledToWidth(kFirstMarketTile.titleBlockWidth));
        make.height().equalTo(scaledToWidth(kFirstMarketTile.titleBlockHeight));
    });
    addSkeletonBlock(kFirstTileChartBlockRadius, [](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kFirstMarketTile.inset));
        make.bottom().equalToSuperview().offset(-scaledToWidth(kFirstMarketTile.inset));
        make.width().equalTo(scaledToWidth(kFirstMarketTile.chartWidth));
        make.height().equalTo(scaledToWidth(kFirstMarketTile.chartHeight));
    });
    // The change block, then the price block above it.
    addSkeletonBlock(scaledToWidth(kFirstMarketTile.changeBlockRadius), [](kit::ConstraintMaker& make) {
        make.trailing().bottom().equalToSuperview().offset(-scaledToWidth(kFirstMarketTile.inset));
        make.leading().equalToSuperview().offset(scaledToWidth(kFirstMarketTile.inset + kFirstMarketTile.chartWidth + kFirstMarketTile.changeBlockGap));
        make.height().equalTo(scaledToWidth(kFirstMarketTile.changeBlockHeight));
    });
    kit::View* changeBlock = skeletonBlocks().back();
    addSkeletonBlock(scaledToWidth(kFirstMarketTile.blockRadius), [changeBlock](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(kFirstMarketTile.inset));
        make.bottom().equalTo(changeBlock->anchors().top()).offset(-scaledToWidth(kFirstMarketTile.priceBlockBottom));
        make.leading().equalToSuperview().offset(scaledToWidth(kFirstMarketTile.inset + kFirstMarketTile.chartWidth + kFirstMarketTile.priceBlockGap));
        make.height().equalTo(scaledToWidth(kFirstMarketTile.priceBlockHeight));
    });
}

void BVTradeFirstCollectionViewCell::configure(const BVProductModel& model) { fill(model, true); }

// The market tile shows the change unrounded and the name in the accent colour for a watched
// instrument.
void BVTradeFirstCollectionViewCell::configureMarket(const BVProductModel& marketModel) {
    kit::themeTextColor(m_titleLabel, marketModel.selected == QLatin1String("1") ? kit::ColorPicker({GlobalPicker::themeBlueColor()})
                                                                                 : GlobalPicker::themeTextPrimary());
    fill(marketModel, false);
}

void BVTradeFirstCollectionViewCell::fill(const BVProductModel& model, bool roundedChange) {
    beginConfigure();
    m_titleLabel->setText(model.name);
    setBadge(model.inventory);
    const BVMarketPriceText text = BVMarketPriceText::make(model, marketShowsSellSide(), roundedChange);
    m_priceLabel->setText(text.priceText);
    m_priceChangeLabel->setText(text.percentText + QStringLiteral(" (") + text.changeText + QLatin1Char(')'));
    const int sign = text.trend == BVMarketTrend::rise ? 1 : text.trend == BVMarketTrend::fall ? -1 : 0;
    m_priceChangeLabel->setTextColor(BVMarketCellColors::trend(sign));
    applyPriceFlash(model, text, m_priceLabel);
    m_lineChartView->setData(std::vector<double>(model.threadData.begin(), model.threadData.end()), sign > 0);
    const bool closed = isMarketClosed(model);
    m_closeImageView->setHidden(!closed);
    if (closed) m_priceLabel->setTextColor(BVMarketCellColors::closed());
}

#include "moc_BVTradeFirstCollectionViewCell.cpp"
