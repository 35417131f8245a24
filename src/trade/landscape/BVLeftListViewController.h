#pragma once

#include "trade/instrument/menu/BVProductListViewController.h"

// A category page of the landscape chart's instrument menu: the category's instruments with live
// prices, loaded 20 at a time, narrowed by the region tabs of the portrait menu's category pages,
// here in a lower strip. A tap announces the instrument ("sideProductDetailSwitch"); the menu closes on it.
class BVLeftListViewController : public BVProductListViewController {
    Q_OBJECT
public:
    explicit BVLeftListViewController(std::shared_ptr<BVProductListViewModel> viewModel = {}, QObject* parent = nullptr);

    // The strip's height: 34 with regions, a hairline's worth without.
    static double headerHeight(const std::optional<BVProductCategoryModel>& category);

protected:
    double emptyOffset() const override { return 0; }
    double stripHeight() const override;
};
