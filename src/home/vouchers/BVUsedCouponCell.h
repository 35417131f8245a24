#pragma once

#include "home/vouchers/BVCouponCardCell.h"

// The card of a voucher that has been used.
class BVUsedCouponCell : public BVCouponCardCell {
    Q_OBJECT
public:
    explicit BVUsedCouponCell(const QString& reuseIdentifier = QStringLiteral("UsedCouponCell"), QWidget* parent = nullptr);
};
