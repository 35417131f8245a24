// The two values that lead into the identity check, and where each leads.
#include "base/route/BVVerificationRoutes.h"

#include <gtest/gtest.h>

TEST(VerificationRoutes, StatusAndRealNameMapTheirValuesDifferently) {
    struct Case { const char* value; QString byStatus; QString byRealName; };
    const QString form = QStringLiteral("bv://account/user/real/name/verifi");
    const QString status = QStringLiteral("bv://account/verification/status");
    const Case cases[] = {
        {"3", form, form},      // not started: the form either way
        {"0", status, status},  // under review
        {"2", status, form},    // refused: the gate shows the status, a banner tap the form again
        {"", status, form},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BVVerificationRoutes::routeForStatus(QString::fromLatin1(c.value)), c.byStatus) << c.value;
        EXPECT_EQ(BVVerificationRoutes::routeForRealName(QString::fromLatin1(c.value)), c.byRealName) << c.value;
    }
}
