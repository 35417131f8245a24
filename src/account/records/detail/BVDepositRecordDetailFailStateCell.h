#pragma once

#include "account/records/BVDepositRecordModel.h"
#include "account/records/detail/BVRecordDetailRowCell.h"
#include "account/records/BVWithdrawalRecordModel.h"

#include <QString>

namespace kit { class Label; }

// "状态:" "失败" and, under them over as many lines as it needs, "失败原因: " and the reason.
class BVDepositRecordDetailFailStateCell : public BVRecordDetailRowCell {
    Q_OBJECT
public:
    explicit BVDepositRecordDetailFailStateCell(const QString& reuseIdentifier = QStringLiteral("FailStateCell"));
    kit::Label* remarkLabel() const { return m_remarkLabel; }
    void configure(const BVDepositRecordModel& record);
    void configure(const BVWithdrawalRecordModel& withdrawal);
    double contentHeight(double width) const override;
    void layoutSubviews() override;

private:
    void showRemark(const QString& remark);
    kit::Label* m_remarkLabel;
};
