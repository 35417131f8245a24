#pragma once

#include "account/funds/BVFundsChangeDefaultView.h"
#include "account/funds/BVFundsDetailModel.h"

#include "kit/View.h"

#include <optional>

// "类型:" with what the change concerns: the instrument, the deposit method, the coupon, the
// commission transfer or the wallet of a withdrawal.
class BVFundsChangeTypeView : public BVFundsChangeDefaultView {
    Q_OBJECT
public:
    explicit BVFundsChangeTypeView(QWidget* parent = nullptr);
    void setModel(const BVFundsDetailModel& model);
    static QString typeValue(const BVFundsDetailModel& model);
};
