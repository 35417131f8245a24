/*
 * Checks the free functions that scale design lengths and give bar heights, and the choice of font
 * names. The metrics take no window argument: a test makes a window of some device profile key,
 * and the functions then answer for that window. The expected numbers are worked out from a design
 * size that depends on the kind of device.
 */
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "kit/controller/Window.h"

#include <gtest/gtest.h>

using kit::DeviceProfile;
using kit::Orientation;

namespace {

// Starts from the phone preset, so what is not set here keeps the preset's value. A bottom safe
// area above zero also marks the phone as notched.
DeviceProfile customPhone(QSizeF size, double bottom) {
    DeviceProfile p = DeviceProfile::phone();
    p.name = QStringLiteral("custom");
    p.portraitSize = size;
    p.bottomSafeArea = bottom;
    p.notched = bottom > 0;
    return p;
}

DeviceProfile customTablet(QSizeF size) {
    DeviceProfile p = DeviceProfile::tablet();
    p.name = QStringLiteral("custom-tablet");
    p.portraitSize = size;
    return p;
}

} // namespace

TEST(ScreenMetrics, ScalesDesignLengthsForEachDeviceAndOrientation) {
    struct Case {
        const char* what;
        DeviceProfile profile;
        Orientation orientation;
        double width16, height100;
    };
    // A length is multiplied by the screen side over the matching design side. For the 390 x 844
    // phone the design is 375 x 812: 16 * 390 / 375 = 16.64 and 100 * 844 / 812 = 103.94. In
    // landscape the sides swap on both, giving 16 * 844 / 812 = 16.63 and 100 * 390 / 375 = 104.
    // The 820-wide tablet is measured against 768 x 1024.
    const Case cases[] = {
        {"phone with a home indicator", DeviceProfile::phone(), Orientation::Portrait, 16, 100},
        {"phone without one", DeviceProfile::phoneCompact(), Orientation::Portrait, 16, 100},
        {"phone without one, landscape", DeviceProfile::phoneCompact(), Orientation::Landscape, 16, 100},
        {"phone with one, landscape", DeviceProfile::phone(), Orientation::Landscape, 16, 100},
        {"tablet", DeviceProfile::tablet(), Orientation::Portrait, 16, 100},
        {"tablet, landscape", DeviceProfile::tablet(), Orientation::Landscape, 16, 100},
        {"390 x 844 phone", customPhone({390, 844}, 34), Orientation::Portrait, 16.64, 103.94},
        {"390 x 844 phone, landscape", customPhone({390, 844}, 34), Orientation::Landscape, 16.63, 104},
        {"820-wide tablet", customTablet({820, 1180}), Orientation::Portrait, 17.08, 115.23},
    };
    for (const Case& c : cases) {
        kit::Window window(c.profile, c.orientation);
        window.makeKey();
        EXPECT_NEAR(scaledToWidth(16), c.width16, 0.01) << c.what;
        EXPECT_NEAR(scaledToHeight(100), c.height100, 0.01) << c.what;
    }
    kit::Window phone(DeviceProfile::phone());
    phone.makeKey();
    EXPECT_DOUBLE_EQ(scaledToWidth(-50), -50) << "negative offsets pass through";
    // The design width stays 375, so 750 doubles the length.
    EXPECT_DOUBLE_EQ(scaledToWidth(10, 750), 20) << "a given width replaces the screen's";
}

TEST(ScreenMetrics, BarHeightsFollowTheDeviceAndStayFixedOnRotation) {
    struct Case {
        DeviceProfile profile;
        bool pad, fullScreen;
        double navTotal, tabTotal;
    };
    // Each total is a safe area plus a bar, as in 47 + 44 = 91 for the phone's navigation bar. The
    // compact phone has no bottom area, so its tab bar total is the bare 49.
    const Case cases[] = {
        {DeviceProfile::phone(), false, true, 47 + 44, 34 + 49},
        {DeviceProfile::phoneCompact(), false, false, 20 + 44, 49},
        {DeviceProfile::tablet(), true, false, 24 + 50, 20 + 49},
    };
    for (const Case& c : cases) {
        kit::Window window(c.profile);
        window.makeKey();
        EXPECT_EQ(isIPad(), c.pad) << c.profile.name.toStdString();
        EXPECT_EQ(isFullScreen(), c.fullScreen) << c.profile.name.toStdString();
        EXPECT_DOUBLE_EQ(navigationBarTotalHeight(), c.navTotal) << c.profile.name.toStdString();
        EXPECT_DOUBLE_EQ(tabBarTotalHeight(), c.tabTotal) << c.profile.name.toStdString();
        // The heights were already read in portrait above, and turning the window must not change
        // them. The next case's new key window does bring new values.
        window.setOrientation(Orientation::Landscape);
        EXPECT_DOUBLE_EQ(navigationBarTotalHeight(), c.navTotal) << "read once, not on rotation";
    }
}

TEST(AppFont, NamesTheFaceByWeightAndFallsBackToTheSystemFace) {
    EXPECT_EQ(appFontName(kit::FontWeight::Semibold), QStringLiteral("SFUIText-SemiBold"));
    // Heavy has no face name of its own here and gets the regular one.
    EXPECT_EQ(appFontName(kit::FontWeight::Heavy), QStringLiteral("SFUIText-Regular"));
    EXPECT_EQ(appFontName(italic), QStringLiteral("SFProDisplay-Italic"));
    EXPECT_EQ(appFontName(semiboldItalic), QStringLiteral("SFProDisplay-SemiboldItalic"));
    // The weight is compared with the system font's, so the check does not depend on the named
    // face being installed.
    const QFont f = appFont(14, kit::FontWeight::Medium);
    EXPECT_DOUBLE_EQ(kit::fontSize(f), 14);
    EXPECT_EQ(f.weight(), kit::systemFont(14, kit::FontWeight::Medium).weight());
}
