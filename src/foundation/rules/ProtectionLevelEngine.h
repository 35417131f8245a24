#pragma once

#include "foundation/models/trade/BVTradeInfoModel.h"
#include "rx/Rx.h"
#include "foundation/rules/ProtectionRules.h"

#include <optional>

// The working state shared by the take-profit and the stop-loss view models: the same holders and
// wiring, with the rules of one side plugged in. BVProtectionLevelViewModel runs it.
struct ProtectionLevelRules {
    ProtectionRules::Bounds (*bounds)(int, const QString&, const std::optional<QString>&, const BVTradeInfoModel&);
    std::optional<QString> (*limitAmount)(int, const QString&, const QString&, const QString&, const QString&, const BVTradeInfoModel&);
    TakeProfitRangeStatus (*priceStatus)(int, const QString&, const QString&, const QString&);
    TakeProfitRangeStatus (*amountStatus)(const QString&, const QString&);
    QString (*amountOnSwitch)(const QString&, const QString&);
    QString (*priceOnSwitch)(int, const QString&, const QString&, const QString&);
    // Whether a preset price also seeds the amount editor with its amount.
    bool presetSeedsAmount = false;
};

struct ProtectionLevelInput {
    rx::Observable<QString> presetPrice;
    rx::Observable<BVTradeInfoModel> model;
    rx::Observable<QString> currentOrderPrice;
    rx::Observable<std::optional<QString>> latestPrice;
    rx::Observable<int> orderType;
    rx::Observable<QString> lotSize;
    rx::Observable<QString> priceInput;
    rx::Observable<QString> amountInput;
    rx::Observable<int> mode;  // 0 price, 1 amount
};

class ProtectionLevelEngine {
public:
    ProtectionLevelEngine(const ProtectionLevelRules& rules, const ProtectionLevelInput& input, rx::DisposeBag& bag);

    rx::BehaviorRelay<QString> minPrice{QString()};
    rx::BehaviorRelay<QString> maxPrice{QString()};
    rx::BehaviorRelay<int> priceDigits{0};
    rx::BehaviorRelay<QString> unitPrice{QString()};
    rx::BehaviorRelay<QString> unitMoney{QString()};
    rx::BehaviorRelay<QString> workingPrice{QString()};
    rx::BehaviorRelay<QString> workingAmount{QString()};
    rx::BehaviorRelay<TakeProfitRangeStatus> priceStatus{TakeProfitRangeStatus::withinRange};
    rx::BehaviorRelay<QString> expectedValue{QString()};
    rx::BehaviorRelay<QString> expectedPrice{QString()};
    rx::BehaviorRelay<QString> amountOut{QString()};
    rx::BehaviorRelay<QString> limitAmount{QString()};
    rx::BehaviorRelay<QString> priceOut{QString()};
    rx::BehaviorRelay<TakeProfitRangeStatus> amountStatus{TakeProfitRangeStatus::withinRange};
    rx::BehaviorRelay<int> direction{1};
    rx::BehaviorRelay<int> mode{0};

    rx::Observable<QString> nonEmpty(const rx::BehaviorRelay<QString>& relay) const;
};
