#pragma once

#include "account/records/BVDepositRecordModel.h"
#include "account/records/detail/BVRecordDetailRowCell.h"

#include <QString>

// "状态:" and the state of a deposit in its colour, or "成功" for a credited bonus or transfer.
class BVDepositRecordDetailStateCell : public BVRecordDetailRowCell {
    Q_OBJECT
public:
    explicit BVDepositRecordDetailStateCell(const QString& reuseIdentifier = QStringLiteral("StateCell"));
    void configure(const BVDepositRecordModel& record);
    void showSuccess();
    double contentHeight(double width) const override { return captionRowHeight(width); }
    void layoutSubviews() override;

protected:
    void showState(const QString& key, const QString& status);
    // The state of `status`: "1" "成功", "2" "失败", "0" `waiting`, "-1" `ended`, else none.
    void showStatus(const QString& status, const QString& waiting, const QString& ended);
};
