/*
 * Saves pictures through the app's own presenters and checks what the user then sees: a toast for
 * success or failure, or a prompt when album access is refused. AlbumOnScreen sets up the window,
 * the presenters and the permission, and its save() waits for the result before a test looks at
 * the screen. The presenter, the overlay, the alert and the permission are shared by the whole
 * process, so the destructor puts them back for the next test.
 */
#include "base/alert/BVAlertView.h"
#include "base/popup/BVAppPresenters.h"
#include "base/progress/BVProgressHUD.h"
#include "base/popup/BVPromptAlertView.h"
#include "support/Taps.h"
#include "sys/PhotoLibrary.h"
#include "foundation/device/SaveImageToAlbum.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/controller/ViewController.h"
#include "kit/controller/Window.h"
#include "support/TestSupport.h"
#include "sys/Localization.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// The app's presenters over a key window; the album's permission as given.
struct AlbumOnScreen {
    // A copy taken before the constructor's body replaces openAppSettings. The replacement
    // captures this object, so it must not outlive it; the destructor assigns the copy back.
    AlbumSavePresenter saved = AlbumSavePresenter::shared();
    kit::Window window{kit::DeviceProfile::phone()};
    int settingsOpened = 0;

    explicit AlbumOnScreen(sys::PhotoLibrary::Status status) {
        sys::Localization::setLanguage(QStringLiteral("en"));
        window.makeKey();
        window.setRootViewController(new kit::ViewController);
        installBasePresenters();
        AlbumSavePresenter::shared().openAppSettings = [this] { ++settingsOpened; };
        sys::PhotoLibrary::setAuthorizationStatus(status);
    }
    ~AlbumOnScreen() {
        BVProgressHUD::hide();
        BVAlertView::hideAlert();
        AlbumSavePresenter::shared() = saved;
        sys::PhotoLibrary::setAuthorizationStatus(sys::PhotoLibrary::Status::authorized);
    }
    // Starts a save and waits until its callback has run. An empty result means that the callback
    // never came, which is different from a save that reported false.
    std::optional<bool> save(const QImage& image) {
        std::optional<bool> result;
        saveImageToAlbum(image, true, [&](bool ok) { result = ok; });
        EXPECT_TRUE(bvtest::waitUntil([&] { return result.has_value(); })) << "the save reported its end";
        return result;
    }
};

QImage picture() {
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    return image;
}

} // namespace

TEST(AlbumSave, ResultsShowAsToastsOfTheProgressOverlay) {
    struct Case {
        QImage image;
        bool saved;
        unsigned style;
        QString text;
    };
    const Case cases[] = {
        {picture(), true, BVProgressHUD::Success, QStringLiteral("The picture was saved to the album")},
        {QImage(), false, BVProgressHUD::Message, QStringLiteral("Saving the picture failed")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // A new screen for each case: the destructor of the last one hid its toast, so the one
        // found below belongs to this save.
        AlbumOnScreen screen(sys::PhotoLibrary::Status::authorized);
        EXPECT_EQ(screen.save(c.image), c.saved);
        EXPECT_TRUE(BVProgressHUD::isShowNow());
        EXPECT_EQ(BVProgressHUD::shared()->style(), c.style);
        EXPECT_EQ(BVProgressHUD::shared()->text(), c.text);
        EXPECT_FALSE(BVProgressHUD::shared()->isBlocking());
    }
}

TEST(AlbumSave, RefusedAccessPromptsWithCancelAndSettings) {
    AlbumOnScreen screen(sys::PhotoLibrary::Status::denied);
    // The refusal is reported to the caller as an ordinary failure, besides the prompt shown to
    // the user.
    EXPECT_EQ(screen.save(picture()), false);
    auto* alert = qobject_cast<BVPromptAlertView*>(BVAlertView::shared().showView());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->titleLabel()->text(), QStringLiteral("Cannot access the album"));
    // Has to stop the test on a mismatch, because the buttons are taken by index below.
    ASSERT_EQ(alert->buttons().size(), 2u);
    EXPECT_EQ(alert->buttons()[0]->currentTitle(), QStringLiteral("Cancel"));
    EXPECT_EQ(alert->buttons()[1]->currentTitle(), QStringLiteral("Settings"));
    bvtest::tapOn(&screen.window, alert->buttons()[1]);
    EXPECT_EQ(screen.settingsOpened, 1);
    EXPECT_EQ(alert->superview(), nullptr) << "the alert went away before settings opened";
}
