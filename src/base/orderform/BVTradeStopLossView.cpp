#include "base/orderform/BVTradeStopLossView.h"

#include "base/orderform/BVProtectionInfoView.h"
#include "base/orderform/BVProtectionLevelViewModel.h"
#include "base/orderform/BVProtectionSettingView.h"

BVTradeStopLossView::BVTradeStopLossView(QWidget* parent)
    : BVTradeProtectionView({"止损", "止损说明", new BVStopLossPriceSettingView, new BVStopLossPriceInfoView,
                             new BVStopLossMoneySettingView, new BVStopLossMoneyInfoView, std::make_shared<BVTradeStopLossViewModel>()},
                            parent) {}

BVTradeStopLossView::~BVTradeStopLossView() = default;

#include "moc_BVTradeStopLossView.cpp"
