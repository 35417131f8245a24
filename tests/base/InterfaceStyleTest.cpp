// The keyboard's keys follow the app's theme (dark keys on the dark theme even while the system is
// light), and the system's look while the app follows the system.
#include "base/display/InterfaceStyle.h"
#include "base/keys/BVBaseUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaults.h"
#include "kit/app/Application.h"
#include "kit/theme/Theme.h"
#include "kit/control/Keyboard.h"

#include <gtest/gtest.h>

TEST(InterfaceStyle, KeyboardsTakeTheThemesLookUnlessTheAppFollowsTheSystem) {
    using kit::Appearance;
    BVUserDefaults::set(false, BVUserDefaultsKey::followSystem);
    followInterfaceStyleInKeyboards();
    const struct {
        bool followSystem;
        int theme;
        Appearance keys;
    } cases[] = {{false, 1, Appearance::Light}, {false, 0, Appearance::Dark}, {true, 1, Appearance::Unspecified}};
    for (const auto& c : cases) {
        BVUserDefaults::set(c.followSystem, BVUserDefaultsKey::followSystem);
        kit::Theme::setIndex(c.theme);
        EXPECT_EQ(kit::Keyboard::appAppearance(), c.keys) << c.theme << c.followSystem;
    }
    kit::Theme::unbind(&kit::Application::shared(), QStringLiteral("keyboardLook"));
    BVUserDefaults::set(QVariant(), BVUserDefaultsKey::followSystem);
}
