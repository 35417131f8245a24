#pragma once

#include "account/records/detail/BVDepositRecordDetailStateCell.h"
#include "account/records/BVWithdrawalRecordModel.h"

#include <QString>

// "状态:" and the state of a withdrawal ("支付中" while it is paid out).
class BVWithdrawalRecordDetailStateCell : public BVDepositRecordDetailStateCell {
    Q_OBJECT
public:
    explicit BVWithdrawalRecordDetailStateCell(const QString& reuseIdentifier = QStringLiteral("StateCell"));
    void configure(const BVWithdrawalRecordModel& withdrawal);
};
