#pragma once

#include "base/recordfilter/BVDetailOrderFilterView.h"
#include "base/recordfilter/BVRecordFilterBar.h"
#include "kit/View.h"

#include <functional>

// A record page's option panel of one group: confirming hands `valueConfig` the chosen option's
// query value. The deposit status panel offers "全部" "", "成功" "1", "失败" "2", "待支付" "0",
// "已取消" "-1"; the withdrawal one "全部", "成功", "失败", "支付中" "0"; the deposit channel panel
// "入金" "4", "活动赠金" "5", "佣金" "6", its button titled with the choice.
class BVRecordOptionFilterView : public BVDetailOrderFilterView {
    Q_OBJECT
public:
    enum class Kind { DepositState, WithdrawalState, DepositChannel };
    explicit BVRecordOptionFilterView(Kind kind, QWidget* parent = nullptr);
    static BVDetailOrderFilterConfig config(Kind kind);

    const Kind kind;
    std::function<void(const QString& value)> valueConfig;

protected:
    void deliver(const QStringList& codes) override;
};
