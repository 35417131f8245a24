// The instrument page's share screen driven by taps: a chip shows its picture, the share button
// offers the picture on screen in the sheet, and the sheet saves it to the album or hands it to the
// system share sheet; a missing picture's chip takes no tap.
#include "base/alert/BVAlertView.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/BVLanguageManager.h"
#include "base/popup/BVAppPresenters.h"
#include "base/popup/BVPromptAlertView.h"
#include "base/progress/BVProgressHUD.h"
#include "foundation/device/SaveImageToAlbum.h"
#include "kit/app/Application.h"
#include "kit/text/Label.h"
#include "sys/Localization.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/alert/ShareSheet.h"
#include "kit/image/ImageView.h"
#include "kit/scroll/ScrollView.h"
#include "support/TestSupport.h"
#include "support/WindowTest.h"
#include "support/Taps.h"
#include "sys/DataFolder.h"
#include "sys/PhotoLibrary.h"
#include "base/share/BVShareButton.h"
#include "trade/instrument/share/BVTradeShareButtonViewController.h"
#include "trade/instrument/share/BVTradeShareImageViewController.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

QImage filled(Qt::GlobalColor colour) {
    QImage image(40, 80, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

struct ShareScreenTest : bvtest::WindowTest {
    BVTradeShareImageViewController* screen = new BVTradeShareImageViewController;

    void SetUp() override {
        screen->image1 = filled(Qt::red);
        screen->image3 = filled(Qt::blue);  // no long picture
        window->setRootViewController(new kit::NavigationController(new kit::ViewController));
        window->makeKeyAndVisible();
        run();
        static_cast<kit::NavigationController*>(window->rootViewController())->pushViewController(screen, false);
        run();
    }
    void tap(kit::View* view) {
        bvtest::tapOn(window.get(), view);
        run();
    }
};

} // namespace

TEST_F(ShareScreenTest, AChipShowsItsPictureAndTheSheetSavesOrSharesIt) {
    BVTradeShareImageBottomView* strip = screen->bottomView();
    EXPECT_EQ(screen->current(), 0);
    tap(strip->chipAt(1));  // the long picture is missing: nothing moves
    EXPECT_EQ(screen->current(), 0);
    EXPECT_EQ(strip->selectIndex(), 0);
    tap(strip->chipAt(2));
    EXPECT_EQ(screen->current(), 2);
    EXPECT_EQ(strip->selectIndex(), 2);
    EXPECT_DOUBLE_EQ(screen->listContainerView()->contentOffset().x(), 2 * screen->listContainerView()->frame().width());

    tap(strip->shareButton());
    auto* sheet = qobject_cast<BVTradeShareButtonViewController*>(screen->presentedViewController());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->contentImage, screen->image3);

    sys::PhotoLibrary::setAuthorizationStatus(sys::PhotoLibrary::Status::authorized);
    QStringList toasts;
    AlbumSavePresenter& presenter = AlbumSavePresenter::shared();
    const auto oldToast = presenter.showToast;
    presenter.showToast = [&](const QString& text, int) { toasts.append(text); };
    tap(sheet->bottomView()->saveButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return !toasts.isEmpty(); }));
    ASSERT_EQ(sys::PhotoLibrary::imagePaths().size(), 1);
    EXPECT_EQ(QImage(sys::PhotoLibrary::imagePaths().first()).pixelColor(0, 0), QColor(Qt::blue));
    presenter.showToast = oldToast;

    tap(sheet->bottomView()->shareButton());
    auto* system = qobject_cast<kit::ShareSheet*>(sheet->presentedViewController());
    ASSERT_NE(system, nullptr);
    ASSERT_EQ(system->items().size(), 2);
    EXPECT_EQ(system->items().at(1).value<QImage>(), screen->image3);
}

// The first save asks for the album; the answer is kept. Granted (fully or for a selection), the
// picture is saved; refused, the alert leads to the app's page of the system settings, and every
// later save shows it again without asking.
TEST_F(ShareScreenTest, TheFirstSaveAsksForTheAlbumAndARefusalLeadsToSettings) {
    using Status = sys::PhotoLibrary::Status;
    sys::Localization::setLanguage(QStringLiteral("en"));
    installBasePresenters();
    int settingsOpened = 0;
    kit::Application::shared().setSettingsOpener([&](const QUrl& url) {
        settingsOpened += url.scheme() == QLatin1String("app-settings");
        return true;
    });
    tap(screen->bottomView()->shareButton());
    auto* sheet = qobject_cast<BVTradeShareButtonViewController*>(screen->presentedViewController());
    ASSERT_NE(sheet, nullptr);
    struct Case {
        Status answer;
        bool saves;
    };
    const QString testFolder = sys::DataFolder::path();
    std::vector<std::unique_ptr<QTemporaryDir>> installs;
    for (const Case c : {Case{Status::denied, false}, Case{Status::limited, true}, Case{Status::authorized, true}}) {
        SCOPED_TRACE(int(c.answer));
        // A fresh install: nothing asked yet.
        installs.push_back(std::make_unique<QTemporaryDir>());
        sys::DataFolder::setPath(installs.back()->path());
        EXPECT_EQ(sys::PhotoLibrary::authorizationStatus(), Status::notDetermined);
        sys::PhotoLibrary::setAnswerToRequest(c.answer);
        int pictures = 0;
        for (int save = 0; save < 2; ++save) {
            BVProgressHUD::hide();
            tap(sheet->bottomView()->saveButton());
            EXPECT_EQ(sys::PhotoLibrary::authorizationStatus(), c.answer);
            // The user has answered: a change of heart in the answer is never asked for.
            sys::PhotoLibrary::setAnswerToRequest(c.saves ? Status::denied : Status::authorized);
            if (c.saves) {
                ++pictures;
                ASSERT_TRUE(bvtest::waitUntil([&] { return BVProgressHUD::isShowNow(); }));
                EXPECT_EQ(BVProgressHUD::shared()->text(), QStringLiteral("The picture was saved to the album"));
                EXPECT_EQ(sys::PhotoLibrary::imagePaths().size(), pictures);
                EXPECT_EQ(BVAlertView::shared().showView(), nullptr);
                continue;
            }
            BVPromptAlertView* alert = nullptr;
            ASSERT_TRUE(bvtest::waitUntil([&] { return (alert = qobject_cast<BVPromptAlertView*>(BVAlertView::shared().showView())); }));
            EXPECT_EQ(alert->titleLabel()->text(), QStringLiteral("Cannot access the album"));
            ASSERT_EQ(alert->buttons().size(), 2u);
            EXPECT_EQ(alert->buttons()[0]->currentTitle(), QStringLiteral("Cancel"));
            EXPECT_EQ(alert->buttons()[1]->currentTitle(), QStringLiteral("Settings"));
            const QString toast = BVProgressHUD::isShowNow() ? BVProgressHUD::shared()->text() : QString();
            EXPECT_NE(toast, QStringLiteral("The picture was saved to the album"));
            EXPECT_NE(toast, QStringLiteral("Saving the picture failed"));
            run();
            tap(alert->buttons()[1]);
            EXPECT_EQ(settingsOpened, save + 1);
            EXPECT_EQ(alert->superview(), nullptr) << "the alert went away";
            flushDeletes();
            EXPECT_TRUE(QDir(sys::PhotoLibrary::folder()).entryList(QDir::Files).isEmpty());
        }
    }
    kit::Application::shared().setSettingsOpener({});
    BVProgressHUD::hide();
    sys::DataFolder::setPath(testFolder);
}

// In a right-to-left language the chips run from the right edge and the share button stands at the
// left one, each the same distance inside as in English.
TEST(ShareScreenStrip, ChipsLeadAndTheShareButtonTrailsInBothDirections) {
    for (const char* language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        BVLanguageManager::shared().setLanguage(QString::fromLatin1(language));
        BVTradeShareImageBottomView strip;
        strip.setFrame(QRectF(0, 0, 375, 90));
        strip.layoutIfNeeded();
        const double inset = scaledToWidth(16);
        const auto inStrip = [&](kit::View* v) { return v->convertRect(v->bounds(), &strip); };
        const QRectF share = strip.shareButton()->frame(), chips = strip.collectionView()->frame();
        const QRectF first = inStrip(strip.chipAt(0)), second = inStrip(strip.chipAt(1));
        if (std::string(language) == "ar") {
            EXPECT_NEAR(share.left(), inset, 0.01);
            EXPECT_NEAR(first.right(), 375 - inset, 0.01);
            EXPECT_LT(second.right(), first.left());
            EXPECT_NEAR(chips.left(), share.right() + scaledToWidth(8), 0.01);
        } else {
            EXPECT_NEAR(share.right(), 375 - inset, 0.01);
            EXPECT_NEAR(first.left(), inset, 0.01);
            EXPECT_GT(second.left(), first.right());
            // A chip's title stands 4 after its icon, which stands 10 inside the chip.
            kit::Button* chip = strip.chipAt(0);
            chip->layoutIfNeeded();
            EXPECT_NEAR(chip->titleLabel()->frame().left() - chip->imageView()->frame().right(), scaledToWidth(4), 0.5);
            EXPECT_NEAR(chip->imageView()->frame().left(), scaledToWidth(10), 0.5);
            // The chips end 8 before the button and never run under it: the rest scrolls.
            EXPECT_NEAR(chips.right(), share.left() - scaledToWidth(8), 0.01);
            EXPECT_TRUE(strip.collectionView()->clipsToBounds());
        }
    }
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
}
