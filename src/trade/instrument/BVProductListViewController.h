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

private:
    std::shared_ptr<BVProductListViewModel> m_viewModel;
};
