#include "base/alert/BVAlertView.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "kit/text/Label.h"
#include "sys/NotificationCenter.h"
#include "base/alert/BVErrorView.h"
#include "base/button/BVTrapezoidButton.h"
#include "base/button/ButtonLayout.h"
#include "foundation/BVLanguageManager.h"
#include "kit/anim/Animate.h"
#include "kit/anim/Clock.h"
#include "kit/control/Button.h"
#include "kit/image/ImageView.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Window.h"
#include "support/Taps.h"
#include "rx/TestScheduler.h"
#include "base/keys/BVBaseNotificationNames.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

TEST(ErrorView, LaysOutItsPartsOnAPhoneAndRetriesFromTheListFactory) {
    kit::Window window(kit::DeviceProfile::phone());
    window.makeKey();
    auto* view = new BVErrorView;
    window.setContentView(view);
    window.layoutIfNeeded();
    EXPECT_EQ(view->imageView()->frame(), QRectF(112.5, 120, 150, 150));
    EXPECT_EQ(view->reloadButton()->frame().size(), QSizeF(160, 36));
    EXPECT_NEAR(view->tipLabel()->frame().left(), 30, 0.01);

    int reloads = 0;
    BVListErrorView* list = BVListErrorView::make([&] { ++reloads; });
    EXPECT_EQ(list->frame().size(), QSizeF(375, 230));
    window.addSubview(list);
    bvtest::tapOn(&window, list->reloadButton());
    bvtest::tapOn(&window, list->reloadButton());
    EXPECT_EQ(reloads, 2);
    delete list;
}

TEST(ErrorView, ShowingItPutsItUnderTheScreensBarAndUnhidesIt) {
    kit::View screen;
    auto* bar = new kit::View;
    bar->setObjectName(QLatin1String(navigationBarObjectName));
    auto* error = new BVErrorView;
    screen.addSubview(error);
    screen.addSubview(bar);
    screen.addSubview(new kit::View);
    error->setHidden(true);
    error->showBelowNavigationBar();
    const auto order = screen.subviews();
    EXPECT_FALSE(error->isHidden());
    EXPECT_EQ(order[order.size() - 2], bar);
    EXPECT_EQ(order[order.size() - 3], error);
}

TEST(AlertView, PopsTheDialogInOverTheWindowAndHideTakesItAway) {
    auto clock = rx::TestScheduler::make();
    kit::Clock::Mock mock(clock);
    BVAlertView::shared().hide(); // nothing shown: nothing happens
    kit::Window window(kit::DeviceProfile::phone());
    window.makeKey();
    auto* backdrop = new kit::View;
    auto* box = new kit::View;
    backdrop->addSubview(box);
    BVAlertView::shared().show(backdrop);
    window.layoutIfNeeded();
    EXPECT_EQ(backdrop->superview(), &window);
    EXPECT_EQ(backdrop->frame(), window.bounds());
    EXPECT_TRUE(kit::hasAnimation(box, QStringLiteral("viewAnimation")));
    BVAlertView::shared().hide();
    EXPECT_EQ(backdrop->superview(), nullptr);

    auto* bare = new kit::View;
    BVAlertView::shared().show(bare);
    EXPECT_EQ(bare->superview(), &window) << "no dialog box: shown without animation";
    BVAlertView::shared().hide();
}

TEST(TrapezoidButton, BoundsItsCornerRadiusByTheShape) {
    struct Case {
        double offset;
        QSizeF size;
        double radius;
    };
    const Case cases[] = {{20, {100, 40}, 12}, {8, {100, 40}, 8}, {20, {100, 10}, 5}};
    for (const Case& c : cases) {
        BVTrapezoidButton button;
        button.setTrapezoidOffset(c.offset);
        button.setFrame(QRectF(QPointF(), c.size));
        EXPECT_DOUBLE_EQ(button.effectiveCornerRadius(), c.radius) << c.offset;
        EXPECT_FALSE(button.trapezoidPath().isEmpty());
    }
    BVTrapezoidButton empty;
    empty.setFrame(QRectF(0, 0, 0, 40));
    EXPECT_TRUE(empty.trapezoidPath().isEmpty());
    empty.setTrapezoidBackgroundColor(QColor());
    EXPECT_EQ(empty.trapezoidBackgroundColor(), QColor(Qt::transparent));
}

// The button's background colour fills the trapezoid, never the rectangle behind it; none is clear.
TEST(TrapezoidButton, ItsBackgroundColourFillsTheTrapezoid) {
    BVTrapezoidButton button;
    button.setFrame(QRectF(0, 0, 100, 40));
    const QColor red(220, 30, 30);
    button.setBackgroundColor(red);
    EXPECT_EQ(button.backgroundColor(), red);
    EXPECT_EQ(button.trapezoidBackgroundColor(), red);
    EXPECT_EQ(button.kit::View::backgroundColor(), QColor(Qt::transparent));
    const QImage drawn = button.grab().toImage();
    EXPECT_EQ(drawn.pixelColor(50, 20).rgb(), red.rgb());
    EXPECT_NE(drawn.pixelColor(97, 2).rgb(), red.rgb()) << "the cut top right corner stays clear";
    button.setBackgroundColor(QColor());
    EXPECT_EQ(button.backgroundColor(), QColor(Qt::transparent));
}

// A colour given through the plain view, as a theme binding gives it, fills the trapezoid too, and
// a theme switch refills it.
TEST(TrapezoidButton, AColourSetAsAViewAndAThemeBindingFillTheTrapezoid) {
    const int theme = kit::Theme::index();
    kit::Theme::setIndex(0);
    BVTrapezoidButton button;
    button.setFrame(QRectF(0, 0, 100, 40));
    const QColor red(220, 30, 30);
    kit::View* asView = &button;
    asView->setBackgroundColor(red);
    EXPECT_EQ(button.trapezoidBackgroundColor(), red);
    EXPECT_EQ(button.kit::View::backgroundColor(), QColor(Qt::transparent));
    QImage drawn = button.grab().toImage();
    EXPECT_EQ(drawn.pixelColor(50, 20).rgb(), red.rgb());
    EXPECT_NE(drawn.pixelColor(97, 2).rgb(), red.rgb()) << "the cut top right corner stays clear";

    const kit::ColorPicker picker{QColor(20, 180, 110), QColor(30, 60, 200)};
    kit::themeBackgroundColor(&button, picker);
    EXPECT_EQ(button.trapezoidBackgroundColor(), picker.at(0));
    kit::Theme::setIndex(1);
    EXPECT_EQ(button.trapezoidBackgroundColor(), picker.at(1));
    drawn = button.grab().toImage();
    EXPECT_EQ(drawn.pixelColor(50, 20).rgb(), picker.at(1).rgb());
    EXPECT_NE(drawn.pixelColor(97, 2).rgb(), picker.at(1).rgb());
    kit::Theme::setIndex(theme);
}

TEST(ButtonLayout, HitAreaSwapsSidesUnderRightToLeftAndLayoutNeedsAnImage) {
    const kit::Insets asked{10, 20, 10, 5};
    kit::Button button;
    BVLanguageManager::shared().setLanguage(QStringLiteral("ar"));
    setHitAreaInsets(&button, asked);
    // Stored as the control's insets, where growing is negative.
    EXPECT_EQ(button.hitAreaInsets(), (kit::Insets{-10, -5, -10, -20}));
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
    EXPECT_EQ(button.hitAreaInsets(), (kit::Insets{-10, -5, -10, -20})) << "stored insets stay";
    setHitAreaInsets(&button, asked);
    EXPECT_EQ(button.hitAreaInsets(), (kit::Insets{-10, -20, -10, -5}));

    kit::Button titled(QStringLiteral("Share"));
    layoutImage(&titled, ButtonImagePosition::top, 4);
    EXPECT_EQ(titled.imageEdgeInsets(), kit::Insets{}) << "no image: unchanged";
}

// With an image, each position puts it on that side of the title, centred on it; left and right
// follow the reading direction. Side by side the gap is the spacing; stacked, each moves by half of
// the other's height and half the spacing, which leaves half the spacing between them.
TEST(ButtonAdditions, TheImageSitsOnTheAskedSideOfTheTitle) {
    struct Case { const char* language; ButtonImagePosition position; const char* side; };
    const Case cases[] = {
        {"en", ButtonImagePosition::top, "above"}, {"en", ButtonImagePosition::bottom, "below"},
        {"en", ButtonImagePosition::left, "left"}, {"en", ButtonImagePosition::right, "right"},
        {"ar", ButtonImagePosition::left, "right"}, {"ar", ButtonImagePosition::right, "left"},
        {"ar", ButtonImagePosition::top, "above"},
    };
    const double spacing = 6;
    for (const Case& c : cases) {
        BVLanguageManager::shared().setLanguage(QLatin1String(c.language));
        kit::Window window;
        window.setLanguage(QLatin1String(c.language));
        window.makeKey();
        auto* root = new kit::View;
        window.setContentView(root);
        auto* button = new kit::Button(QStringLiteral("Share"));
        QImage square(20, 20, QImage::Format_ARGB32);
        square.fill(Qt::black);
        button->setImage(kit::Image::fromImage(square));
        root->addSubview(button);
        button->setFrame({40, 200, 200, 80});
        window.layoutIfNeeded();
        layoutImage(button, c.position, spacing);
        window.layoutIfNeeded();
        const QRectF image = button->imageView()->frame(), title = button->titleLabel()->frame();
        const std::string what = std::string(c.language) + " " + c.side;
        const QString side = QLatin1String(c.side);
        if (side == "above") { EXPECT_NEAR(title.top() - image.bottom(), spacing / 2, 0.5) << what; }
        if (side == "below") { EXPECT_NEAR(image.top() - title.bottom(), spacing / 2, 0.5) << what; }
        if (side == "left") { EXPECT_NEAR(title.left() - image.right(), spacing, 0.5) << what; }
        if (side == "right") { EXPECT_NEAR(image.left() - title.right(), spacing, 0.5) << what; }
        if (side == "above" || side == "below") { EXPECT_NEAR(image.center().x(), title.center().x(), 0.5) << what; }
        else EXPECT_NEAR(image.center().y(), title.center().y(), 0.5) << what;
    }
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
}


TEST(NavigationBar, CapsTheTitleWidthAndSwapsTheArrowWithTheLanguage) {
    kit::Window window(kit::DeviceProfile::tablet());
    window.makeKey();
    auto* bar = new BaseNavigationBar(QRectF(0, 0, screenWidth(), navigationBarTotalHeight()));
    window.setContentView(bar);
    window.layoutIfNeeded();
    EXPECT_DOUBLE_EQ(bar->contentView()->frame().height(), 50);
    EXPECT_DOUBLE_EQ(bar->titleWidth(), scaledToWidth(6)) << "no title";
    bar->setTitle(QString(300, 'W'));
    EXPECT_DOUBLE_EQ(bar->titleWidth(), screenWidth() - scaledToWidth(100));
    bar->setTitle(QStringLiteral("Deposit"));
    EXPECT_LT(bar->titleWidth(), 200);

    BVLanguageManager::shared().setLanguage(QStringLiteral("he"));
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::languageDidChange);
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->arrowImageView()->image().name(), QStringLiteral("nav_back_rtl"));
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::languageDidChange);
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->arrowImageView()->image().name(), QStringLiteral("nav_back_ltr"));
}
