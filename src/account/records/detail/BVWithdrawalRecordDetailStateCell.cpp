/*
 * Hands a withdrawal's status to the deposit state cell, with the withdrawal's own wording for an
 * order being paid and a cancelled one.
 */
#include "account/records/detail/BVWithdrawalRecordDetailStateCell.h"

BVWithdrawalRecordDetailStateCell::BVWithdrawalRecordDetailStateCell(const QString& reuseIdentifier)
    : BVDepositRecordDetailStateCell(reuseIdentifier) {}

void BVWithdrawalRecordDetailStateCell::configure(const BVWithdrawalRecordModel& withdrawal) {
    showStatus(withdrawal.status, QStringLiteral("支付中"), QStringLiteral("已取消"));
}

#include "moc_BVWithdrawalRecordDetailStateCell.cpp"
