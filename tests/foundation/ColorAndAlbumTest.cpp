#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVNotificationName.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "foundation/keys/BVUserDefaults.h"
#include "sys/PhotoLibrary.h"
#include "foundation/device/SaveImageToAlbum.h"
#include "support/TestSupport.h"
#include "sys/NotificationCenter.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

namespace K = BVUserDefaultsKey;

namespace {

struct ColorScope {
    ColorScope(int scheme, int palette, int theme) {
        BVUserDefaults::set(scheme, K::tradeTypeKey);
        BVUserDefaults::set(palette, K::colorPreferenceKey);
        kit::Theme::setIndex(theme);  // the switcher's notification reloads the manager
    }
    ~ColorScope() { kit::Theme::setIndex(0); }
};

int countPosts(const QString& name, const std::function<void()>& action) {
    int count = 0;
    auto& center = sys::NotificationCenter::defaultCenter();
    const auto id = center.addObserver(name, [&](const sys::Notification&) { ++count; });
    action();
    center.removeObserver(id);
    return count;
}

} // namespace

TEST(BVTradeColorManager, DefaultSchemeMarksRiseWithTheSecondColour) {
    ColorScope scope(1, 1, 0);
    auto& manager = BVTradeColorManager::shared();
    EXPECT_EQ(manager.selfUpColor(), QColor(129, 190, 0));
    EXPECT_EQ(manager.selfDownColor(), QColor(232, 85, 168));

    BVUserDefaults::set(0, K::tradeTypeKey);
    EXPECT_EQ(manager.selfUpColor(), QColor(129, 190, 0));  // cached until reloaded
    manager.reloadColors();
    EXPECT_EQ(manager.selfUpColor(), QColor(232, 85, 168));
    EXPECT_EQ(manager.selfDownColor(), QColor(129, 190, 0));

    BVUserDefaults::set(9, K::colorPreferenceKey);
    manager.reloadColors();
    EXPECT_EQ(manager.selfUpColor(), QColor(246, 34, 60));
}

TEST(BVTradeColorManager, ThemedPaletteFollowsTheTheme) {
    ColorScope scope(1, 3, 1);
    auto& manager = BVTradeColorManager::shared();
    EXPECT_EQ(manager.selfUpColor(), QColor(0, 83, 243));
    const int posts = countPosts(BVNotificationName::switchTradeColor, [] { kit::Theme::setIndex(0); });
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(manager.selfUpColor(), QColor(74, 127, 234));

    BVUserDefaults::set(2, K::colorPreferenceKey);
    manager.reloadColors();
    const QColor up = manager.selfUpColor();
    EXPECT_EQ(countPosts(BVNotificationName::switchTradeColor, [&] { manager.updateThemePalette(); }), 1);
    EXPECT_EQ(manager.selfUpColor(), up);
}

TEST(GlobalPicker, PairsListDarkFirst) {
    EXPECT_EQ(GlobalPicker::themeBlueColor(), QColor(87, 113, 249));
    EXPECT_EQ(GlobalPicker::themeTextPrimary().at(0), QColor("#FFFFFF"));
    EXPECT_EQ(GlobalPicker::themeTextPrimary().at(1), QColor("#333333"));
    EXPECT_EQ(GlobalPicker::themeBackgroundPage().at(1), QColor("#FAFAFA"));
    kit::Theme::setIndex(1);
    EXPECT_EQ(GlobalPicker::themeBackgroundMuted().current(), QColor("#F5F5F5"));
    kit::Theme::setIndex(0);
}

namespace {

struct AlbumScope {
    QStringList toasts;
    int prompts = 0;
    bool presentable = true;
    AlbumSavePresenter saved = AlbumSavePresenter::shared();

    explicit AlbumScope(sys::PhotoLibrary::Status status) {
        sys::PhotoLibrary::setAuthorizationStatus(status);
        auto& p = AlbumSavePresenter::shared();
        p.showToast = [this](const QString& text, int style) { toasts << QStringLiteral("%1:%2").arg(style).arg(text); };
        p.showRefusalPrompt = [this](auto&&...) {
            ++prompts;
            return presentable;
        };
    }
    ~AlbumScope() {
        AlbumSavePresenter::shared() = saved;
        sys::PhotoLibrary::setAuthorizationStatus(sys::PhotoLibrary::Status::authorized);
        sys::PhotoLibrary::setAnswerToRequest(sys::PhotoLibrary::Status::authorized);
    }
};

QImage picture() {
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(Qt::red);
    return image;
}

std::optional<bool> saveAndWait(bool showToast) {
    std::optional<bool> result;
    saveImageToAlbum(picture(), showToast, [&](bool saved) { result = saved; });
    EXPECT_TRUE(bvtest::waitUntil([&] { return result.has_value(); })) << "the save reported its end";
    return result;
}

int savedFiles() { return int(QDir(sys::PhotoLibrary::folder()).entryList({"*.png"}).size()); }

} // namespace

TEST(SaveImageToAlbum, AuthorisedOrLimitedAccessSaves) {
    for (auto status : {sys::PhotoLibrary::Status::authorized, sys::PhotoLibrary::Status::limited}) {
        AlbumScope scope(status);
        EXPECT_EQ(saveAndWait(true), true);
        EXPECT_EQ(scope.toasts, QStringList{"0:The picture was saved to the album"});
    }
    EXPECT_EQ(savedFiles(), 2);
}

TEST(SaveImageToAlbum, AsksFirstWhenUndecided) {
    AlbumScope scope(sys::PhotoLibrary::Status::notDetermined);
    EXPECT_EQ(saveAndWait(false), true);
    EXPECT_TRUE(scope.toasts.isEmpty());
    EXPECT_EQ(sys::PhotoLibrary::authorizationStatus(), sys::PhotoLibrary::Status::authorized);

    sys::PhotoLibrary::setAuthorizationStatus(sys::PhotoLibrary::Status::notDetermined);
    sys::PhotoLibrary::setAnswerToRequest(sys::PhotoLibrary::Status::denied);
    EXPECT_EQ(saveAndWait(true), false);
    EXPECT_EQ(scope.prompts, 1);
    EXPECT_EQ(savedFiles(), 1);
}

TEST(SaveImageToAlbum, RefusedAccessPromptsEveryTimeWithoutToast) {
    AlbumScope scope(sys::PhotoLibrary::Status::denied);
    EXPECT_EQ(saveAndWait(true), false);
    scope.presentable = false;  // nothing to present on: still completes
    EXPECT_EQ(saveAndWait(true), false);
    EXPECT_EQ(scope.prompts, 2);
    EXPECT_TRUE(scope.toasts.isEmpty());
    EXPECT_EQ(savedFiles(), 0);
}

TEST(SaveImageToAlbum, FailedSaveReportsFailure) {
    AlbumScope scope(sys::PhotoLibrary::Status::authorized);
    std::optional<bool> result;
    saveImageToAlbum(QImage(), true, [&](bool saved) { result = saved; });
    ASSERT_TRUE(bvtest::waitUntil([&] { return result.has_value(); })) << "the save reported its end";
    EXPECT_EQ(result, false);
    EXPECT_EQ(scope.toasts, QStringList{"3:Saving the picture failed"});
}
