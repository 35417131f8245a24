#pragma once

#include "account/records/BVDepositRecordModel.h"
#include "account/records/detail/BVRecordDetailRowCell.h"
#include "account/records/BVWithdrawalRecordModel.h"

#include <QString>

namespace kit { class Label; }

// The head of a deposit or withdrawal: the amount in the payment or payout currency over the
// dollars in brackets, both in the state's colour.
class BVDepositRecordAmountCell : public BVRecordDetailRowCell {
    Q_OBJECT
public:
    explicit BVDepositRecordAmountCell(const QString& reuseIdentifier = QStringLiteral("AmountCell"));
    kit::Label* subValueLabel() const { return m_subValueLabel; }
    void configure(const BVDepositRecordModel& record);
    void configure(const BVWithdrawalRecordModel& withdrawal);
    double contentHeight(double width) const override;
    void layoutSubviews() override;

private:
    void show(const QString& amount, const QString& dollars, const QString& status);
    kit::Label* m_subValueLabel;
};
