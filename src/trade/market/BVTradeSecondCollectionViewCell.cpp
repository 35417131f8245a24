#include "trade/market/BVTradeSecondCollectionViewCell.h"

#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/records/BVProductModel.h"
#include "kit/text/Label.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/layout/Priority.h"
#include "kit/theme/Theme.h"
#include "trade/market/BVMarketPriceText.h"
#include "trade/market/BVSkeletonBlockView.h"

namespace {

kit::Label* secondCellPriceBox() {
    auto* label = new kit::Label;
    label->setFont(appFont(scaledToWidth(13), kit::FontWeight::Medium));
    label->setTextAlignment(kit::TextAlignment::Center);
    label->setAdjustsFontSizeToFitWidth(true);
    label->setCornerRadius(8);
    label->setClipsToBounds(true);
    return label;
}

kit::Label* secondCellSmallGrey() {
    auto* label = new kit::Label;
    label->setFont(appFont(scaledToWidth(10)));
    label->setTextColor(GlobalPicker::inactiveGrey());
    return label;
}

QColor secondCellTint(const QColor& color) {
    QColor tint = color;
    tint.setAlphaF(0.2);
    return tint;
}

} // namespace

BVTradeSecondCollectionViewCell::BVTradeSecondCollectionViewCell(const QString& reuseIdentifier, QWidget* parent)
    : BVMarketCell(reuseIdentifier, parent) {
    const auto s = [](double v) { return scaledToWidth(v); };
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundPage());
    kit::View* content = contentView();

    m_buyPriceLabel = secondCellPriceBox();
    content->addSubview(m_buyPriceLabel);
    m_buyPriceLabel->makeConstraints([s](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(s(10));
        make.trailing().equalToSuperview().offset(-s(16));
        make.width().equalTo(s(80));
        make.height().equalTo(s(34));
    });
    m_sellPriceLabel = secondCellPriceBox();
    content->addSubview(m_sellPriceLabel);
    m_sellPriceLabel->makeConstraints([this, s](kit::ConstraintMaker& make) {
        make.trailing().equalTo(m_buyPriceLabel->anchors().leading()).offset(-s(10));
        make.top().equalTo(m_buyPriceLabel->anchors().top());
        make.width().equalTo(s(80));
        make.height().equalTo(s(34));
    });

    m_titleLabel = addTitleLabel(content);
    m_titleLabel->makeConstraints([this, s](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(s(16));
        make.top().equalToSuperview().offset(s(10));
        make.trailing().lessThanOrEqualTo(m_sellPriceLabel->anchors().leading()).offset(-s(26));
    });
    placeNumberBadge(m_titleLabel, m_titleLabel, 4);

    m_likeImageView = addFavoriteMarkView(content);
    m_likeImageView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_titleLabel->anchors().leading());
        make.top().equalTo(m_titleLabel->anchors().bottom()).offset(8);
        make.width().height().equalTo(10);
    });
    m_codeLabel = addCodeLabel(content);
    m_codeLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.top().equalTo(m_titleLabel->anchors().bottom()).offset(8);
        make.leading().equalTo(m_titleLabel->anchors().leading());
    });
    m_leverView = addLeverTagAfter(content, m_codeLabel, &m_leverLabel);

    m_priceChangeLabel = new kit::Label;
    m_priceChangeLabel->setFont(appFont(s(11)));
    content->addSubview(m_priceChangeLabel);
    m_priceChangeLabel->makeConstraints([this, s](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_titleLabel->anchors().leading());
        make.bottom().equalToSuperview().offset(-s(15));
    });

    m_countLabel = secondCellSmallGrey();
    content->addSubview(m_countLabel);
    m_countLabel->makeConstraints([this, s](kit::ConstraintMaker& make) {
        make.top().equalTo(m_buyPriceLabel->anchors().bottom()).offset(s(10));
        make.centerX().equalTo(m_buyPriceLabel->anchors().leading()).offset(-s(5));
    });
    m_highLabel = secondCellSmallGrey();
    content->addSubview(m_highLabel);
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
    addSkeletonBlock(s(6), [s](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(s(16));
        make.top().equalToSuperview().offset(s(10));
        make.width().equalTo(s(60));
        make.height().equalTo(s(20));
    });
    addSkeletonBlock(s(6), [s](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(s(16));
        make.bottom().equalToSuperview().offset(-s(15));
        make.width().equalTo(s(60));
        make.height().equalTo(s(12));
    });
    kit::View* changeBlock = skeletonBlocks().back();
    addSkeletonBlock(s(6), [this](kit::ConstraintMaker& make) { make.edges().equalTo(m_buyPriceLabel); });
    kit::View* buyBlock = skeletonBlocks().back();
    addSkeletonBlock(s(6), [this](kit::ConstraintMaker& make) { make.edges().equalTo(m_sellPriceLabel); });
    kit::View* sellBlock = skeletonBlocks().back();
    addSkeletonBlock(s(6), [s, buyBlock, changeBlock](kit::ConstraintMaker& make) {
        make.trailing().equalTo(buyBlock->anchors().trailing());
        make.bottom().equalTo(changeBlock->anchors().bottom());
        make.width().equalTo(s(40));
        make.height().equalTo(s(12));
    });
    addSkeletonBlock(s(6), [s, sellBlock, changeBlock](kit::ConstraintMaker& make) {
        make.leading().equalTo(sellBlock->anchors().leading());
        make.bottom().equalTo(changeBlock->anchors().bottom());
        make.width().equalTo(s(40));
        make.height().equalTo(s(12));
    });
}

void BVTradeSecondCollectionViewCell::configure(const BVProductModel& model) {
    beginConfigure();
    const int digits = int(model.priceDigits);
    setBadge(model.inventory);
    m_titleLabel->setText(model.name);
    m_codeLabel->setText(model.feature);
    m_leverLabel->setText(model.maxMulti + QLatin1Char('X'));
    m_buyPriceLabel->setText(formattedText(model.buyPrice, digits));
    m_sellPriceLabel->setText(formattedText(model.salePrice, digits));
    m_highLabel->setText(QStringLiteral("H:") + formattedText(model.maxPrice, digits));
    m_lowLabel->setText(QStringLiteral("L:") + formattedText(model.minPrice, digits));
    m_countLabel->setText(spreadText(model));
    const BVMarketPriceText text = BVMarketPriceText::make(model, marketShowsSellSide());
    m_priceChangeLabel->setText(text.changeText + QStringLiteral(" (") + text.percentText + QLatin1Char(')'));
    const int sign = text.trend == BVMarketTrend::rise ? 1 : text.trend == BVMarketTrend::fall ? -1 : 0;
    m_priceChangeLabel->setTextColor(BVMarketCellColors::trend(sign));
    const bool closed = isMarketClosed(model);
    setPriceBoxFill(m_buyPriceLabel, closed, secondCellTint(BVMarketCellColors::rise()));
    setPriceBoxFill(m_sellPriceLabel, closed, secondCellTint(BVMarketCellColors::fall()));
    if (closed) {
        for (kit::Label* box : {m_buyPriceLabel, m_sellPriceLabel}) box->setTextColor(GlobalPicker::textOnAccent());
        return;
    }
    m_buyPriceLabel->setTextColor(BVMarketCellColors::rise());
    m_sellPriceLabel->setTextColor(BVMarketCellColors::fall());
}

void BVTradeSecondCollectionViewCell::configureMarket(const BVProductModel& marketModel) {
    showFavoriteMark(marketModel.selected == QLatin1String("1"), m_likeImageView, m_codeLabel, m_titleLabel);
    configure(marketModel);
}

#include "moc_BVTradeSecondCollectionViewCell.cpp"
