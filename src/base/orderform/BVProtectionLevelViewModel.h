#pragma once

#include "base/model/BVBaseViewModel.h"
#include "foundation/models/trade/BVTradeInfoModel.h"
#include "foundation/rules/ProtectionLevelEngine.h"
#include "foundation/rules/ProtectionRules.h"

#include <memory>
#include <optional>

// The rules of one protection level, take-profit or stop-loss: its allowed price, the money of a
// price step, the result at the typed price and the price of a typed result, and whether each
// stands in range. One per protection block; the side's rules come from the subclass.
class BVProtectionLevelViewModel : public BVBaseViewModel {
public:
    // The preset price, the instrument, the order's price, latest price, side and lots, the typed
    // price and amount, and the mode (0 price, 1 amount).
    using Input = ProtectionLevelInput;
    struct Output {
        rx::Observable<QString> minPrice;  // never empty
        rx::Observable<QString> maxPrice;  // never empty
        rx::Observable<int> priceDigits;
        rx::Observable<int> orderType;
        rx::Observable<QString> unitPrice;
        rx::Observable<QString> unitMoney;
        rx::Observable<TakeProfitRangeStatus> rangeStatus;
        rx::Observable<QString> expectedValue;
        rx::Observable<QString> expectedPrice;
        rx::Observable<QString> amountOutput;
        // The amount's limit: the stop-loss's largest loss, the take-profit's smallest gain.
        rx::Observable<QString> limitAmount;
        rx::Observable<QString> priceOutput;
        rx::Observable<TakeProfitRangeStatus> amountRangeStatus;
        rx::Observable<QString> levelPrice;
    };

    ~BVProtectionLevelViewModel() override;

    Output transform(const Input& input);

protected:
    explicit BVProtectionLevelViewModel(const ProtectionLevelRules& rules);

private:
    const ProtectionLevelRules& m_rules;
    std::unique_ptr<ProtectionLevelEngine> m_engine;
};

// The stop-loss: its price stands below a buy's and above a sell's; its amount is a loss.
class BVTradeStopLossViewModel : public BVProtectionLevelViewModel {
public:
    BVTradeStopLossViewModel();
};

// The take-profit: its price stands above a buy's and below a sell's; its amount is a gain.
class BVTradeTakeProfitViewModel : public BVProtectionLevelViewModel {
public:
    BVTradeTakeProfitViewModel();
};
