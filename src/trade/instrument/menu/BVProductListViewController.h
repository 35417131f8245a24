#pragma once

#include "foundation/models/trade/BVProductModel.h"
#include "trade/instrument/menu/BVTradeMenuListPage.h"

#include <optional>

class BVProductListHeaderView;
class BVProductListViewModel;

// One category page of the instrument menu, loaded page by page with live prices, narrowed by the
// region tabs above it (its first region at start).
class BVProductListViewController : public BVTradeMenuListPage {
    Q_OBJECT
public:
    explicit BVProductListViewController(std::shared_ptr<BVProductListViewModel> viewModel = {}, QObject* parent = nullptr);
    ~BVProductListViewController() override;

    std::optional<QString> typeId;
    std::optional<BVProductCategoryModel> categoryModel;

    BVProductListHeaderView* headerView();
    // The region the list is narrowed to ("" for the whole category).
    QString countryID() const;
    // The tabs' height: 42 with regions, a hairline's worth without.
    static double headerHeight(const std::optional<BVProductCategoryModel>& category);

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void bindViewModel() override;
    QString emptyTitle() const override;
    kit::View* emptyFailureView() override;
    // How high the region tabs stand on this page.
    virtual double stripHeight() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
