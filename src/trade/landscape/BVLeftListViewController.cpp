#include "trade/landscape/BVLeftListViewController.h"

#include "base/display/ScreenMetrics.h"
#include "trade/keys/BVTradeNotificationNames.h"

namespace {

// The design height of a category's header strip, scaled to the screen width where used.
constexpr double kLeftListHeaderHeight = 34;

} // namespace

BVLeftListViewController::BVLeftListViewController(std::shared_ptr<BVProductListViewModel> viewModel, QObject* parent)
    : BVProductListViewController(std::move(viewModel), parent) {
    switchNotification = BVNotificationName::sideProductDetailSwitch;
}

double BVLeftListViewController::headerHeight(const std::optional<BVProductCategoryModel>& category) {
    return category && !category->country.isEmpty() ? scaledToWidth(kLeftListHeaderHeight) : 0.01;
}

double BVLeftListViewController::stripHeight() const { return headerHeight(categoryModel); }

#include "moc_BVLeftListViewController.cpp"
