#pragma once

#include "trade/market/BVMarketCell.h"

class LineChartView;

// List style 4: a tall row with the name, the change and its percent on top, a sparkline, and
// two boxes with the sell and the buy price.
class BVTradeFourthCollectionViewCell : public BVMarketCell {
    Q_OBJECT
public:
    explicit BVTradeFourthCollectionViewCell(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);
    void configure(const BVProductModel& model) override;
    void configureMarket(const BVProductModel& marketModel) override;

    kit::View* buyBox() const { return m_buyBox; }
    kit::View* sellBox() const { return m_sellBox; }

private:
    kit::View* m_buyBox;
    kit::Label* m_buyPriceLabel;
    kit::Label* m_buyTagLabel;
    kit::View* m_sellBox;
    kit::Label* m_sellPriceLabel;
    kit::Label* m_sellTagLabel;
    kit::Label* m_titleLabel;
    kit::Label* m_priceChangeLabel;
    kit::Label* m_priceChangePercentageLabel;
    LineChartView* m_lineChartView;
};
