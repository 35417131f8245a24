// The popup chain's links: which popup shows on which tab, how the counts go down, that closing a
// popup hands on, that a coupon claim is sent once however often it is tapped, and what a claim
// whose answer was lost says.
#include "base/popup/BVVersionUpdatesView.h"
#include "base/progress/BVHeldNoticeView.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/stores/BVAppInfoStore.h"
#include "foundation/stores/BVStartupPopupsStore.h"
#include "home/endpoints/BVHomeEndpoints.h"
#include "kit/controller/NavigationController.h"
#include "base/web/BVWebDetailSupport.h"
#include "foundation/models/home/BVAfficheModel.h"
#include "foundation/models/home/BVHomeActiveModel.h"
#include "foundation/models/home/BVHomeCouponModel.h"
#include "foundation/BVLanguageManager.h"
#include "home/palette/HomePalette.h"
#include "foundation/models/account/BVVersionInfoModel.h"
#include "home/popups/BVHomeCouponViewModel.h"
#include "home/popups/BVPopupHandler.h"
#include "home/popups/BVPopupViews.h"
#include "kit/text/Label.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/routing/BVURLNavigator.h"
#include "base/text/AppFont.h"
#include "kit/app/Application.h"
#include "kit/controller/TabBarController.h"
#include "kit/control/Button.h"
#include "kit/image/ImageView.h"
#include "kit/image/ImageLoader.h"
#include "kit/theme/Theme.h"
#include "kit/web/RecordingWebBackend.h"
#include "kit/web/WebView.h"
#include "network/BVNetworkError.h"
#include "shared/order/BVLostAnswer.h"
#include "kit/controller/Window.h"
#include "rx/Rx.h"
#include "support/FakeRequests.h"
#include "support/FakeToast.h"
#include "support/TestSupport.h"
#include "support/WindowTest.h"
#include "support/Taps.h"
#include "sys/JSON.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>

namespace {

// An empty list gives an empty array, and a record with no page ids shows on no tab.
QJsonArray pages(std::initializer_list<const char*> ids) {
    QJsonArray array;
    for (const char* id : ids) array.append(QString::fromLatin1(id));
    return array;
}

// Saves the announcement record only; a test that also needs it in the popups store publishes it
// there itself, from load(). The count is text, as in the other records. The body carries a script
// so that a test can see what the page does with it.
void storeAffiche(const char* id, const char* nums, std::initializer_list<const char*> on) {
    BVAfficheModel(sys::JSON(QJsonObject{{"id", id}, {"title", "Notice"}, {"content", "<p>Body <script>x()</script></p>"}, {"nums", nums},
                                         {"show_pageid_arr", pages(on)}}))
        .save();
}

// The count goes in as show_nums and is read back as showNums, unlike the announcement's nums. An
// empty string is a valid count and stands for no limit.
void storeCoupon(const char* id, const char* nums, std::initializer_list<const char*> on) {
    BVHomeCouponModel(sys::JSON(QJsonObject{{"id", id}, {"name", "Welcome"}, {"money", "20"}, {"show_nums", nums}, {"show_pageid_arr", pages(on)}}))
        .save();
}

// The page address is fixed, as a test expects it back, escaped, inside the route that the picture
// opens. No picture address is saved here.
void storeActive(const char* nums, std::initializer_list<const char*> on) {
    BVHomeActiveModel(sys::JSON(QJsonObject{{"id", "7"}, {"page_url", "https://brisvale.example/a"}, {"show_nums", nums}, {"show_pageid_arr", pages(on)}}))
        .save();
}

struct PopupChainTest : bvtest::WindowTest {
    // Points at the backend made last and stays null until a popup makes a page. The web view's
    // side owns the backend, so read it only while that popup lives and never delete it.
    kit::RecordingWebBackend* web = nullptr;
    kit::WebView::BackendMaker previousMaker;
    void SetUp() override {
        // The call hands back the maker it replaces, which is kept for TearDown. The new maker
        // captures the fixture, so it must not stay installed once the test is over.
        previousMaker = kit::WebView::setBackendMaker([this] {
            auto made = std::make_unique<kit::RecordingWebBackend>();
            // The pointer is taken first, because returning the unique_ptr gives ownership away.
            web = made.get();
            return made;
        });
        // Saved records outlive a single test. One left behind would take a turn in the chain and
        // change which popup comes up, so they are cleared both before and after.
        BVAfficheModel::remove();
        BVHomeCouponModel::remove();
        BVHomeActiveModel::remove();
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        BVAfficheModel::remove();
        BVHomeCouponModel::remove();
        BVHomeActiveModel::remove();
        kit::WebView::setBackendMaker(previousMaker);
        // Tests install handlers that capture their own local lists by reference. Those lists are
        // gone by now, so the handlers are emptied before anything can call them.
        kit::Application::shared().setExternalOpener({});
        kit::Application::shared().setRouteHandler({});
        bvtest::WindowTest::TearDown();
    }
    // Looks only at the window's direct children and returns the first of this type that is not
    // hidden, or null. Tests run the loop and flush deletions after a close, so that a popup on
    // its way out is not found here.
    template <class View> View* shown() const {
        for (QObject* child : window->children())
            if (auto* view = qobject_cast<View*>(child); view && !view->isHidden()) return view;
        return nullptr;
    }
};

} // namespace

TEST(PopupRules, PageIdsMatchExactlyAndCountsStopAtZero) {
    EXPECT_TRUE(BVPopupRules::showsOn({"home", "order"}, "home"));
    // A capital letter or a leading space is enough to make a different id; nothing is trimmed or
    // folded.
    EXPECT_FALSE(BVPopupRules::showsOn({"Home", " home"}, "home"));
    EXPECT_FALSE(BVPopupRules::showsOn({}, "home"));
    // The page matches here, so it is the "0" alone that keeps the popup away.
    EXPECT_FALSE(BVPopupRules::countedApplies("0", {"home"}, "home"));
    EXPECT_TRUE(BVPopupRules::countedApplies("", {"home"}, "home"));
    // "-1" is what an empty count turns into after its first showing, so it has to go on applying
    // or an unlimited popup would show only once.
    EXPECT_TRUE(BVPopupRules::countedApplies("-1", {"home"}, "home"));
    EXPECT_FALSE(BVPopupRules::countedApplies("3", {"order"}, "home"));

    BVVersionInfoModel version;
    version.enforce = QStringLiteral("1");
    version.showPageIdArr = {QStringLiteral("home")};
    EXPECT_FALSE(BVPopupRules::versionApplies(version, "home")) << "no new version, even forced";
    // The version number is the one thing changed between the two checks, which shows that neither
    // the forced flag nor a matching page is enough without it.
    version.newVersion = QStringLiteral("2.0.0");
    EXPECT_TRUE(BVPopupRules::versionApplies(version, "home"));
    // With no version information at all, no update popup applies.
    EXPECT_FALSE(BVPopupRules::versionApplies(std::nullopt, "home"));
}

TEST(PopupRules, CouponAmounts) {
    // Trailing zeros go and at most three decimals stay: 1234.5678 rounds to 1234.568. Text such
    // as "abc", or a 5 with a space before it, comes back unchanged.
    for (auto [money, text] : {std::pair{"100.50", "100.5"}, {"20", "20"}, {"1234.5678", "1234.568"}, {"abc", "abc"}, {" 5", " 5"}})
        EXPECT_EQ(couponAmountText(QString::fromLatin1(money)), QString::fromLatin1(text)) << money;
}

// The announcement counts down once per showing; at "0" it never comes back, on any tab. Closing
// it hands on: the coupon decides then, and the activity advert after it.
TEST_F(PopupChainTest, CountsGoDownAndClosingHandsOn) {
    // The announcement has one showing left and fits both tabs. The coupon has no limit, the
    // activity has two showings, and both are for home only. The run on "order" can therefore show
    // just the announcement.
    storeAffiche("5", "1", {"home", "order"});
    storeCoupon("55", "", {"home"});
    storeActive("2", {"home"});
    // Only the announcement is published to the store. The coupon and the activity come up later
    // in this test from their saved records.
    BVStartupPopupsStore::shared().afficheData().accept(BVAfficheModel::load());
    BVPopupLinks::run(QStringLiteral("order"));
    run();
    ASSERT_NE(shown<BVAfficheView>(), nullptr);
    // The count drops from 1 to 0 when the popup shows, not when it closes: nothing has been
    // closed yet.
    EXPECT_EQ(BVAfficheModel::load()->nums, "0");
    ASSERT_NE(web, nullptr);
    // Stops the test here if no page was loaded, since last() on an empty list is not allowed.
    ASSERT_EQ(web->htmls.size(), 1);
    EXPECT_TRUE(web->htmls.last().contains("<body><p>Body <script>x()</script></p></body>")) << "the body goes in as written";
    // The script tag stays in the markup, so it is the policy in the same page that has to keep it
    // from running.
    EXPECT_TRUE(web->htmls.last().contains(BVWebDetail::contentSecurityPolicyMeta())) << "and its script does not run";
    EXPECT_EQ(shown<BVHomeCouponView>(), nullptr);

    // The hand-over keeps the tab the run began with. On "order" neither the coupon nor the
    // activity applies, so the chain ends with nothing on screen.
    shown<BVAfficheView>()->closeButtonAction();
    run();
    flushDeletes();
    EXPECT_EQ(shown<BVAfficheView>(), nullptr);
    EXPECT_EQ(shown<BVHomeCouponView>(), nullptr) << "the coupon is not for the positions tab";
    EXPECT_EQ(BVHomeCouponModel::load()->showNums, "") << "a foreign tab leaves the count";

    // The announcement now stands at "0" and is passed over, so the coupon gets its turn in the
    // same run.
    BVPopupLinks::run(QStringLiteral("home"));
    run();
    EXPECT_EQ(shown<BVAfficheView>(), nullptr) << "a used-up announcement stays away";
    ASSERT_NE(shown<BVHomeCouponView>(), nullptr);
    // One showing takes the empty count to "-1", which still applies, so the coupon never runs
    // out.
    EXPECT_EQ(BVHomeCouponModel::load()->showNums, "-1") << "an empty count is shown on every run";
    EXPECT_EQ(shown<BVAdvertActiveView>(), nullptr) << "one popup at a time";
    // A popup waiting its turn spends nothing: the activity keeps its 2 until it is really shown,
    // and then drops to 1.
    EXPECT_EQ(BVHomeActiveModel::load()->showNums, "2");

    shown<BVHomeCouponView>()->closeButtonAction();
    run();
    flushDeletes();
    ASSERT_NE(shown<BVAdvertActiveView>(), nullptr) << "closing the coupon hands on to the activity advert";
    EXPECT_EQ(BVHomeActiveModel::load()->showNums, "1");
}

// The activity advert's picture under a finger: signed out it brings up the sign-in on the selected
// tab and stays; signed in it opens the stored page there and goes; with no stored record by then
// it opens nothing and goes.
TEST_F(PopupChainTest, TheActivityAdvertsPictureSignsInFirstThenOpensItsPageOnTheSelectedTab) {
    auto* tabs = new kit::TabBarController;
    tabs->setViewControllers({new kit::ViewController, new kit::ViewController});
    // The second of two tabs is selected, so a route opened on the first tab by mistake would fail
    // the context checks below.
    tabs->setSelectedIndex(1);
    window->setRootViewController(tabs);
    QList<std::pair<QString, QObject*>> opened;
    // Both routes go to one recorder, so the list also shows the order and the total number of
    // openings. Returning true reports the route as handled.
    for (const char* route : {"bv://user/login", "bv://page/webview"})
        appNavigator().handle(QLatin1String(route), [&opened](const QUrl& url, const QVariantMap&, QObject* context) {
            // The fully encoded form keeps the percent escapes, so the comparison sees the query
            // exactly as it was built.
            opened.append({url.toString(QUrl::FullyEncoded), context});
            return true;
        });
    // The popup may be gone after the tap, so the button is fetched first and neither is touched
    // afterwards. Deletions are flushed so that the next shown() gives the final state.
    const auto tapPicture = [this](BVAdvertActiveView* popup) {
        kit::Button* picture = popup->pictureButton();
        bvtest::tapOn(window.get(), picture);
        run();
        flushDeletes();
    };
    storeActive("5", {"home"});
    BVPopupLinks::run(QStringLiteral("home"));
    run();
    BVAdvertActiveView* popup = shown<BVAdvertActiveView>();
    ASSERT_NE(popup, nullptr);
    tapPicture(popup);
    ASSERT_EQ(opened.size(), 1);
    // No token has been stored yet in this test, so the tap leads to the sign-in.
    EXPECT_EQ(opened.at(0).first, "bv://user/login");
    EXPECT_EQ(opened.at(0).second, tabs->selectedViewController());
    // Comparing pointers proves that the same popup stayed, not that a new one took its place.
    EXPECT_EQ(shown<BVAdvertActiveView>(), popup) << "the popup waits for the signed-in user";

    // The popup was put up while signed out, yet the next tap counts as signed in: the token is
    // looked at on the tap, not when the popup is made.
    BVUserDefaults::set(QStringLiteral("token-1"), BVUserDefaultsKey::token);
    tapPicture(popup);
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened.at(1).first, "bv://page/webview?a=https%3A%2F%2Fbrisvale.example%2Fa");
    EXPECT_EQ(opened.at(1).second, tabs->selectedViewController());
    EXPECT_EQ(shown<BVAdvertActiveView>(), nullptr);

    // The count began at 5 and one showing has been spent, so a second run may show the advert
    // again.
    BVPopupLinks::run(QStringLiteral("home"));
    run();
    ASSERT_NE(popup = shown<BVAdvertActiveView>(), nullptr);
    // The record goes while the popup is already up. The tap reads the saved record afresh, so it
    // finds no page to open and the popup just closes.
    BVHomeActiveModel::remove();
    tapPicture(popup);
    EXPECT_EQ(opened.size(), 2) << "no stored record: nothing opens";
    EXPECT_EQ(shown<BVAdvertActiveView>(), nullptr);
    BVUserDefaults::set(QString(), BVUserDefaultsKey::token);
    // The route handlers hold a reference to the local list, so they are dropped before the test
    // returns.
    appNavigator().reset();
}

// The coupon popup in a long language, on a phone and on a tablet: its whole title shows, the
// coupon's plate lies under its name and amount, the light theme's reds colour them, and the
// amount stands in the numeric face over its orange claim button.
TEST_F(PopupChainTest, TheCouponPopupShowsItsWholeTitleAndItsPlateOnPhoneAndTablet) {
    BVLanguageManager::shared().setLanguage(QStringLiteral("fr"));
    // Index 1 is the light theme, and the expected colours below are taken from the pickers at the
    // same index. The two must change together.
    kit::Theme::setIndex(1);
    for (const kit::DeviceProfile& profile : {kit::DeviceProfile::phone(), kit::DeviceProfile::tablet()}) {
        SCOPED_TRACE(profile.name.toStdString());
        // Each profile gets a window of its own. The language has to be set again, since it is set
        // on the window as well as on the language manager.
        window = std::make_unique<kit::Window>(profile);
        window->setLanguage(QStringLiteral("fr"));
        window->makeKeyAndVisible();
        // Saved anew on each pass, so the second profile does not depend on what the first one's
        // showing did to the count.
        storeCoupon("57", "2", {"home"});
        BVStartupPopupsStore::shared().homeCoupon().accept(BVHomeCouponModel::load());
        BVPopupLinks::run(QStringLiteral("home"));
        run();
        BVHomeCouponView* popup = shown<BVHomeCouponView>();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->titleLabel()->text(), "Félicitations, vous avez obtenu");
        EXPECT_FALSE(popup->titleLabel()->isTruncated());
        const QRectF plate = popup->couponImageView()->frame();
        EXPECT_FALSE(popup->couponImageView()->image().isNull());
        EXPECT_TRUE(plate.contains(popup->couponLabel()->frame())) << "the name on the plate";
        EXPECT_TRUE(plate.contains(popup->couponValueLabel()->frame())) << "the amount on the plate";
        EXPECT_GT(popup->getButton()->frame().top(), plate.bottom());
        EXPECT_EQ(popup->couponLabel()->textColor(), GlobalPicker::themeCouponPopupText().at(1));
        EXPECT_EQ(popup->couponValueLabel()->textColor(), GlobalPicker::themeCouponPopupValue().at(1));
        // The claim button's orange, and the amount in the numeric display face.
        EXPECT_EQ(popup->getButton()->backgroundColor(), QColor(255, 127, 0));
        // Only the font family is compared; the 12 merely makes a font to take it from.
        EXPECT_EQ(popup->couponValueLabel()->font().family(), numericDisplayFont(12).family());
        // The popup is closed and deleted before the next pass replaces the window it stands in.
        popup->closeButtonAction();
        run();
        flushDeletes();
    }
    // The theme is shared by the whole program, so later tests would otherwise start in the light
    // one.
    kit::Theme::setIndex(0);
}

// In Arabic the coupon popup's title wraps rather than losing its end, and the plate reads from
// the right: the amount leads, its unit follows it, and the name trails.
TEST_F(PopupChainTest, InArabicTheCouponPopupWrapsItsTitleAndMirrorsItsPlate) {
    BVLanguageManager::shared().setLanguage(QStringLiteral("ar"));
    window->setLanguage(QStringLiteral("ar"));
    storeCoupon("58", "2", {"home"});
    BVStartupPopupsStore::shared().homeCoupon().accept(BVHomeCouponModel::load());
    BVPopupLinks::run(QStringLiteral("home"));
    run();
    BVHomeCouponView* popup = shown<BVHomeCouponView>();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->titleLabel()->isTruncated()) << popup->titleLabel()->text().toStdString();
    const QRectF plate = popup->couponImageView()->frame();
    const QRectF amount = popup->couponValueLabel()->frame();
    const QRectF name = popup->couponLabel()->frame();
    const QRectF unit = popup->couponUnitLabel()->frame();
    EXPECT_TRUE(plate.contains(amount) && plate.contains(name) && plate.contains(unit));
    // Centres are compared, so the check does not depend on how wide the texts turn out to be.
    EXPECT_GT(amount.center().x(), plate.center().x()) << "the amount on the leading, right side";
    EXPECT_LT(name.center().x(), plate.center().x()) << "the name on the trailing, left side";
    // Read from the right, what follows the amount stands at its left edge. If the amount begins
    // at x = 200, the unit has to end between 199.5 and 200.5.
    EXPECT_NEAR(unit.right(), amount.left(), 0.5) << "the unit follows the amount";
    popup->closeButtonAction();
    run();
    flushDeletes();
}

// Where pages are costly to make (the web engine, which the run's first page starts), the popup's
// first frame shows its card, title and button without a page; the body's page comes right after.
TEST_F(PopupChainTest, TheAnnouncementsFirstFrameDoesNotWaitForItsPage) {
    kit::WebView::setPagesWaitForFirstFrame(true);
    // A shared_ptr given a deleter runs it even when it holds null. The setting is thus undone on
    // every way out, including the early return of a failed ASSERT.
    const std::shared_ptr<void> restore(nullptr, [](void*) { kit::WebView::setPagesWaitForFirstFrame(false); });
    storeAffiche("5", "1", {"home"});
    BVStartupPopupsStore::shared().afficheData().accept(BVAfficheModel::load());
    BVPopupLinks::run(QStringLiteral("home"));
    run();
    ASSERT_NE(shown<BVAfficheView>(), nullptr);
    EXPECT_EQ(shown<BVAfficheView>()->titleLabel()->text(), "Notice");
    // The maker sets this pointer whenever a page is made, so null proves that none has been
    // started.
    EXPECT_EQ(web, nullptr) << "no page before the popup is drawn";

    // repaint() draws at once, which gives the popup its first frame. The page follows some time
    // later, hence the wait.
    window->repaint();
    ASSERT_TRUE(bvtest::waitUntil([&] { return web != nullptr; }));
    // Ties the recorded backend to this popup's own web view.
    EXPECT_EQ(shown<BVAfficheView>()->webView()->backend(), web);
    ASSERT_EQ(web->htmls.size(), 1);
    EXPECT_TRUE(web->htmls.last().contains("<body><p>Body <script>x()</script></p></body>"));
    EXPECT_EQ(web->userScripts.size(), 1) << "the no-callout script came with it";
}

// The body follows the theme; a tapped link never moves the popup's page: https goes outside, a
// route to the router, anything else nowhere.
TEST_F(PopupChainTest, TheAnnouncementBodyFollowsTheThemeAndItsLinksKeepThePopup) {
    storeAffiche("6", "3", {"home"});
    BVStartupPopupsStore::shared().afficheData().accept(BVAfficheModel::load());
    // Remembered so that the theme can be put back as it was found.
    const int theme = kit::Theme::index();
    kit::Theme::setIndex(0);
    BVPopupLinks::run(QStringLiteral("home"));
    run();
    ASSERT_NE(shown<BVAfficheView>(), nullptr);
    EXPECT_EQ(shown<BVAfficheView>()->titleLabel()->text(), "Notice");
    ASSERT_EQ(web->htmls.size(), 1);
    EXPECT_TRUE(web->htmls.last().contains("color:#FFFFFF"));
    // The body scrolls without scroll bars.
    EXPECT_FALSE(web->scrollBarsShown);
    EXPECT_FALSE(web->htmls.last().contains("::-webkit-scrollbar-thumb"));
    // Without a base address, a relative link in the body has nothing to resolve against.
    EXPECT_TRUE(web->htmlBases.last().isEmpty()) << "no base address";
    ASSERT_EQ(web->userScripts.size(), 1);
    EXPECT_EQ(web->userScripts.first(), BVWebDetail::noCalloutScript());

    kit::Theme::setIndex(1);
    // The theme change loads the body a second time, in the new text colour, and does so during
    // setIndex() itself: the loop is not run in between.
    ASSERT_EQ(web->htmls.size(), 2);
    EXPECT_TRUE(web->htmls.last().contains("color:#333333") && !web->htmls.last().contains("#FFFFFF"));
    kit::Theme::setIndex(theme);

    QList<QUrl> outside, routes;
    kit::Application::shared().setExternalOpener([&](const QUrl& url) { outside.append(url); return true; });
    kit::Application::shared().setRouteHandler([&](const QUrl& url) { routes.append(url); return true; });
    // The page refuses to move for all four links, including the two that are opened elsewhere.
    // The http and javascript links are the ones that must go nowhere.
    for (const char* link : {"https://pages.example/a", "bv://account/system/notice", "http://pages.example/", "javascript:alert(1)"})
        EXPECT_FALSE(web->navigate(QUrl(QString::fromLatin1(link)))) << link;
    // Comparing the whole list, here and for the routes, also proves that neither of the last two
    // links reached a handler.
    EXPECT_EQ(outside, QList<QUrl>{QUrl("https://pages.example/a")});
    EXPECT_EQ(routes, QList<QUrl>{QUrl("bv://account/system/notice")});
    EXPECT_NE(shown<BVAfficheView>(), nullptr) << "the popup stays until its button";
}

// A forced update has no close button and nothing after it shows.
TEST_F(PopupChainTest, ForcedVersionEndsTheChain) {
    // This announcement could show on home with two showings left, so its absence and its
    // untouched count are down to the forced update.
    storeAffiche("5", "2", {"home"});
    BVVersionInfoModel version;
    version.enforce = QStringLiteral("1");
    version.newVersion = QStringLiteral("9.9.9");
    version.showPageIdArr = {QStringLiteral("home")};
    BVAppInfoStore::shared().versionInfo().accept(version);
    BVPopupLinks::run(QStringLiteral("home"));
    run();
    EXPECT_EQ(shown<BVAfficheView>(), nullptr);
    EXPECT_EQ(BVAfficheModel::load()->nums, "2");
    // The store is shared, so a version left in it would put an update popup in front of the chain
    // in later tests.
    BVAppInfoStore::shared().versionInfo().accept(std::nullopt);
}

// A screen that a link opens over the tab steps in front of the tab's popup; the popup comes back
// with the tab's screen.
TEST_F(PopupChainTest, AScreenOpenedByALinkIsNotCoveredByTheTabsPopup) {
    auto* tabRoot = new kit::ViewController;
    auto* navigation = new kit::NavigationController(tabRoot);
    window->setRootViewController(navigation);
    run();
    BVVersionInfoModel version;
    // The forced flag is left unset, so this is an ordinary update.
    version.newVersion = QStringLiteral("9.9.9");
    version.showPageIdArr = {QStringLiteral("home")};
    BVAppInfoStore::shared().versionInfo().accept(version);
    BVPopupLinks::run(QStringLiteral("home"));
    run();
    // Finds the popup whether or not it is hidden, and keeps the pointer. The checks below follow
    // one and the same popup as it goes and comes back.
    BVVersionUpdatesView* popup = nullptr;
    for (QObject* child : window->children())
        if (auto* view = qobject_cast<BVVersionUpdatesView*>(child)) popup = view;
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->isVisible());

    auto* linked = new kit::ViewController;
    navigation->pushViewController(linked, false);
    run();
    EXPECT_TRUE(linked->view()->isVisible());
    EXPECT_FALSE(popup->isVisible()) << "the linked screen shows, not the popup over it";

    // No new run of the chain is started here: going back to the tab's screen is enough to bring
    // the popup up again.
    navigation->popViewController(false);
    run();
    EXPECT_TRUE(popup->isVisible());
    BVAppInfoStore::shared().versionInfo().accept(std::nullopt);
}

// Taps while a claim runs are ignored: one request, one way out.
TEST_F(PopupChainTest, ACouponClaimIsSentOnce) {
    storeCoupon("55", "3", {"home"});
    auto requests = std::make_shared<bvtest::FakeRequests>();
    // The held request stays unanswered until it is released, so both taps fall within one running
    // claim.
    requests->hold(BVCase::pickUpActivities);
    BVHomeCouponViewModel viewModel({requests, BVToastService::app()});
    rx::PublishSubject<rx::Unit> taps;
    int successes = 0;
    rx::DisposeBag bag;
    // A publish subject does not repeat earlier events, so the subscription must be in place
    // before the first tap. The bag is declared after the counter and is destroyed before it.
    viewModel.transform({taps.asObservable()}).getSuccess.subscribe([&successes](const rx::Unit&) { ++successes; }).disposed(bag);
    taps.onNext(rx::Unit());
    taps.onNext(rx::Unit());
    EXPECT_EQ(requests->count(BVCase::pickUpActivities), 1);
    // The claim takes its coupon id from the saved record.
    EXPECT_EQ(requests->lastBody(BVCase::pickUpActivities).value("coupon_id").toString(), "55");
    // An empty object is answer enough for a success, and it is reported once although there were
    // two taps.
    requests->release(BVCase::pickUpActivities, sys::JSON(QJsonObject()));
    EXPECT_EQ(successes, 1);
    taps.onNext(rx::Unit());
    // Three taps make two requests: the second tap was dropped for good, not queued until the
    // answer came.
    EXPECT_EQ(requests->count(BVCase::pickUpActivities), 2) << "after the answer a tap claims again";
}

// A claim tapped on the popup whose answer was lost may have been granted: the notice says the
// result is not confirmed. Any other failure (also one that never left the device) leaves that to
// the request manager's toast. Either way the popup stays and the claim can be tapped again.
TEST_F(PopupChainTest, AClaimWhoseAnswerWasLostSaysItIsNotConfirmed) {
    storeCoupon("56", "3", {"home"});
    // A timeout and a lost connection can both happen after the request got through, so the
    // outcome is unknown. With no connection, or with a refusal, it is known, and this popup adds
    // no notice of its own.
    for (const auto& [failure, notice] :
         {std::pair{BVNetworkError::transport(BVNetworkError::timedOut, QStringLiteral("timed out")), QStringList{BVLostAnswer::text()}},
          {BVNetworkError::transport(BVNetworkError::connectionLost, QStringLiteral("lost")), QStringList{BVLostAnswer::text()}},
          {BVNetworkError::transport(BVNetworkError::notConnected, QStringLiteral("offline")), QStringList()},
          {bvtest::FakeRequests::refusal(), QStringList()}}) {
        SCOPED_TRACE(failure.code);
        auto requests = std::make_shared<bvtest::FakeRequests>();
        auto toast = std::make_shared<bvtest::FakeToast>();
        requests->fail(BVCase::pickUpActivities, failure);
        // Built directly instead of through the chain, so that the test can supply its own
        // requests, toast and close action.
        auto* popup = new BVHomeCouponView(std::make_unique<BVHomeCouponViewModel>(BVHomeCouponViewModel::Services{requests, toast}));
        int closed = 0;
        // Counts the requests to close; a failed claim must make none.
        popup->closeAction = [&closed] { ++closed; };
        window->addSubview(popup);
        popup->setFrame(window->bounds());
        // The button needs its final place before it can be tapped.
        window->layoutIfNeeded();
        tap(popup->getButton());
        EXPECT_EQ(requests->count(BVCase::pickUpActivities), 1);
        // The whole list is compared, so a second notice would fail as well as a missing one.
        EXPECT_EQ(toast->texts(), notice);
        EXPECT_TRUE(toast->held.isEmpty()) << "the notice goes once it has been read";
        EXPECT_EQ(closed, 0);
        EXPECT_TRUE(popup->isVisible());
        // A failure has to end the running claim just as an answer does, or this tap would be
        // ignored.
        tap(popup->getButton());
        EXPECT_EQ(requests->count(BVCase::pickUpActivities), 2) << "the claim can be tapped again";
        // Takes the popup out of the window before the next failure is tried.
        delete popup;
    }
}

// The notice of a lost claim stands over the popup, where the user reads it, not on the screen
// under it; a tap takes it away and leaves the popup.
TEST_F(PopupChainTest, ALostClaimsNoticeStandsOverThePopup) {
    storeCoupon("56", "3", {"home"});
    // Gives the window a screen of its own, under the popup, on which the notice could wrongly end
    // up.
    window->setRootViewController(new kit::ViewController);
    run();
    auto requests = std::make_shared<bvtest::FakeRequests>();
    requests->fail(BVCase::pickUpActivities, BVNetworkError::transport(BVNetworkError::timedOut, QStringLiteral("timed out")));
    // The app's own toast service is used here, because the test needs a real notice view on the
    // window.
    auto* popup = new BVHomeCouponView(std::make_unique<BVHomeCouponViewModel>(BVHomeCouponViewModel::Services{requests, BVToastService::app()}));
    window->addSubview(popup);
    popup->setFrame(window->bounds());
    run();
    tap(popup->getButton());
    BVHeldNoticeView* notice = BVHeldNoticeView::current();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->text(), BVLostAnswer::text());
    // childAt() below expects the window's coordinates, so the notice's centre is mapped to them
    // first.
    const QPoint centre = notice->mapTo(window.get(), notice->rect().center());
    QWidget* seen = window->childAt(centre);
    // The topmost widget at that point may be a part inside the notice, so a descendant counts as
    // well.
    EXPECT_TRUE(seen == notice || notice->isAncestorOf(seen)) << "the popup covers the notice";
    tap(notice);
    EXPECT_EQ(BVHeldNoticeView::current(), nullptr);
    EXPECT_TRUE(popup->isVisible());
    delete popup;
}

// The activity's picture, once fetched, fades in over a quarter of a second.
TEST_F(PopupChainTest, TheActivityPictureFadesInOnceFetched) {
    const QString path = bvtest::dataFolder() + QStringLiteral("/activity-fade.png");
    QImage picture(60, 80, QImage::Format_ARGB32);
    picture.fill(QColor(87, 113, 249));
    ASSERT_TRUE(picture.save(path));
    // Makes the picture come from the file just written and not from memory.
    kit::ImageLoader::shared().clearMemoryCache();
    storeActive("3", {"home"});
    // The saved record carries the count and the page id, which let the popup show; this published
    // one carries the picture.
    BVStartupPopupsStore::shared().homeActive().accept(BVHomeActiveModel(sys::JSON(QJsonObject{{"id", "7"}, {"dimage", QUrl::fromLocalFile(path).toString()}})));
    BVPopupLinks::run(QStringLiteral("home"));
    run();
    BVAdvertActiveView* popup = shown<BVAdvertActiveView>();
    ASSERT_NE(popup, nullptr);
    kit::Button* shownPicture = popup->pictureButton();
    // The size of the test picture, 60 by 80, is how its arrival is recognised.
    ASSERT_TRUE(bvtest::waitUntil([&] { return shownPicture->backgroundImage().size() == QSizeF(60, 80); }));
    // The presentation value is what is on screen at this moment of the fade, and it starts from
    // nothing.
    EXPECT_DOUBLE_EQ(shownPicture->presentationAlpha(), 0);
    // Half of the 250 ms. An even fade would stand near 0.5; the wide band from 0.2 to 0.8 leaves
    // room for easing and timer jitter.
    run(125);
    EXPECT_GT(shownPicture->presentationAlpha(), 0.2);
    EXPECT_LT(shownPicture->presentationAlpha(), 0.8);
    // This makes 325 ms in all, past the end of the fade.
    run(200);
    EXPECT_DOUBLE_EQ(shownPicture->presentationAlpha(), 1);
    BVStartupPopupsStore::shared().homeActive().accept(std::nullopt);
}
