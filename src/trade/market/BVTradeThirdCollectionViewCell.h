#pragma once

#include "trade/market/BVMarketCell.h"

namespace kit {
class ImageView;
}

// List style 3: a full-width row with the name, open-position badge, watchlist mark, instrument
// text and lever tag on the left, and the price, the change and a coloured percent badge on the
// right.
class BVTradeThirdCollectionViewCell : public BVMarketCell {
    Q_OBJECT
public:
    explicit BVTradeThirdCollectionViewCell(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);
    void configure(const BVProductModel& model) override;
    void configureMarket(const BVProductModel& marketModel) override;

    kit::Label* buyPriceLabel() const { return m_buyPriceLabel; }
    kit::Label* rateLabel() const { return m_rateLabel; }
    kit::ImageView* likeImageView() const { return m_likeImageView; }
    kit::Label* codeLabel() const { return m_codeLabel; }

private:
    kit::Label* m_rateLabel;
    kit::Label* m_buyPriceLabel;
    kit::Label* m_priceLabel;
    kit::Label* m_titleLabel;
    kit::ImageView* m_likeImageView;
    kit::Label* m_codeLabel;
    kit::View* m_leverView;
    kit::Label* m_leverLabel;
};
