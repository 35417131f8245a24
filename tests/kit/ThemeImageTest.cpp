/*
 * Checks that bound colours and images follow the current theme, and that images are looked up,
 * tinted, scaled and clipped as asked. Pickers hold one entry for each theme index;
 * Theme::setIndex re-applies the bindings and then posts a notification. The drawing tests paint
 * into a QImage and judge the result by its pixels. The theme index and Qt's message handler
 * belong to the whole process, so a test that changes one puts it back.
 */
#include "kit/text/Label.h"
#include "kit/image/ContentMode.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Screenshot.h"
#include "sys/NotificationCenter.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace kit;

namespace {

// Qt's message handler is a plain function pointer that carries no context, so messages land in
// this file-level list. It outlives each test and has to be cleared before counting.
QStringList captured;
void capture(QtMsgType, const QMessageLogContext&, const QString& m) { captured << m; }

// Puts theme 0 back on scope exit, also when a failed ASSERT leaves the test early. Declared
// first, it is destroyed last, after any local view.
struct ThemeReset {
    ~ThemeReset() { Theme::setIndex(0); }
};

} // namespace

TEST(Theme, SwitchReappliesBoundPickersAndAnnouncesIt) {
    ThemeReset reset;
    Theme::setIndex(0);
    auto* page = new View;
    auto* title = new Label("Positions");
    page->addSubview(title);
    themeBackgroundColor(page, ColorPicker::hex({"#151A20", "#FAFAFA"}));
    themeTextColor(title, ColorPicker{Qt::white, QColor("#333333")}.withAlpha(0.9));
    EXPECT_EQ(page->backgroundColor(), QColor("#151A20"));
    int posts = 0;
    QVariant posted;
    // The callback holds locals by reference, so it has to be removed before they go out of scope.
    // It reads page on the first post only, because page is deleted before the second.
    auto id = sys::NotificationCenter::defaultCenter().addObserver(Theme::updateNotification, [&](const sys::Notification& n) {
        ++posts;
        posted = n.object;
        // Observers see every binding already re-applied.
        if (posts == 1) {
            EXPECT_EQ(page->backgroundColor(), QColor("#FAFAFA"));
        }
    });
    Theme::setIndex(1);
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(posted.toInt(), 1);
    EXPECT_EQ(title->textColor().rgb(), QColor("#333333").rgb());
    EXPECT_NEAR(title->textColor().alphaF(), 0.9, 0.01);
    // A second binding of the same property replaces the first.
    themeBackgroundColor(page, ColorPicker{Qt::red, Qt::blue});
    EXPECT_EQ(page->backgroundColor(), QColor(Qt::blue));
    const int bindings = Theme::bindingCount();
    delete page; // bindings end with their views
    // Two bindings go: the page's single background binding, which took the place of the first
    // one, and the text colour of title, deleted along with its superview.
    EXPECT_EQ(Theme::bindingCount(), bindings - 2);
    Theme::setIndex(0);
    EXPECT_EQ(posts, 2);
    sys::NotificationCenter::defaultCenter().removeObserver(id);
}

TEST(Image, NamedAssetsTemplatesAndMissingOnes) {
    Image icon = Image::named("secFloor_dialog");
    ASSERT_FALSE(icon.isPlaceholder());
    EXPECT_EQ(icon.size(), QSizeF(12, 12));
    // A template takes the tint in every painted pixel.
    QImage out(24, 24, QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    {
        QPainter p(&out);
        icon.withTintColor(QColor(255, 59, 48)).draw(p, QRectF(0, 0, 24, 24));
    }
    int painted = 0;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x)
            if (QColor c = out.pixelColor(x, y); c.alpha() > 200) {
                ++painted;
                EXPECT_EQ(c.rgb(), QColor(255, 59, 48).rgb());
            }
    // Without a minimum count the loop would also pass on an empty picture.
    EXPECT_GT(painted, 20);
    captured.clear();
    // A missing name is reported once a process: each run of this test asks for a name of its own.
    static int runs = 0;
    const QString name = QStringLiteral("no_such_asset_%1").arg(++runs);
    // Only the two lookups run under this handler, so a single captured message means the second
    // lookup stayed silent.
    auto old = qInstallMessageHandler(capture);
    Image missing = Image::named(name);
    Image again = Image::named(name);
    qInstallMessageHandler(old);
    EXPECT_TRUE(missing.isPlaceholder());
    EXPECT_FALSE(missing.size().isEmpty());
    EXPECT_EQ(captured.size(), 1);
    EXPECT_TRUE(captured.value(0).contains(name));
}

// Pictures are kept as drawn, by size and tint: the same image drawn again in another tint or
// at another size shows that tint and size, not the picture kept from before.
TEST(Image, KeptPicturesFollowTintAndSize) {
    const Image icon = Image::named("secFloor_dialog");
    // Counts the fully opaque pixels and hands back the colour of the last one. Blended edges are
    // skipped, so colours can be compared exactly; if nothing is opaque, the colour stays invalid
    // and the comparison fails.
    const auto paintedPixels = [](const Image& image, QRectF target, QColor* colour) {
        QImage out(48, 48, QImage::Format_ARGB32);
        out.fill(Qt::transparent);
        {
            QPainter p(&out);
            image.draw(p, target);
        }
        int painted = 0;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 48; ++x)
                if (const QColor c = out.pixelColor(x, y); c.alpha() == 255) {
                    ++painted;
                    *colour = c;
                }
        return painted;
    };
    QColor red, blue, again;
    const int small = paintedPixels(icon.withTintColor(QColor(255, 0, 0)), QRectF(0, 0, 24, 24), &red);
    const int large = paintedPixels(icon.withTintColor(QColor(255, 0, 0)), QRectF(0, 0, 48, 48), &red);
    EXPECT_GT(small, 20);
    // Twice the side gives about four times the area; asking for three leaves room for the edges.
    EXPECT_GT(large, small * 3);
    EXPECT_EQ(red, QColor(255, 0, 0));
    EXPECT_EQ(paintedPixels(icon.withTintColor(QColor(0, 0, 255)), QRectF(0, 0, 24, 24), &blue), small);
    EXPECT_EQ(blue, QColor(0, 0, 255));
    // Red again after blue at the same size: the blue picture must not be handed out for it.
    EXPECT_EQ(paintedPixels(icon.withTintColor(QColor(255, 0, 0)), QRectF(0, 0, 24, 24), &again), small);
    EXPECT_EQ(again, QColor(255, 0, 0));
}

TEST(Image, ContentModesPlaceContent) {
    const QRectF b(0, 0, 100, 50);
    const QSizeF s(20, 10);
    struct Case {
        ContentMode mode;
        QRectF expected;
    } cases[] = {
        {ContentMode::ScaleToFill, b},
        {ContentMode::ScaleAspectFit, QRectF(0, 0, 100, 50)},
        {ContentMode::Center, QRectF(40, 20, 20, 10)},
        {ContentMode::Top, QRectF(40, 0, 20, 10)},
        {ContentMode::Left, QRectF(0, 20, 20, 10)},
        {ContentMode::BottomRight, QRectF(80, 40, 20, 10)},
    };
    // Center, for example, leaves (100 - 20) / 2 = 40 at each side and (50 - 10) / 2 = 20 above
    // and below.
    for (auto& c : cases) EXPECT_EQ(contentRect(c.mode, s, b), c.expected) << int(c.mode);
    // Fit takes the smaller of the scales 10 and 5, giving 50 × 50 with 25 left at each side.
    EXPECT_EQ(contentRect(ContentMode::ScaleAspectFit, {10, 10}, b), QRectF(25, 0, 50, 50));
    // Fill takes the larger scale, 10, so 100 × 100 overflows the height by 50, half of it above
    // the top.
    EXPECT_EQ(contentRect(ContentMode::ScaleAspectFill, {10, 10}, b), QRectF(0, -25, 100, 100));
}

TEST(Image, ImageViewSizesToItsImageAndFollowsTheTheme) {
    ThemeReset reset;
    ImageView view;
    themeImage(&view, ImagePicker{"secFloor_dialog", "icon_circle_loading"});
    EXPECT_EQ(view.image().name(), "secFloor_dialog");
    EXPECT_EQ(view.intrinsicContentSize(), QSizeF(12, 12));
    Theme::setIndex(1);
    EXPECT_EQ(view.image().name(), "icon_circle_loading");
    EXPECT_EQ(view.intrinsicContentSize(), QSizeF(16, 16));
}

// A picture that overflows its view (aspect fill, centred) stays inside the view's rounded
// corners, as a picture that fits does.
TEST(Image, ClippedImageViewKeepsItsRoundedCorners) {
    QImage red(40, 20, QImage::Format_ARGB32);
    red.fill(Qt::red);
    for (ContentMode mode : {ContentMode::ScaleToFill, ContentMode::ScaleAspectFill, ContentMode::Center}) {
        ImageView view;
        view.setImage(Image::fromImage(red));
        view.setContentMode(mode);
        view.setFrame({0, 0, 60, 60});
        view.setCornerRadius(12);
        view.setClipsToBounds(true);
        const QImage shot = renderView(&view, 1);
        // Pixel (1, 1) lies about 14.8 from the arc's centre at (12, 12), outside the radius of
        // 12. Aspect fill scales the picture to 120 × 60 and would cover it without the clip.
        EXPECT_EQ(shot.pixelColor(1, 1).alpha(), 0) << int(mode);
        EXPECT_EQ(shot.pixelColor(30, 30), QColor(Qt::red)) << int(mode);
    }
}
