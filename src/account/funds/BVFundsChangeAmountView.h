#pragma once

#include "account/funds/BVFundsChangeDefaultView.h"
#include "account/funds/BVFundsDetailModel.h"

#include "kit/View.h"

#include <optional>

// "账变金额:" with the signed amount in the increase or decrease colour.
class BVFundsChangeAmountView : public BVFundsChangeDefaultView {
    Q_OBJECT
public:
    explicit BVFundsChangeAmountView(QWidget* parent = nullptr);
    void setAmount(const QString& amount);
};
