/*
 * Checks the kit's Window end to end: device profiles, rotation, device readings, rendered
 * screenshots, and how a scroll view rests against the safe area. Layout is compared as exact
 * frames in points, after layoutIfNeeded has run the pending pass. The screenshot test instead
 * builds a themed card through a helper and samples single pixels of the image. sys::Device is
 * read without being handed a window, so its profile is shared state that outlives a window, and
 * tests that end with resetProfile keep it from reaching the next one.
 */
#include "kit/Color.h"
#include "kit/Font.h"
#include "kit/GradientView.h"
#include "kit/text/Label.h"
#include "kit/ShapeView.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/LayoutGuide.h"
#include "kit/scroll/ScrollView.h"
#include "kit/theme/Theme.h"
#include "kit/device/DeviceOrientation.h"
#include "kit/controller/Screenshot.h"
#include "kit/controller/Window.h"
#include "rx/Rx.h"
#include "support/TestSupport.h"
#include "sys/Device.h"
#include "sys/NotificationCenter.h"

#include <gtest/gtest.h>

using namespace kit;

TEST(Window, DeviceProfilesGiveScreenSizeSafeAreaAndModel) {
    struct Case {
        // Insets run top, left, bottom, right. Turning the phone moves its 47 from the top to both
        // sides and shrinks the bottom from 34 to 21, while the tablet keeps the same insets and
        // only swaps width and height.
        DeviceProfile profile;
        Orientation orientation;
        QSizeF size;
        Insets safe;
        QString model;
    } cases[] = {
        {DeviceProfile::phone(), Orientation::Portrait, {375, 812}, {47, 0, 34, 0}, "iPhone"},
        {DeviceProfile::phoneCompact(), Orientation::Portrait, {375, 667}, {20, 0, 0, 0}, "iPhone"},
        {DeviceProfile::tablet(), Orientation::Portrait, {768, 1024}, {24, 0, 20, 0}, "iPad"},
        {DeviceProfile::phone(), Orientation::Landscape, {812, 375}, {0, 47, 21, 47}, "iPhone"},
        {DeviceProfile::tablet(), Orientation::Landscape, {1024, 768}, {24, 0, 20, 0}, "iPad"},
    };
    for (const auto& c : cases) {
        Window w(c.profile, c.orientation);
        // Comes before the sys::Device checks below, which expect the global device to answer with
        // this window's profile.
        w.makeKey();
        EXPECT_EQ(w.frame().size(), c.size) << c.profile.name.toStdString();
        EXPECT_EQ(w.safeAreaInsets(), c.safe) << c.profile.name.toStdString();
        EXPECT_EQ(w.model(), c.model);
        EXPECT_EQ(QSizeF(sys::Device::screenSize()), c.size);
        EXPECT_EQ(sys::Device::isPad(), c.model == "iPad");
    }
    sys::Device::resetProfile();
}

TEST(Window, RotationRelaysOutAgainstTheSafeArea) {
    Window w;
    auto* content = new View;
    w.setContentView(content);
    auto* bar = new View;
    content->addSubview(bar);
    bar->makeConstraints([&](ConstraintMaker& make) {
        // Pinned to the safe area rather than to the content's edges, so the side insets that
        // appear in landscape narrow the bar without new constraints.
        make.leading().trailing().equalTo(content->safeAreaLayoutGuide());
        make.bottom().equalTo(content->safeAreaLayoutGuide()->anchors().bottom());
        make.height().equalTo(49);
    });
    w.layoutIfNeeded();
    // In portrait the bar's top is 812 - 34 - 49 = 729, and with no side insets it spans the full
    // 375.
    EXPECT_EQ(bar->frame(), QRectF(0, 812 - 34 - 49, 375, 49));
    std::optional<Orientation> told;
    QObject::connect(&w, &Window::orientationChanged, [&](Orientation o) { told = o; });
    // A refused request returns false; the same request succeeds once landscape is allowed, and
    // only then is the signal's value checked.
    w.setAllowsLandscape(false);
    EXPECT_FALSE(w.requestOrientation(Orientation::Landscape));
    w.setAllowsLandscape(true);
    EXPECT_TRUE(w.requestOrientation(Orientation::Landscape));
    EXPECT_EQ(told, Orientation::Landscape);
    w.layoutIfNeeded();
    EXPECT_EQ(content->frame(), QRectF(0, 0, 812, 375));
    // In landscape the top is 375 - 21 - 49 = 305, and the width loses 47 on each side: 812 - 94 =
    // 718.
    EXPECT_EQ(bar->frame(), QRectF(47, 375 - 21 - 49, 812 - 94, 49));
    sys::Device::resetProfile();
}

namespace {

// A small card screen that uses most of the drawing: gradient, shadow, shape, labels, icons.
View* sampleScreen() {
    // Builds a new view tree on each call, so the two renders share no views. Each view is added
    // to its parent before its constraints are made, because equalToSuperview and the links
    // between siblings need the parent in place.
    auto* page = new View;
    themeBackgroundColor(page, ColorPicker::hex({"#151A20", "#FAFAFA"}));
    auto* card = new View;
    page->addSubview(card);
    card->setCornerRadius(14);
    card->setShadow({Qt::black, {0, 4}, 12, 0.3});
    card->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(page->safeAreaLayoutGuide()).offset(10);
        make.leading().trailing().equalToSuperview().inset(14);
        make.height().equalTo(176);
    });
    auto* gradient = new GradientView;
    card->addSubview(gradient);
    gradient->setCornerRadius(14);
    gradient->setStartPoint({0.5, 0});
    gradient->setEndPoint({1, 1});
    // The callback receives the theme index: 0 picks the blue gradient, any other value the pale
    // one. It captures the raw gradient pointer, so it must not run after that view is gone.
    Theme::bind(gradient, "colors", [gradient](int i) {
        gradient->setColors(i == 0 ? std::vector<QColor>{rgb(91, 177, 243), rgb(53, 68, 87)}
                                   : std::vector<QColor>{rgb(219, 223, 255), Qt::white});
    });
    gradient->makeConstraints([&](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    auto* title = new Label("Equity");
    title->setFont(systemFont(14));
    themeTextColor(title, {Qt::white, hexColor("#333333")});
    card->addSubview(title);
    title->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(10);
        make.leading().equalToSuperview().offset(20);
    });
    // Template mode makes the icon take the tint set below instead of its own colours.
    auto* help = new ImageView(Image::named("secFloor_dialog").withRenderingMode(Image::RenderingMode::Template));
    themeTintColor(help, ColorPicker{Qt::white, hexColor("#333333")}.withAlpha(0.5));
    card->addSubview(help);
    help->makeConstraints([&](ConstraintMaker& make) {
        make.leading().equalTo(title->anchors().trailing()).offset(4);
        make.centerY().equalTo(title);
        make.size().equalTo(QSizeF(12, 12));
    });
    auto* value = new Label("$12,345.67");
    value->setFont(systemFont(24, FontWeight::Semibold));
    themeTextColor(value, {Qt::white, hexColor("#333333")});
    card->addSubview(value);
    value->makeConstraints([&](ConstraintMaker& make) {
        make.leading().equalTo(title);
        make.top().equalTo(title->anchors().bottom()).offset(6);
    });
    auto* ring = new ShapeView;
    card->addSubview(ring);
    QPainterPath circle;
    // The 6-wide stroke is centred on the path, reaching 3 beyond it. A 52 circle at 4 therefore
    // paints from 1 to 59 and stays inside the 60 by 60 view.
    circle.addEllipse(QRectF(4, 4, 52, 52));
    ring->setPath(circle);
    // A default QColor is invalid rather than black, which leaves the ring without a fill colour.
    ring->setFillColor(QColor());
    ring->setStrokeColor(rgb(20, 179, 116));
    ring->setLineWidth(6);
    ring->setLineCap(LineCap::Round);
    ring->setStrokeEnd(0.7);
    ring->makeConstraints([&](ConstraintMaker& make) {
        make.trailing().bottom().equalToSuperview().inset(20);
        make.size().equalTo(QSizeF(60, 60));
    });
    return page;
}

// Takes a point in layout units and multiplies by the render scale to find the pixel: (5, 5) at
// scale 2 reads pixel (10, 10). The result runs from 0 for white to 255 for black.
double darkness(const QImage& img, QPointF point, double scale) {
    return 255 - qGray(img.pixel((point * scale).toPoint()));
}

} // namespace

TEST(Window, DeviceReadingsTurnTheInterfaceAndAreAnnounced) {
    Window w;
    std::vector<int> posted;
    // Declared after the vector the observer writes to, so it is destroyed first and the
    // subscription ends while that vector still exists.
    rx::DisposeBag bag;
    sys::NotificationCenter::defaultCenter().addObserver(deviceOrientationDidChangeNotification,
                                                         [&](const sys::Notification& n) { posted.push_back(n.object.toInt()); }, bag);
    // The order matters, since each step starts from the orientation the last one left. Face-up
    // and upside-down come after a landscape reading, so staying in landscape shows that they do
    // not turn the interface.
    struct Step {
        DeviceOrientation reading;
        Orientation interface;
    } steps[] = {
        {DeviceOrientation::LandscapeRight, Orientation::Landscape},
        {DeviceOrientation::LandscapeLeft, Orientation::Landscape},
        {DeviceOrientation::FaceUp, Orientation::Landscape}, // flat on a table: no turn
        {DeviceOrientation::PortraitUpsideDown, Orientation::Landscape},
        {DeviceOrientation::Portrait, Orientation::Portrait},
    };
    for (const Step& step : steps) {
        setDeviceOrientation(w, step.reading);
        EXPECT_EQ(deviceOrientation(w), step.reading);
        EXPECT_EQ(w.orientation(), step.interface) << int(step.reading);
    }
    // The numbers are the readings' enum values in step order. All five are posted, including
    // those that left the interface as it was.
    EXPECT_EQ(posted, (std::vector<int>{4, 3, 5, 2, 1}));
    // A turn of the interface alone reads as landscape-left; a window kept upright still reads the device.
    w.setOrientation(Orientation::Landscape);
    // The last reading was portrait, so this value comes from turning the interface, which also
    // posts a 3.
    EXPECT_EQ(deviceOrientation(w), DeviceOrientation::LandscapeLeft);
    EXPECT_EQ(posted.back(), 3);
    w.setOrientation(Orientation::Portrait);
    w.setAllowsLandscape(false);
    setDeviceOrientation(w, DeviceOrientation::LandscapeRight);
    EXPECT_EQ(w.orientation(), Orientation::Portrait);
    EXPECT_EQ(deviceOrientation(w), DeviceOrientation::LandscapeRight);
    sys::Device::resetProfile();
}

TEST(Window, ScreenshotsRenderAProfileThemeAndLanguage) {
    const QString dir = bvtest::dataFolder();
    ScreenshotOptions dark;
    QImage a = renderScreen(sampleScreen, dark);
    // Default options give the phone in portrait at two pixels per point: 375 x 2 by 812 x 2.
    ASSERT_EQ(a.size(), QSize(750, 1624));
    ScreenshotOptions light{DeviceProfile::tablet(), Orientation::Portrait, 1, "ar", 1};
    QImage b = renderScreen(sampleScreen, light);
    EXPECT_EQ(b.size(), QSize(768, 1024));
    EXPECT_EQ(Theme::index(), 0); // put back
    // The point lies outside the card, which starts 14 in from the side, so it samples the page
    // colour. #151A20 has a grey of about 25, giving 230; #FAFAFA gives 5.
    EXPECT_GT(darkness(a, {5, 5}, 2), 200);  // the dark page
    EXPECT_LT(darkness(b, {5, 5}, 1), 10);   // the light page
    EXPECT_TRUE(saveScreenshot(a, dir + "/shots/sample-dark.png"));
    EXPECT_TRUE(saveScreenshot(b, dir + "/shots/sample-light-ar.png"));
    // Setting this variable keeps copies in a chosen folder for viewing; the test's result does
    // not depend on them.
    if (qEnvironmentVariableIsSet("BV_SCREENSHOT_DIR")) {
        saveScreenshot(a, qEnvironmentVariable("BV_SCREENSHOT_DIR") + "/sample-dark.png");
        saveScreenshot(b, qEnvironmentVariable("BV_SCREENSHOT_DIR") + "/sample-light-ar.png");
    }
}

// A list that first lay under the status bar (resting below its safe-area inset) and is then
// placed under a bar, out of the safe area, rests at its start: its content begins at its top.
TEST(Window, AScrollViewMovedOutOfTheSafeAreaRestsAtItsStart) {
    Window window(DeviceProfile::phone());
    window.makeKeyAndVisible();  // frames change at once, with their resize events
    auto* list = new ScrollView;
    list->setContentSize({375, 2000});
    window.addSubview(list);
    list->setFrame({0, 0, 375, 812});
    list->layoutIfNeeded();
    // An assertion that stops the test, because the later steps mean nothing unless the list
    // starts at rest at -47.
    ASSERT_DOUBLE_EQ(list->contentOffset().y(), -window.safeAreaInsets().top);
    // A top of 91 is below the 47 inset, so nothing is left to clear. Keeping the old offset of
    // -47 would leave a 47-high gap above the content.
    list->setFrame({0, 91, 375, 721});
    list->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(list->minimumContentOffset().y(), 0);
    EXPECT_DOUBLE_EQ(list->contentOffset().y(), 0);
    // Back under the status bar it rests below the inset again; a list scrolled away stays put.
    list->setFrame({0, 0, 375, 812});
    list->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(list->contentOffset().y(), -window.safeAreaInsets().top);
    // 300 is away from the resting position, so the same move that shifted the offset from -47 to
    // 0 must now leave it alone.
    list->setContentOffset({0, 300});
    list->setFrame({0, 91, 375, 721});
    list->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(list->contentOffset().y(), 300);
}
