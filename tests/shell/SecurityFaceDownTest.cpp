// Turning the device screen down flips the balances' secret mode through the tab bar, once per
// turn down, and only while secure mode is on and a user is signed in.
#include "account/keys/BVAccountUserDefaultsKeys.h"
#include "base/text/BVSecureLabel.h"
#include "foundation/device/MotionManager.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/stores/BVDeviceStore.h"
#include "kit/controller/Window.h"
#include "shell/tabbar/BVTabBarViewController.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

// The two readings differ only in the sign of the third component, so that sign alone separates a
// turn down from a turn up.
const MotionManager::Acceleration down{0.1, 0.2, 0.98};
const MotionManager::Acceleration up{0.1, 0.2, -0.98};

struct FaceDownCase {
    const char* name;
    bool secureMode;
    bool signedIn;
    std::vector<MotionManager::Acceleration> readings;
    int flips;
};

class SecurityFaceDown : public testing::TestWithParam<FaceDownCase> {
protected:
    // Null values go back under both keys. The secret mode can only be toggled here, so it is
    // switched off only if the case left it on.
    void TearDown() override {
        BVUserDefaults::set(QVariant(), BVUserDefaultsKey::secureModeKey);
        BVUserDefaults::set(QVariant(), BVUserDefaultsKey::token);
        if (secretModeOn()) toggleSecretMode();
    }
};

TEST_P(SecurityFaceDown, FlipsTheSecretModeOncePerTurnDown) {
    const FaceDownCase& c = GetParam();
    BVUserDefaults::set(c.secureMode, BVUserDefaultsKey::secureModeKey);
    BVUserDefaults::set(c.signedIn ? QVariant(QStringLiteral("token-face-down")) : QVariant(), BVUserDefaultsKey::token);
    // Each case starts with the secret mode off, whatever ran before, so the expected flips count
    // from a known state.
    if (secretModeOn()) toggleSecretMode();
    // The test keeps its own share of the motion manager, because it delivers readings to the same
    // object the device store listens to.
    auto motion = std::make_shared<MotionManager>(true);
    BVDeviceStore device(motion);
    {
        // The inner scope ends the window while the device store and the motion manager still
        // exist, since the tab bar controller observes them.
        kit::Window window;
        auto* root = new BVTabBarViewController;
        window.setRootViewController(root);
        window.layoutIfNeeded();
        root->observeScreenDown(device);
        int flips = 0;
        bool last = secretModeOn();
        // The mode is compared after every reading. For down, up, down it goes on, stays on, then
        // goes off, which makes 2 flips; for down, down the second reading changes nothing, which
        // makes 1.
        for (const auto& reading : c.readings) {
            motion->deliver(reading);
            if (secretModeOn() != last) ++flips;
            last = secretModeOn();
        }
        EXPECT_EQ(flips, c.flips);
    }
    // Runs the deletions that were posted when the window went away, while the device store is
    // still alive.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The last argument turns each case's name into the test's suffix, so names must be unique and
// made of characters GoogleTest accepts in a test name.
INSTANTIATE_TEST_SUITE_P(Readings, SecurityFaceDown,
                         testing::Values(FaceDownCase{"DownUpDownFlipsTwice", true, true, {down, up, down}, 2},
                                         FaceDownCase{"DownDownFlipsOnce", true, true, {down, down}, 1},
                                         FaceDownCase{"SecureModeOffNothing", false, true, {down, up, down}, 0},
                                         FaceDownCase{"SignedOutNothing", true, false, {down, up, down}, 0}),
                         [](const testing::TestParamInfo<FaceDownCase>& info) { return std::string(info.param.name); });

} // namespace
