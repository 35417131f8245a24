/*
 * Sets up the take-profit half of the protection form. The base class receives the titles and a
 * setting view and info view for each way of entry, by price and by money. The view model turns
 * the form's inputs into limits, amounts and prices, which go back to the base to be shown.
 */
#include "trade/orderform/BVTradeTakeProfitView.h"

#include "trade/order/BVTradeTakeProfitViewModel.h"
#include "trade/orderform/BVProtectionInfoView.h"
#include "trade/orderform/BVProtectionSettingView.h"

BVTradeTakeProfitView::BVTradeTakeProfitView(QWidget* parent)
    : BVTradeProtectionView({"止盈", "止盈说明", new BVTakeProfitPriceSettingView, new BVTakeProfitPriceInfoView,
                             new BVTakeProfitMoneySettingView, new BVTakeProfitMoneyInfoView},
                            parent),
      m_viewModel(std::make_shared<BVTradeTakeProfitViewModel>()) {
    // The base constructor has already run, so both setting views exist when their inputs are read
    // here.
    const auto out = m_viewModel->transform({defaultPrice.asObservable(), presentModels(), currentOrderPrice.asObservable(),
                                             latestPrice.asObservable(), orderType.asObservable(), lotSize.asObservable(),
                                             priceSettingView()->input.asObservable(), moneySettingView()->input.asObservable(),
                                             mode.asObservable()});
    // These outputs are matched by position, so two of the same type could be swapped without a
    // compile error.
    bindRules({out.minPrice, out.maxPrice, out.jingDu, out.unitPrice, out.unitMoney, out.rangeStatus, out.expectedValue,
               out.expectedPrice, out.amountOutput, out.minAmount, out.priceOutput, out.amountRangeStatus, out.stopProfitPrice});
}

BVTradeTakeProfitView::~BVTradeTakeProfitView() = default;

#include "moc_BVTradeTakeProfitView.cpp"
