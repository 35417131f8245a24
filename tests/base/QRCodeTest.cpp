// The one QR maker and its view: the quiet zone of four light modules, dark on light in both
// themes, whole pixels a module; the share strip's code, read back by a reader the app does not use.
#include "base/share/BVQRCode.h"
#include "base/share/BVQRCodeView.h"
#include "base/share/BVShareCodeView.h"
#include "base/palette/BasePalette.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/stores/BVSessionStore.h"
#include "kit/image/Image.h"
#include "kit/theme/Theme.h"
#include "rx/BehaviorRelay.h"
#include "support/QrReader.h"
#include "support/WindowTest.h"
#include "sys/JSON.h"
#include "foundation/palette/SurfaceColors.h"

#include <QJsonObject>
#include <QPainter>

namespace {

const QString kLink = QStringLiteral("https://www.brisvale.example/invite?code=BV7Q2K");

// Whether every module of the picture is one flat square of `pixels` pixels, `origin` its corner.
bool drawnOnWholePixels(const QImage& picture, QPoint origin, const BVQRCode& code, int pixels) {
    for (int y = 0; y < code.modules(); ++y)
        for (int x = 0; x < code.modules(); ++x) {
            const QRgb want = code.grid().pixel(x, y);
            for (int dy = 0; dy < pixels; ++dy)
                for (int dx = 0; dx < pixels; ++dx)
                    if (picture.pixel(origin.x() + x * pixels + dx, origin.y() + y * pixels + dy) != want) return false;
        }
    return true;
}

// The picture on a dark ground, as a photo gallery in the dark shows a saved code.
QImage onDarkGround(const QImage& picture) {
    QImage ground(picture.size() + QSize(60, 60), QImage::Format_RGB32);
    ground.fill(GlobalPicker::themeBackgroundBase().at(0));
    QPainter(&ground).drawImage(30, 30, picture);
    return ground;
}

class SignedInUser {
public:
    explicit SignedInUser(const QString& link) : m_saved(BVSessionStore::shared().userModel().value()) {
        BVSessionStore::shared().userModel().accept(BVUserModel(sys::JSON(QJsonObject{{"recom_url", link}})));
    }
    ~SignedInUser() { BVSessionStore::shared().userModel().accept(m_saved); }

private:
    std::optional<BVUserModel> m_saved;
};

} // namespace

// The picture keeps four light modules around the code, every module whole pixels, as many as fit
// the size asked for (at least two); it reads on a dark ground too, with the logo in its middle.
TEST(QRCode, PicturesKeepTheQuietZoneOnWholePixels) {
    const BVQRCode code = BVQRCode::encode(kLink);
    ASSERT_FALSE(code.isNull());
    EXPECT_EQ(code.modules(), 41 + 2 * BVQRCode::quietZone);
    for (int y = 0; y < code.modules(); ++y)
        for (int x = 0; x < code.modules(); ++x)
            if (x < 4 || y < 4 || x >= code.modules() - 4 || y >= code.modules() - 4) {
                ASSERT_EQ(code.grid().pixel(x, y), GlobalPicker::qrBackground().rgb()) << x << ',' << y;
            }
    EXPECT_EQ(code.grid().pixel(4, 4), GlobalPicker::qrModule().rgb()) << "the finder pattern starts inside the quiet zone";

    struct Case { int pixels, modulePixels; };
    for (const Case& c : {Case{316, 6}, Case{132, 2}, Case{66, 2}, Case{49 * 7, 7}}) {
        const QImage picture = code.imageFitting(c.pixels, kit::Image());
        ASSERT_EQ(picture.width(), c.modulePixels * code.modules()) << c.pixels;
        EXPECT_TRUE(drawnOnWholePixels(picture, {}, code, c.modulePixels)) << c.pixels;
        EXPECT_EQ(bvtest::readQrCodes(onDarkGround(picture)), QStringList{kLink}) << c.pixels;
    }
    const QImage withLogo = code.imageFitting(316, kit::Image::named(QStringLiteral("app_logo")));
    int coloured = 0;  // the modules are grey; the logo is not
    for (int y = withLogo.height() * 2 / 5; y < withLogo.height() * 3 / 5; ++y)
        for (int x = withLogo.width() * 2 / 5; x < withLogo.width() * 3 / 5; ++x)
            coloured += qRed(withLogo.pixel(x, y)) != qBlue(withLogo.pixel(x, y));
    EXPECT_GT(coloured, 100) << "the logo sits in the middle";
    EXPECT_EQ(bvtest::readQrCodes(onDarkGround(withLogo)), QStringList{kLink});
    EXPECT_TRUE(BVQRCode::encode(QString()).isNull());
    EXPECT_TRUE(code.imageFitting(0, kit::Image()).isNull());
}

// A picture of a code on whole pixels with its quiet zone (a payee's code from the server) reads
// back as the code; a scaled one, or one without the quiet zone, is no grid and stays a picture.
TEST(QRCode, APictureOfACodeOnWholePixelsReadsBackAsTheCode) {
    const BVQRCode code = BVQRCode::encode(kLink);
    for (int modulePixels : {1, 3, 6}) {
        const BVQRCode read = BVQRCode::fromPicture(code.image(modulePixels, kit::Image()));
        ASSERT_FALSE(read.isNull()) << modulePixels;
        EXPECT_EQ(read.grid(), code.grid()) << modulePixels;
    }
    const QImage picture = code.image(6, kit::Image());
    EXPECT_TRUE(BVQRCode::fromPicture(picture.scaled(316, 316, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)).isNull());
    const int margin = 6 * BVQRCode::quietZone;
    EXPECT_TRUE(BVQRCode::fromPicture(picture.copy(margin, margin, picture.width() - 2 * margin, picture.height() - 2 * margin)).isNull());
    EXPECT_TRUE(BVQRCode::fromPicture(kit::Image::named(QStringLiteral("app_logo")).toImage(1)).isNull());
}

class QRCodeViewTest : public bvtest::WindowTest, public ::testing::WithParamInterface<int> {
protected:
    kit::ViewController* root = new kit::ViewController;
    void SetUp() override {
        kit::Theme::setIndex(GetParam());
        window->setRootViewController(root);
        window->makeKeyAndVisible();
        run();
    }
};

// The view draws the code over its whole box on the light colour, centred on whole device pixels
// of the screen: a box of 158 points holds three pixels a module of 49 modules on a 1× screen.
// A box too small for two pixels a module (66 points) asks for more room.
TEST_P(QRCodeViewTest, DrawsOnWholeScreenPixelsAndReadsInBothThemes) {
    auto* view = new BVQRCodeView;
    root->view()->addSubview(view);
    const BVQRCode code = BVQRCode::encode(kLink);
    view->setCode(code, 158);
    view->setFrame({40.5, 200, 158, 158});
    run();
    const QRectF frame = view->convertRect(view->bounds(), nullptr);
    const QImage picture = window->grab().toImage();
    const double ratio = window->devicePixelRatioF();
    const int modulePixels = int((158 * ratio) / code.modules());
    bool found = false;
    // Somewhere in the box the modules lie flat on whole pixels.
    for (int oy = int(frame.top() * ratio); oy <= int(frame.bottom() * ratio) - modulePixels * code.modules() && !found; ++oy)
        for (int ox = int(frame.left() * ratio); ox <= int(frame.right() * ratio) - modulePixels * code.modules() && !found; ++ox)
            found = drawnOnWholePixels(picture, {ox, oy}, code, modulePixels);
    EXPECT_TRUE(found);
    EXPECT_EQ(bvtest::readQrCodes(bvtest::windowPictureAround(window.get(), frame)), QStringList{kLink});
    EXPECT_GE(view->sideFor(66) * ratio, 2.0 * code.modules());
    EXPECT_EQ(view->sideFor(200), 200);
    // Its image is the picture that is saved: the box at the pictures' scale.
    EXPECT_EQ(view->image().toImage(2).width(), 6 * code.modules());
}

// The share strip has the signed-in user's code as soon as it is made (a picture taken at once
// holds it), drawn at two pixels a module or more, and it reads against the strip in both themes.
TEST_P(QRCodeViewTest, ShareStripCodeIsThereAtOnceAndReads) {
    const SignedInUser user(kLink);
    auto* strip = new BVShareCodeView;
    EXPECT_FALSE(strip->codeView()->code().isNull()) << "no wait for the main loop";
    root->view()->addSubview(strip);
    strip->setFrame({0, 300, 375, 104});
    run();
    const QRectF code = strip->codeView()->convertRect(strip->codeView()->bounds(), nullptr);
    EXPECT_GE(code.width() * window->devicePixelRatioF(), 2.0 * strip->codeView()->code().modules());
    EXPECT_GE(code.top(), 300) << "inside the strip";
    EXPECT_LE(code.bottom(), 404);
    EXPECT_EQ(bvtest::readQrCodes(bvtest::windowPictureAround(window.get(), strip->frame())), QStringList{kLink});
}

// The strip on screen follows the app's user, read from the window each time: none at first (no
// code), a sign-in fills the code, a new invite link replaces it, a sign-out takes it away (a picture
// shared then carries no one's link) and the next sign-in brings it back; a user without a link has
// none.
TEST_P(QRCodeViewTest, ShareStripCodeFollowsTheUser) {
    const std::optional<BVUserModel> saved = BVSessionStore::shared().userModel().value();
    BVSessionStore::shared().userModel().accept(std::nullopt);
    auto* strip = new BVShareCodeView;
    root->view()->addSubview(strip);
    strip->setFrame({0, 300, 375, 104});
    const auto shownCodes = [&] {
        run();
        return bvtest::readQrCodes(bvtest::windowPictureAround(window.get(), strip->frame()));
    };
    EXPECT_TRUE(shownCodes().isEmpty()) << "nobody signed in";
    const QString other = QStringLiteral("https://www.brisvale.example/invite?code=ZX81QW");
    struct Step {
        const char* what;
        std::optional<QString> link; // the user's invite link; none: signed out
        QStringList shown;
    };
    for (const Step& step : {Step{"sign-in", kLink, {kLink}}, Step{"a new link", other, {other}}, Step{"sign-out", std::nullopt, {}},
                             Step{"signed in again", kLink, {kLink}}, Step{"a user without a link", QString(), {}}}) {
        SCOPED_TRACE(step.what);
        if (step.link)
            BVSessionStore::shared().userModel().accept(BVUserModel(sys::JSON(QJsonObject{{"recom_url", *step.link}})));
        else
            BVSessionStore::shared().userModel().accept(std::nullopt);
        EXPECT_EQ(shownCodes(), step.shown);
    }
    BVSessionStore::shared().userModel().accept(saved);
}

INSTANTIATE_TEST_SUITE_P(Themes, QRCodeViewTest, ::testing::Values(0, 1), [](const auto& info) { return info.param == 0 ? "Dark" : "Light"; });
