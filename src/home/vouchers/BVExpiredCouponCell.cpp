/*
 * Fixes the shared voucher card to its Expired kind, with one background picture named for both
 * theme entries.
 */
#include "home/vouchers/BVExpiredCouponCell.h"

BVExpiredCouponCell::BVExpiredCouponCell(const QString& reuseIdentifier, QWidget* parent)
    : BVCouponCardCell({BVCouponCardStyle::Kind::Expired, reuseIdentifier,
                        kit::ImagePicker{QStringLiteral("coupon_bg_used"), QStringLiteral("coupon_bg_used")}},
                       parent) {}

#include "kit/theme/Theme.h"
#include "moc_BVExpiredCouponCell.cpp"
