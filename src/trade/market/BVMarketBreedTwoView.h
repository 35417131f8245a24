#pragma once

#include "trade/market/BVMarketBreedOneView.h"

// The column titles over list style 3: instrument, the price of the chosen side, the percent.
class BVMarketBreedTwoView : public BVMarketBreedOneView {
    Q_OBJECT
public:
    explicit BVMarketBreedTwoView(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);
    // The price column's title, set by the list each time it hands out the header.
    void setPriceTitle(const QString& title);

protected:
    void applyScale() override;
};
