#include "trade/market/BVTradeFourthCollectionViewCell.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/chart/LineChartView.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/models/trade/BVProductModel.h"
#include "kit/text/Label.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/layout/Priority.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "trade/market/BVMarketPriceText.h"
#include "trade/market/BVSkeletonBlockView.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/FeatureColors.h"
#include "foundation/palette/TextColors.h"

#include <vector>

namespace {

// Design lengths of the fourth market row, scaled to the screen width where used.
struct FourthMarketRowStyle {
    double inset = 16;               // the title and chart from the leading edge, the buy box from the trailing one
    double top = 16;                 // the title under the row's top
    double bottom = 8;               // the price boxes above the row's foot
    double priceBoxWidth = 84;
    double priceBoxHeight = 36;
    double priceBoxGap = 6;
    double changeGap = 10;           // the change after the title
    double percentGap = 6;           // the percentage after the change
    double chartGap = 10;            // the chart before the sell box
    double chartHeight = 46;
    // The skeleton blocks
    double boxBlockRadius = 8;
    double textBlockRadius = 6;
    double nameBlockWidth = 80;
    double changeBlockGap = 16;
    double changeBlockWidth = 50;
    double textBlockHeight = 12;
    // Fonts
    double boxPriceFont = Design::captionFont; // a price box's price
    double boxTitleFont = 10;        // and its side's name
    double titleFont = Design::bodyFont;
    double changeFont = Design::captionFont; // the change and its percentage
};
constexpr FourthMarketRowStyle kFourthMarketRow{};

// Unscaled: the price boxes' corners, their price's and tag's insets, the badge's gap and trailing inset.
constexpr double kFourthRowPriceBoxRadius = 8;
constexpr double kFourthRowBoxPriceBottom = 3;
constexpr double kFourthRowBoxTagTop = 4;
constexpr double kFourthRowBadgeGap = 4;
constexpr double kFourthRowBadgeTrailing = 4;

// A price box: its tag on top, its price below.
kit::View* fourthCellPriceBox(const QString& tag, kit::Label** tagLabel, kit::Label** priceLabel) {
    auto* box = new kit::View;
    box->setCornerRadius(kFourthRowPriceBoxRadius);
    box->setClipsToBounds(true);
    auto* price = new kit::Label;
    price->setFont(appFont(scaledToWidth(kFourthMarketRow.boxPriceFont), kit::FontWeight::Semibold));
    box->addSubview(price);
    price->makeConstraints([](kit::ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.bottom().equalToSuperview().offset(-kFourthRowBoxPriceBottom);
    });
    auto* title = new kit::Label(tag);
    title->setFont(appFont(scaledToWidth(kFourthMarketRow.boxTitleFont)));
    box->addSubview(title);
    title->makeConstraints([](kit::ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.top().equalToSuperview().offset(kFourthRowBoxTagTop);
    });
    *tagLabel = title;
    *priceLabel = price;
    return box;
}

} // namespace

BVTradeFourthCollectionViewCell::BVTradeFourthCollectionViewCell(const QString& reuseIdentifier, QWidget* parent)
    : BVMarketCell(reuseIdentifier, parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundBase());
    kit::View* content = contentView();

    m_buyBox = fourthCellPriceBox(sys::localized(QStringLiteral("买入")), &m_buyTagLabel, &m_buyPriceLabel);
    content->addSubview(m_buyBox);
    m_buyBox->makeConstraints([](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(kFourthMarketRow.inset));
        make.bottom().equalToSuperview().offset(-scaledToWidth(kFourthMarketRow.bottom));
        make.width().equalTo(scaledToWidth(kFourthMarketRow.priceBoxWidth));
        make.height().equalTo(scaledToWidth(kFourthMarketRow.priceBoxHeight));
    });
    m_sellBox = fourthCellPriceBox(sys::localized(QStringLiteral("卖出")), &m_sellTagLabel, &m_sellPriceLabel);
    content->addSubview(m_sellBox);
    m_sellBox->makeConstraints([this](kit::ConstraintMaker& make) {
        make.trailing().equalTo(m_buyBox->anchors().leading()).offset(-scaledToWidth(kFourthMarketRow.priceBoxGap));
        make.bottom().equalToSuperview().offset(-scaledToWidth(kFourthMarketRow.bottom));
        make.width().equalTo(scaledToWidth(kFourthMarketRow.priceBoxWidth));
        make.height().equalTo(scaledToWidth(kFourthMarketRow.priceBoxHeight));
    });

    m_titleLabel = new kit::Label;
    m_titleLabel->setFont(appFont(scaledToWidth(kFourthMarketRow.titleFont), kit::FontWeight::Medium));
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextPrimary());
    m_titleLabel->setCompressionResistancePriority(kit::Priority::low, kit::Axis::Horizontal);
    content->addSubview(m_titleLabel);
    m_titleLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kFourthMarketRow.inset));
        make.top().equalToSuperview().offset(scaledToWidth(kFourthMarketRow.top));
    });
    m_priceChangeLabel = new kit::Label;
    m_priceChangeLabel->setFont(appFont(scaledToWidth(kFourthMarketRow.changeFont)));
    m_priceChangeLabel->setCompressionResistancePriority(kit::Priority::high, kit::Axis::Horizontal);
    content->addSubview(m_priceChangeLabel);
    m_priceChangeLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_titleLabel->anchors().trailing()).offset(scaledToWidth(kFourthMarketRow.changeGap));
        make.centerY().equalTo(m_titleLabel->anchors().centerY());
    });
    m_priceChangePercentageLabel = new kit::Label;
    m_priceChangePercentageLabel->setFont(appFont(scaledToWidth(kFourthMarketRow.changeFont), kit::FontWeight::Medium));
    m_priceChangePercentageLabel->setCompressionResistancePriority(kit::Priority::high, kit::Axis::Horizontal);
    content->addSubview(m_priceChangePercentageLabel);
    m_priceChangePercentageLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_priceChangeLabel->anchors().trailing()).offset(scaledToWidth(kFourthMarketRow.percentGap));
        make.centerY().equalTo(m_titleLabel->anchors().centerY());
    });
    placeNumberBadge(m_priceChangePercentageLabel, m_titleLabel, kFourthRowBadgeGap);
    m_numberBgView->makeConstraints([](kit::ConstraintMaker& make) { make.trailing().lessThanOrEqualToSuperview().offset(-kFourthRowBadgeTrailing); });

    m_lineChartView = new LineChartView;
    kit::themeBackgroundColor(m_lineChartView, GlobalPicker::themeBackgroundBase());
    content->addSubview(m_lineChartView);
    m_lineChartView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kFourthMarketRow.inset));
        make.trailing().equalTo(m_sellBox->anchors().leading()).offset(-scaledToWidth(kFourthMarketRow.chartGap));
        make.bottom().equalTo(m_sellBox->anchors().bottom());
        make.height().equalTo(scaledToWidth(kFourthMarketRow.chartHeight));
    });

    // The skeleton: the price boxes, the sparkline and the top row.
    addSkeletonCover();
    addSkeletonBlock(scaledToWidth(kFourthMarketRow.boxBlockRadius), [this](kit::ConstraintMaker& make) { make.edges().equalTo(m_buyBox); });
    addSkeletonBlock(scaledToWidth(kFourthMarketRow.boxBlockRadius), [this](kit::ConstraintMaker& make) { make.edges().equalTo(m_sellBox); });
    kit::View* sellBlock = skeletonBlocks().back();
    addSkeletonBlock(scaledToWidth(kFourthMarketRow.boxBlockRadius), [sellBlock](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kFourthMarketRow.inset));
        make.trailing().equalTo(sellBlock->anchors().leading()).offset(-scaledToWidth(kFourthMarketRow.chartGap));
        make.bottom().equalToSuperview().offset(-scaledToWidth(kFourthMarketRow.bottom));
        make.height().equalTo(scaledToWidth(kFourthMarketRow.chartHeight));
    });
    addSkeletonBlock(scaledToWidth(kFourthMarketRow.textBlockRadius), [](kit::ConstraintMaker& make) {
        make.leading().top().equalToSuperview().offset(scaledToWidth(kFourthMarketRow.inset));
        make.width().equalTo(scaledToWidth(kFourthMarketRow.nameBlockWidth));
        make.height().equalTo(scaledToWidth(kFourthMarketRow.textBlockHeight));
    });
    kit::View* nameBlock = skeletonBlocks().back();
    addSkeletonBlock(scaledToWidth(kFourthMarketRow.textBlockRadius), [nameBlock](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(kFourthMarketRow.top));
        make.leading().equalTo(nameBlock->anchors().trailing()).offset(scaledToWidth(kFourthMarketRow.changeBlockGap));
        make.width().equalTo(scaledToWidth(kFourthMarketRow.changeBlockWidth));
        make.height().equalTo(scaledToWidth(kFourthMarketRow.textBlockHeight));
    });
}

void BVTradeFourthCollectionViewCell::configure(const BVProductModel& model) {
    beginConfigure();
    const int digits = int(model.priceDigits);
    setBadge(model.inventory);
    m_titleLabel->setText(model.name);
    m_buyPriceLabel->setText(formattedText(model.buyPrice, digits));
    m_sellPriceLabel->setText(formattedText(model.salePrice, digits));
    const BVMarketPriceText text = BVMarketPriceText::make(model, marketShowsSellSide());
    const int sign = text.trend == BVMarketTrend::rise ? 1 : text.trend == BVMarketTrend::fall ? -1 : 0;
    m_priceChangeLabel->setText(text.changeText);
    m_priceChangePercentageLabel->setText(text.percentText);
    m_priceChangeLabel->setTextColor(BVMarketCellColors::trend(sign));
    m_priceChangePercentageLabel->setTextColor(BVMarketCellColors::trend(sign));
    m_lineChartView->setData(std::vector<double>(model.threadData.begin(), model.threadData.end()), sign > 0);
    const bool closed = isMarketClosed(model);
    const QColor rise = closed ? BVMarketCellColors::closed() : BVMarketCellColors::rise();
    const QColor fall = closed ? BVMarketCellColors::closed() : BVMarketCellColors::fall();
    setPriceBoxFill(m_buyBox, closed, GlobalPicker::directionTint(rise));
    setPriceBoxFill(m_sellBox, closed, GlobalPicker::directionTint(fall));
    m_buyTagLabel->setTextColor(rise);
    m_buyPriceLabel->setTextColor(rise);
    m_sellTagLabel->setTextColor(fall);
    m_sellPriceLabel->setTextColor(fall);
}

void BVTradeFourthCollectionViewCell::configureMarket(const BVProductModel& marketModel) {
    configure(marketModel);
    kit::themeTextColor(m_titleLabel, marketModel.selected == QLatin1String("1") ? kit::ColorPicker({GlobalPicker::themeBlueColor()})
                                                                                 : GlobalPicker::themeTextPrimary());
}

#include "moc_BVTradeFourthCollectionViewCell.cpp"
