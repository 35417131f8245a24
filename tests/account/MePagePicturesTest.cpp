// Pictures of the Me page as seeded users of the simulated broker (phone dark, tablet light,
// Arabic), and of the account screens and sheets it leads to, written to $BV_SCREENSHOT_DIR (else
// the test data folder's "shots") for a look. Each picture also checks that the page shows the
// header the user's account calls for.
#include "account/kyc/BVCameraViewController.h"
#include "account/kyc/BVDocumentUploadViewController.h"
#include "account/kyc/BVLiveDetectViewController.h"
#include "account/kyc/BVVerificationStatusViewController.h"
#include "account/me/BVAccountViewController.h"
#include "account/panels/BVAccDeletionRemindView.h"
#include "account/panels/BVAccountHeaderView.h"
#include "account/panels/BVAccountRealPayoutsView.h"
#include "account/panels/BVAccountUserInfoView.h"
#include "account/panels/BVAccountVerificationView.h"
#include "account/panels/BVDemoDealMenuView.h"
#include "account/panels/BVAccountInfoViewController.h"
#include "account/panels/BVAdjustingAssetsViewController.h"
#include "account/panels/BVAvatarChangeViewController.h"
#include "account/panels/BVDemoExpiredViewController.h"
#include "account/panels/BVPersonalDataViewController.h"
#include "account/security/BVSecuritySafetyShowViewController.h"
#include "account/security/BVTwoFactorViewController.h"
#include "account/security/BVTwoFactorOpenSmsTipViewController.h"
#include "account/security/BVTwoFactorOtherTipViewController.h"
#include "base/alert/BVAlertView.h"
#include "base/progress/BVProgressHUD.h"
#include "base/picker/BVDatePickerSheet.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/BVLanguageManager.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/stores/BVAccountStore.h"
#include "foundation/stores/BVFundsStore.h"
#include "foundation/stores/BVSessionStore.h"
#include "foundation/stores/BVStoreUpdates.h"
#include "kit/controller/NavigationController.h"
#include "kit/image/ImageLoader.h"
#include "kit/media/Camera.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Screenshot.h"
#include "kit/controller/Window.h"
#include "kit/text/Label.h"
#include "network/BVApiManager.h"
#include "network/BVBaseURLManager.h"
#include "simulator/SimServer.h"
#include "support/PacedTime.h"
#include "support/RunningSimulator.h"
#include "support/TestSupport.h"
#include "base/Pictures.h"
#include "sys/JSON.h"
#include "sys/Localization.h"

#include <QCoreApplication>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

// One combination of device, theme and language to draw in. The name becomes the tail of the
// picture's file name, so two looks with the same name would overwrite each other's files.
struct PictureLook {
    const char* name;
    bool tablet;
    int theme;
    const char* language;
};
// Theme 0 is the dark one and 1 the light one. Three looks over the eight seeded users below give
// 24 header pictures, and over the thirteen screens of the second test 39 more.
constexpr PictureLook kLooks[] = {{"phone-dark", false, 0, "en"}, {"tablet-light", true, 1, "en"}, {"phone-dark-ar", false, 0, "ar"}};

// Runs the pages against a simulator whose state the test can read directly, so users come from
// its seeded records and requests go to its address. Every look gets a window of its own, and
// every page a navigation controller of its own.
class MePagePictures : public testing::Test {
protected:
    bvtest::PacedTime time;
    std::unique_ptr<SimServer> server;
    std::unique_ptr<kit::Window> window;
    kit::NavigationController* navigation = nullptr;
    QString dir;
    // Read while the fixture is constructed, before a look changes the theme, so that TearDown can
    // put back what was in use before the test.
    int theme = kit::Theme::index();

    void SetUp() override {
        server = bvtest::startSimulator();
        // A fatal failure here makes GoogleTest skip the test body but still run TearDown, which
        // therefore has to cope with a window that was never made.
        ASSERT_TRUE(server);
        BVBaseURLManager::shared().setBaseURLs({server->baseUrl().toString()});
        BVApiManager::shared().setScheduler(time.clock);
        dir = bvtest::shotsFolder();
    }
    // The window goes before the session is cleared, so the sign-out, the language and the theme
    // below change with no page of the test on screen. The scheduler is handed back because the
    // clock belongs to the fixture and ends with it.
    void TearDown() override {
        BVAlertView::hideAlert();
        BVProgressHUD::hide();
        window.reset();
        clearLoginSession();
        BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
        kit::Theme::setIndex(theme);
        BVApiManager::shared().setScheduler(nullptr);
        BVBaseURLManager::shared().setBaseURLs({});
        // Runs the deletions that were put off to the event loop now, so that no view of this test
        // is left to be destroyed in the middle of the next one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The old window and its views are gone before theme and language change, and the new window
    // is made after it, so a look is built from scratch and not switched over. The language is set
    // twice, once for the texts and once for the window.
    void showLook(const PictureLook& look) {
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        kit::Theme::setIndex(look.theme);
        BVLanguageManager::shared().setLanguage(QString::fromLatin1(look.language));
        window = std::make_unique<kit::Window>(look.tablet ? kit::DeviceProfile::tablet() : kit::DeviceProfile::phone());
        window->setLanguage(QString::fromLatin1(look.language));
        window->makeKey();
    }
    // Signs in without the sign-in screen: the simulator opens a session and its token is stored,
    // then its own record of the user fills the three stores. The token goes in first, so whatever
    // reacts to the new user finds it there.
    void signIn(const QString& userId) {
        clearLoginSession();
        BVUserDefaults::set(server->state().startSession(userId), BVUserDefaultsKey::token);
        storeSignedInUser(BVSessionStore::shared(), BVAccountStore::shared(), BVFundsStore::shared(),
                          BVUserModel(sys::JSON(server->state().userRecord(userId))));
    }
    // Lets transitions run out, waits for running downloads, then lays out and saves at double
    // scale. The name me-verified in the first look gives me-verified-phone-dark.png. The wait is
    // only expected, not asserted, so a picture is still written when a download hangs.
    void picture(const QString& name, const PictureLook& look) {
        time.settle(1200);
        // The avatars' and adverts' pictures come from the simulator: drawn once they are in.
        EXPECT_TRUE(bvtest::waitUntil([] { return kit::ImageLoader::shared().downloadsInFlight() == 0; }))
            << "the avatars' and adverts' pictures came";
        // A second, shorter pause after the downloads gives the views time to take their pictures
        // in before the layout and the drawing.
        time.settle(200);
        window->layoutIfNeeded();
        EXPECT_TRUE(kit::saveScreenshot(kit::renderView(window.get(), 2), QStringLiteral("%1/%2-%3.png").arg(dir, name, QString::fromLatin1(look.name))));
    }
};

} // namespace

TEST_F(MePagePictures, TheMeHeadersOfSeededUsers) {
    struct Seed {
        const char* name;
        const char* email;
        int header;  // real or demo, verified or not, closing or not: 1-8
    };
    // The header number is 1, plus 4 for a demo account, plus 2 for a closing one, plus 1 for an
    // unverified one: demo, closing and unverified gives 1 + 4 + 2 + 1 = 8. Numbers 4 and 6 have
    // no seed here.
    const Seed seeds[] = {{"verified", "verified@brisvale.example", 1}, {"rejected", "demo@brisvale.example", 2},
                          {"unverified", "newcomer@brisvale.example", 2}, {"in-review", "inreview@brisvale.example", 2},
                          {"closing", "closing@brisvale.example", 3}, {"demo-low-closing", "demo.low@brisvale.example", 7},
                          {"demo-expired", "demo.expired@brisvale.example", 5}, {"demo-unverified-closing", "demo.closing@brisvale.example", 8}};
    for (const PictureLook& look : kLooks) {
        showLook(look);
        for (const Seed& seed : seeds) {
            // An unknown e-mail address turns into an empty id, which the assertion names at once
            // instead of signing in nobody.
            const QString userId = server->state().userIdForAccount(QString::fromLatin1(seed.email), {}).value_or(QString());
            ASSERT_FALSE(userId.isEmpty()) << seed.email;
            signIn(userId);
            auto* page = new BVAccountViewController;
            navigation = new kit::NavigationController(page);
            window->setRootViewController(navigation);
            window->makeKeyAndVisible();
            // The header depends on the signed-in user's record, so the page is polled until the
            // wanted kind stands there; a picture taken earlier could show another header.
            ASSERT_TRUE(bvtest::waitUntil([&] { return page->currentHeader() && page->currentHeader()->kind() == seed.header; }))
                << seed.email << " shows header " << seed.header;
            picture(QStringLiteral("me-%1").arg(QString::fromLatin1(seed.name)), look);
            SCOPED_TRACE(testing::Message() << seed.name << " " << look.name);
            BVAccountHeaderView* header = page->currentHeader();
            ASSERT_TRUE(header && header->isVisibleTo(window.get()));
            // A part the header does not have counts as not shown, just like a hidden one or one
            // squeezed to nothing. The checks below can therefore compare both ways: present when
            // it should be and absent when it should not.
            const auto shown = [&](kit::View* part) { return part && part->isVisibleTo(window.get()) && !basetest::frameInWindow(part).isEmpty(); };
            EXPECT_TRUE(shown(header->userInfoView()));
            EXPECT_EQ(shown(header->remindView()), header->isClosing()) << "the closing banner";
            EXPECT_EQ(shown(header->verificationView()), !header->isVerified()) << "the identity panel";
            EXPECT_EQ(shown(header->menuView()), header->isDemo()) << "the demo menu";
            EXPECT_EQ(shown(header->realPayoutsView()), !header->isDemo()) << "the deposit and withdraw row";
            basetest::expectNoSourceTexts(window.get());
            // The page is taken down and deleted before the next user signs in, so the sign-in
            // does not also rebuild the page of the user before.
            window->setRootViewController(nullptr);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

TEST_F(MePagePictures, TheAccountScreensAndSheets) {
    const QString verified = server->state().userIdForAccount(QStringLiteral("verified@brisvale.example"), {}).value_or(QString());
    const QString demo = server->state().userIdForAccount(QStringLiteral("demo.low@brisvale.example"), {}).value_or(QString());
    struct Shot {
        const char* name;
        const QString* user;
        // A factory and not a finished screen, because each look needs a new one, and because it
        // has to run after the sign-in: some of these screens take the session's user feed when
        // they are made.
        std::function<kit::ViewController*()> make;
        // Decides how the screen is shown, presented over the root or pushed, and which of the two
        // geometry checks applies to it.
        bool sheet;
    };
    const std::vector<Shot> shots{
        {"personal-data", &verified, [] { return new BVPersonalDataViewController; }, false},
        {"account-info", &verified, [] { return new BVAccountInfoViewController; }, false},
        {"adjusting-assets", &demo, [] { return new BVAdjustingAssetsViewController; }, false},
        {"avatar-sheet", &verified, [] { return new BVAvatarChangeViewController(BVSessionStore::shared().userModel().asObservable()); }, true},
        {"expiry-sheet", &demo, [] { return new BVDemoExpiredViewController; }, true},
        {"secure-mode-sheet", &verified, [] { return new BVSecuritySafetyShowViewController; }, true},
        {"two-step-confirm-sheet", &verified, [] { return new BVTwoFactorOpenSmsTipViewController(BVSessionStore::shared().userModel().asObservable()); }, true},
        {"two-step-other-sheet", &verified,
         [] {
             // The Chinese text is the key of the translation. The lookup happens when the factory
             // runs, after the look has set its language.
             auto* sheet = new BVTwoFactorOtherTipViewController;
             sheet->titleStr = sys::localized(QStringLiteral("要打开短信验证，需要关闭邮件验证"));
             return sheet;
         },
         true},
        {"kyc-status", &verified, [] { return new BVVerificationStatusViewController; }, false},
        {"kyc-camera", &verified, [] { return new BVCameraViewController; }, false},
        {"kyc-liveness", &verified, [] { return new BVLiveDetectViewController; }, false},
        {"kyc-upload", &verified, [] { return new BVDocumentUploadViewController; }, false},
        {"kyc-validity-picker", &verified,
         [] {
             const QDate today = QDate::currentDate();
             auto* sheet = new BVDatePickerSheet(today, today.addYears(100));
             sheet->setFirstRow(sys::localized(QStringLiteral("永久有效")), true);
             return sheet;
         },
         true},
    };
    // The camera screens get still pictures for their cameras: a plain card of 640 by 400 at the
    // back and a face at the front, with access already granted. These settings are shared by the
    // whole process, so they are made once before the loops.
    const QString card = bvtest::dataFolder() + "/picture-card.png";
    QImage cardImage(640, 400, QImage::Format_RGB32);
    cardImage.fill(QColor(70, 110, 200));
    cardImage.save(card);
    kit::Camera::setSource(kit::Camera::Position::back, card);
    kit::Camera::setSource(kit::Camera::Position::front, QStringLiteral(BV_TEST_DATA "/kyc/astronaut_face.png"));
    kit::Camera::setAuthorizationStatus(kit::Camera::Authorization::authorized);
    for (const PictureLook& look : kLooks) {
        showLook(look);
        for (const Shot& shot : shots) {
            signIn(*shot.user);
            auto* root = new kit::ViewController;
            navigation = new kit::NavigationController(root);
            window->setRootViewController(navigation);
            window->makeKeyAndVisible();
            // Lets the empty root settle in the window before something is pushed or presented on
            // it.
            time.settle(100);
            kit::ViewController* screen = shot.make();
            if (shot.sheet) presentPanModal(root, screen);
            else navigation->pushViewController(screen, false);
            picture(QString::fromLatin1(shot.name), look);
            SCOPED_TRACE(testing::Message() << shot.name << " " << look.name);
            // By now the picture has let 1400 ms pass, so this also shows that the screen did not
            // close or replace itself meanwhile.
            EXPECT_EQ(shot.sheet ? root->presentedViewController() : navigation->topViewController(), screen);
            ASSERT_TRUE(screen->isViewLoaded() && screen->view()->isVisibleTo(window.get()));
            const QRectF frame = basetest::frameInWindow(screen->view());
            if (shot.sheet) {
                // A sheet may reach below the window's edge but not stop short of it by more than
                // 1, and a top above 0 tells it from a full screen.
                EXPECT_TRUE(frame.top() > 0 && frame.bottom() >= window->bounds().bottom() - 1) << "the sheet rests on the bottom";
            } else {
                EXPECT_EQ(frame, window->bounds()) << "the screen fills the window";
            }
            const auto labels = basetest::shownLabels(window.get());
            // Only labels inside the screen's own view count, so a text on the root behind a sheet
            // cannot satisfy the check.
            EXPECT_TRUE(std::ranges::any_of(labels, [&](kit::Label* label) { return screen->view()->isAncestorOf(label); })) << "the screen shows texts";
            basetest::expectNoSourceTexts(window.get());
            window->setRootViewController(nullptr);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}
