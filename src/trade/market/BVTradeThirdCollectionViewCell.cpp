#include "trade/market/BVTradeThirdCollectionViewCell.h"

#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "foundation/records/BVProductModel.h"
#include "kit/text/Label.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/layout/Priority.h"
#include "kit/theme/Theme.h"
#include "trade/market/BVMarketPriceText.h"
#include "trade/market/BVSkeletonBlockView.h"

BVTradeThirdCollectionViewCell::BVTradeThirdCollectionViewCell(const QString& reuseIdentifier, QWidget* parent)
    : BVMarketCell(reuseIdentifier, parent) {
    const auto s = [](double v) { return scaledToWidth(v); };
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundPage());
    addFlashViews();
    kit::View* content = contentView();

    m_rateLabel = new kit::Label;
    m_rateLabel->setFont(appFont(s(12), kit::FontWeight::Semibold));
    m_rateLabel->setTextAlignment(kit::TextAlignment::Center);
    m_rateLabel->setTextColor(GlobalPicker::textOnAccent());
    m_rateLabel->setCornerRadius(8);
    m_rateLabel->setClipsToBounds(true);
    m_rateLabel->setBackgroundColor(BVMarketCellColors::rise());
    content->addSubview(m_rateLabel);
    m_rateLabel->makeConstraints([s](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-s(16));
        make.centerY().equalToSuperview();
        make.width().equalTo(s(70));
        make.height().equalTo(s(26));
    });

    m_buyPriceLabel = new kit::Label;
    m_buyPriceLabel->setFont(appFont(s(13), kit::FontWeight::Medium));
    m_buyPriceLabel->setTextColor(BVMarketCellColors::rise());
    m_buyPriceLabel->setContentHuggingPriority(kit::Priority::high, kit::Axis::Horizontal);
    m_buyPriceLabel->setCompressionResistancePriority(kit::Priority::high, kit::Axis::Horizontal);
    content->addSubview(m_buyPriceLabel);
    m_buyPriceLabel->makeConstraints([this, s](kit::ConstraintMaker& make) {
        make.trailing().equalTo(m_rateLabel->anchors().leading()).offset(-s(20));
        make.top().equalTo(m_rateLabel->anchors().top()).offset(-3);
    });

    m_priceLabel = new kit::Label;
    m_priceLabel->setFont(appFont(s(10)));
    kit::themeTextColor(m_priceLabel, GlobalPicker::themeTextPrimary());
    content->addSubview(m_priceLabel);
    m_priceLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.trailing().equalTo(m_buyPriceLabel->anchors().trailing());
        make.bottom().equalTo(m_rateLabel->anchors().bottom()).offset(3);
    });

    m_titleLabel = addTitleLabel(content);
    m_titleLabel->makeConstraints([this, s](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(s(16));
        make.centerY().equalTo(m_buyPriceLabel->anchors().centerY());
        make.trailing().lessThanOrEqualTo(m_buyPriceLabel->anchors().leading()).offset(-s(30));
    });

    placeNumberBadge(m_titleLabel, m_titleLabel, 4);

    m_likeImageView = addFavoriteMarkView(content);
    m_likeImageView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_titleLabel->anchors().leading());
        make.centerY().equalTo(m_priceLabel->anchors().centerY());
        make.width().height().equalTo(10);
    });

    m_codeLabel = addCodeLabel(content);
    m_codeLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.centerY().equalTo(m_priceLabel->anchors().centerY());
        make.leading().equalTo(m_titleLabel->anchors().leading());
    });

    m_leverView = addLeverTagAfter(content, m_codeLabel, &m_leverLabel);

    addSkeletonCover();
    addSkeletonBlock(s(6), [s](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(s(16));
        make.centerY().equalToSuperview();
        make.width().equalTo(s(40));
        make.height().equalTo(s(12));
    });
    addSkeletonBlock(6, [s](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-s(16));
        make.centerY().equalToSuperview();
        make.width().equalTo(s(70));
        make.height().equalTo(s(26));
    });
    kit::View* rateBlock = skeletonBlocks().back();
    addSkeletonBlock(s(6), [s, rateBlock](kit::ConstraintMaker& make) {
        make.trailing().equalTo(rateBlock->anchors().leading()).offset(-s(16));
        make.centerY().equalToSuperview();
        make.width().equalTo(s(80));
        make.height().equalTo(s(12));
    });
}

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
    applyPriceFlash(model, text, m_buyPriceLabel);
    setPriceBoxFill(m_rateLabel, isMarketClosed(model), BVMarketCellColors::trend(sign));
}

void BVTradeThirdCollectionViewCell::configureMarket(const BVProductModel& marketModel) {
    showFavoriteMark(marketModel.selected == QLatin1String("1"), m_likeImageView, m_codeLabel, m_titleLabel);
    configure(marketModel);
}

#include "moc_BVTradeThirdCollectionViewCell.cpp"
