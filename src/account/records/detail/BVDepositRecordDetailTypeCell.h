#pragma once

#include "account/funds/BVFundsDetailModel.h"
#include "account/records/BVDepositRecordModel.h"
#include "account/records/detail/BVRecordDetailRowCell.h"
#include "account/records/BVWithdrawalRecordModel.h"

#include <QString>

namespace kit { class ImageView; }

// "类型:" and, at the trailing side, the channel's logo (a circle) beside its name.
class BVDepositRecordDetailTypeCell : public BVRecordDetailRowCell {
    Q_OBJECT
public:
    explicit BVDepositRecordDetailTypeCell(const QString& reuseIdentifier = QStringLiteral("TypeCell"));
    kit::ImageView* showImageView() const { return m_showImageView; }
    void configure(const BVDepositRecordModel& record);
    void configure(const BVWithdrawalRecordModel& withdrawal);
    // A bonus ("5") shows its description, anything else the commission transfer; the pictures
    // are the app's own.
    void configure(const BVFundsDetailModel& fundsDetail);
    // The picture of a bonus or transfer record.
    static QString fundsTypeImage(const BVFundsDetailModel& fundsDetail);
    double contentHeight(double width) const override;
    void layoutSubviews() override;

private:
    void showLogo(const QString& logo);
    kit::ImageView* m_showImageView;
};
