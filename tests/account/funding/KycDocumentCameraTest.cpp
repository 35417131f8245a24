// The document camera and the photo areas that open it, in a window with the back camera fed by
// a picture and time virtual.
#include "KycWindowTest.h"
#include "account/kyc/BVCameraNavBar.h"
#include "account/kyc/BVCameraView.h"
#include "account/kyc/BVCameraViewController.h"
#include "account/kyc/BVDocumentPhotoViews.h"
#include "base/progress/BVProgressHUD.h"
#include "base/display/ScreenMetrics.h"
#include "account/palette/AccountPalette.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/alert/AlertController.h"
#include "kit/controller/NavigationController.h"
#include "kit/image/ImageView.h"
#include "kit/media/Camera.h"
#include "kit/controller/Screenshot.h"
#include "rx/Rx.h"
#include "support/Looks.h"
#include "support/Taps.h"
#include "sys/Localization.h"
#include "foundation/palette/TextColors.h"

#include <QImage>
#include <QPointer>
#include <gtest/gtest.h>
#include <memory>

namespace {

class KycDocumentCameraTest : public bvtest::KycWindowTest {
protected:
    QList<QImage> handed;
    QString card;

    void SetUp() override {
        card = bvtest::dataFolder() + "/camera-card.png";
        QImage picture(64, 40, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        picture.save(card);
        kit::Camera::setSource(kit::Camera::Position::back, card);
        kit::Camera::setAuthorizationStatus(kit::Camera::Authorization::authorized);
        bvtest::KycWindowTest::SetUp();
    }
    BVCameraViewController* open(std::optional<int> type) {
        auto* camera = new BVCameraViewController;
        camera->type = type;
        camera->finishShoot = [this](const QImage& image) { handed.append(image); };
        navigation->pushViewController(camera, false);
        run();
        frames(2);
        return camera;
    }
    QColor colourAt(QPointF point) const { return kit::renderView(window.get(), 1).pixelColor(point.toPoint()); }
    static bool shown(kit::View* v) { return v && v->isVisibleTo(v->window()); }
};

} // namespace

// Each shot type shows its own title and first instruction, and the common second one.
TEST_F(KycDocumentCameraTest, EveryShotTypeShowsItsTitleAndInstructions) {
    const struct {
        std::optional<int> type;
        const char* title;
        const char* firstTip;
    } cases[] = {{std::nullopt, "拍摄身份证（正面）", "拍摄要求1"}, {1, "拍摄身份证（正面）", "拍摄要求1"}, {2, "拍摄身份证（反面）", "拍摄要求2"},
                 {3, "护照", "拍摄要求3"},                         {4, "签证", "拍摄要求4"},             {5, "驾驶证", "拍摄要求5"}};
    for (const auto& c : cases) {
        BVCameraViewController* camera = open(c.type);
        EXPECT_EQ(camera->titleLabel()->text(), sys::localized(QString::fromUtf8(c.title))) << c.title;
        EXPECT_EQ(camera->firstTipLabel()->text(), sys::localized(QString::fromUtf8(c.firstTip)));
        EXPECT_EQ(camera->secondTipLabel()->text(), sys::localized(QStringLiteral("拍摄要求22")));
        EXPECT_GT(camera->secondTipLabel()->frame().top(), camera->firstTipLabel()->frame().bottom());
        navigation->popViewController(false);
        run();
    }
}

// The panels' instructions and their buttons all show: at the lengths as given where they fit (the
// tall phone, the tablet), and on the compact phone, where those lengths would put the shutter over
// the instructions, the buttons keep clear of the texts and the panel holds them all, in every
// shot type's texts and in a longer language too.
TEST_F(KycDocumentCameraTest, TheInstructionsAndTheButtonsUnderThemAllShowOnEveryPhone) {
    for (const kit::DeviceProfile& profile : {kit::DeviceProfile::phone(), kit::DeviceProfile::phoneCompact(), kit::DeviceProfile::tablet()})
        for (const char* language : {"en", "de"})
            for (const int type : {1, 3}) {
                SCOPED_TRACE(profile.name.toStdString() + " " + language + " " + std::to_string(type));
                window->setProfile(profile);
                window->setLanguage(QString::fromLatin1(language));
                run();
                BVCameraViewController* camera = open(type);
                kit::View* panel = camera->shutterPanel();
                const auto in = [panel](kit::View* v) { return v->convertRect(v->bounds(), panel); };
                const QRectF shutter = in(camera->takeButton()), caption = in(camera->shutterCaptionLabel());
                EXPECT_GE(shutter.top(), in(camera->secondTipLabel()).bottom()) << "the shutter leaves the instructions clear";
                EXPECT_GE(in(camera->secondTipLabel()).top(), in(camera->firstTipLabel()).bottom());
                EXPECT_LE(caption.bottom() + bottomSafeAreaInset(), panel->bounds().height() + 0.5) << "the caption shows";
                EXPECT_GE(in(camera->overButton()).top(), in(camera->confirmationTipsLabel()).bottom()) << "done leaves the shot's notes clear";
                EXPECT_LE(in(camera->againButton()).bottom() + bottomSafeAreaInset(), panel->bounds().height() + 0.5);
                if (profile.name != kit::DeviceProfile::phoneCompact().name) {
                    // Where they fit, the lengths as given: the panel 25 over the camera, the shutter
                    // 60 above the safe area.
                    EXPECT_NEAR(panel->frame().top(), scaledToWidth(475 - 25), 0.5);
                    EXPECT_NEAR(panel->bounds().height() - bottomSafeAreaInset() - shutter.bottom(), scaledToWidth(60), 0.5);
                }
                navigation->popViewController(false);
                run();
            }
    window->setLanguage(QStringLiteral("en"));
    window->setProfile(kit::DeviceProfile::phone());
}

// The shutter panel lies over the camera's bottom; a shot covers the camera and, with the
// confirmation panel, the shutter panel; retake goes back to the camera, done hands the shot over
// once and goes back, back hands nothing over.
TEST_F(KycDocumentCameraTest, AShotIsConfirmedRetakenAndHandedOverOnDone) {
    BVCameraViewController* camera = open(1);
    kit::View* panel = camera->shutterPanel();
    EXPECT_NEAR(panel->frame().top(), scaledToWidth(475 - 25), 0.5);
    const QRectF shutter = camera->takeButton()->convertRect(camera->takeButton()->bounds(), nullptr);
    EXPECT_NEAR(shutter.width(), scaledToWidth(50), 0.5);
    EXPECT_NEAR(shutter.center().x(), window->bounds().center().x(), 0.5);
    EXPECT_EQ(colourAt({shutter.left() + 2, shutter.center().y()}), GlobalPicker::shutterRing()) << "the shutter's ring";
    EXPECT_EQ(colourAt(shutter.center()), GlobalPicker::themeBlueColor());
    EXPECT_FALSE(shown(camera->confirmationPanel()));
    EXPECT_FALSE(shown(camera->overButton()));

    tap(camera->takeButton());
    ASSERT_TRUE(camera->showsShot());
    ASSERT_TRUE(shown(camera->confirmationPanel()));
    EXPECT_EQ(camera->confirmationPanel()->frame(), panel->frame());
    const auto labels = camera->confirmationPanel()->findChildren<kit::Label*>();
    const bool titled = std::any_of(labels.begin(), labels.end(), [](kit::Label* l) { return l->text() == sys::localized("拍摄完毕!"); });
    EXPECT_TRUE(titled);
    // Where the frame's shade darkened the camera's picture, the shot now shows as taken.
    EXPECT_EQ(colourAt({8, scaledToWidth(475) / 2}), QColor(Qt::blue));
    EXPECT_EQ(camera->againButton()->title(), sys::localized("重拍"));
    EXPECT_GT(camera->againButton()->frame().top(), camera->overButton()->frame().bottom());

    tap(camera->againButton());
    EXPECT_FALSE(camera->showsShot());
    EXPECT_FALSE(shown(camera->confirmationPanel()));
    EXPECT_TRUE(handed.isEmpty());
    tap(camera->takeButton());
    tap(camera->overButton());
    ASSERT_EQ(handed.size(), 1);
    EXPECT_EQ(handed[0].size(), QSize(64, 40));
    EXPECT_EQ(top(), root);

    BVCameraViewController* again = open(2);
    tap(again->takeButton());
    tap(again->backButton());
    EXPECT_EQ(top(), root);
    EXPECT_EQ(handed.size(), 1) << "back hands nothing over";
}

// The shipped identity card feed lies inside the frame's hole on a phone, a compact phone and a
// tablet, and its shot shows the card where and as wide and high as the live picture did.
TEST_F(KycDocumentCameraTest, TheShippedCardSitsInTheFrameAndItsShotKeepsItsShape) {
    kit::Camera::setSource(kit::Camera::Position::back, QStringLiteral(BV_TEST_DATA "/../../resources/camera/id-card.svg"));
    const QColor cardColours[] = {QColor(0xe9, 0xee, 0xf5), QColor(0x3d, 0x6f, 0xb6)};  // its face and its band
    // The card in the camera area: the box of the pixels of its colours (the shade dims them outside
    // the hole, so only the part inside counts in the live picture).
    const auto cardBox = [&](const QImage& picture, double cameraHeight) {
        QRect box;
        for (int y = 0; y < int(cameraHeight) && y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QColor c = picture.pixelColor(x, y);
                for (const QColor& card : cardColours)
                    if (std::abs(c.red() - card.red()) + std::abs(c.green() - card.green()) + std::abs(c.blue() - card.blue()) < 12)
                        box |= QRect(x, y, 1, 1);
            }
        return box;
    };
    for (const kit::DeviceProfile& profile : {kit::DeviceProfile::phone(), kit::DeviceProfile::phoneCompact(), kit::DeviceProfile::tablet()}) {
        SCOPED_TRACE(profile.name.toStdString());
        window = std::make_unique<kit::Window>(profile);
        forgetDeviceFacts();
        navigation = new kit::NavigationController(new kit::ViewController);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        run();
        BVCameraViewController* camera = open(1);
        window->layoutIfNeeded();
        const double cameraHeight = scaledToWidth(475);
        const QRectF hole = HollowView::holeRect({window->bounds().width(), cameraHeight}, window->bounds().width());
        // The camera hands its first frames in on its own time: the card shows once one has come.
        QRect live;
        ASSERT_TRUE(bvtest::waitUntil([&] {
            frames(1);
            live = cardBox(kit::renderView(window.get(), 1), cameraHeight);
            return live.width() > hole.width() / 4;
        })) << "no frame of the card came";
        // The whole card shows: its box inside the hole, with some of the hole around it.
        EXPECT_GT(live.left(), hole.left() + 1) << "the card is narrower than the frame";
        EXPECT_LT(live.right(), hole.right() - 1);
        EXPECT_GT(live.top(), hole.top() + 1) << "the card is lower than the frame";
        EXPECT_LT(live.bottom(), hole.bottom() - 1);
        tap(camera->takeButton());
        ASSERT_TRUE(camera->showsShot());
        window->layoutIfNeeded();
        const QRect shot = cardBox(kit::renderView(window.get(), 1), cameraHeight);
        EXPECT_NEAR(shot.left(), live.left(), 2);
        EXPECT_NEAR(shot.right(), live.right(), 2);
        EXPECT_NEAR(shot.top(), live.top(), 2);
        EXPECT_NEAR(shot.bottom(), live.bottom(), 2);
        window.reset();
        flushDeletes();
    }
    window = std::make_unique<kit::Window>();
    forgetDeviceFacts();
}

// A photo area shows the photo handed back under a dim with the way to take it again, and
// publishes it; a second photo replaces the first.
TEST_F(KycDocumentCameraTest, APhotoAreaShowsThePhotoWithTheWayToTakeItAgain) {
    auto* slot = new BVDocumentPhotoSlot(1, QStringLiteral("上传身份证(正面)"));
    root->view()->addSubview(slot);
    slot->setFrame({16, 200, 343, scaledToWidth(122)});
    run();
    EXPECT_FALSE(shown(slot->showImageView()));
    tap(slot);
    auto* camera = dynamic_cast<BVCameraViewController*>(top());
    ASSERT_TRUE(camera);
    frames(2);
    tap(camera->takeButton());
    tap(camera->overButton());
    ASSERT_EQ(top(), root);
    EXPECT_TRUE(shown(slot->showImageView()));
    EXPECT_TRUE(shown(slot->reloadLabel()));
    EXPECT_EQ(slot->reloadLabel()->text(), sys::localized("重新上传"));
    ASSERT_TRUE(slot->image.value());
    EXPECT_EQ(slot->image.value()->size(), QSize(64, 40));
    QImage second(32, 32, QImage::Format_RGB32);
    second.fill(Qt::red);
    slot->finishShoot(second);
    EXPECT_EQ(slot->image.value()->size(), QSize(32, 32));
}

// Without a camera a tap only explains; with the camera's use refused it offers the way to the
// settings; neither opens the camera nor changes the area.
TEST_F(KycDocumentCameraTest, APhotoAreaExplainsWhyTheCameraCannotOpen) {
    auto* slot = new BVDocumentPhotoSlot(3, QStringLiteral("上传护照"));
    root->view()->addSubview(slot);
    slot->setFrame({16, 200, 343, scaledToWidth(122)});
    run();
    kit::Camera::setSource(kit::Camera::Position::back, QString());
    kit::Camera::setSource(kit::Camera::Position::front, QString());
    tap(slot);
    EXPECT_EQ(BVProgressHUD::shared()->text(), sys::localized("当前设备不支持相机功能"));
    EXPECT_EQ(top(), root);
    EXPECT_FALSE(root->presentedViewController());

    // A device with a front camera only has a camera: the tap opens the document camera.
    kit::Camera::setSource(kit::Camera::Position::front, card);
    BVProgressHUD::hide();
    tap(slot);
    EXPECT_TRUE(dynamic_cast<BVCameraViewController*>(top())) << "a front camera alone is a camera";
    navigation->popToRootViewController(false);
    run();
    kit::Camera::setSource(kit::Camera::Position::front, QString());

    kit::Camera::setSource(kit::Camera::Position::back, card);  // the camera again, with its use refused
    kit::Camera::setAuthorizationStatus(kit::Camera::Authorization::denied);
    const std::shared_ptr<void> askAgainAfter(nullptr, [](void*) {
        kit::Camera::setAuthorizationStatus(kit::Camera::Authorization::notDetermined);
    });
    tap(slot);
    auto* alert = qobject_cast<kit::AlertController*>(root->presentedViewController());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), QStringLiteral("无法使用相机"));
    ASSERT_EQ(alert->actions().size(), 2u);
    EXPECT_EQ(alert->actions()[0].title, QStringLiteral("取消"));
    EXPECT_EQ(alert->actions()[1].title, QStringLiteral("设置"));
    EXPECT_EQ(top(), root);
    EXPECT_FALSE(shown(slot->showImageView()));
}

// The capture on its own, as the camera screen drives it with its two tap streams: the back
// camera's picture over the whole view under the shade's top 475 points, none published before the
// first still, each still of the camera in use published, the switch only to a camera that exists,
// and taps that come after the view has gone doing nothing.
TEST_F(KycDocumentCameraTest, TheCapturePublishesEachStillOfTheCameraInUse) {
    kit::Camera::setSource(kit::Camera::Position::front, QString());
    rx::PublishSubject<rx::Unit> switchTap, takeTap;
    QPointer<BVCameraView> capture = new BVCameraView(switchTap.asObservable(), takeTap.asObservable());
    root->view()->addSubview(capture);
    capture->setFrame({0, 0, window->bounds().width(), scaledToWidth(475)});
    std::vector<std::optional<QImage>> published;
    rx::DisposeBag bag;
    bag.insert(capture->imageSubject.asObservable().subscribe([&](const std::optional<QImage>& image) { published.push_back(image); }));
    ASSERT_EQ(published.size(), 1u);
    EXPECT_FALSE(published[0]) << "none before the first still";
    capture->startRunning();
    frames(2);
    EXPECT_EQ(capture->previewView()->frame(), capture->bounds());
    EXPECT_EQ(capture->shadeView()->frame(), QRectF(0, 0, capture->bounds().width(), scaledToWidth(475)));
    EXPECT_EQ(colourAt(capture->shadeView()->frame().center()), QColor(Qt::blue)) << "the card's frame shows the camera";
    EXPECT_NE(colourAt({4, capture->bounds().height() - 4}), QColor(Qt::blue)) << "the shade darkens the rest";

    takeTap.onNext(rx::Unit{});
    ASSERT_EQ(published.size(), 2u);
    ASSERT_TRUE(published[1]);
    EXPECT_EQ(published[1]->pixelColor(10, 10), QColor(Qt::blue));

    switchTap.onNext(rx::Unit{});
    EXPECT_EQ(capture->cameraPosition(), int(kit::Camera::Position::back)) << "no front camera: the back one stays";
    const QString front = bvtest::dataFolder() + "/camera-front.png";
    QImage red(64, 40, QImage::Format_RGB32);
    red.fill(Qt::red);
    red.save(front);
    kit::Camera::setSource(kit::Camera::Position::front, front);
    switchTap.onNext(rx::Unit{});
    EXPECT_EQ(capture->cameraPosition(), int(kit::Camera::Position::front));
    frames(2);
    takeTap.onNext(rx::Unit{});
    ASSERT_EQ(published.size(), 3u);
    EXPECT_EQ(published[2]->pixelColor(10, 10), QColor(Qt::red));

    delete capture.data();
    switchTap.onNext(rx::Unit{});
    takeTap.onNext(rx::Unit{});
    EXPECT_EQ(published.size(), 3u);
    kit::Camera::setSource(kit::Camera::Position::front, QString());
}

// The camera bar's two icons at its trailing end, in both reading directions: the torch 24 points
// square and 14 from the edge, the camera switch 10 before it, both centred; a tap on the torch
// swaps its picture and a second one brings the first back.
TEST_F(KycDocumentCameraTest, TheCameraBarsIconsStandAtItsTrailingEnd) {
    for (const char* language : {"en", "ar"}) {
        bvtest::LanguageWindow shown(language);
        auto* bar = new BVCameraNavBar;
        shown.screen->view()->addSubview(bar);
        bar->setFrame({0, 44, 375, 44});
        shown.window.layoutIfNeeded();
        const double icon = scaledToWidth(24);
        const QRectF torch = bar->flashlightButton()->frame(), camera = bar->cameraButton()->frame();
        EXPECT_NEAR(torch.width(), icon, 0.01) << language;
        EXPECT_NEAR(torch.height(), icon, 0.01);
        EXPECT_NEAR(camera.width(), icon, 0.01);
        EXPECT_NEAR(shown.fromTrailing(torch, 375), scaledToWidth(14), 0.01) << language;
        EXPECT_NEAR(shown.fromTrailing(camera, 375) - shown.fromTrailing(torch, 375) - icon, scaledToWidth(10), 0.01) << language;
        EXPECT_NEAR(torch.center().y(), 22, 0.01);
        EXPECT_NEAR(camera.center().y(), 22, 0.01);
        EXPECT_EQ(bar->cameraButton()->backgroundImage().name(), "camera_switch");
        kit::Button* light = bar->flashlightButton();
        EXPECT_EQ(light->backgroundImage(kit::StateNormal).name(), "flashlight_nol");
        EXPECT_EQ(light->backgroundImage(kit::StateSelected).name(), "flashlight_sel");
        bvtest::tapOn(&shown.window, light);
        EXPECT_TRUE(light->isSelected());
        bvtest::tapOn(&shown.window, light);
        EXPECT_FALSE(light->isSelected());
    }
}
