#include "trade/market/BVTradeFirstCollectionViewCell.h"

#include "base/text/AppFont.h"
#include "base/chart/LineChartView.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "trade/palette/TradePalette.h"
#include "foundation/records/BVProductModel.h"
#include "kit/text/Label.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/layout/Priority.h"
#include "kit/theme/Theme.h"
#include "trade/market/BVMarketPriceText.h"
#include "trade/market/BVSkeletonBlockView.h"

#include <vector>

BVTradeFirstCollectionViewCell::BVTradeFirstCollectionViewCell(const QString& reuseIdentifier, QWidget* parent)
    : BVMarketCell(reuseIdentifier, parent) {
    const auto s = [](double v) { return scaledToWidth(v); };
    setBackgroundColor(Qt::transparent);
    setBorderColor(GlobalPicker::cardBorderGrey());
    setBorderWidth(0.5);
    setCornerRadius(10);
    setClipsToBounds(true);
    addFlashViews();
    kit::View* content = contentView();

    m_closeImageView = new kit::ImageView(kit::Image::named(QStringLiteral("trade_close_icon")));
    m_closeImageView->setHidden(true);
    content->addSubview(m_closeImageView);
    m_closeImageView->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(2);
        make.trailing().equalToSuperview().offset(-2);
        make.width().height().equalTo(12);
    });

    m_titleLabel = new kit::Label;
    m_titleLabel->setFont(appFont(s(12), kit::FontWeight::Semibold));
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextPrimary());
    m_titleLabel->setCompressionResistancePriority(kit::Priority::low, kit::Axis::Horizontal);
    content->addSubview(m_titleLabel);
    m_titleLabel->makeConstraints([s](kit::ConstraintMaker& make) {
        make.leading().top().equalToSuperview().offset(s(10));
        make.trailing().lessThanOrEqualToSuperview().offset(-s(30));
    });

    placeNumberBadge(m_titleLabel, m_titleLabel, 2);

    m_lineChartView = new LineChartView;
    m_lineChartView->setBackgroundColor(Qt::transparent);
    content->addSubview(m_lineChartView);
    m_lineChartView->makeConstraints([s](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(s(10));
        make.bottom().equalToSuperview().offset(-s(10));
        make.width().equalTo(s(52));
        make.height().equalTo(s(28));
    });

    m_priceChangeLabel = new kit::Label;
    m_priceChangeLabel->setFont(appFont(s(10)));
    m_priceChangeLabel->setTextAlignment(kit::TextAlignment(trailingTextAlignment()));
    m_priceChangeLabel->setAdjustsFontSizeToFitWidth(true);
    content->addSubview(m_priceChangeLabel);
    m_priceChangeLabel->makeConstraints([this, s](kit::ConstraintMaker& make) {
        make.trailing().bottom().equalToSuperview().offset(-s(10));
        make.leading().equalTo(m_lineChartView->anchors().trailing()).offset(3);
    });

    m_priceLabel = new kit::Label;
    m_priceLabel->setFont(appFont(s(14), kit::FontWeight::Medium));
    m_priceLabel->setTextAlignment(kit::TextAlignment(trailingTextAlignment()));
    m_priceLabel->setAdjustsFontSizeToFitWidth(true);
    m_priceLabel->setTextColor(BVMarketCellColors::rise());
    content->addSubview(m_priceLabel);
    m_priceLabel->makeConstraints([this, s](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-s(10));
        make.leading().equalTo(m_lineChartView->anchors().trailing()).offset(3);
        make.bottom().equalTo(m_priceChangeLabel->anchors().top()).offset(-4);
    });

    addSkeletonCover();
    addSkeletonBlock(s(8), [s](kit::ConstraintMaker& make) {
        make.leading().top().equalToSuperview().offset(s(10));
        make.width().equalTo(s(60));
        make.height().equalTo(s(16));
    });
    addSkeletonBlock(10, [s](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(s(10));
        make.bottom().equalToSuperview().offset(-s(10));
        make.width().equalTo(s(52));
        make.height().equalTo(s(28));
    });
    // The change block, then the price block above it.
    addSkeletonBlock(s(6), [s](kit::ConstraintMaker& make) {
        make.trailing().bottom().equalToSuperview().offset(-s(10));
        make.leading().equalToSuperview().offset(s(10 + 52 + 6));
        make.height().equalTo(s(12));
    });
    kit::View* changeBlock = skeletonBlocks().back();
    addSkeletonBlock(s(8), [s, changeBlock](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-s(10));
        make.bottom().equalTo(changeBlock->anchors().top()).offset(-s(6));
        make.leading().equalToSuperview().offset(s(10 + 52 + 36));
        make.height().equalTo(s(16));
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
