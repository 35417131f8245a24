#include "trade/market/BVTradeFourthCollectionViewCell.h"

#include "base/text/AppFont.h"
#include "base/chart/LineChartView.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/records/BVProductModel.h"
#include "kit/text/Label.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/layout/Priority.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "trade/market/BVMarketPriceText.h"
#include "trade/market/BVSkeletonBlockView.h"

#include <vector>

namespace {

// A price box: its tag on top, its price below.
kit::View* fourthCellPriceBox(const QString& tag, kit::Label** tagLabel, kit::Label** priceLabel) {
    const auto s = [](double v) { return scaledToWidth(v); };
    auto* box = new kit::View;
    box->setCornerRadius(8);
    box->setClipsToBounds(true);
    auto* price = new kit::Label;
    price->setFont(appFont(s(12), kit::FontWeight::Semibold));
    box->addSubview(price);
    price->makeConstraints([](kit::ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.bottom().equalToSuperview().offset(-3);
    });
    auto* title = new kit::Label(tag);
    title->setFont(appFont(s(10)));
    box->addSubview(title);
    title->makeConstraints([](kit::ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.top().equalToSuperview().offset(4);
    });
    *tagLabel = title;
    *priceLabel = price;
    return box;
}

} // namespace

BVTradeFourthCollectionViewCell::BVTradeFourthCollectionViewCell(const QString& reuseIdentifier, QWidget* parent)
    : BVMarketCell(reuseIdentifier, parent) {
    const auto s = [](double v) { return scaledToWidth(v); };
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundPage());
    kit::View* content = contentView();

    m_buyBox = fourthCellPriceBox(sys::localized(QStringLiteral("买入")), &m_buyTagLabel, &m_buyPriceLabel);
    content->addSubview(m_buyBox);
    m_buyBox->makeConstraints([s](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-s(16));
        make.bottom().equalToSuperview().offset(-s(8));
        make.width().equalTo(s(84));
        make.height().equalTo(s(36));
    });
    m_sellBox = fourthCellPriceBox(sys::localized(QStringLiteral("卖出")), &m_sellTagLabel, &m_sellPriceLabel);
    content->addSubview(m_sellBox);
    m_sellBox->makeConstraints([this, s](kit::ConstraintMaker& make) {
        make.trailing().equalTo(m_buyBox->anchors().leading()).offset(-s(6));
        make.bottom().equalToSuperview().offset(-s(8));
        make.width().equalTo(s(84));
        make.height().equalTo(s(36));
    });

    m_titleLabel = new kit::Label;
    m_titleLabel->setFont(appFont(s(14), kit::FontWeight::Medium));
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextPrimary());
    m_titleLabel->setCompressionResistancePriority(kit::Priority::low, kit::Axis::Horizontal);
    content->addSubview(m_titleLabel);
    m_titleLabel->makeConstraints([s](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(s(16));
        make.top().equalToSuperview().offset(s(16));
    });
    m_priceChangeLabel = new kit::Label;
    m_priceChangeLabel->setFont(appFont(s(12)));
    m_priceChangeLabel->setCompressionResistancePriority(kit::Priority::high, kit::Axis::Horizontal);
    content->addSubview(m_priceChangeLabel);
    m_priceChangeLabel->makeConstraints([this, s](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_titleLabel->anchors().trailing()).offset(s(10));
        make.centerY().equalTo(m_titleLabel->anchors().centerY());
    });
    m_priceChangePercentageLabel = new kit::Label;
    m_priceChangePercentageLabel->setFont(appFont(s(12), kit::FontWeight::Medium));
    m_priceChangePercentageLabel->setCompressionResistancePriority(kit::Priority::high, kit::Axis::Horizontal);
    content->addSubview(m_priceChangePercentageLabel);
    m_priceChangePercentageLabel->makeConstraints([this, s](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_priceChangeLabel->anchors().trailing()).offset(s(6));
        make.centerY().equalTo(m_titleLabel->anchors().centerY());
    });
    placeNumberBadge(m_priceChangePercentageLabel, m_titleLabel, 4);
    m_numberBgView->makeConstraints([](kit::ConstraintMaker& make) { make.trailing().lessThanOrEqualToSuperview().offset(-4); });

    m_lineChartView = new LineChartView;
    kit::themeBackgroundColor(m_lineChartView, GlobalPicker::themeBackgroundPage());
    content->addSubview(m_lineChartView);
    m_lineChartView->makeConstraints([this, s](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(s(16));
        make.trailing().equalTo(m_sellBox->anchors().leading()).offset(-s(10));
        make.bottom().equalTo(m_sellBox->anchors().bottom());
        make.height().equalTo(s(46));
    });

    // The skeleton: the price boxes, the sparkline and the top row.
    addSkeletonCover();
    addSkeletonBlock(s(8), [this](kit::ConstraintMaker& make) { make.edges().equalTo(m_buyBox); });
    addSkeletonBlock(s(8), [this](kit::ConstraintMaker& make) { make.edges().equalTo(m_sellBox); });
    kit::View* sellBlock = skeletonBlocks().back();
    addSkeletonBlock(s(8), [s, sellBlock](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(s(16));
        make.trailing().equalTo(sellBlock->anchors().leading()).offset(-s(10));
        make.bottom().equalToSuperview().offset(-s(8));
        make.height().equalTo(s(46));
    });
    addSkeletonBlock(s(6), [s](kit::ConstraintMaker& make) {
        make.leading().top().equalToSuperview().offset(s(16));
        make.width().equalTo(s(80));
        make.height().equalTo(s(12));
    });
    kit::View* nameBlock = skeletonBlocks().back();
    addSkeletonBlock(s(6), [s, nameBlock](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(s(16));
        make.leading().equalTo(nameBlock->anchors().trailing()).offset(s(16));
        make.width().equalTo(s(50));
        make.height().equalTo(s(12));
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
    QColor buyFill = rise, sellFill = fall;
    buyFill.setAlphaF(0.2);
    sellFill.setAlphaF(0.2);
    setPriceBoxFill(m_buyBox, closed, buyFill);
    setPriceBoxFill(m_sellBox, closed, sellFill);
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
