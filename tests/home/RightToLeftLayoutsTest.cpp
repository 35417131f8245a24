/*
 * Fills two activity headers with sample data and hands them to a shared helper that checks their
 * right-to-left layout.
 */
#include "support/MirroredLayout.h"
#include "home/activities/BVActivityDetailHeaderView.h"
#include "home/activities/BVActivityDetailSectionHeaderView.h"
#include "home/activities/BVActivityModel.h"

#include <gtest/gtest.h>

// The hand-laid headers of an activity's page take their mirrored places in a right-to-left
// language.
TEST(HomeRightToLeftLayouts, ActivityHeadersMirrorTheirChildren) {
    // Each case pairs a name and a size with a factory, so every call builds a fresh, already
    // configured view.
    bvtest::expectMirroredInRightToLeft({
        {"activity header",
         [] {
             // Raw only until the return, where the unique_ptr takes ownership; the second pointer
             // is the same object and owns nothing.
             auto* header = new BVActivityDetailHeaderView;
             BVActivityModel activity;
             activity.title = QStringLiteral("Spring bonus");
             activity.description = QStringLiteral("Deposit and trade");
             activity.starttime = QStringLiteral("1764547200");
             header->configure(activity);
             return bvtest::LaidOutView{std::unique_ptr<kit::View>(header), header};
         },
         {375, 240}},
        {"coupon section header",
         [] {
             // Here the second pointer is the header's contentView(), not the header itself, which
             // the unique_ptr still owns.
             auto* header = new BVActivityDetailSectionHeaderView;
             BVActivityCoupon coupon;
             coupon.name = QStringLiteral("Bonus 50");
             coupon.money = QStringLiteral("50");
             header->configure(coupon);
             return bvtest::LaidOutView{std::unique_ptr<kit::View>(header), header->contentView()};
         },
         {375, 120}},
    });
}
