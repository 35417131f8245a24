// A choice that cannot be kept (the data folder cannot be written) is kept for the run, and the user
// is told so once, by the app's toast.
#include "base/popup/BVAppPresenters.h"
#include "base/progress/BVProgressHUD.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaults.h"
#include "kit/controller/ViewController.h"
#include "kit/controller/Window.h"
#include "support/FileTrouble.h"
#include "support/TestSupport.h"
#include "sys/DataFolder.h"
#include "sys/Localization.h"
#include "sys/UserDefaults.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

const QString kNotKept = QStringLiteral("Your settings could not be saved. Check your device's free storage.");

// Everything posted to the main thread has run.
void settle() {
    for (int turn = 0; turn < 3; ++turn) QCoreApplication::processEvents();
}

} // namespace

TEST(SettingsNotice, AChoiceThatCannotBeKeptIsToldOnce) {
    sys::Localization::setLanguage(QStringLiteral("en"));
    kit::Window window{kit::DeviceProfile::phone()};
    window.makeKey();
    window.setRootViewController(new kit::ViewController);
    installBasePresenters();
    const QString folder = sys::DataFolder::path() + QStringLiteral("/locked");
    ASSERT_TRUE(QDir().mkpath(folder));
    sys::DataFolder::setPath(folder);
    ASSERT_TRUE(BVUserDefaults::set(true, BVUserDefaultsKey::quickOrder));
    ASSERT_TRUE(sys::UserDefaults::standard().flush());
    settle();
    EXPECT_FALSE(BVProgressHUD::isShowNow());

    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    {
        const bvtest::PermissionsBind bound;
        // The settings file is written after the turn, off the main thread; a flush writes it here,
        // on the thread whose permissions bind.
        BVUserDefaults::set(false, BVUserDefaultsKey::quickOrder);
        EXPECT_FALSE(sys::UserDefaults::standard().flush());
        settle();
        EXPECT_TRUE(BVProgressHUD::isShowNow());
        EXPECT_EQ(BVProgressHUD::shared()->text(), kNotKept);
        EXPECT_FALSE(BVUserDefaults::boolValue(BVUserDefaultsKey::quickOrder)) << "the choice holds for this run";

        // Neither a second choice nor the session token tells it again.
        BVProgressHUD::hide();
        settle();
        BVUserDefaults::set(QStringLiteral("15"), BVUserDefaultsKey::kLineInterval);
        EXPECT_FALSE(sys::UserDefaults::standard().flush());
        EXPECT_FALSE(BVUserDefaults::set(QStringLiteral("token-1"), BVUserDefaultsKey::token));
        settle();
        EXPECT_FALSE(BVProgressHUD::isShowNow());
    }
    // Once a choice is kept again, the next failure is told again.
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    EXPECT_TRUE(BVUserDefaults::set(QStringLiteral("token-1"), BVUserDefaultsKey::token));
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    {
        const bvtest::PermissionsBind bound;
        EXPECT_FALSE(BVUserDefaults::set(QStringLiteral("token-2"), BVUserDefaultsKey::token));
        settle();
        EXPECT_EQ(BVProgressHUD::isShowNow() ? BVProgressHUD::shared()->text() : QString(), kNotKept);
    }
    BVProgressHUD::hide();
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
}
