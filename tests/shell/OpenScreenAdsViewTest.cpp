// The open-screen advert on screen: countdown, skip, image tap, unreadable image, the show
// decision over the window; and the first-use guide bubbles. Pictures to look at.
#include "base/display/ScreenMetrics.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/text/Label.h"
#include "kit/app/Application.h"
#include "kit/control/Button.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Screenshot.h"
#include "kit/controller/Window.h"
#include "rx/TestScheduler.h"
#include "shared/keys/BVSharedUserDefaultsKeys.h"
#include "shell/ads/BVAdsManagementTools.h"
#include "shell/ads/BVOpenScreenAdsView.h"
#include "shell/ads/BVOpenScreenAdsViewModel.h"
#include "base/guide/BVFeatureIntroContentView.h"
#include "shell/guide/BVFeatureIntroView.h"
#include "shell/BVShellScreens.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/keys/BVUserDefaults.h"
#include "shell/records/BVOpenScreenAdsModel.h"
#include "shell/routing/BVRouteOpener.h"
#include "shell/services/BVAppDelegate.h"
#include "support/Taps.h"
#include "support/TestSupport.h"
#include "support/ViewHost.h"
#include "sys/DataFolder.h"
#include "sys/UserDefaults.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// Paints a one-colour picture of 375 by 812 pixels into the test data folder and returns its full
// path, ready to pass on as an image file. No format is given to save(), so Qt takes it from the
// extension in name.
QString writeImage(const QString& name, QColor colour) {
    QImage image(375, 812, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = bvtest::dataFolder() + "/" + name;
    image.save(path);
    return path;
}

// Gives each test a key window, one recording route handler and a scheduler whose time moves only
// through advanceBy, so countdowns run without real waiting. Views made by show() count their
// closings in closes, and routes that were really opened land in opened.
class OpenScreenAdsViewTest : public testing::Test {
protected:
    void SetUp() override {
        window.makeKey();
        // The navigator is shared by the whole process, so handlers left by an earlier test are
        // dropped before this one registers its own.
        appNavigator().reset();
        appNavigator().handle("bv://trade/add", [this](const QUrl& url, const QVariantMap&, QObject*) {
            opened.append(url.toString());
            return true;
        });
        BVAppDelegate::installRouteHandler(kit::Application::shared());
        // The provider reads the member at each call, so a test can assign selection later and the
        // next tap already sees the new value.
        BVRouteOpener::setSelectionProvider([this] { return selection; });
    }
    void TearDown() override {
        // Both the provider and the route handler hold lambdas that capture this fixture. They
        // have to go before it is destroyed, or a later test would call into a dead object.
        BVRouteOpener::setSelectionProvider({});
        appNavigator().reset();
    }
    // Puts a new advert over the window and returns it. The countdown is passed as text, as the
    // record stores it. closeAction is set after the constructor returns but before any time
    // passes, and the layout pass gives the button its place so that a tap can hit it. After
    // closing, the returned pointer may no longer be valid.
    BVOpenScreenAdsView* show(const QString& jump, const QString& countdown, const QString& image = {}) {
        auto* view = new BVOpenScreenAdsView(image, jump, countdown, scheduler);
        view->closeAction = [this] { ++closes; };
        window.addSubview(view);
        view->setFrame(window.bounds());
        window.layoutIfNeeded();
        return view;
    }
    kit::Window window;
    std::shared_ptr<rx::TestScheduler> scheduler = rx::TestScheduler::make();
    // A bare QObject is enough here, since the selection only needs something non-null to point
    // at.
    QObject navigation;
    BVRouteOpener::Selection selection{true, &navigation};
    QStringList opened;
    int closes = 0;
};

// A readable time is used as it is, while empty or non-numeric text falls back to 5 seconds. With
// "3" the titles are those for 3, 2 and 1 at seconds 0, 1 and 2, and the view closes at second 3.
TEST_F(OpenScreenAdsViewTest, TheCountdownTicksEverySecondAndClosesAtZero) {
    struct Case {
        const char* standingTime;
        int seconds;
    };
    const Case cases[] = {{"3", 3}, {"", 5}, {"soon", 5}, {"1", 1}};
    for (const Case& c : cases) {
        closes = 0;
        // QPointer turns null when the view is deleted, so the check after closing holds both for
        // a view that is already gone and for one that has only left the window.
        QPointer<BVOpenScreenAdsView> view = show("", c.standingTime);
        QStringList titles{view->closeButton()->title()};
        // Stops one second before the end, so the view must still be there afterwards. For "1" the
        // loop does not run at all and the list holds just the first title.
        for (int second = 1; second < c.seconds; ++second) {
            scheduler->advanceBy(std::chrono::seconds(1));
            titles.append(view->closeButton()->title());
        }
        QStringList expected;
        // The expected titles come from the view model itself, so this pins the sequence of
        // numbers and not the wording of the button.
        for (int left = c.seconds; left > 0; --left) expected.append(BVOpenScreenAdsViewModel::skipTitle(left));
        EXPECT_EQ(titles, expected) << c.standingTime;
        EXPECT_EQ(view->superview(), &window);
        EXPECT_EQ(closes, 0);
        scheduler->advanceBy(std::chrono::seconds(1));
        EXPECT_EQ(closes, 1) << c.standingTime;
        EXPECT_TRUE(!view || !view->superview());
        // Runs well past the end to show that the countdown has stopped and does not report a
        // second close.
        scheduler->advanceBy(std::chrono::seconds(10));
        EXPECT_EQ(closes, 1) << "closes once";
    }
}

// Unlike unreadable text, "-2" is taken as a number and does not fall back to 5. The close still
// goes through the scheduler: one fired inside the constructor would be lost, because show() sets
// closeAction only afterwards. Advancing by zero runs the work that is due now.
TEST_F(OpenScreenAdsViewTest, ANegativeTimeClosesAtOnce) {
    show("", "-2");
    EXPECT_EQ(closes, 0) << "not before the owner has the view";
    scheduler->advanceBy(std::chrono::milliseconds(0));
    EXPECT_EQ(closes, 1);
}

TEST_F(OpenScreenAdsViewTest, SkippingClosesOnceWithoutOpeningTheRoute) {
    BVOpenScreenAdsView* view = show("bv://trade/add", "5");
    bvtest::tapOn(&window, view->closeButton());
    // A second skip, and then a wait longer than the 5-second countdown, give the view two more
    // chances to close. Only the tap may count.
    view->closeButtonAction();
    scheduler->advanceBy(std::chrono::seconds(10));
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(opened.isEmpty());
}

// Opening and closing are separate results: opens differs from row to row, while each row expects
// exactly one close. A route opens only if it has a handler and the selection says the tab shell
// is up.
TEST_F(OpenScreenAdsViewTest, ATapOpensOnlyARegisteredRouteOnTheTabShellAndAlwaysCloses) {
    struct Case {
        const char* jump;
        bool tabShell;
        int opens;
    };
    const Case cases[] = {
        {"bv://trade/add", true, 1},
        {"bv://trade/add", false, 0},  // the splash is still the root
        {"bv://unknown/page", true, 0},
        {"https://example.com/promo", true, 0},
        {"", true, 0},
    };
    for (const Case& c : cases) {
        opened.clear();
        closes = 0;
        // Changes what the provider installed in SetUp answers for this row.
        selection = {c.tabShell, &navigation};
        show(c.jump, "5")->pushAction();
        EXPECT_EQ(opened.size(), c.opens) << c.jump;
        EXPECT_EQ(closes, 1) << c.jump;
    }
    EXPECT_TRUE(kit::Application::shared().recordedExternalURLs().isEmpty()) << "no web address leaves the app";
}

// A path that cannot be read leaves a null image but does not stop the advert. Both views stay on
// the window and share the scheduler, so the same three seconds close both and closes ends at 2.
TEST_F(OpenScreenAdsViewTest, AnUnreadableImageLeavesTheBackgroundAndTheCountdown) {
    BVOpenScreenAdsView* broken = show("", "3", bvtest::dataFolder() + "/missing.png");
    EXPECT_TRUE(broken->showImageView()->image().isNull());
    BVOpenScreenAdsView* good = show("", "3", writeImage("ad.png", Qt::red));
    EXPECT_FALSE(good->showImageView()->image().isNull());
    scheduler->advanceBy(std::chrono::seconds(3));
    EXPECT_EQ(closes, 2);
}

TEST_F(OpenScreenAdsViewTest, TheStoredAdvertShowsOverTheWindowWhenDueAndCountsTheShowing) {
    // Must come before the save below: with no stored record there is nothing to show and the
    // result is null.
    EXPECT_EQ(BVOpenScreenAdsView::showIfDue(&window, scheduler), nullptr) << "no record";
    BVOpenScreenAdsModel record;
    record.id = "7";
    record.resourceUrl = "https://cdn.example/ad.png";
    record.ipadUrl = "https://cdn.example/ad-pad.png";
    record.jumpUrl = "bv://trade/add";
    record.standingTime = "2";
    // The remaining showings are kept as text. One showing takes "2" to "1", which the last check
    // reads back from storage.
    record.showNums = "2";
    BVOpenScreenAdsModel::save(record);
    QDir().mkpath(sys::DataFolder::path() + "/ads");
    // The file name has to agree with the name stored under the key on the next line, and it is
    // also the last part of resourceUrl. QFile::copy does not create folders, hence the mkpath
    // before it.
    QFile::copy(writeImage("source.png", Qt::blue), sys::DataFolder::path() + "/ads/ad.png");
    sys::UserDefaults::standard().set(QString("ad.png"), kLastDownloadedImageFileNameKey);

    BVOpenScreenAdsView* view = BVOpenScreenAdsView::showIfDue(&window, scheduler);
    ASSERT_NE(view, nullptr);
    window.layoutIfNeeded();
    EXPECT_EQ(view->frame(), window.bounds());
    EXPECT_EQ(view->viewModel().seconds(), 2);
    EXPECT_EQ(BVOpenScreenAdsModel::load()->showNums, "1");
}

// The trade and positions tabs' popup starters, made by class name, put the stored advert over the
// window only when their tab is the launch tab.
TEST_F(OpenScreenAdsViewTest, PopupStartersShowTheAdvertOnTheirLaunchTabOnly) {
    BVOpenScreenAdsModel record;
    record.id = "8";
    record.resourceUrl = "https://cdn.example/ad.png";
    record.jumpUrl = "bv://trade/add";
    record.standingTime = "2";
    // Higher than the number of cases below, so the showing limit cannot be the reason why an
    // advert stays away.
    record.showNums = "10";
    BVOpenScreenAdsModel::save(record);
    QDir().mkpath(sys::DataFolder::path() + "/ads");
    // QFile::copy does not overwrite, so an ad.png that is already there stays. That does no harm
    // here, as adverts are counted and their pictures are not compared.
    QFile::copy(writeImage("starter.png", Qt::blue), sys::DataFolder::path() + "/ads/ad.png");
    sys::UserDefaults::standard().set(QString("ad.png"), kLastDownloadedImageFileNameKey);
    // Registers the starters under their class names, which makeAndCall needs in order to find
    // them.
    BVShellScreens::registerScreens();
    const auto adverts = [this] { return window.findChildren<BVOpenScreenAdsView*>().size(); };
    struct Case {
        const char* starter;
        int launchTab;
        qsizetype shown;
    };
    // The trade starter shows the advert for launch tab 1 only and the position starter for launch
    // tab 2 only. Each is also tried with the other's tab.
    for (const Case& c : {Case{"BVTradePopupManager", 0, 0}, Case{"BVTradePopupManager", 2, 0}, Case{"BVTradePopupManager", 1, 1},
                          Case{"BVPositionPopupManager", 1, 0}, Case{"BVPositionPopupManager", 2, 1}}) {
        SCOPED_TRACE(c.starter + std::to_string(c.launchTab));
        BVUserDefaults::set(c.launchTab, BVUserDefaultsKey::tabBarIndex);
        // Adverts from earlier rows may still be on the window, so each row compares the count
        // before and after instead of the total.
        const qsizetype before = adverts();
        // True in all rows, also where no advert appears: the result tells that the starter was
        // made and called, not that it showed something.
        EXPECT_TRUE(BVRouteScreens::makeAndCall(QString::fromLatin1(c.starter), "startPopupChain"));
        EXPECT_EQ(adverts() - before, c.shown);
    }
    // An empty QVariant takes the launch tab back out, so that the last row's value does not reach
    // other tests. The open adverts and the two registered names are cleaned up for the same
    // reason.
    BVUserDefaults::set(QVariant(), BVUserDefaultsKey::tabBarIndex);
    // findChildren returns a list of its own, so views can leave the window while the loop runs.
    for (BVOpenScreenAdsView* view : window.findChildren<BVOpenScreenAdsView*>()) view->closeButtonAction();
    BVRouteScreens::add("BVTradePopupManager", nullptr);
    BVRouteScreens::add("BVPositionPopupManager", nullptr);
}

TEST_F(OpenScreenAdsViewTest, PicturesOfTheAdvertAndTheGuideBubble) {
    const QString dir = bvtest::shotsFolder();
    const QString image = writeImage("poster.png", QColor(0x57, 0x71, 0xf9));
    for (int theme : {0, 1}) {
        kit::ScreenshotOptions options;
        options.theme = theme;
        const QString suffix = theme == 0 ? "dark" : "light";
        // The factory builds a fresh view for each theme. The scheduler is never advanced, so the
        // picture always shows the countdown at its start. The checks cover only that the files
        // were saved; the look is judged by eye.
        const QImage advert = kit::renderScreen([&] { return new BVOpenScreenAdsView(image, "", "5", scheduler); }, options);
        EXPECT_TRUE(kit::saveScreenshot(advert, QStringLiteral("%1/shell-advert-phone-%2.png").arg(dir, suffix)));
        const QImage blank = kit::renderScreen([&] { return new BVOpenScreenAdsView({}, "", "3", scheduler); }, options);
        EXPECT_TRUE(kit::saveScreenshot(blank, QStringLiteral("%1/shell-advert-noimage-phone-%2.png").arg(dir, suffix)));
        const QImage guide = kit::renderScreen(
            [] {
                auto* screen = new kit::View;
                // The colours follow the theme index: the dark one first for theme 0, the light
                // one second for theme 1.
                kit::themeBackgroundColor(screen, kit::ColorPicker::hex({"#151A20", "#FAFAFA"}));
                auto* intro = new BVFeatureIntroView;
                screen->addSubview(intro);
                intro->makeConstraints([](kit::ConstraintMaker& make) {
                    make.top().equalToSuperview().offset(120);
                    // Offsets count towards the right, so a negative one moves the trailing edge
                    // 16 inwards. No height is set for either bubble, which leaves it to their
                    // content.
                    make.trailing().equalToSuperview().offset(-16);
                    make.width().equalTo(240);
                });
                auto* bubble = new BVFeatureIntroContentView;
                bubble->titleLabel()->setText(QStringLiteral(
                    "Prices move fast. Set a stop loss so that a sudden swing cannot take more than you planned to risk."));
                screen->addSubview(bubble);
                bubble->makeConstraints([](kit::ConstraintMaker& make) {
                    make.top().equalToSuperview().offset(300);
                    make.leading().equalToSuperview().offset(40);
                    make.width().equalTo(260);
                });
                return screen;
            },
            options);
        EXPECT_TRUE(kit::saveScreenshot(guide, QStringLiteral("%1/shell-guide-phone-%2.png").arg(dir, suffix)));
    }
}

// A screen that owns a guide bubble and is its delegate.
class GuideOwner : public QObject, public BVFeatureIntroContentViewDelegate {
public:
    int taps = 0;
    void featureIntroKnowButtonTapped() override { ++taps; }
};

// Lays out the same bubble with a short and then a long text and compares the heights. Only top,
// leading and width are fixed, so extra lines can go nowhere but down.
TEST(FeatureIntro, LongTipsGrowTheBubbleDownwardsWithTheButtonUnderTheText) {
    kit::Window window;
    auto* bubble = new BVFeatureIntroContentView;
    window.setContentView(new kit::View);
    window.contentView()->addSubview(bubble);
    bubble->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().leading().equalToSuperview().offset(20);
        make.width().equalTo(240);
    });
    bubble->titleLabel()->setText(QStringLiteral("Short tip"));
    window.layoutIfNeeded();
    const double shortHeight = bubble->frame().height();
    bubble->titleLabel()->setText(QString("A much longer tip that needs several lines to say what the control does ").repeated(3));
    // Tells the layout that the label's natural size has changed, so the next pass measures the
    // new text.
    bubble->titleLabel()->invalidateIntrinsicContentSize();
    window.layoutIfNeeded();
    EXPECT_GT(bubble->frame().height(), shortHeight + 20);
    const QRectF title = bubble->titleLabel()->frame(), button = bubble->knowButton()->frame();
    EXPECT_GE(button.top(), title.bottom());
    // With a title starting at 12 in a bubble 240 wide, the button would have to end at 228. The
    // half-point tolerance absorbs rounding.
    EXPECT_NEAR(button.right(), bubble->bounds().right() - (title.left()), 0.5) << "trailing inset matches the leading one";
    EXPECT_NEAR(bubble->bounds().bottom() - button.bottom(), scaledToWidth(8), 0.5);
    EXPECT_NEAR(button.height(), scaledToWidth(22), 0.5);
}

// Text width 0 yields the minimum. The padding is written as 24/36 of it, so the check holds at
// any screen scale: with a minimum of 36 the padding is 24, text of 5 needs 29 and stays at 36,
// and text of 200 gives 224.
TEST(FeatureIntro, TheButtonIsAtLeast36WideAndFollowsALongTranslation) {
    const double minimum = BVFeatureIntroContentView::knowButtonWidth(0);
    EXPECT_EQ(BVFeatureIntroContentView::knowButtonWidth(5), minimum);
    EXPECT_EQ(BVFeatureIntroContentView::knowButtonWidth(200), 200 + (minimum * 24 / 36));
}

// The bubble does not own its delegate: the test destroys the owner while the bubble lives on, and
// a later tap must not reach the dead object.
TEST(FeatureIntro, TheButtonReachesTheDelegateOnlyWhileItLives) {
    BVFeatureIntroContentView bubble;
    bvtest::ViewHost host;
    host.show(bubble, {20, 100, 240, 80});
    auto owner = std::make_unique<GuideOwner>();
    bubble.setDelegate(owner.get());
    host.tap(bubble.knowButton());
    EXPECT_EQ(owner->taps, 1);
    owner.reset();
    // Counts from here on, so the 1 below proves that the second tap did hit the button. Without
    // it, a missed tap would pass as well.
    const auto reached = bvtest::countTaps(bubble.knowButton());
    host.tap(bubble.knowButton());  // the owner is gone: nothing happens
    EXPECT_EQ(*reached, 1);
}

} // namespace
