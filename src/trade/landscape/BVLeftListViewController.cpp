#include "trade/landscape/BVLeftListViewController.h"

#include "base/display/ScreenMetrics.h"
#include "foundation/keys/BVNotificationName.h"

BVLeftListViewController::BVLeftListViewController(std::shared_ptr<BVProductListViewModel> viewModel, QObject* parent)
    : BVProductListViewController(std::move(viewModel), parent) {
    switchNotification = BVNotificationName::sideProductDetailSwitch;
}

double BVLeftListViewController::headerHeight(const std::optional<BVProductCategoryModel>& category) {
    return category && !category->country.isEmpty() ? scaledToWidth(34) : 0.01;
}

double BVLeftListViewController::stripHeight() const { return headerHeight(categoryModel); }

#include "moc_BVLeftListViewController.cpp"
