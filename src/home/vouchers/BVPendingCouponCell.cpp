#include "home/vouchers/BVPendingCouponCell.h"

BVPendingCouponCell::BVPendingCouponCell(const QString& reuseIdentifier, QWidget* parent)
    : BVCouponCardCell({BVCouponCardStyle::Kind::Usable, reuseIdentifier, kit::ImagePicker{QStringLiteral("coupon_bg_lt"), QStringLiteral("coupon_bg")}},
                       parent) {}

#include "kit/theme/Theme.h"
#include "moc_BVPendingCouponCell.cpp"
