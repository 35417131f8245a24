#pragma once

#include "home/vouchers/BVCouponCardCell.h"

// The card of a voucher that can still be used.
class BVPendingCouponCell : public BVCouponCardCell {
    Q_OBJECT
public:
    explicit BVPendingCouponCell(const QString& reuseIdentifier = QStringLiteral("PendingCouponCell"), QWidget* parent = nullptr);
};
