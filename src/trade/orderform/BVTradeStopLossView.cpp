#include "trade/orderform/BVTradeStopLossView.h"

#include "trade/order/BVTradeStopLossViewModel.h"
#include "trade/orderform/BVProtectionInfoView.h"
#include "trade/orderform/BVProtectionSettingView.h"

BVTradeStopLossView::BVTradeStopLossView(QWidget* parent)
    : BVTradeProtectionView({"止损", "止损说明", new BVStopLossPriceSettingView, new BVStopLossPriceInfoView,
                             new BVStopLossMoneySettingView, new BVStopLossMoneyInfoView},
                            parent),
      m_viewModel(std::make_shared<BVTradeStopLossViewModel>()) {
    const auto out = m_viewModel->transform({defaultPrice.asObservable(), presentModels(), currentOrderPrice.asObservable(),
                                             latestPrice.asObservable(), orderType.asObservable(), lotSize.asObservable(),
                                             priceSettingView()->input.asObservable(), moneySettingView()->input.asObservable(),
                                             mode.asObservable()});
    bindRules({out.minPrice, out.maxPrice, out.jingDu, out.unitPrice, out.unitMoney, out.rangeStatus, out.expectedValue,
               out.expectedPrice, out.amountOutput, out.maxAmount, out.priceOutput, out.amountRangeStatus, out.stopLossPrice});
}

BVTradeStopLossView::~BVTradeStopLossView() = default;

#include "moc_BVTradeStopLossView.cpp"
