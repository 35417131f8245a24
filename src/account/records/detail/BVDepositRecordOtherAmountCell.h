#pragma once

#include "account/funds/BVFundsDetailModel.h"
#include "account/records/detail/BVRecordDetailRowCell.h"

#include <QString>

// The head of a bonus or transfer: "$" and the amount, in green.
class BVDepositRecordOtherAmountCell : public BVRecordDetailRowCell {
    Q_OBJECT
public:
    explicit BVDepositRecordOtherAmountCell(const QString& reuseIdentifier = QStringLiteral("AmountCell"));
    void configure(const BVFundsDetailModel& fundsDetail);
    double contentHeight(double width) const override;
    void layoutSubviews() override;
};
