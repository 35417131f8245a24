#pragma once

#include "account/records/BVDepositRecordModel.h"
#include "account/records/detail/BVRecordDetailRowCell.h"

#include <QString>

namespace kit {
class ImageView;
class Label;
} // namespace kit

// "抵金券:" over the ticket of the coupon used (name, id, "+value" USD, description, validity);
// the ticket is mirrored in a right-to-left interface.
class BVDepositRecordDetailCouponCell : public BVRecordDetailRowCell {
    Q_OBJECT
public:
    explicit BVDepositRecordDetailCouponCell(const QString& reuseIdentifier = QStringLiteral("CouponCell"));
    void configure(const BVDepositRecordModel& record);
    kit::ImageView* bgImageView() const { return m_bgImageView; }
    kit::Label* nameLabel() const { return m_nameLabel; }
    kit::Label* idLabel() const { return m_idLabel; }
    kit::Label* tipLabel() const { return m_tipLabel; }
    kit::Label* timeLabel() const { return m_timeLabel; }
    double contentHeight(double width) const override;
    void layoutSubviews() override;

private:
    kit::ImageView* m_bgImageView;
    kit::Label* m_nameLabel;
    kit::Label* m_idLabel;
    kit::Label* m_unitLabel;
    kit::Label* m_tipLabel;
    kit::Label* m_timeLabel;
};
