#pragma once

#include "foundation/BVProductModel.h"
#include "trade/instrument/BVTradeMenuListPage.h"

#include <optional>

class BVProductListViewModel;

// One category page of the instrument menu, loaded page by page with live prices.
class BVProductListViewController : public BVTradeMenuListPage {
    Q_OBJECT
public:
    explicit BVProductListViewController(std::shared_ptr<BVProductListViewModel> viewModel = {}, QObject* parent = nullptr);
    ~BVProductListViewController() override;

    std::optional<QString> typeId;
    std::optional<BVProductCategoryModel> categoryModel;

protected:
    void bindViewModel() override;
    QString emptyTitle() const override;
    // The region the list is narrowed to, and a reload for a new region: the whole category here.
    virtual rx::Observable<QString> countryIds() const;
    virtual rx::Observable<rx::Unit> categoryRefreshes() const;

private:
    std::shared_ptr<BVProductListViewModel> m_viewModel;
};
