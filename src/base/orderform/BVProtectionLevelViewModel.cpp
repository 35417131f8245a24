#include "base/orderform/BVProtectionLevelViewModel.h"

namespace {

const ProtectionLevelRules kStopLossRules{
    &ProtectionRules::stopLossBounds,       &ProtectionRules::stopLossMaxAmount,      &ProtectionRules::stopLossPriceStatus,
    &ProtectionRules::stopLossAmountStatus, &ProtectionRules::stopLossAmountOnSwitch, &ProtectionRules::stopLossPriceOnSwitch,
    true,
};

const ProtectionLevelRules kTakeProfitRules{
    &ProtectionRules::takeProfitBounds,       &ProtectionRules::takeProfitMinAmount,      &ProtectionRules::takeProfitPriceStatus,
    &ProtectionRules::takeProfitAmountStatus, &ProtectionRules::takeProfitAmountOnSwitch, &ProtectionRules::takeProfitPriceOnSwitch,
    false,
};

} // namespace

BVProtectionLevelViewModel::BVProtectionLevelViewModel(const ProtectionLevelRules& rules) : m_rules(rules) {}
BVProtectionLevelViewModel::~BVProtectionLevelViewModel() = default;

BVProtectionLevelViewModel::Output BVProtectionLevelViewModel::transform(const Input& input) {
    m_engine = std::make_unique<ProtectionLevelEngine>(m_rules, input, disposeBag());
    const ProtectionLevelEngine& e = *m_engine;
    return {e.nonEmpty(e.minPrice),          e.nonEmpty(e.maxPrice),         e.priceDigits.asObservable(),
            e.direction.asObservable(),      e.unitPrice.asObservable(),     e.unitMoney.asObservable(),
            e.priceStatus.asObservable(),    e.expectedValue.asObservable(), e.expectedPrice.asObservable(),
            e.amountOut.asObservable(),      e.limitAmount.asObservable(),   e.priceOut.asObservable(),
            e.amountStatus.asObservable(),   e.workingPrice.asObservable()};
}

BVTradeStopLossViewModel::BVTradeStopLossViewModel() : BVProtectionLevelViewModel(kStopLossRules) {}
BVTradeTakeProfitViewModel::BVTradeTakeProfitViewModel() : BVProtectionLevelViewModel(kTakeProfitRules) {}
