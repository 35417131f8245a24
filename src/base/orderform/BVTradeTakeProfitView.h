#pragma once

#include "base/orderform/BVTradeProtectionView.h"

// The take-profit card of the order form and the edit screens, over its own take-profit rules.
class BVTradeTakeProfitView : public BVTradeProtectionView {
    Q_OBJECT
public:
    explicit BVTradeTakeProfitView(QWidget* parent = nullptr);
    ~BVTradeTakeProfitView() override;

    rx::BehaviorRelay<bool>& stopProfitIsOn() { return isOn; }
    rx::BehaviorRelay<QString>& stopProfitPrice() { return price; }
    rx::BehaviorSubject<double>& takeProfitSubject() { return heights; }
    rx::PublishSubject<rx::Unit>& takeProfitOnSubject() { return switchedOn; }
    rx::BehaviorRelay<QString>& defaultStopProfitPrice() { return defaultPrice; }
};
