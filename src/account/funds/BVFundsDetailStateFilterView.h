#pragma once

#include "base/recordfilter/BVDetailOrderFilterView.h"

#include <functional>

// The funds changes' type panel ("Order"): one group of seven kinds, titled "全部" while it stays
// on the first. Confirming hands `orderConfig` the kind's code: "" all, "1" voucher, "3" profit and
// loss, "4" deposit, "5" bonus, "6" commission, "7" withdrawal.
class BVFundsDetailStateFilterView : public BVDetailOrderFilterView {
    Q_OBJECT
public:
    explicit BVFundsDetailStateFilterView(QWidget* parent = nullptr);
    static BVDetailOrderFilterConfig config();

    std::function<void(const QString& type)> orderConfig;

protected:
    void deliver(const QStringList& codes) override;
};
