#include "foundation/formatting/CouponExpiryText.h"
#include "sys/Localization.h"

#include <gtest/gtest.h>

TEST(CouponExpiryText, CountsDaysThenHoursThenMinutes) {
    const double now = 1'700'000'000;
    const auto at = [&](double seconds) { return couponExpiryText(QString::number(qint64(now + seconds)), now); };
    EXPECT_EQ(at(30 * 3600), sys::localized("优惠券到期天").replace("%1", "1"));
    EXPECT_EQ(at(5 * 3600 + 10), sys::localized("优惠券到期时").replace("%1", "5"));
    EXPECT_EQ(at(59 * 60), sys::localized("优惠券到期分").replace("%1", "59"));
    EXPECT_EQ(at(0), sys::localized("已过期"));
    EXPECT_EQ(couponExpiryText("soon", now), "无效时间戳");
    EXPECT_EQ(couponExpiryText(" 1700000000", now), "无效时间戳");
}

// The edges of each unit: whole units only, under a minute 0 minutes, now and before expired, and
// any text that is not wholly a number the fixed invalid text.
TEST(CouponExpiryText, EdgesOfEachUnit) {
    const double now = 1'700'000'000.25;
    const auto format = [](const char* key, int n) { return sys::localized(key).arg(n); };
    const struct Case {
        QString expiry;
        QString text;
    } cases[] = {
        {QString::number(now + 2 * 86400 + 3 * 3600, 'f', 2), format("优惠券到期天", 2)},
        {QString::number(now + 86400, 'f', 2), format("优惠券到期天", 1)},
        {QString::number(now + 23 * 3600 + 59 * 60, 'f', 2), format("优惠券到期时", 23)},
        {QString::number(now + 59 * 60 + 59, 'f', 2), format("优惠券到期分", 59)},
        {QString::number(now + 30, 'f', 2), format("优惠券到期分", 0)},
        {QString::number(now, 'f', 2), sys::localized("已过期")},
        {QString::number(now - 86400, 'f', 2), sys::localized("已过期")},
        {"12ab", "无效时间戳"},
        {"", "无效时间戳"},
        {" 1700000100", "无效时间戳"},
        {"1700000100 ", "无效时间戳"},
    };
    for (const Case& c : cases) EXPECT_EQ(couponExpiryText(c.expiry, now), c.text) << c.expiry.toStdString();
}
