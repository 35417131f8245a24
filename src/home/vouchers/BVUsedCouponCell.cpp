#include "home/vouchers/BVUsedCouponCell.h"

BVUsedCouponCell::BVUsedCouponCell(const QString& reuseIdentifier, QWidget* parent)
    : BVCouponCardCell({BVCouponCardStyle::Kind::Used, reuseIdentifier,
                        kit::ImagePicker{QStringLiteral("coupon_bg_expried"), QStringLiteral("coupon_bg_expried")}},
                       parent) {}

#include "kit/theme/Theme.h"
#include "moc_BVUsedCouponCell.cpp"
