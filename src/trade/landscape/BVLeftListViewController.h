#pragma once

#include "trade/instrument/BVProductListViewController.h"
#include "trade/instrument/BVTradeDetailOptionalViewController.h"

class BVLeftListHeaderView;

// A category page of the landscape chart's instrument menu: the category's instruments with live
// prices, loaded 20 at a time, narrowed by the region strip above them (its first region at
// start). A tap announces the instrument ("sideProductDetailSwitch"); the menu closes on it.
class BVLeftListViewController : public BVProductListViewController {
    Q_OBJECT
public:
    explicit BVLeftListViewController(std::shared_ptr<BVProductListViewModel> viewModel = {}, QObject* parent = nullptr);
    ~BVLeftListViewController() override;

    BVLeftListHeaderView* headerView();
    // The region the list is narrowed to ("" for the whole category).
    QString countryID() const;
    // The strip's height: 34 with regions, a hairline's worth without.
    static double headerHeight(const std::optional<BVProductCategoryModel>& category);

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    double emptyOffset() const override { return 0; }
    rx::Observable<QString> countryIds() const override;
    rx::Observable<rx::Unit> categoryRefreshes() const override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// The watchlist page of the landscape chart's instrument menu: a tap announces the instrument
// ("sideProductDetailSwitch").
class BVLeftOptionalViewController : public BVTradeDetailOptionalViewController {
    Q_OBJECT
public:
    explicit BVLeftOptionalViewController(std::shared_ptr<BVTradeDetailOptionalViewModel> viewModel = {}, QObject* parent = nullptr);
};
