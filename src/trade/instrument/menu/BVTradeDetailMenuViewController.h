#pragma once

#include "trade/instrument/menu/BVInstrumentMenu.h"

#include <memory>

// The instrument page's side menu (BVInstrumentMenu): the switch button beside the search box, the
// search box under the status bar, and a pick posts "productDetailSwitch".
class BVTradeDetailMenuViewController : public BVInstrumentMenu {
    Q_OBJECT
public:
    explicit BVTradeDetailMenuViewController(std::shared_ptr<BVTradeDetailMenuViewModel> viewModel = {}, QObject* parent = nullptr);

protected:
    void viewDidLayoutSubviews() override;
};
