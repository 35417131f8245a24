#pragma once

#include "base/orderform/BVTradeProtectionView.h"

// The stop-loss card of the order form and the edit screens, over its own stop-loss rules.
class BVTradeStopLossView : public BVTradeProtectionView {
    Q_OBJECT
public:
    explicit BVTradeStopLossView(QWidget* parent = nullptr);
    ~BVTradeStopLossView() override;

    rx::BehaviorRelay<bool>& stopLossIsOn() { return isOn; }
    rx::BehaviorRelay<QString>& stopLossPrice() { return price; }
    rx::BehaviorSubject<double>& stopLessSubject() { return heights; }
    rx::PublishSubject<rx::Unit>& stopLessOnSubject() { return switchedOn; }
    rx::BehaviorRelay<QString>& defaultStoplossPrice() { return defaultPrice; }
};
