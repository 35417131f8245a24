#pragma once

#include "home/vouchers/BVCouponCardCell.h"

// The card of a voucher that expired unused.
class BVExpiredCouponCell : public BVCouponCardCell {
    Q_OBJECT
public:
    explicit BVExpiredCouponCell(const QString& reuseIdentifier = QStringLiteral("ExpiredCouponCell"), QWidget* parent = nullptr);
};
