#pragma once

#include "trade/market/BVMarketCell.h"

namespace kit {
class ImageView;
}

// List style 2: a full-width row with both prices in coloured boxes (sell, buy), the spread
// between them, the day's high and low, and the change under the name.
class BVTradeSecondCollectionViewCell : public BVMarketCell {
    Q_OBJECT
public:
    explicit BVTradeSecondCollectionViewCell(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);
    void configure(const BVProductModel& model) override;
    void configureMarket(const BVProductModel& marketModel) override;

    kit::Label* countLabel() const { return m_countLabel; }
    kit::Label* buyPriceLabel() const { return m_buyPriceLabel; }
    kit::Label* sellPriceLabel() const { return m_sellPriceLabel; }

private:
    kit::Label* m_buyPriceLabel;
    kit::Label* m_sellPriceLabel;
    kit::Label* m_titleLabel;
    kit::ImageView* m_likeImageView;
    kit::Label* m_codeLabel;
    kit::View* m_leverView;
    kit::Label* m_leverLabel;
    kit::Label* m_priceChangeLabel;
    kit::Label* m_countLabel;
    kit::Label* m_highLabel;
    kit::Label* m_lowLabel;
};
