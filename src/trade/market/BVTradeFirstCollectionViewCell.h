#pragma once

#include "trade/market/BVMarketCell.h"

class LineChartView;
namespace kit {
class ImageView;
}

// List style 1: a rounded tile of a two-column grid with the name, the open-position badge, a
// sparkline, the price and the change.
class BVTradeFirstCollectionViewCell : public BVMarketCell {
    Q_OBJECT
public:
    explicit BVTradeFirstCollectionViewCell(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);
    void configure(const BVProductModel& model) override;
    void configureMarket(const BVProductModel& marketModel) override;

    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Label* priceLabel() const { return m_priceLabel; }
    kit::ImageView* closeImageView() const { return m_closeImageView; }

private:
    void fill(const BVProductModel& model, bool roundedChange);
    kit::ImageView* m_closeImageView;
    kit::Label* m_titleLabel;
    LineChartView* m_lineChartView;
    kit::Label* m_priceChangeLabel;
    kit::Label* m_priceLabel;
};
