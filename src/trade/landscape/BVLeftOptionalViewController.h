#pragma once

#include "trade/instrument/menu/BVTradeDetailOptionalViewController.h"

// The watchlist page of the landscape chart's instrument menu: a tap announces the instrument
// ("sideProductDetailSwitch").
class BVLeftOptionalViewController : public BVTradeDetailOptionalViewController {
    Q_OBJECT
public:
    explicit BVLeftOptionalViewController(std::shared_ptr<BVTradeDetailOptionalViewModel> viewModel = {}, QObject* parent = nullptr);

protected:
    bool showsEmptyImage() const override { return false; }
};
