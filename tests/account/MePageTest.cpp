// The me tab in a window: the logged-out page, the header of the account in use with its banner
// and buttons, the rows and their routes, the switch between the accounts, the identity gate of
// the deposit and withdraw buttons, the adverts, the demo-asset reset and the demo-expiry sheet.
#include "account/endpoints/BVAccountEndpoints.h"
#include "account/me/BVAccountAdvertView.h"
#include "account/me/BVAccountLogOutViewController.h"
#include "account/me/BVAccountNavigationBar.h"
#include "account/me/BVAccountViewController.h"
#include "account/panels/BVAccDeletionRemindView.h"
#include "account/panels/BVAccountBalanceTile.h"
#include "account/panels/BVAccountBalanceView.h"
#include "account/panels/BVAccountFooterView.h"
#include "account/panels/BVAccountInfoViewModel.h"
#include "account/panels/BVAccountRealPayoutsView.h"
#include "account/panels/BVAccountVerificationView.h"
#include "account/panels/BVAdjustingAssetsViewModel.h"
#include "account/panels/BVDemoDealMenuView.h"
#include "account/panels/BVAccountHeaderView.h"
#include "account/panels/BVAccountRowCells.h"
#include "account/panels/BVAccountUserInfoView.h"
#include "account/panels/BVAdjustingAssetsViewController.h"
#include "account/panels/BVAvatarChangeViewController.h"
#include "account/panels/BVDemoExpiredViewController.h"
#include "account/panels/BVPersonalDataViewController.h"
#include "account/panels/BVAccountInfoViewController.h"
#include "account/panels/BVPersonalDataViewModel.h"
#include "account/panels/BVRealDealMenuView.h"
#include "base/progress/BVProgressHUD.h"
#include "base/display/ScreenMetrics.h"
#include "base/advert/BVHomeBannerCell.h"
#include "base/popup/BVAlertsNotPassedViewController.h"
#include "base/sheet/BVPanModal.h"
#include "base/text/BVSecureLabel.h"
#include "foundation/BVLanguageManager.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/models/account/BVBillInfo.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/models/account/FundsPanelModel.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/stores/BVAccountStore.h"
#include "foundation/stores/BVFundsStore.h"
#include "foundation/stores/BVPositionsStore.h"
#include "foundation/stores/BVSessionStore.h"
#include "foundation/stores/BVStoreUpdates.h"
#include "foundation/stores/BVUIConfigStore.h"
#include "kit/text/Label.h"
#include "kit/anim/Clock.h"
#include "kit/control/Button.h"
#include "kit/alert/AlertController.h"
#include "kit/controller/NavigationController.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/list/TableView.h"
#include "kit/media/Camera.h"
#include "kit/media/ImagePickerController.h"
#include "kit/GradientView.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Screenshot.h"
#include "kit/controller/Window.h"
#include "network/BVNetworkError.h"
#include "rx/Rx.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "shared/order/BVLostAnswer.h"
#include "shared/panels/BVAccountPayoutButton.h"
#include "shared/panels/BVTradeBalanceSelectViewModel.h"
#include "socket/endpoints/BVSocketEndpoints.h"
#include "support/FakeRequests.h"
#include "support/FakeToast.h"
#include "support/TestSupport.h"
#include "support/VirtualTime.h"
#include "support/Taps.h"
#include "support/ViewHost.h"
#include "sys/JSON.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "sys/UserDefaults.h"
#include "base/model/ErrorTracker.h"
#include "foundation/palette/BackdropColors.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/TextColors.h"
#include "base/keys/BVBaseNotificationNames.h"
#include "foundation/keys/BVNotificationKey.h"

#include <QImage>
#include <QJsonArray>
#include <QPointer>
#include <QJsonObject>
#include <chrono>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QClipboard>
#include <gtest/gtest.h>

namespace {

// The user most tests start from. The identity state decides much of the page: "1" is verified,
// "0" has a check pending, "3" still has the form to fill in, and "2" or an empty text asks for
// the check again. A status of "shutdown" marks an account that is closing.
BVUserModel meUser(const QString& isRealName, const QString& status = QStringLiteral("1")) {
    BVUserModel user;
    user.userId = QStringLiteral("10101");
    user.nickname = QStringLiteral("Priya Shah");
    user.isRealName = isRealName;
    user.status = status;
    user.email = QStringLiteral("verified@brisvale.example");
    user.mobile = QStringLiteral("44-7700900101");
    user.msgNums = QStringLiteral("3");
    return user;
}

// A screen in a window on virtual time, with the routes it opens recorded.
struct MePageFixture : testing::Test {
    // The time comes before the clock because the clock is built on its scheduler. Members are
    // built in the order they stand and destroyed in reverse, so the scheduler also outlives the
    // clock and the window.
    bvtest::VirtualTime time;
    kit::Clock::Mock clock{time.scheduler};
    kit::Window window;
    // The routes in the order they were opened, without their queries. Tests that check several
    // cases clear it between them, since the comparisons are with the whole list.
    QStringList opened;
    // The four stores are the shared ones of the process, not copies. What a test puts in them
    // stays there for the next one unless it is cleared.
    BVSessionStore& session = BVSessionStore::shared();
    BVAccountStore& account = BVAccountStore::shared();
    BVPositionsStore& positions = BVPositionsStore::shared();
    BVFundsStore& funds = BVFundsStore::shared();

    // The navigator is emptied first, so a route opens no real screen but lands in the list. The
    // session is cleared as well, because an earlier test in the same process may have left a user
    // behind.
    void SetUp() override {
        clearLoginSession();
        appNavigator().reset();
        // Just these routes are recorded. One that is not listed leaves no trace in the list,
        // which is why tests of the personal data and the transaction details register a handler
        // themselves.
        for (const char* route : {"bv://user/login", "bv://user/register", "bv://account/deposit", "bv://account/withdraw/funds",
                                  "bv://account/user/real/name/verifi", "bv://account/verification/status", "bv://account/gift/coupons",
                                  "bv://account/set", "bv://account/faq", "bv://account/theme", "bv://account/system/info",
                                  "bv://account/rewards", "bv://account/about/us", "bv://account/choose/language",
                                  "bv://account/adjusting/assets", "bv://page/keywords"})
            appNavigator().handle(QLatin1String(route), [this](const QUrl& url, const QVariantMap&, QObject*) {
                // The query is cut off, so a route with parameters is recorded by its bare
                // address. A test that cares for the parameters needs its own handler that keeps
                // the whole address.
                opened.append(url.toString(QUrl::RemoveQuery));
                return true;
            });
        window.makeKey();
    }
    // The handlers hold a pointer to this fixture, so they have to be gone before it is destroyed;
    // a route opened later would otherwise write into a dead list.
    void TearDown() override {
        appNavigator().reset();
        clearLoginSession();
    }
    // Moves the virtual time on and runs what falls due within it, without waiting in real time.
    // The default second covers the transitions and delays these tests meet; work on real threads
    // or sockets needs a polling wait instead.
    void settle(int ms = 1000) { time.scheduler->advanceBy(std::chrono::milliseconds(ms)); }
    // Puts a session straight into the stores. A demo mode of "1" means the demo account and "0"
    // the real one. The user is accepted last, so whoever reacts to the new user already finds the
    // token and the right account mode.
    void signIn(const BVUserModel& user, const QString& demoMode) {
        BVUserDefaults::set(QStringLiteral("token-1"), BVUserDefaultsKey::token);
        account.demoAccount().accept(demoMode);
        session.userModel().accept(user);
    }
};

// The whole page with fake requests and a fake toast. Both are shared with the page, so a test can
// set answers beforehand and count the calls afterwards.
struct MePageTest : MePageFixture {
    std::shared_ptr<bvtest::FakeRequests> requests = std::make_shared<bvtest::FakeRequests>();
    std::shared_ptr<bvtest::FakeToast> toast = std::make_shared<bvtest::FakeToast>();
    // Set by open(). Tests that loop over languages call open() once per round and get a new page
    // each time, so a pointer into the page of an earlier round must not be used again.
    BVAccountViewController* page = nullptr;

    // Builds the page around the shared stores and the virtual scheduler and shows it in the
    // window. It works before or after signIn(): signed out, the page starts under its cover, and
    // a later sign-in uncovers the same page.
    void open() {
        // Fresh user information would replace the test's user; it does not arrive here.
        requests->fail(BVCase::userInfo);
        BVAccountServices services;
        services.requests = requests;
        services.session = &session;
        services.account = &account;
        services.positions = &positions;
        services.funds = &funds;
        services.toast = toast;
        services.mainScheduler = time.scheduler;
        // This stream neither sends a value nor ends, so the page learns of a sign-in from the
        // session store alone.
        services.loginSuccess = rx::never<rx::Unit>();
        // Nothing further happens when an account switch completes. What the tests see afterwards
        // comes from the page, the stores and the recorded requests.
        services.switchCompleted = [] {};
        page = new BVAccountViewController(services);
        window.setRootViewController(new kit::NavigationController(page));
        window.makeKeyAndVisible();
        window.layoutIfNeeded();
        settle();
    }
    // Looks a row up by its type, so the tests do not depend on the order of the rows. The section
    // is written just when the row is found; otherwise it stays as the caller set it and -1 comes
    // back, so the row has to be checked before use.
    int rowOf(BVAccountItemType type, int* section) const {
        for (int s = 0; s < page->sections().size(); ++s)
            for (int r = 0; r < page->sections().at(s).size(); ++r)
                if (page->sections().at(s).at(r).type == type) {
                    *section = s;
                    return r;
                }
        return -1;
    }
    // Returns nothing because the fatal assertions of GoogleTest need a void function. They leave
    // this helper only, so the calling test goes on after a failure here.
    void tapRow(BVAccountItemType type) {
        int section = -1;
        const int row = rowOf(type, &section);
        ASSERT_GE(row, 0);
        // A row below the fold is scrolled into view first, as the user would.
        page->tableView()->scrollToRow({section, row}, kit::ScrollPosition::None, false);
        // The layout after the scroll lets the table make the cell of the row just brought into
        // view; without it the lookup on the next line might find none.
        window.layoutIfNeeded();
        kit::TableViewCell* cell = page->tableView()->cellForRow({section, row});
        ASSERT_TRUE(cell);
        bvtest::tapOn(&window, cell);
        settle();
    }
};

TEST_F(MePageTest, LoggedOutThePageCoversTheListAndItsRowsOpenTheirScreensOrTheSignIn) {
    open();
    BVAccountLogOutViewController* cover = page->logOutPage();
    ASSERT_TRUE(cover);
    EXPECT_FALSE(cover->view()->isHidden());
    struct Case { int group; int row; const char* route; bool onPage; };
    // Group and row on the left, the expected route and its flag on the right. The flag is true
    // for the two rows that lead to the sign-in and false for the others. The table is asked
    // directly, without a tap for every row.
    const Case cases[] = {
        {0, 0, "bv://user/login", true},           {1, 0, "bv://account/choose/language", false},
        {1, 1, "bv://account/set", false},          {2, 0, "bv://account/faq", false},
        {2, 1, "bv://account/customer/service", false}, {2, 2, "bv://user/login", true},
        {3, 0, "bv://account/about/us", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BVAccountLogOutViewController::routeFor(c.group, c.row), std::pair(QString::fromLatin1(c.route), c.onPage)) << c.group << "/" << c.row;
    // A shown row lays its card and title out over the row's whole size.
    settle();
    // The row at {2, 0} stands for the others. The checks catch a cell whose parts were never laid
    // out: a card lower than its row, a title without width or one running past the row's end.
    auto* row = dynamic_cast<BVAccountTableViewCell*>(cover->tableView()->cellForRow({2, 0}));
    ASSERT_TRUE(row);
    EXPECT_NEAR(row->cardView()->frame().height(), row->bounds().height(), 1);
    EXPECT_GT(row->titleLabel()->frame().width(), 0);
    EXPECT_LT(row->titleLabel()->frame().right(), row->bounds().width());
    // No time passes between the two taps and the check, so both routes open within the tap
    // itself.
    bvtest::tapOn(&window, cover->loginButton());
    bvtest::tapOn(&window, cover->registerButton());
    EXPECT_EQ(opened, (QStringList{"bv://user/login", "bv://user/register"}));

    // Signing in uncovers the page; signing out covers it again.
    signIn(meUser("1"), "0");
    settle();
    EXPECT_TRUE(cover->view()->isHidden());
    // The cover is the same object throughout, merely hidden and shown, which is why the pointer
    // taken at the start can still be asked here.
    clearLoginSession();
    settle();
    EXPECT_FALSE(cover->view()->isHidden());
}

// The signed-out page's theme button: 24 across, 20 from the trailing side and 10 above the bar's
// bottom, drawn in the theme's tint (white, #5B5B5B); a tap opens the theme screen.
TEST_F(MePageTest, LoggedOutTheThemeButtonTakesTheThemesTint) {
    open();
    BVAccountLogOutViewController* cover = page->logOutPage();
    ASSERT_TRUE(cover);
    kit::Button* button = cover->themeButton();
    // The theme is switched with the page already on screen, so the loop also checks that the
    // button follows the change and does not just take its tint when it is made.
    for (const auto& [theme, tint] : {std::pair{0, QColor(255, 255, 255)}, std::pair{1, QColor(0x5B, 0x5B, 0x5B)}}) {
        SCOPED_TRACE(theme);
        kit::Theme::setIndex(theme);
        window.layoutIfNeeded();
        const QRectF icon = button->frame();
        EXPECT_NEAR(icon.width(), scaledToWidth(24), 0.5);
        EXPECT_NEAR(cover->view()->bounds().width() - icon.right(), scaledToWidth(20), 0.5);
        EXPECT_NEAR(icon.bottom(), navigationBarTotalHeight() - scaledToWidth(10), 0.5);
        // Drawn at double scale, so a point in the view lies at twice its coordinates in the
        // picture.
        const QImage drawn = kit::renderView(cover->view(), 2);
        // The inkiest pixel of the icon, the one furthest from the page beside it, is the tint.
        const QColor page = drawn.pixelColor(int(icon.left() * 2) - 4, int(icon.center().y() * 2));
        // The distance is the sum of the differences in red, green and blue. A pixel at a stroke's
        // soft edge is a mixture of tint and page: one halfway between them scores half of what
        // the full tint does, so the largest distance finds a pixel covered whole.
        const auto distance = [&](const QColor& c) { return qAbs(c.red() - page.red()) + qAbs(c.green() - page.green()) + qAbs(c.blue() - page.blue()); };
        QColor inkiest = page;
        for (int y = int(icon.top() * 2); y < int(icon.bottom() * 2); ++y)
            for (int x = int(icon.left() * 2); x < int(icon.right() * 2); ++x)
                if (QColor c = drawn.pixelColor(x, y); distance(c) > distance(inkiest)) inkiest = c;
        // Compared with a margin of 4 per channel, which leaves room for rounding and for strokes
        // that cover a pixel almost but not quite.
        EXPECT_NEAR(inkiest.red(), tint.red(), 4);
        EXPECT_NEAR(inkiest.green(), tint.green(), 4);
        EXPECT_NEAR(inkiest.blue(), tint.blue(), 4);
    }
    // The theme belongs to the process and not to the window, so it is put back before the test
    // goes on.
    kit::Theme::setIndex(0);
    bvtest::tapOn(&window, button);
    settle();
    EXPECT_EQ(opened, QStringList{"bv://account/theme"});
}

// The me page mirrors in a right-to-left language, signed out as signed in: the theme button on
// the leading side, the sign-in before the register button, the row titles at the right and the
// rows' arrows pointing the way the language reads.
TEST_F(MePageTest, PageMirrorsInRightToLeftSignedOutAndSignedIn) {
    const kit::Image arrow = kit::Image::named(QStringLiteral("acc_arrow_right"));
    // Guards the test itself. If the arrow looked the same mirrored, the comparison below would
    // hold in both directions and prove nothing.
    ASSERT_NE(arrow.toImage(), arrow.horizontallyFlipped().toImage());
    // Compares the whole picture with the arrow as it is, or with its mirror image in a
    // right-to-left language.
    const auto pointsForward = [&arrow](kit::ImageView* view, bool rtl) {
        return view->image().toImage() == (rtl ? arrow.horizontallyFlipped() : arrow).toImage();
    };
    for (const auto& [language, rtl] : {std::pair("en", false), std::pair("ar", true)}) {
        BVLanguageManager::shared().setLanguage(QString::fromLatin1(language));
        // The page is opened anew after the language is set, so it is built in that language. It
        // starts signed out here, which brings up the cover checked first.
        open();
        BVAccountLogOutViewController* cover = page->logOutPage();
        ASSERT_TRUE(cover);
        window.layoutIfNeeded();
        const double width = cover->view()->bounds().width();
        ASSERT_GT(width, 0);
        const QRectF theme = cover->themeButton()->frame();
        // The checks of this form compare a position with the direction: the button's centre lies
        // in the left half exactly when the language reads from right to left.
        EXPECT_EQ(theme.center().x() < width / 2, rtl) << language;
        EXPECT_NEAR(rtl ? theme.left() : width - theme.right(), 20, 0.5) << language;
        // In English the sign-in button's centre lies to the right of the register button's, in
        // Arabic to the left of it.
        EXPECT_EQ(cover->loginButton()->frame().center().x() < cover->registerButton()->frame().center().x(), rtl) << language;
        auto* row = dynamic_cast<BVAccountTableViewCell*>(cover->tableView()->cellForRow({2, 0}));
        ASSERT_TRUE(row);
        EXPECT_EQ(row->titleLabel()->frame().center().x() > row->bounds().width() / 2, rtl) << language;
        EXPECT_TRUE(pointsForward(row->arrowView(), rtl)) << language;

        signIn(meUser("1"), "0");
        settle();
        window.layoutIfNeeded();
        EXPECT_EQ(page->navBar()->themeButton()->frame().center().x() < width / 2, rtl) << language;
        ASSERT_TRUE(page->currentHeader());
        EXPECT_TRUE(pointsForward(page->currentHeader()->userInfoView()->arrowView(), rtl)) << language;
        // Takes the first visible cell that is an ordinary account row. A cell of another class
        // gives a null cast and is passed over, and the assertion below reports a table with no
        // such row.
        BVAccountTableViewCell* shown = nullptr;
        for (kit::TableViewCell* cell : page->tableView()->visibleCells())
            if (!shown) shown = dynamic_cast<BVAccountTableViewCell*>(cell);
        ASSERT_TRUE(shown);
        EXPECT_TRUE(pointsForward(shown->arrowView(), rtl)) << language;
        // Signed out again so that the next language starts from the cover once more.
        clearLoginSession();
        settle();
    }
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
}

// The user block: the nickname, "UID: " with its copy button under it, then the group's blue pill
// (36 wide at least) with the verification badge beside it, green only for "1"; the arrow 34 from
// the trailing edge; mirrored in Arabic. The copy button copies the bare id.
TEST_F(MePageTest, TheUserBlockStacksNameUidAndPillWithTheBadge) {
    for (const char* language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        const bool rtl = QString(language) == "ar";
        BVLanguageManager::shared().setLanguage(QString::fromLatin1(language));
        window.setLanguage(QString::fromLatin1(language));
        // Two cases ride on the two languages. English has an unverified user without a group,
        // Arabic a verified one in the group "Standard". The width of the empty pill is therefore
        // checked in the English round alone.
        BVUserModel user = meUser(rtl ? "1" : "0");
        user.groupName = rtl ? QStringLiteral("Standard") : QString();
        signIn(user, "0");
        open();
        ASSERT_TRUE(page->currentHeader());
        BVAccountUserInfoView* block = page->currentHeader()->userInfoView();
        window.layoutIfNeeded();
        // The distance from the edge where reading starts, so one set of expectations serves both
        // directions. In a block 300 wide read from the right, a part from 250 to 290 lies 300 -
        // 290 = 10 in.
        const auto leading = [&](kit::View* v) { return rtl ? block->bounds().width() - v->frame().right() : v->frame().left(); };
        const QRectF name = block->nameLabel()->frame(), uid = block->uidLabel()->frame();
        const QRectF pill = block->groupLabel()->frame(), badge = block->badgeLabel()->frame();
        EXPECT_NEAR(name.top(), 0, 0.5);
        EXPECT_NEAR(uid.top(), name.bottom(), 0.5) << "the UID under the name";
        EXPECT_NEAR(pill.top(), uid.bottom() + scaledToWidth(4), 0.5) << "the pill under the UID";
        EXPECT_NEAR(leading(block->groupLabel()), leading(block->nameLabel()), 0.5);
        EXPECT_NEAR(leading(block->badgeIcon()) - leading(block->groupLabel()) - pill.width(), scaledToWidth(6), 0.5) << "the badge 6 after the pill";
        // The badge's text frame begins 10 after the seal does. The seal is 15 wide, so it covers
        // the first 5 of the frame, which must hold no letters.
        EXPECT_NEAR(leading(block->badgeLabel()) - leading(block->badgeIcon()), scaledToWidth(10), 0.5) << "its seal over the text's first 5";
        EXPECT_NEAR(pill.center().y(), badge.center().y(), 0.5);
        if (!rtl) {
            EXPECT_NEAR(pill.width(), scaledToWidth(36), 0.5) << "an empty group keeps its pill";
        }
        EXPECT_EQ(block->groupLabel()->textColor(), GlobalPicker::themeBlueColor());
        EXPECT_EQ(block->badgeLabel()->text(), sys::localized(rtl ? QStringLiteral("已认证") : QStringLiteral("未认证")));
        // The counterpart of the leading distance: measured from the left edge in Arabic and from
        // the right edge in English.
        const double arrowTrailing = rtl ? block->arrowView()->frame().left() : block->bounds().width() - block->arrowView()->frame().right();
        EXPECT_NEAR(arrowTrailing, scaledToWidth(34), 0.5);
        EXPECT_NEAR(leading(block->avatarView()), scaledToWidth(28), 0.5);
        kit::Button* copy = block->copyButton();
        bvtest::tapOn(&window, copy);
        settle();
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "10101");
        clearLoginSession();
        settle();
    }
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
    window.setLanguage(QStringLiteral("en"));
}

// The badge after the pill: a seal 15 by 14 in front of the text's first 5, tinted as the text; green
// for "1" alone, red-orange for anything else.
TEST_F(MePageTest, TheUserBlocksBadgeLeadsWithASealTintedAsItsText) {
    struct Case { const char* isRealName; const char* text; QColor colour; const char* seal; };
    const Case cases[] = {{"1", "已认证", QColor(5, 179, 113), "checkmark_seal_fill"},
                          {"0", "未认证", QColor(250, 82, 53), "xmark_seal_fill"},
                          {"", "未认证", QColor(250, 82, 53), "xmark_seal_fill"}};
    signIn(meUser("1"), "0");
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.isRealName);
        // The record is replaced in the store while the page stays open, so the badge has to
        // follow the feed. The third case, with an empty state, must look just like the second.
        session.userModel().accept(meUser(QString::fromLatin1(c.isRealName)));
        settle();
        window.layoutIfNeeded();
        // The header is fetched again in every round. Going from verified to unverified changes
        // the header's kind from 1 to 2, so the block of the round before may be gone.
        ASSERT_TRUE(page->currentHeader());
        BVAccountUserInfoView* block = page->currentHeader()->userInfoView();
        kit::Label* badge = block->badgeLabel();
        kit::ImageView* seal = block->badgeIcon();
        EXPECT_EQ(badge->text(), sys::localized(QString::fromUtf8(c.text)));
        EXPECT_EQ(badge->textColor(), c.colour);
        EXPECT_EQ(seal->image().name(), c.seal);
        EXPECT_FALSE(seal->image().isPlaceholder()) << "the seal is drawn, not asked for in vain";
        EXPECT_EQ(seal->tintColor(), c.colour);
        EXPECT_FALSE(seal->isHidden());
        EXPECT_NEAR(seal->frame().width(), scaledToWidth(15), 0.5);
        EXPECT_NEAR(seal->frame().height(), scaledToWidth(14), 0.5);
        EXPECT_NEAR(seal->frame().center().y(), badge->frame().center().y(), 0.5);
        // Among the children of a view the later ones are drawn over the earlier ones, so the
        // order in the list tells which lies in front.
        EXPECT_GT(block->children().indexOf(seal), block->children().indexOf(badge)) << "the seal lies in front";
        // Measured from the seal's start to the end of the text's frame. Since that frame begins
        // 10 after the seal, it is itself the text plus 14 wide.
        EXPECT_NEAR(badge->frame().right() - seal->frame().left(), badge->intrinsicContentSize().width() + scaledToWidth(24), 0.5)
            << "the badge is its text plus 24 wide";
    }
}

// A long title on the security row shrinks and is then cut 10 before the "未验证" tag, in both
// directions.
TEST_F(MePageTest, TheSecurityRowsTitleGivesWayToItsTag) {
    for (const char* language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        const bool rtl = QString(language) == "ar";
        BVLanguageManager::shared().setLanguage(QString::fromLatin1(language));
        window.setLanguage(QString::fromLatin1(language));
        BVUserModel user = meUser("1");
        // The user keeps a mobile number but has no e-mail address here.
        user.email.clear();
        signIn(user, "0");
        open();
        int section = -1;
        const int row = rowOf(BVAccountItemType::security, &section);
        ASSERT_GE(row, 0);
        auto* cell = qobject_cast<BVAccountSecurityCell*>(page->tableView()->cellForRow({section, row}));
        ASSERT_TRUE(cell);
        // The long English title is set on the finished cell in both languages, so the row runs
        // out of room whatever the translated title is. The frames are right again only after the
        // layout that follows.
        cell->setTitle(QStringLiteral("Account security and two-step verification settings"));
        window.layoutIfNeeded();
        const QRectF title = cell->titleLabel()->frame(), tag = cell->tagLabel()->frame();
        // The gap is signed: a title that ran under its tag would give a negative number and fail,
        // and not just one that ended too close.
        const double gap = rtl ? title.left() - tag.right() : tag.left() - title.right();
        EXPECT_GE(gap, scaledToWidth(10) - 0.5) << "the title ends 10 before the tag";
        clearLoginSession();
        settle();
    }
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
    window.setLanguage(QStringLiteral("en"));
}

// Goes from the real account to the demo account and back on one page. The header changes from
// kind 1 to 5 and back to 1, and the footer with the switch is there for the real account and gone
// for the demo one.
TEST_F(MePageTest, TheHeaderFollowsTheAccountAndTheFooterSwitchesToTheDemoAccount) {
    signIn(meUser("1"), "0");
    open();
    ASSERT_TRUE(page->currentHeader());
    EXPECT_EQ(page->currentHeader()->kind(), 1);
    ASSERT_TRUE(page->footView()) << "the real account offers the switch to the demo account";
    {
        // The footer's button: from the footer's top to 12 above the tab bar, corners of 10.
        BVAccountFooterView* footer = page->footView();
        const QRectF button = footer->button()->frame();
        EXPECT_NEAR(button.top(), 0, 0.5);
        // The footer reaches down behind the tab bar, so the bar's height has to come off as well
        // as the margin of 12, or the button would end up beneath the bar.
        EXPECT_NEAR(button.bottom(), footer->height() - scaledToWidth(12) - tabBarTotalHeight(), 0.5);
        EXPECT_NEAR(button.left(), scaledToWidth(14), 0.5);
        EXPECT_DOUBLE_EQ(footer->button()->cornerRadius(), 10);
    }
    EXPECT_TRUE(page->currentHeader()->realPayoutsView());
    EXPECT_EQ(page->currentHeader()->userInfoView()->uidLabel()->text(), "UID: 10101");

    // The footer's button switches: one request with "moni" "1", then the demo header without footer.
    // The footer stands under the rows: the user scrolls down to it first.
    bvtest::dragUntilShown(&window, page->tableView(), page->footView()->button(), [this](int ms) { settle(ms); });
    bvtest::tapOn(&window, page->footView()->button());
    settle();
    // The "moni" value names the account wanted, "1" for demo and "0" for real. Checking the count
    // too shows that one tap sends one request.
    EXPECT_EQ(requests->count(BVCase::updateDemoStatus), 1);
    EXPECT_EQ(requests->lastBody(BVCase::updateDemoStatus).value("moni").toString(), "1");
    EXPECT_EQ(page->currentHeader()->kind(), 5);
    EXPECT_FALSE(page->footView());
    EXPECT_EQ(toast->texts(), QStringList{sys::localized(QStringLiteral("已切换到模拟账户"))});

    // The demo header's menu: the withdraw button's gradient by theme under its title, the section
    // title 6 from the leading edge and 14 above the bottom; it switches back.
    ASSERT_TRUE(page->currentHeader()->menuView());
    {
        BVDemoDealMenuView* menu = page->currentHeader()->menuView();
        const int theme = kit::Theme::index();
        // The colours are read right after the theme changes, with no layout in between, so the
        // gradient has to listen for the change itself. The theme in use before is put back after
        // the loop.
        for (const int index : {0, 1}) {
            kit::Theme::setIndex(index);
            const std::vector<QColor> colors = index == 0 ? std::vector<QColor>{GlobalPicker::payoutGradientStart(), GlobalPicker::payoutGradientEnd()}
                                                          : std::vector<QColor>{GlobalPicker::payoutShadowStart(), GlobalPicker::payoutShadowEnd()};
            EXPECT_EQ(menu->bgLayer()->colors(), colors) << index;
        }
        kit::Theme::setIndex(theme);
        // Called directly so that the frames are up to date. The gradient is not sized with the
        // button by itself; its frame has to match the button's bounds once the menu is laid out.
        menu->layoutSubviews();
        EXPECT_EQ(menu->bgLayer()->frame(), menu->demoButton()->bounds());
        EXPECT_DOUBLE_EQ(menu->bgLayer()->cornerRadius(), scaledToWidth(21)) << "the gradient keeps the button's round ends";
        EXPECT_LT(menu->demoButton()->children().indexOf(menu->bgLayer()), menu->demoButton()->children().indexOf(menu->demoButton()->titleLabel()))
            << "the gradient lies under the title";
        EXPECT_NEAR(menu->titleLabel()->frame().left(), scaledToWidth(6), 0.5);
        EXPECT_NEAR(menu->titleLabel()->frame().bottom(), menu->height() - scaledToWidth(14), 0.5);
    }
    // The way back runs through another button, the one in the demo menu, and has to end in the
    // same state: the real header and the footer again.
    bvtest::tapOn(&window, page->currentHeader()->menuView()->demoButton());
    settle();
    EXPECT_EQ(requests->lastBody(BVCase::updateDemoStatus).value("moni").toString(), "0");
    EXPECT_EQ(page->currentHeader()->kind(), 1);
    EXPECT_TRUE(page->footView());
}

// On a narrow screen the footer's button keeps 200 and its sides give way.
TEST(MePageFooter, TheSwitchButtonKeepsTwoHundredOnANarrowScreen) {
    // The footer stands alone here, without a window or a page. Of the 210, the button takes 200
    // and leaves (210 - 200) / 2 = 5 on each side. With the usual margins of 14, before scaling,
    // it would shrink to 182.
    BVAccountFooterView footer;
    footer.setFrame({0, 0, 210, scaledToWidth(60) + tabBarTotalHeight()});
    footer.layoutSubviews();
    EXPECT_DOUBLE_EQ(footer.button()->frame().width(), 200);
    EXPECT_DOUBLE_EQ(footer.button()->frame().left(), 5);
}

// The header starts as kind 8: demo, closing and unverified. Taking the closing away lowers the
// number by 2, so success ends at kind 6, while a failed request must leave 8 and its banner in
// place.
TEST_F(MePageTest, CancellingClosingRemovesTheBannerAndAFailureKeepsIt) {
    signIn(meUser("0", "shutdown"), "1");
    open();
    ASSERT_EQ(page->currentHeader()->kind(), 8);
    ASSERT_TRUE(page->currentHeader()->remindView());
    EXPECT_EQ(page->currentHeader()->remindView()->tipLabel()->text(), sys::localized(QStringLiteral("删除账号提示语")));

    // The failure stays registered for the request until it is taken away, so every try up to then
    // fails.
    requests->fail(BVCase::cancelCloseAccount);
    bvtest::tapOn(&window, page->currentHeader()->remindView()->closeButton());
    settle();
    EXPECT_EQ(page->currentHeader()->kind(), 8);

    // Drops all registered failures, including the one open() set for the user information. To
    // drop a single one, erase its case, as the demo reset test further down does.
    requests->failures.clear();
    bvtest::tapOn(&window, page->currentHeader()->remindView()->closeButton());
    settle();
    EXPECT_EQ(requests->count(BVCase::cancelCloseAccount), 2);
    EXPECT_EQ(page->currentHeader()->kind(), 6);
    EXPECT_FALSE(page->currentHeader()->remindView());
    // One text after two tries: the failed one brought no toast of its own.
    EXPECT_EQ(toast->texts(), QStringList{sys::localized(QStringLiteral("取消成功"))});
}

TEST_F(MePageTest, RowsOpenTheirRoutesAndTheVoucherRowClearsItsBadgeFirst) {
    BVUserModel user = meUser("1");
    // The red dot and the count are separate: "1" here turns on the dot, and the count of 12 makes
    // the text. Both are checked before the tap, so the change afterwards is known to come from
    // it.
    user.hasLatest = QStringLiteral("1");
    user.coupons = QStringLiteral("12");
    signIn(user, "0");
    open();
    int section = -1;
    const int row = rowOf(BVAccountItemType::coupon, &section);
    ASSERT_GE(row, 0);
    auto* coupons = qobject_cast<BVAccountCouponCell*>(page->tableView()->cellForRow({section, row}));
    ASSERT_TRUE(coupons);
    EXPECT_FALSE(coupons->redDot()->isHidden());
    // The translated unit is trimmed before the comparison, so spaces around it in a translation
    // do not double the one after the number.
    EXPECT_EQ(coupons->countLabel()->text(), QStringLiteral("12 ") + sys::localized(QStringLiteral("张")).trimmed());
    tapRow(BVAccountItemType::coupon);
    // The tap writes "0" into the stored user itself. Since the user information request fails in
    // this fixture, the value cannot have come from an answer.
    EXPECT_EQ(session.userModel().value()->hasLatest, "0");
    EXPECT_EQ(opened, QStringList{"bv://account/gift/coupons"});
    tapRow(BVAccountItemType::settings);
    tapRow(BVAccountItemType::invite);
    EXPECT_EQ(opened, (QStringList{"bv://account/gift/coupons", "bv://account/set", "bv://account/rewards"}));

    // The bar's message badge follows the unread count; the theme button opens the theme screen.
    EXPECT_FALSE(page->navBar()->msgBadge()->isHidden());
    user.msgNums = QStringLiteral("0");
    // The whole record is replaced, and the badge is checked with no time passing, so the bar
    // follows the store at once.
    session.userModel().accept(user);
    EXPECT_TRUE(page->navBar()->msgBadge()->isHidden());
    bvtest::tapOn(&window, page->navBar()->themeButton());
    EXPECT_EQ(opened.last(), "bv://account/theme");
}

// The bar as drawn: both icons in the theme's tint (white at 0.8 in the dark theme, #5B5B5B in the
// light one), the unread badge pure red, whole beyond the button's corner and wide enough for its
// count; a real tap on the message button opens the message centre.
TEST_F(MePageTest, TheBarsIconsTakeTheThemesTintAndItsBadgeShowsWhole) {
    BVUserModel user = meUser("1");
    // Three digits, so that a badge of a fixed width for one digit would be found out by the width
    // check below.
    user.msgNums = QStringLiteral("128");
    signIn(user, "0");
    open();
    BVAccountNavigationBar* bar = page->navBar();
    struct Look {
        int theme;
        QColor tint;
        // White at 0.8 gives an alpha of 0.8 x 255 = 204; the light theme's grey is opaque at 255.
        int alpha;
    };
    for (const Look& look : {Look{0, QColor(255, 255, 255), 204}, Look{1, QColor(0x5B, 0x5B, 0x5B), 255}}) {
        SCOPED_TRACE(look.theme);
        kit::Theme::setIndex(look.theme);
        window.layoutIfNeeded();
        // The bar is drawn alone, with no page behind it, so the alpha of its icons can be read
        // from the picture.
        const QImage drawn = kit::renderView(bar, 2);
        for (kit::Button* button : {bar->themeButton(), bar->msgButton()}) {
            // The most opaque pixel of the icon, away from the badge.
            const QRectF icon = button->frame();
            // Looks through the lower half of the icon, since the badge sits at its upper corner.
            // Pixels at a stroke's edge are partly covered and have less alpha, so the highest
            // alpha belongs to a pixel showing the tint undiluted.
            QColor strongest(Qt::transparent);
            for (int y = int(icon.center().y() * 2); y < int(icon.bottom() * 2); ++y)
                for (int x = int(icon.left() * 2); x < int(icon.right() * 2); ++x)
                    if (QColor c = drawn.pixelColor(x, y); c.alpha() > strongest.alpha()) strongest = c;
            EXPECT_NEAR(strongest.alpha(), look.alpha, 3);
            EXPECT_NEAR(strongest.red(), look.tint.red(), 3);
            EXPECT_NEAR(strongest.green(), look.tint.green(), 3);
            EXPECT_NEAR(strongest.blue(), look.tint.blue(), 3);
        }
        // The nickname: white, or RGB 51 at 0.9 in the light theme.
        const QColor name = bar->nameLabel()->textColor();
        // The colour and its alpha are compared apart, because rgb() leaves the alpha out.
        EXPECT_EQ(name.rgb(), look.theme == 0 ? QColor(255, 255, 255).rgb() : QColor(51, 51, 51).rgb());
        EXPECT_NEAR(name.alphaF(), look.theme == 0 ? 1.0 : 0.9, 0.01);
        // Badge and button need not share a parent, so the badge's bounds are converted to the
        // bar's coordinates before the two are compared.
        const QRectF badge = bar->msgBadge()->convertRect(bar->msgBadge()->bounds(), bar);
        const QRectF button = bar->msgButton()->frame();
        EXPECT_NEAR(badge.left(), button.right() - scaledToWidth(10), 0.5);
        EXPECT_NEAR(badge.top(), button.top() - scaledToWidth(4), 0.5);
        EXPECT_GT(badge.right(), button.right()) << "the badge reaches beyond the button";
        // Red to its top trailing corner, just inside the rounding.
        for (const QPointF p : {QPointF(badge.center().x(), badge.top() + 0.75), QPointF(badge.right() - 2, badge.center().y())})
            EXPECT_EQ(drawn.pixelColor(int(p.x() * 2), int(p.y() * 2)), QColor(255, 0, 0)) << p.x() << "," << p.y();
        const auto counts = bar->msgBadge()->findChildren<kit::Label*>();
        // Asserted, because the text and the width below are read from the first label in the
        // badge.
        ASSERT_EQ(counts.size(), 1);
        EXPECT_EQ(counts.front()->text(), "128");
        EXPECT_NEAR(badge.width(), counts.front()->intrinsicContentSize().width() + 2 * scaledToWidth(4), 0.5) << "4 on each side of the count";
    }
    kit::Theme::setIndex(0);
    // Converted to the window, because the tap is sent to a point of the window and not to the
    // button. The point, 2 in from the upper right corner, lies beneath the badge, which starts 10
    // before the button's edge. The touch therefore has to get through the badge.
    const QRectF button = bar->msgButton()->convertRect(bar->msgButton()->bounds(), nullptr);
    bvtest::tap(&window, {button.right() - 2, button.top() + 2});  // under the badge
    settle();
    EXPECT_EQ(opened.value(opened.size() - 1), "bv://account/system/info");
}

TEST(MePageRows, CouponRowAndCardShapes) {
    BVAccountCouponCell coupon;
    // The number and the news flag act apart: "0" with news shows the dot without a count, "12"
    // without news the count without a dot.
    coupon.configure(QStringLiteral("0"), true);
    EXPECT_FALSE(coupon.redDot()->isHidden());
    EXPECT_TRUE(coupon.countLabel()->isHidden());
    coupon.configure(QStringLiteral("12"), false);
    EXPECT_TRUE(coupon.redDot()->isHidden());
    EXPECT_FALSE(coupon.countLabel()->isHidden());

    BVAccountTableViewCell row;
    EXPECT_EQ(row.redDot()->backgroundColor(), QColor(255, 0, 0)) << "the row's dot is pure red";
    struct Case { int row; int count; unsigned corners; bool lineHidden; };
    // A row alone in its group is round at all corners, the first of three at the top and the last
    // at the bottom. A row that ends its group has no line beneath it.
    const Case cases[] = {{0, 1, kit::AllCorners, true}, {0, 3, kit::TopCorners, false}, {2, 3, kit::BottomCorners, true}};
    for (const Case& c : cases) {
        row.shapeForRow(c.row, c.count);
        EXPECT_EQ(row.cardView()->maskedCorners(), c.corners) << c.row << "/" << c.count;
        EXPECT_EQ(row.cardView()->cornerRadius(), 12);
        EXPECT_EQ(row.lineView()->isHidden(), c.lineHidden);
    }
    // Comes after the last case, so the cell still has its round lower corners and no line. Taken
    // for row 1 of 3, it must lose the radius and get the line back; otherwise reused rows would
    // keep the shape of another place.
    row.prepareForReuse();
    row.shapeForRow(1, 3);
    EXPECT_EQ(row.cardView()->cornerRadius(), 0) << "a reused first row in the middle is square";
    EXPECT_FALSE(row.lineView()->isHidden());
}

TEST(MePageAmounts, UsdAmountTextRoundsTheSixDigitTextInTheLocale) {
    struct Case { const char* locale; double value; const char* text; };
    // Both 0.125 and 0.135 lie halfway between two cents and go to the even last digit, 0.12 and
    // 0.14; rounding halves up would make the first 0.13. The minus sign stands after the dollar
    // sign, and German swaps the separators but keeps the dollar sign in front.
    const Case cases[] = {
        {"en_US", -12.5, "$-12.50"}, {"en_US", 0.125, "$0.12"}, {"en_US", 0.135, "$0.14"},
        {"en_US", 1234.567, "$1,234.57"}, {"de_DE", 1234.567, "$1.234,57"},
    };
    for (const Case& c : cases) {
        // Made anew for each case and gone at its end, so one case's locale does not reach the
        // next.
        bvtest::LocaleScope locale{c.locale};
        EXPECT_EQ(usdAmountText(c.value), QString::fromLatin1(c.text)) << c.locale << " " << c.value;
    }
}

// The deposit and withdraw buttons and the identity panel on a screen of their own.
struct MePanelsTest : MePageFixture {
    // An empty screen that the tests put their panels on. SetUp wraps it in a navigation
    // controller, so panels can present sheets and tests can push further screens over it.
    kit::ViewController* screen = new kit::ViewController;
    void SetUp() override {
        // The base class goes first, because it clears the session and replaces the routes before
        // a screen is shown.
        MePageFixture::SetUp();
        window.setRootViewController(new kit::NavigationController(screen));
        window.makeKeyAndVisible();
    }
    // The identity sheet is presented by the navigation controller, not by the screen. The cast
    // gives null when nothing is presented and also when it is something else, so one check covers
    // both.
    BVAlertsNotPassedViewController* sheet() const {
        return qobject_cast<BVAlertsNotPassedViewController*>(screen->navigationController()->presentedViewController());
    }
};

TEST_F(MePanelsTest, PayoutsGoStraightOnForVerifiedUsersAndThroughTheIdentitySheetOtherwise) {
    auto* payouts = new BVAccountRealPayoutsView(session.userModel().asObservable());
    screen->view()->addSubview(payouts);
    payouts->setFrame({0, 100, 375, 58});
    struct Case { const char* isRealName; const char* after; };
    // The verified user goes straight to the withdrawal. A pending or empty state leads to the
    // status page and "3" to the form, both by way of the sheet. The route given is the one
    // reached at the end.
    const Case cases[] = {
        {"1", "bv://account/withdraw/funds"},
        {"0", "bv://account/verification/status"},
        {"", "bv://account/verification/status"},
        {"3", "bv://account/user/real/name/verifi"},
    };
    for (const Case& c : cases) {
        opened.clear();
        session.userModel().accept(meUser(QString::fromLatin1(c.isRealName)));
        bvtest::tapOn(&window, payouts->payoutButton());
        settle();
        if (QLatin1String(c.isRealName) != QLatin1String("1")) {
            ASSERT_NE(sheet(), nullptr) << c.isRealName;
            // Checked with the sheet still up: the tap on the withdraw button may open nothing
            // before the user agrees to go on.
            EXPECT_TRUE(opened.isEmpty());
            EXPECT_EQ(sheet()->tipsStr, sys::localized("请先完成身份验证，再申请出金"));
            bvtest::tapOn(&window, sheet()->checkButton());
            settle();
        }
        EXPECT_EQ(opened, QStringList{QString::fromLatin1(c.after)}) << c.isRealName;
    }
    // Continue reads the record as it is then: one that came back to the form while the sheet was up.
    opened.clear();
    session.userModel().accept(meUser("0"));
    bvtest::tapOn(&window, payouts->depositButton());
    settle();
    ASSERT_NE(sheet(), nullptr);
    // The sheet came up for state "0", which alone would lead to the status page. The record
    // changes to "3" beneath it, so the form opens only if the state is read at the second tap and
    // not kept from the first.
    session.userModel().accept(meUser("3"));
    bvtest::tapOn(&window, sheet()->checkButton());
    settle();
    EXPECT_EQ(opened, QStringList{"bv://account/user/real/name/verifi"});
    opened.clear();
    session.userModel().accept(meUser("1"));
    // The deposit button has the same gate as the withdraw button; for a verified user its route
    // opens within the tap, with no time passing.
    bvtest::tapOn(&window, payouts->depositButton());
    EXPECT_EQ(opened, QStringList{"bv://account/deposit"});
}

TEST_F(MePanelsTest, IdentityPanelTextsAndRouteFollowTheUser) {
    auto* panel = new BVAccountVerificationView(session.userModel().asObservable());
    screen->view()->addSubview(panel);
    panel->setFrame({14, 100, 347, 80});
    struct Case { const char* isRealName; const char* trigger; const char* route; };
    // An empty state goes to the form from this panel, whereas the sheet of the withdraw button
    // sends it to the status page. The two choices are made in different places, so a change to
    // one does not carry over to the other.
    const Case cases[] = {
        {"0", "审核中", "bv://account/verification/status"},
        {"3", "立即认证", "bv://account/user/real/name/verifi"},
        {"2", "重新认证", "bv://account/user/real/name/verifi"},
        {"", "重新认证", "bv://account/user/real/name/verifi"},
    };
    for (const Case& c : cases) {
        opened.clear();
        session.userModel().accept(meUser(QString::fromLatin1(c.isRealName)));
        EXPECT_EQ(panel->triggerLabel()->text(), sys::localized(QString::fromUtf8(c.trigger))) << c.isRealName;
        // The capsule's size depends on its text, which has just changed, so the layout has to run
        // before the tap looks for its middle.
        window.layoutIfNeeded();
        kit::Label* capsule = panel->triggerLabel();
        bvtest::tapOn(&window, capsule);  // a finger on the capsule
        settle();
        EXPECT_EQ(opened, QStringList{QString::fromLatin1(c.route)}) << c.isRealName;
    }
    // The shield sits 10 in and 10 down, 14 square, before the tip.
    EXPECT_FALSE(panel->imageView()->image().isNull());
    EXPECT_EQ(panel->imageView()->frame(), QRectF(scaledToWidth(10), scaledToWidth(10), scaledToWidth(14), scaledToWidth(14)));
    EXPECT_NEAR(panel->tipLabel()->frame().left(), panel->imageView()->frame().right() + scaledToWidth(4), 0.01);
}

// Before any user record the identity panel says nothing and a finger on its capsule opens
// nothing; its orange is RGB(255, 143, 31) at 0.2 on the dark page and 0.1 on the light one.
TEST_F(MePanelsTest, IdentityPanelWaitsForAUserAndTakesItsOrangeInBothThemes) {
    // An empty feed differs from a user with an empty state: that one reads "verify again" and
    // opens the form, while no user at all leaves both texts blank.
    session.userModel().accept(std::nullopt);
    auto* panel = new BVAccountVerificationView(session.userModel().asObservable());
    screen->view()->addSubview(panel);
    panel->setFrame({14, 100, 347, 80});
    window.layoutIfNeeded();
    opened.clear();
    EXPECT_TRUE(panel->tipLabel()->text().isEmpty());
    EXPECT_TRUE(panel->triggerLabel()->text().isEmpty());
    kit::Label* capsule = panel->triggerLabel();
    bvtest::tapOn(&window, capsule);
    settle();
    EXPECT_TRUE(opened.isEmpty()) << "no user yet";
    for (const auto& [theme, alpha] : {std::pair(0, 0.2), std::pair(1, 0.1)}) {
        kit::Theme::setIndex(theme);
        QColor expected(255, 143, 31);
        expected.setAlphaF(alpha);
        // The colour is read straight after the theme changes. The margin of 0.005 on the alpha is
        // small beside the 0.1 that separates the two themes, so one cannot pass for the other.
        const QColor shown = panel->backgroundColor();
        EXPECT_EQ(shown.rgb(), expected.rgb()) << theme;
        EXPECT_NEAR(shown.alphaF(), alpha, 0.005) << theme;
    }
    kit::Theme::setIndex(0);
}

// A secret-mode notice whose "state" is missing or no Boolean counts as off: a masked amount shows
// its value again. A notice of the mode a label is already in leaves its text as it is.
TEST_F(MePanelsTest, ASecretModeNoticeWithoutAStateUnmasksAndOneOfTheSameModeChangesNothing) {
    BVBillInfo bill;
    bill.mAmount = QStringLiteral("12000.00");
    funds.userBillInfo().accept(bill);
    // Secret mode is kept for the whole process. Its state is noted here, switched on before the
    // screen is made so that the amount starts masked, and put back near the end.
    const bool before = secretModeOn();
    if (!before) toggleSecretMode();
    auto* reset = new BVAdjustingAssetsViewController(std::make_shared<BVAdjustingAssetsViewModel>(std::make_shared<bvtest::FakeRequests>(), &funds));
    screen->navigationController()->pushViewController(reset, false);
    window.layoutIfNeeded();
    settle();
    BVSecureLabel* amount = reset->amountValueLabel();
    EXPECT_EQ(amount->text(), "******");
    // Two ways of not being a Boolean: no entry at all, and the text "true". The text must count
    // as off too, although it reads like a yes.
    for (const QVariantMap& info : {QVariantMap{}, QVariantMap{{BVNotificationKey::state, QStringLiteral("true")}}}) {
        // The first notice unmasked the label, so the second round masks it again by hand. This
        // touches the label alone and leaves the mode of the process on.
        if (!amount->isSecureMode()) amount->setSecureMode(true);
        EXPECT_EQ(amount->text(), "******");
        sys::NotificationCenter::defaultCenter().post(BVNotificationName::switchSecretMode, {}, info);
        EXPECT_EQ(amount->text(), "12,000.00") << info.size();
    }
    amount->setText(QStringLiteral("12,000"));  // shown as some other view left it
    // The label already shows its text in the clear. Had the notice made it write its value anew,
    // the text would be "12,000.00" again; that "12,000" stays shows that it was left alone.
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::switchSecretMode, {}, {{BVNotificationKey::state, false}});
    EXPECT_EQ(amount->text(), "12,000") << "already in the clear: untouched";
    if (secretModeOn() != before) toggleSecretMode();
    screen->navigationController()->popViewController(false);
    settle();
    // The bill lives in the shared store, so it is taken out again for the tests that start
    // without one.
    funds.userBillInfo().accept(std::nullopt);
}

// The header, the bar and the avatar sheet follow the user feed their maker hands them, not the
// app's store: the store holding another user changes nothing they show or decide.
TEST_F(MePanelsTest, HeaderBarAndAvatarSheetFollowTheFeedTheyAreHanded) {
    // The two sources contradict each other on purpose: the feed handed over holds an unverified
    // user with the state "3", the shared store a verified one. Whatever the views show tells
    // which of them they read.
    BVUserModel handed = meUser("3");
    handed.nickname = QStringLiteral("Handed Feed");
    handed.avatar = QStringLiteral("https://cdn.brisvale.example/avatars/handed.png");
    const rx::BehaviorRelay<std::optional<BVUserModel>> feed{handed};
    session.userModel().accept(meUser("1"));
    auto* header = new BVAccountHeaderView(2, feed.asObservable());  // real, unverified
    auto* bar = new BVAccountNavigationBar(feed.asObservable());
    // Held by the test because it is never presented. The header and the bar are given to the
    // screen's view instead.
    std::unique_ptr<BVAvatarChangeViewController> avatarSheet(new BVAvatarChangeViewController(feed.asObservable()));
    screen->view()->addSubview(header);
    screen->view()->addSubview(bar);
    header->setFrame({0, 100, 375, 400});
    ASSERT_TRUE(header->verificationView());
    EXPECT_EQ(header->userInfoView()->nameLabel()->text(), "Handed Feed");
    EXPECT_EQ(header->verificationView()->triggerLabel()->text(), sys::localized("立即认证"));
    EXPECT_EQ(bar->nameLabel()->text(), "Handed Feed");
    EXPECT_EQ(avatarSheet->avatar(), handed.avatar);

    // The store says verified; the feed does not, so a withdrawal asks for the identity check first.
    bvtest::tapOn(&window, header->realPayoutsView()->payoutButton());
    settle();
    ASSERT_NE(sheet(), nullptr);
    EXPECT_TRUE(opened.isEmpty());

    // Emptying the store would blank the names if a view listened there. After that a change in
    // the feed has to reach both the header and the bar.
    session.userModel().accept(std::nullopt);
    handed.nickname = QStringLiteral("Renamed");
    feed.accept(handed);
    EXPECT_EQ(header->userInfoView()->nameLabel()->text(), "Renamed");
    EXPECT_EQ(bar->nameLabel()->text(), "Renamed");
}

// The message button takes touches 20 beyond its side that faces the theme button and 10 beyond
// the other, in both reading directions.
TEST_F(MePanelsTest, TheMessageButtonsSlackFacesTheThemeButtonInBothDirections) {
    const rx::BehaviorRelay<std::optional<BVUserModel>> feed{meUser("1")};
    for (const char* language : {"en", "ar"}) {
        BVLanguageManager::shared().setLanguage(QLatin1String(language));
        window.setLanguage(QLatin1String(language));
        auto* bar = new BVAccountNavigationBar(feed.asObservable());
        screen->view()->addSubview(bar);
        bar->setFrame({0, 0, screenWidth(), navigationBarTotalHeight()});
        bar->layoutIfNeeded();
        kit::Button* msg = bar->msgButton();
        // The side is found from the frames and then checked against the language. The touch
        // checks below thus speak of toward and away, whatever the direction.
        const bool themeOnTheRight = bar->themeButton()->frame().left() > msg->frame().left();
        EXPECT_EQ(themeOnTheRight, QString(language) == "en") << language;
        const double w = msg->bounds().width(), mid = msg->bounds().height() / 2;
        // A point 15 outside the button lies between the two limits: within the 20 on the side of
        // the theme button and beyond the 10 on the other. One distance can therefore tell the
        // sides apart. The points are in the button's own coordinates, so -15 is left of it.
        const double towardTheme = themeOnTheRight ? w + 15 : -15, away = themeOnTheRight ? -15 : w + 15;
        EXPECT_TRUE(msg->pointInside({towardTheme, mid})) << language;
        EXPECT_FALSE(msg->pointInside({away, mid})) << language;
        // Deleted within the round, so the next language starts without the old bar on the screen.
        delete bar;
    }
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
    window.setLanguage(QStringLiteral("en"));
}

TEST_F(MePanelsTest, SecretModeMasksTheBalancePanelAndTheDemoPanelOpensTheReset) {
    auto* panel = new BVAccountDemoBalanceView;
    screen->view()->addSubview(panel);
    panel->setFrame({14, 100, 347, 104});
    FundsPanelModel figures;
    figures.equity = 1234.5;
    figures.usableBalance = 1000;
    const bool before = secretModeOn();
    // The figures are to be seen in the clear first, so a secret mode left on is switched off
    // before they arrive.
    if (before) toggleSecretMode();
    // The panel is given no figures itself; it takes them from the shared funds store. They are
    // read after a flush of the virtual time.
    funds.fundsPanel().accept(figures);
    time.flush();
    EXPECT_EQ(panel->equityLabel()->text(), "$1,234.50");
    bvtest::tapOn(&window, panel->hideButton());
    EXPECT_EQ(panel->equityLabel()->text(), "******");
    EXPECT_EQ(panel->usableLabel()->text(), "******");
    EXPECT_TRUE(panel->hideButton()->isSelected());
    // Switched by the function and not by the panel's button. The amounts come back all the same,
    // so the panel follows the mode of the whole app and not just its own taps.
    toggleSecretMode();
    EXPECT_EQ(panel->usableLabel()->text(), "$1,000.00");
    bvtest::tapOn(&window, panel->addFundsButton());
    EXPECT_EQ(opened, QStringList{"bv://account/adjusting/assets"});
    funds.fundsPanel().accept(std::nullopt);
}

// Both balance panels show their rounded corners: the picture and the badge that fill the card's
// corners are rounded with it, so nothing square pokes out of them.
TEST_F(MePanelsTest, TheBalancePanelsShowRoundCorners) {
    for (const bool demo : {false, true}) {
        kit::View* panel = demo ? static_cast<kit::View*>(new BVAccountDemoBalanceView) : new BVAccountBalanceView;
        screen->view()->addSubview(panel);
        panel->setFrame({14, 100, 347, 98});
        panel->layoutIfNeeded();
        const QImage image = kit::renderView(panel, 2);
        ASSERT_FALSE(image.isNull());
        // The last column and row of the picture. At double scale a panel of 347 by 98 gives 694
        // by 196 pixels, and the points tested lie one pixel in from each corner.
        const int w = image.width() - 1, h = image.height() - 1;
        for (const QPoint corner : {QPoint(1, 1), QPoint(w - 1, 1), QPoint(1, h - 1), QPoint(w - 1, h - 1)})
            EXPECT_EQ(qAlpha(image.pixel(corner)), 0) << (demo ? "demo " : "real ") << corner.x() << "," << corner.y();
        // The counterpart of the clear corners: without an opaque middle, a panel that drew
        // nothing would pass as well.
        EXPECT_EQ(qAlpha(image.pixel(image.width() / 2, 40)), 255) << "the picture fills the card";
        delete panel;
    }
}

// The badge in the card's top-right corner covers neither tile's title nor its help button, real
// and demo, left to right and right to left (where the equity tile lies under the badge).
TEST_F(MePanelsTest, TheBadgeLeavesTheTitlesAndHelpButtonsClear) {
    for (const char* language : {"en", "ar", "de"}) {
        BVLanguageManager::shared().setLanguage(QString::fromLatin1(language));
        window.setLanguage(QString::fromLatin1(language));
        for (const bool demo : {false, true}) {
            // The demo panel is a kind of the ordinary balance panel, so the same accessors serve
            // both and the loop can treat them alike.
            auto* panel = demo ? static_cast<BVAccountBalanceView*>(new BVAccountDemoBalanceView) : new BVAccountBalanceView;
            screen->view()->addSubview(panel);
            panel->setFrame({16, 100, 343, 98});
            panel->layoutIfNeeded();
            // Badge, titles and buttons have different parents. Each is converted to window
            // coordinates, or comparing their frames would mean nothing.
            const QRectF badge = panel->labelImageView()->convertRect(panel->labelImageView()->bounds(), nullptr);
            for (kit::View* side : {panel->leftView(), panel->rightView()}) {
                auto* tile = qobject_cast<BVAccountBalanceTile*>(side);
                ASSERT_TRUE(tile);
                tile->layoutIfNeeded();
                const QRectF title = tile->titleLabel()->convertRect(tile->titleLabel()->bounds(), nullptr);
                const QRectF help = tile->queryButton()->convertRect(tile->queryButton()->bounds(), nullptr);
                const QRectF card = tile->convertRect(tile->bounds(), nullptr);
                const std::string where = std::string(language) + (demo ? " demo " : " real ") + tile->titleLabel()->text().toStdString();
                EXPECT_FALSE(title.intersects(badge)) << where;
                EXPECT_FALSE(help.intersects(badge)) << where;
                EXPECT_TRUE(card.contains(title) && card.contains(help)) << where;
                // Staying clear of the badge must not be bought by cutting the title short, so it
                // has to show in full as well.
                EXPECT_FALSE(tile->titleLabel()->isTruncated()) << where;
            }
            delete panel;
        }
    }
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
    window.setLanguage(QStringLiteral("en"));
}

TEST_F(MePanelsTest, AdvertsShowWithinTheirLimitsAndTheCarouselClosesAway) {
    // The number of times an advert was shown is stored under its id and outlasts the test. Counts
    // left from an earlier run would use up the allowance before the test begins.
    sys::UserDefaults::standard().removeObject(QStringLiteral("AccountAdvertmy-a"));
    sys::UserDefaults::standard().removeObject(QStringLiteral("AccountAdvertmy-b"));
    auto* adverts = new BVAccountAdvertView;
    screen->view()->addSubview(adverts);
    adverts->setFrame({0, 100, 375, 94});
    BVAdvertModel twice;
    twice.id = QStringLiteral("my-a");
    // Each configure() counts as one showing. The first two show the advert and the third finds 2
    // of 2 used, so the list comes out empty.
    twice.showNums = 2;
    twice.pageUrl = QStringLiteral("bv://account/rewards");
    twice.loginView = QStringLiteral("1");
    BVAdvertModel never;
    // With a limit of 0 this one is dropped at the first call already. Its stored count stays 0,
    // because an advert that is left out is not counted.
    never.id = QStringLiteral("my-b");
    never.showNums = 0;
    const QList<BVAdvertModel> list{twice, never};
    adverts->configure(list);
    EXPECT_EQ(adverts->advertList().size(), 1);
    window.layoutIfNeeded();
    for (BVHomeBannerCell* cell : adverts->findChildren<BVHomeBannerCell*>())
        if (!cell->isHidden()) { EXPECT_GT(cell->imageView()->frame().width(), 100) << "the picture fills its card"; }
    adverts->configure(list);
    EXPECT_EQ(adverts->advertList().size(), 1) << "a new list replaces the carousel's";
    adverts->configure(list);
    EXPECT_TRUE(adverts->advertList().isEmpty()) << "shown twice: used up";
    EXPECT_EQ(sys::UserDefaults::standard().integer(QStringLiteral("AccountAdvertmy-b")), 0);

    // The allowance was used up above; clearing the count brings the advert back for the tap.
    sys::UserDefaults::standard().removeObject(QStringLiteral("AccountAdvertmy-a"));
    adverts->configure(list);
    // The advert asks for a signed-in user through its loginView of "1". Nobody is signed in, so
    // the sign-in opens in place of the advert's own page.
    adverts->tapItem(0);
    EXPECT_EQ(opened, QStringList{"bv://user/login"}) << "signed out: the sign-in first";
    bool closed = false;
    // Set before the button's action runs; the callback has been called by the time the second of
    // virtual time has passed.
    adverts->closeCallback = [&closed] { closed = true; };
    adverts->closeButtonAction();
    settle();
    EXPECT_TRUE(closed);
}

// The advert card as drawn: the theme's placeholder until the picture comes, the picture clipped
// to the carousel's round corners (12 on a phone, 16 on a tablet) and the close tab in its top
// trailing corner, a white cross on the theme's tinted tab.
TEST_F(MePanelsTest, AdvertPicturesTakeTheRoundCornersUnderTheCloseTab) {
    struct Case {
        bool tablet;
        int theme;
    } cases[] = {{false, 0}, {false, 1}, {true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tablet ? "tablet" : "phone");
        SCOPED_TRACE(c.theme);
        // The profile is changed before the widths are taken, because the screen width and the
        // scaled measures below are meant to be those of the device in the case.
        window.setProfile(c.tablet ? kit::DeviceProfile::tablet() : kit::DeviceProfile::phone());
        kit::Theme::setIndex(c.theme);
        // The advert may be shown once, and each case uses that up, so the count has to be cleared
        // every time round.
        sys::UserDefaults::standard().removeObject(QStringLiteral("AccountAdvertmy-pic"));
        auto* adverts = new BVAccountAdvertView;
        screen->view()->addSubview(adverts);
        const double width = screenWidth();
        adverts->setFrame({0, 100, width, scaledToWidth(c.tablet ? 124 : 94)});
        BVAdvertModel advert;
        advert.id = QStringLiteral("my-pic");
        advert.showNums = 1;
        // Nothing is served at this address, so the download brings no picture and the placeholder
        // can be checked.
        advert.adpic = QStringLiteral("http://127.0.0.1:9/advert.png");
        adverts->configure({advert});
        window.layoutIfNeeded();
        // Until its picture comes the card shows the theme's placeholder.
        for (BVHomeBannerCell* cell : adverts->findChildren<BVHomeBannerCell*>())
            if (!cell->isHidden()) { EXPECT_EQ(cell->imageView()->image().name(), c.theme == 0 ? "default_banner_lt" : "default_banner"); }
        // A plain green of 160 with no red or blue. The picture is given to the cells directly,
        // and the colours measured below can be worked out from it.
        QImage picture(8, 8, QImage::Format_ARGB32);
        picture.fill(QColor(0, 160, 0));
        for (BVHomeBannerCell* cell : adverts->findChildren<BVHomeBannerCell*>()) cell->imageView()->setImage(kit::Image::fromImage(picture));
        const QImage drawn = kit::renderView(adverts, 2);
        const auto at = [&](double x, double y) { return drawn.pixelColor(int(x * 2), int(y * 2)); };
        const double side = scaledToWidth(14), pagerHeight = scaledToWidth(c.tablet ? 110 : 80);
        // The carousel lies 14 in from the sides and from the bottom and fills the rest: on a
        // phone 94 - 14 - 80 = 0, on a tablet 124 - 14 - 110 = 0, so its top is the top of the
        // view.
        const QRectF pager(side, adverts->height() - side - pagerHeight, width - 2 * side, pagerHeight);
        EXPECT_EQ(at(pager.center().x(), pager.center().y()).green(), 160) << "the picture fills the card";
        // Just inside the bounding box at each free corner: outside the rounded shape.
        for (const QPointF corner : {pager.topLeft() + QPointF(1, 1), pager.bottomLeft() + QPointF(1, -1), pager.bottomRight() + QPointF(-1, -1)})
            EXPECT_LT(at(corner.x(), corner.y()).green(), 80) << corner.x() << "," << corner.y();
        // The close tab: 16 across in the top trailing corner; its cross is white and thick enough
        // to read, its tab tinted over the picture.
        const QRectF close = adverts->closeButton()->frame();
        EXPECT_NEAR(close.right(), pager.right(), 0.5);
        EXPECT_NEAR(close.top(), pager.top(), 0.5);
        EXPECT_NEAR(close.width(), scaledToWidth(16), 0.5);
        // The picture has no red or blue and the tinted tab adds little, about 51 at most, so a
        // pixel above 200 in both must belong to the cross.
        int white = 0;
        for (int y = int(close.top() * 2); y < int(close.bottom() * 2); ++y)
            for (int x = int(close.left() * 2); x < int(close.right() * 2); ++x)
                if (QColor c2 = drawn.pixelColor(x, y); c2.red() > 200 && c2.blue() > 200) ++white;
        // Each square point is four pixels at double scale. Before scaling, a tab 16 by 16 has
        // 1024 pixels, of which more than 51 have to be white.
        EXPECT_GT(white, int(close.width() * close.height() * 4 * 0.05)) << "the cross reads";
        // The tab: white at 0.2 over the picture in the dark theme, black at 0.2 in the light one.
        const QColor tab = at(close.left() + 1, close.top() + 1);
        if (c.theme == 0) EXPECT_GT(tab.red(), 40);
        else EXPECT_LT(tab.green(), 145);
        delete adverts;
    }
    kit::Theme::setIndex(0);
}

// Under a right-to-left language the close tab takes the pager's top trailing corner, the left one,
// rounded there and across from it.
TEST_F(MePanelsTest, TheAdvertCloseTabSitsOnTheTrailingSideInRightToLeft) {
    for (const char* language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        const bool rtl = QString(language) == "ar";
        BVLanguageManager::shared().setLanguage(QString::fromLatin1(language));
        window.setLanguage(QString::fromLatin1(language));
        auto* adverts = new BVAccountAdvertView;
        screen->view()->addSubview(adverts);
        adverts->setFrame({0, 100, screenWidth(), scaledToWidth(94)});
        // No advert is set in this test; the tab and its corners are laid out for an empty
        // carousel just as well.
        window.layoutIfNeeded();
        const double side = scaledToWidth(14), pagerHeight = scaledToWidth(80);
        const QRectF close = adverts->closeButton()->frame();
        const QRectF pager(side, adverts->height() - side - pagerHeight, adverts->width() - 2 * side, pagerHeight);
        EXPECT_NEAR(rtl ? close.left() : close.right(), rtl ? pager.left() : pager.right(), 0.5);
        EXPECT_NEAR(close.top(), pager.top(), 0.5);
        // The corner names are left and right and not leading and trailing, so they do not turn
        // with the language by themselves and have to be exchanged for Arabic.
        EXPECT_EQ(adverts->closeButton()->maskedCorners(),
                  rtl ? unsigned(kit::TopLeftCorner | kit::BottomRightCorner) : unsigned(kit::TopRightCorner | kit::BottomLeftCorner));
        delete adverts;
    }
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
    window.setLanguage(QStringLiteral("en"));
}

// The eight headers' heights: fixed sums of their stacked parts, the real ones following whether
// the start-up config closes deposits (plain panel, no deposit row) and the closing banner and
// identity panel adding their laid-out heights; every layout pass reports it, changed or not.
TEST_F(MePanelsTest, HeadersTakeTheHeightsOfTheirStacks) {
    signIn(meUser(QStringLiteral("1")), QStringLiteral("0"));
    const auto s = [](double v) { return scaledToWidth(v); };
    // The setting is shared by the process; the test runs through both values and puts the first
    // one back.
    const bool before = BVUIConfigStore::shared().uiConfigClose().value();
    for (const bool closed : {true, false}) {
        BVUIConfigStore::shared().uiConfigClose().accept(closed);
        for (int kind = 1; kind <= 8; ++kind) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << (closed ? " closed" : " open"));
            auto* header = new BVAccountHeaderView(kind, session.userModel().asObservable());
            // No header has a height below zero, so -1 still standing after a layout means that
            // nothing was reported.
            double reported = -1;
            header->updateHeaderHeight = [&reported](double height) { reported = height; };
            screen->view()->addSubview(header);
            // A height of 10 is wrong for every kind, so the header has to replace it with its own
            // for the check on the frame to hold.
            header->setFrame({0, 0, screenWidth(), 10});
            header->layoutSubviews();
            // A header without the banner or the identity panel adds nothing for it; one that has
            // them adds the height they were laid out to, which is why this is read after the
            // layout.
            const double remind = header->remindView() ? header->remindView()->frame().height() : 0;
            const double verification = header->verificationView() ? header->verificationView()->frame().height() : 0;
            double expected = 0;
            switch (kind) {
            // Built on 278 for the plain demo header: the identity panel brings 10 of spacing
            // besides its own height, giving 288, the closing banner 6, giving 284, and both
            // together 294.
            case 5: expected = s(278); break;
            case 6: expected = s(288) + verification; break;
            case 7: expected = s(284) + remind; break;
            case 8: expected = s(294) + remind + verification; break;
            default: {
                const double money = closed ? s(98) : header->realPropertyView()->frame().height();
                // Indexed by the kind, with an unused 0 in front because the kinds start at 1.
                // Each of the two extra parts adds 10: 108, then 118 with either and 128 with
                // both.
                const double base[] = {0, 108, 118, 118, 128};
                expected = s(closed ? 16 : 72) + s(base[kind]) + money + remind + verification;
                EXPECT_EQ(header->realPayoutsView()->isHidden(), closed);
                EXPECT_EQ(header->balanceView()->isHidden(), !closed);
                if (!closed) { EXPECT_GT(money, s(98)) << "the funds card holds the panel and the shortcuts"; }
            }
            }
            // A cross-check of the sum with its numbers: 16 + 108 + 98 = 222 when the deposits are
            // closed and there is neither banner nor identity panel.
            if (kind == 1 && closed) { EXPECT_DOUBLE_EQ(expected, s(222)); }
            if (kind == 5) { EXPECT_DOUBLE_EQ(expected, s(278)); }
            if (header->remindView()) { EXPECT_GT(remind, 0); }
            if (header->verificationView()) { EXPECT_GT(verification, 0); }
            EXPECT_NEAR(reported, expected, 1e-9);
            EXPECT_NEAR(header->frame().height(), expected, 1e-9) << "the header takes its height itself";
            // The next pass reports again, with the height unchanged.
            reported = -1;
            // The reported value was reset before this second pass, so the number checked next has
            // to come from this pass and cannot be left from the first.
            header->layoutSubviews();
            EXPECT_NEAR(reported, expected, 1e-9);
            delete header;
        }
    }
    BVUIConfigStore::shared().uiConfigClose().accept(before);
}

// Real taps on the header's small buttons: their touch areas grow around them, never shrink away.
TEST_F(MePanelsTest, ATapOnTheHeadersEyeSwitchesSecretMode) {
    signIn(meUser(QStringLiteral("1")), QStringLiteral("0"));
    auto* header = new BVAccountHeaderView(1, session.userModel().asObservable());
    screen->view()->addSubview(header);
    header->setFrame({0, 120, screenWidth(), header->heightForWidth(screenWidth())});
    FundsPanelModel figures;
    figures.equity = 12494.95;
    figures.usableBalance = 12435.35;
    funds.fundsPanel().accept(figures);
    time.flush();
    window.layoutIfNeeded();
    const bool before = secretModeOn();
    kit::Button* eye = header->realPropertyView()->balanceView()->hideButton();  // the funds card's panel shows
    // The middle of the button in window coordinates. The touch goes to the window, which finds
    // the receiver itself, so a view covering the button or a touch area that leaves out its
    // middle would show up here.
    const QPointF centre = eye->mapTo(&window, eye->rect().center());
    bvtest::tap(&window, centre);
    EXPECT_NE(secretModeOn(), before);
    // The button's selected state has to agree with the mode, whichever way the tap switched it.
    EXPECT_EQ(eye->isSelected(), secretModeOn());
    if (secretModeOn() != before) toggleSecretMode();
    // The help buttons take taps too (they open the glossary).
    for (kit::View* tile : {header->realPropertyView()->balanceView()->leftView(), header->realPropertyView()->balanceView()->rightView()}) {
        // Gives null for a tile without a button instead of reading past the end of the list, and
        // the assertion reports it.
        auto* help = tile->findChildren<kit::Button*>().value(0);
        ASSERT_NE(help, nullptr);
        opened.clear();
        bvtest::tap(&window, help->mapTo(&window, help->rect().center()));
        EXPECT_EQ(opened, QStringList{"bv://page/keywords"});
    }
    funds.fundsPanel().accept(std::nullopt);
}

TEST_F(MePanelsTest, FundsRecordShortcutsOpenTheirPagesInReadingOrder) {
    QStringList routes;
    // Registered here because the fixture neither knows this route nor keeps queries, and the
    // query is the very thing that tells the three shortcuts apart.
    appNavigator().handle(QStringLiteral("bv://account/transaction/details"), [&routes](const QUrl& url, const QVariantMap&, QObject*) {
        routes.append(url.toString());
        return true;
    });
    auto* card = new BVAccountRealPropertyView;
    screen->view()->addSubview(card);
    card->setFrame({14, 100, 347, card->heightForWidth(347)});
    card->layoutSubviews();
    BVRealDealMenuView* menu = card->realView();
    menu->layoutSubviews();
    // From left to right the withdrawals come first, then the details, then the deposits. The
    // numbers in the routes do not follow that order: they are 3, 1 and 2.
    EXPECT_LT(menu->withdrawButton()->frame().x(), menu->detailButton()->frame().x());
    EXPECT_LT(menu->detailButton()->frame().x(), menu->rechargeButton()->frame().x());
    for (BVAccountPropertyButton* button : {menu->withdrawButton(), menu->detailButton(), menu->rechargeButton()})
        bvtest::tapOn(&window, button);
    EXPECT_EQ(routes, (QStringList{"bv://account/transaction/details?a=3", "bv://account/transaction/details?a=1",
                                   "bv://account/transaction/details?a=2"}));

    // The icons draw in the theme's text colour: dark strokes on the light card.
    kit::Theme::setIndex(1);
    for (BVAccountPropertyButton* button : {menu->withdrawButton(), menu->detailButton(), menu->rechargeButton()}) {
        const QImage drawn = kit::renderView(button->iconImageView(), 2);
        // Counts pixels that are more than half opaque and darker than middle grey. An icon left
        // in the white of the dark theme would have none of these and be invisible on the light
        // card.
        int dark = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                if (qAlpha(drawn.pixel(x, y)) > 128 && qGray(drawn.pixel(x, y)) < 128) ++dark;
        EXPECT_GT(dark, 10) << "the icon shows on the light card";
    }
    kit::Theme::setIndex(0);

    BVRealDealMenuView loose;  // in the window on no screen: nothing opens
    bvtest::ViewHost host;
    host.show(loose, {14, 100, 347, loose.heightForWidth(347)});
    // The counter proves that the tap reached the button. Without it, an unchanged list of routes
    // could just as well mean that the tap had missed.
    const auto reached = bvtest::countTaps(loose.detailButton());
    host.tap(loose.detailButton());
    EXPECT_EQ(*reached, 1);
    EXPECT_EQ(routes.size(), 3);
}

// The shortcut captions wrap by words: in every language each word of a caption fits its line, so
// that no word is broken across two lines ("Einzahlungsverlau" / "f").
TEST_F(MePanelsTest, FundsRecordShortcutCaptionsBreakOnlyBetweenWords) {
    // Goes through the app's own list of languages, so a language added there is checked without a
    // change here.
    for (const BVChooseLanguageModel& language : BVLanguageManager::shared().data()) {
        SCOPED_TRACE(language.languageCode.toStdString());
        BVLanguageManager::shared().setLanguage(language.languageCode);
        auto* card = new BVAccountRealPropertyView;
        screen->view()->addSubview(card);
        card->setFrame({14, 100, 347, card->heightForWidth(347)});
        card->layoutSubviews();
        BVRealDealMenuView* menu = card->realView();
        menu->layoutSubviews();
        for (BVAccountPropertyButton* button : {menu->withdrawButton(), menu->detailButton(), menu->rechargeButton()}) {
            button->layoutSubviews();
            kit::Label* caption = button->bottomLabel();
            // The words are measured in the caption's own font, since a word wider than the line
            // is what forces a break inside it.
            const QFontMetricsF metrics(caption->font());
            // Split at spaces, so a hyphen does not end a word, and a caption in a language
            // written without spaces is measured as one piece.
            for (const QString& word : caption->text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
                EXPECT_LE(metrics.horizontalAdvance(word), caption->frame().width() + 0.5) << word.toStdString();
        }
        delete card;
    }
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
}

// Below 50,000, or not a number at all: a text that does not read whole as a number (empty,
// letters, a leading space, a grouping comma) leaves the decision to the server.
TEST(DemoReset, AllowedBelowFiftyThousandOrWhenTheAmountIsNoNumber) {
    struct Case { const char* amount; bool allowed; };
    // "nan" and "inf" do count as numbers here. Neither is below 50,000, so both are refused,
    // while "-inf" and -12.5 are below it and pass. "60000 " with its trailing space does not read
    // as a number and is let through, unlike a plain "50000".
    const Case cases[] = {{"49999.99", true}, {"0", true},        {"50000", false},    {"50000.00", false}, {"1e5", false},
                          {"abc", true},      {"", true},         {"50,000.00", true}, {" 12000.5", true},  {"60000 ", true},
                          {"nan", false},     {"inf", false},     {"-inf", true},      {"-12.5", true}};
    for (const Case& c : cases) EXPECT_EQ(demoResetAllowed(QString::fromLatin1(c.amount)), c.allowed) << c.amount;
}

// Taps while a reset runs are ignored and nothing covers the screen meanwhile; the reset is done
// once the new bill is in the store, so a failed reload leaves the screen as it was.
TEST_F(MePanelsTest, DemoResetIgnoresTapsWhileOneRunsAndStaysWhenTheBillReloadFails) {
    auto requests = std::make_shared<bvtest::FakeRequests>();
    auto* reset = new BVAdjustingAssetsViewController(std::make_shared<BVAdjustingAssetsViewModel>(requests, &funds));
    screen->navigationController()->pushViewController(reset, false);
    window.layoutIfNeeded();
    settle();
    // With no bill in the store there is no amount to decide on, so the button stays off until one
    // arrives.
    EXPECT_FALSE(reset->continueButton()->isEnabled()) << "no bill yet";
    // The bill arrives: the button turns on and shows the accent colour again.
    BVBillInfo bill;
    bill.mAmount = QStringLiteral("12000.00");
    funds.userBillInfo().accept(bill);
    settle();
    EXPECT_TRUE(reset->continueButton()->isEnabled());
    EXPECT_EQ(reset->continueButton()->backgroundColor(), GlobalPicker::themeBlueColor());
    EXPECT_TRUE(reset->tipLabel()->isHidden());
    EXPECT_EQ(reset->amountValueLabel()->value(), "12,000.00");

    const auto tapReset = [&] { bvtest::tapOn(&window, reset->continueButton()); };
    // Keeps the answer back, so the reset is still running when the second tap comes. The answer
    // goes out when release() is called.
    requests->hold(BVCase::resetDemoAmount);
    tapReset();
    settle();
    EXPECT_FALSE(BVProgressHUD::isShowNow()) << "no progress shown while the reset runs";
    // The button stays enabled during the run, so it is not the button that stops the second tap;
    // the tap arrives and is ignored further in.
    EXPECT_TRUE(reset->continueButton()->isEnabled());
    tapReset();
    // Set before the reset is released, because the bill is loaded again as soon as the reset has
    // been answered. Set later, the failure would come too late for that reload.
    requests->fail(BVCase::userBill);
    requests->release(BVCase::resetDemoAmount, sys::JSON(QJsonValue()));
    settle();
    EXPECT_EQ(requests->count(BVCase::resetDemoAmount), 1) << "a tap while one runs is ignored";
    // The reload was tried once and failed; the store keeps the old 12000.00 and the screen stays
    // open.
    EXPECT_EQ(requests->count(BVCase::userBill), 1);
    EXPECT_EQ(screen->navigationController()->topViewController(), reset) << "no new bill: the screen stays";
    EXPECT_EQ(funds.userBillInfo().value()->mAmount, "12000.00");
    // Tapped again with the bill coming back: the new figure shows, and the screen leaves.
    requests->failures.erase(BVCase::userBill);
    // The failure has been taken away and the bill now has an answer, so the second reset goes
    // through to the end. That this tap counts at all shows that the failed reload ended the first
    // run.
    requests->answers.insert_or_assign(BVCase::userBill, sys::JSON(QJsonObject{{"mamount", "100000.00"}}));
    tapReset();
    settle();
    EXPECT_EQ(requests->count(BVCase::resetDemoAmount), 2);
    EXPECT_EQ(funds.userBillInfo().value()->mAmount, "100000.00");
    EXPECT_EQ(screen->navigationController()->topViewController(), screen) << "the reset is done: the screen leaves";
    funds.userBillInfo().accept(std::nullopt);
}

// A reset whose answer was lost may have happened: the bill is loaded again under the "not
// confirmed" notice, the screen stays, and nothing says "try again". A refusal only ends the wait.
TEST_F(MePanelsTest, DemoResetWithALostAnswerReloadsTheBillAndSaysItIsNotConfirmed) {
    // After a time-out or a lost connection nobody can tell whether the reset took place. When no
    // connection was made, or the server refused, it surely did not, so there is nothing to load
    // again and nothing to announce.
    const struct {
        rx::Error error;
        bool lost;
    } cases[] = {{BVNetworkError::transport(BVNetworkError::timedOut, "timed out"), true},
                 {BVNetworkError::transport(BVNetworkError::connectionLost, "lost"), true},
                 {BVNetworkError::transport(BVNetworkError::cannotConnectToHost, "refused"), false},
                 {bvtest::FakeRequests::refusal(), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error.description().toStdString());
        auto requests = std::make_shared<bvtest::FakeRequests>();
        auto toast = std::make_shared<bvtest::FakeToast>();
        // The toast is handed in here as well, because the notice and the moment it is let go are
        // part of what is checked.
        auto* reset = new BVAdjustingAssetsViewController(std::make_shared<BVAdjustingAssetsViewModel>(requests, &funds, toast));
        screen->navigationController()->pushViewController(reset, false);
        BVBillInfo bill;
        bill.mAmount = QStringLiteral("12000.00");
        funds.userBillInfo().accept(bill);
        window.layoutIfNeeded();
        settle();
        requests->fail(BVCase::resetDemoAmount, c.error);
        requests->answers.insert_or_assign(BVCase::userBill, sys::JSON(QJsonObject{{"mamount", "100000.00"}}));
        bvtest::tapOn(&window, reset->continueButton());
        settle();
        EXPECT_EQ(requests->count(BVCase::resetDemoAmount), 1);
        // The reload is what tells a lost answer from a refusal: one bill request after the first
        // two errors, none after the others.
        EXPECT_EQ(requests->count(BVCase::userBill), c.lost ? 1 : 0);
        EXPECT_EQ(toast->texts(), c.lost ? QStringList{BVLostAnswer::text()} : QStringList());
        EXPECT_TRUE(toast->held.isEmpty()) << "the notice is let go once the bill is back";
        // After a lost answer the new figure shows that the reset had happened. The screen still
        // stays open, so the user sees the notice and the amount together.
        EXPECT_EQ(funds.userBillInfo().value()->mAmount, c.lost ? "100000.00" : "12000.00");
        EXPECT_EQ(screen->navigationController()->topViewController(), reset);
        // Taken off again so that the next error starts with the plain screen and a new view
        // model.
        screen->navigationController()->popViewController(false);
        settle();
    }
    funds.userBillInfo().accept(std::nullopt);
}

// The reset screen's own bar mirrors in a right-to-left language: the demo amount at the left.
TEST_F(MePanelsTest, DemoResetBarMirrorsInRightToLeft) {
    BVBillInfo bill;
    bill.mAmount = QStringLiteral("12000.00");
    funds.userBillInfo().accept(bill);
    for (const auto& [language, atLeft] : {std::pair("en", false), std::pair("ar", true)}) {
        BVLanguageManager::shared().setLanguage(QString::fromLatin1(language));
        // Made after the language is set, so that the bar is built in that direction.
        auto* reset = new BVAdjustingAssetsViewController(std::make_shared<BVAdjustingAssetsViewModel>(std::make_shared<bvtest::FakeRequests>(), &funds));
        screen->navigationController()->pushViewController(reset, false);
        window.layoutIfNeeded();
        settle();
        window.layoutIfNeeded();
        // The amount's centre lies in the left half in Arabic and in the right half in English.
        EXPECT_EQ(reset->amountValueLabel()->frame().center().x() < reset->view()->bounds().width() / 2, atLeft) << language;
        screen->navigationController()->popViewController(false);
        settle();
    }
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
    funds.userBillInfo().accept(std::nullopt);
}

TEST_F(MePanelsTest, DemoExpirySheetShowsTheTimeAndContinuesAfterClosing) {
    // No time at all and an unreadable one give different texts: the first shows two dashes, the
    // second a gap. A number takes the place of the mark in the translated sentence.
    EXPECT_TRUE(BVDemoExpiredViewController::descriptionText(QString()).contains(QLatin1String("--")));
    // A time that does not read as a number leaves the format's place empty.
    EXPECT_EQ(BVDemoExpiredViewController::descriptionText(QStringLiteral("soon")),
              sys::localized(QStringLiteral("模拟账户到期描述")).replace(QStringLiteral("%@"), QString()));
    EXPECT_FALSE(BVDemoExpiredViewController::descriptionText(QStringLiteral("1764547200")).contains(QLatin1String("%@")));
    // The sheet sends the state "3" to the form and the verified state "1" to the status page.
    for (const auto& [state, route] : {std::pair("3", "bv://account/user/real/name/verifi"), std::pair("1", "bv://account/verification/status")}) {
        opened.clear();
        auto* sheet = new BVDemoExpiredViewController;
        sheet->isRealName = QString::fromLatin1(state);
        sheet->expireTime = QStringLiteral("1764547200");
        screen->navigationController()->present(sheet, false);
        settle();
        bvtest::tapOn(&window, sheet->checkButton());
        // No time has passed since the tap, so the sheet is still closing. Opened now, the next
        // page would be put up while the sheet was still on its way out.
        EXPECT_TRUE(opened.isEmpty()) << "nothing opens before the sheet has gone";
        settle();
        EXPECT_EQ(opened, QStringList{QString::fromLatin1(route)}) << state;
    }
}

// As a bottom sheet it rests at its content: the picture on top, "知道了" 35 above its bottom, in
// a short and a long language.
TEST_F(MePanelsTest, DemoExpirySheetRestsAtItsContentWithThePictureOnTop) {
    for (const char* language : {"zh-Hans", "de"}) {
        BVLanguageManager::shared().setLanguage(QString::fromLatin1(language));
        auto* sheet = new BVDemoExpiredViewController;
        sheet->expireTime = QStringLiteral("1764547200");
        presentPanModal(screen, sheet);
        settle();
        window.layoutIfNeeded();
        const QRectF shown = sheet->view()->convertRect(sheet->view()->bounds(), nullptr);
        // The height of the sheet that can be seen: from its top down to the window's bottom, less
        // the inset there. The button's distance is measured to that line and not to the sheet's
        // own lower edge, which may lie further down.
        const double visible = window.bounds().height() - BVPanModalPresentable::windowBottomInset(sheet->view()) - shown.top();
        const QRectF last = sheet->notCheckButton()->convertRect(sheet->notCheckButton()->bounds(), nullptr);
        EXPECT_NEAR(shown.top() + visible - last.bottom(), scaledToWidth(35), 1) << language;
        const QRectF title = sheet->subTitleLabel()->convertRect(sheet->subTitleLabel()->bounds(), nullptr);
        // More than 124 between the sheet's top and its title leaves the room the picture takes
        // up.
        EXPECT_GT(title.top() - shown.top(), scaledToWidth(124)) << "the picture comes first";
        sheet->dismiss(false);
        settle();
    }
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
}

// The account information: the user's card (avatar, nickname, "UID: " with its copy button, an
// arrow), the member level in a blue tag and the identity check's badge, green "已认证" only for
// "1"; the card opens the personal data, the check row the form for "3" and the status otherwise,
// the level row nothing; in Arabic the card and rows mirror.
// Released headers, the deposit and withdraw row with its withdraw button, and the account
// information screen with its view model each leave a line on the console naming them.
TEST_F(MePanelsTest, ReleasedAccountViewsNameThemselvesOnTheConsole) {
    // A message handler is a plain function pointer, so the lambda given to Qt cannot capture
    // anything. It reaches the list of this test through a static pointer instead.
    static QStringList* console = nullptr;
    QStringList lines;
    console = &lines;
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) { console->append(m); });
    session.userModel().accept(meUser("1"));
    // Kind 6 is a demo header with an unverified user, 3 a real one that is closing. Just the real
    // one has the deposit and withdraw row, so its release also accounts for the lines of the row
    // and its button.
    for (int kind : {6, 3}) {
        auto* header = new BVAccountHeaderView(kind, session.userModel().asObservable());
        screen->view()->addSubview(header);
        delete header;
    }
    auto* info = new BVAccountInfoViewController;
    screen->navigationController()->pushViewController(info, false);
    settle();
    screen->navigationController()->popViewController(false);
    settle();
    // Popped screens may be deleted later through the event loop. The deletions are run here,
    // while the handler is still in place, or their lines would go by unrecorded.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The old handler comes back before the pointer is cleared; the other way round, a message in
    // between would be written through a null pointer.
    qInstallMessageHandler(previous);
    console = nullptr;
    for (const char* line : {"BVAccountDemoUnverifiedHeaderView deinit", "BVAccountRealCloseHeaderView deinit", "BVAccountRealPayoutsView deinit",
                             "BVAccountPayoutButton deinit", "BVAccountInfoViewController deinit", "BVAccountInfoViewModel deinit"})
        EXPECT_TRUE(lines.contains(QString::fromLatin1(line))) << line;
}

// Around the rows' card the account information shows its own grey, #F8F8F8 in the light theme
// (#151A20 in the dark one); around the header's card the page colour, #FAFAFA.
TEST_F(MePanelsTest, AccountInformationRowsSitOnTheirOwnGrey) {
    session.userModel().accept(meUser("1"));
    auto* info = new BVAccountInfoViewController;
    screen->navigationController()->pushViewController(info, false);
    window.layoutIfNeeded();
    settle();
    // In the dark theme both places have the same colour, so only the light theme, with #f8f8f8
    // beside #fafafa, can tell the two backgrounds apart.
    for (const auto& [theme, rows, header] : {std::tuple(0, "#151a20", "#151a20"), std::tuple(1, "#f8f8f8", "#fafafa")}) {
        kit::Theme::setIndex(theme);
        window.layoutIfNeeded();
        // Looked up after the theme change and the layout, so the cell is the one now on screen.
        kit::TableViewCell* row = info->tableView()->cellForRow({0, 1});
        ASSERT_TRUE(row);
        const QImage drawn = kit::renderView(info->view(), 1);
        const QRectF rowFrame = row->convertRect(row->bounds(), info->view());
        const QRectF headerFrame = info->headerView()->convertRect(info->headerView()->bounds(), info->view());
        // The picture is drawn at scale 1, so points and pixels are the same here. The colour's
        // name comes as lower-case hex digits, which is why the expected ones are written that
        // way.
        const auto at = [&](double x, double y) { return drawn.pixelColor(int(x), int(y)).name(); };
        EXPECT_EQ(at(scaledToWidth(8), rowFrame.center().y()), rows) << theme << ": beside the rows' card";
        EXPECT_EQ(at(rowFrame.center().x(), rowFrame.bottom() + scaledToWidth(6)), rows) << theme << ": under it";
        EXPECT_EQ(at(scaledToWidth(8), headerFrame.center().y()), header) << theme << ": beside the header's card";
    }
    kit::Theme::setIndex(0);
}

TEST_F(MePanelsTest, AccountInformationShowsTheCardTheLevelTagAndTheBadge) {
    // The fixture does not record this route, so the tap on the card would otherwise leave no
    // trace.
    appNavigator().handle(QStringLiteral("bv://account/user/personal/data"), [this](const QUrl& url, const QVariantMap&, QObject*) {
        opened.append(url.toString());
        return true;
    });
    BVUserModel user = meUser("3");
    user.groupName = QStringLiteral("Standard");
    session.userModel().accept(user);
    auto* info = new BVAccountInfoViewController;
    screen->navigationController()->pushViewController(info, false);
    window.layoutIfNeeded();
    settle();
    window.layoutIfNeeded();
    BVAccountInfoHeaderView* header = info->headerView();
    ASSERT_TRUE(header);
    EXPECT_EQ(header->nameLabel()->text(), "Priya Shah");
    EXPECT_EQ(header->uidLabel()->text(), "UID: 10101");
    const QRectF uid = header->uidLabel()->frame(), copy = header->copyButton()->frame(), name = header->nameLabel()->frame();
    EXPECT_NEAR(copy.left() - uid.right(), scaledToWidth(4), 0.5) << "the copy button after the UID";
    EXPECT_NEAR(name.top(), header->avatarView()->frame().top(), 0.5);
    EXPECT_LT(header->avatarView()->frame().right(), name.left());
    EXPECT_GT(header->arrowView()->frame().left(), name.right());
    bvtest::tapOn(&window, header->copyButton());
    // The button lies on the card, which opens the personal data when tapped; the button's tap has
    // to copy the id.
    settle();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "10101") << "the bare user id";

    auto* level = dynamic_cast<BVAccountInfoCell*>(info->tableView()->cellForRow({0, 0}));
    auto* check = dynamic_cast<BVAccountInfoCell*>(info->tableView()->cellForRow({0, 1}));
    ASSERT_TRUE(level && check);
    EXPECT_EQ(level->titleLabel()->text(), sys::localized(QStringLiteral("会员等级")));
    EXPECT_EQ(level->stateLabel()->text(), "Standard");
    EXPECT_EQ(level->stateLabel()->textColor(), GlobalPicker::themeBlueColor());
    // The line parts the two rows, so the first has one and the last has none.
    EXPECT_FALSE(level->lineView()->isHidden());
    EXPECT_TRUE(check->lineView()->isHidden());
    EXPECT_EQ(check->stateLabel()->text(), sys::localized(QStringLiteral("未认证")));
    EXPECT_EQ(check->stateLabel()->textColor(), GlobalPicker::warningRed());
    EXPECT_NEAR(check->arrowView()->frame().left() - check->stateView()->frame().right(), scaledToWidth(10), 0.5);
    // Each row leads with its symbol, 16 across, drawn in the primary text colour before its title.
    for (const auto& [row, symbol] : {std::pair<BVAccountInfoCell*, const char*>{level, "crown"}, {check, "person"}}) {
        SCOPED_TRACE(symbol);
        kit::ImageView* icon = row->iconView();
        EXPECT_EQ(icon->image().name(), symbol);
        EXPECT_FALSE(icon->image().isPlaceholder());
        const QRectF frame = icon->convertRect(icon->bounds(), row);
        EXPECT_NEAR(frame.width(), scaledToWidth(16), 0.5);
        EXPECT_LT(frame.right(), row->titleLabel()->convertRect(row->titleLabel()->bounds(), row).left());
        const QImage drawn = kit::renderView(row, 2);
        // Counts nearly white pixels within the symbol's frame at double scale. A name and a frame
        // alone would also pass for a symbol that is not drawn.
        int inked = 0;
        for (int y = int(frame.top() * 2); y < int(frame.bottom() * 2); ++y)
            for (int x = int(frame.left() * 2); x < int(frame.right() * 2); ++x)
                if (QColor c = drawn.pixelColor(x, y); c.red() > 200 && c.green() > 200 && c.blue() > 200) ++inked;
        EXPECT_GT(inked, 20) << "the symbol shows in white on the dark card";
    }

    const auto tapRow = [&](BVAccountInfoCell* row) {
        bvtest::tapOn(&window, row);
        settle();
    };
    // Cleared so that the empty list after the tap on the level row speaks for that row alone.
    opened.clear();
    tapRow(level);
    EXPECT_TRUE(opened.isEmpty()) << "the level row opens nothing";
    tapRow(check);
    EXPECT_EQ(opened, QStringList{"bv://account/user/real/name/verifi"});
    bvtest::tapOn(&window, header->nameLabel());
    settle();
    EXPECT_EQ(opened.last(), "bv://account/user/personal/data");

    // A verified user, and no group name: the green badge and an empty tag 36 wide.
    user.isRealName = QStringLiteral("1");
    // Without a group name the tag has no text to give it a width, so it falls back to its least
    // width of 36.
    user.groupName.clear();
    session.userModel().accept(user);
    settle();
    window.layoutIfNeeded();
    // The cells are looked up again, because a table that reloads for the new user may put other
    // cells in the place of the ones held before.
    level = dynamic_cast<BVAccountInfoCell*>(info->tableView()->cellForRow({0, 0}));
    check = dynamic_cast<BVAccountInfoCell*>(info->tableView()->cellForRow({0, 1}));
    ASSERT_TRUE(level && check);
    level->layoutIfNeeded();
    EXPECT_EQ(check->stateLabel()->text(), sys::localized(QStringLiteral("已认证")));
    EXPECT_EQ(check->stateLabel()->textColor(), GlobalPicker::safeGreen());
    EXPECT_NEAR(level->stateView()->frame().width(), scaledToWidth(36), 0.5);
    opened.clear();
    tapRow(check);
    EXPECT_EQ(opened, QStringList{"bv://account/verification/status"});
    screen->navigationController()->popViewController(false);
    settle();

    BVLanguageManager::shared().setLanguage(QStringLiteral("ar"));
    window.setLanguage(QStringLiteral("ar"));
    auto* mirrored = new BVAccountInfoViewController;
    screen->navigationController()->pushViewController(mirrored, false);
    window.layoutIfNeeded();
    settle();
    window.layoutIfNeeded();
    const double cardWidth = mirrored->headerView()->cardView()->bounds().width();
    EXPECT_GT(mirrored->headerView()->avatarView()->frame().left(), cardWidth / 2) << "the avatar at the right";
    EXPECT_LT(mirrored->headerView()->arrowView()->frame().right(), cardWidth / 2);
    auto* row = dynamic_cast<BVAccountInfoCell*>(mirrored->tableView()->cellForRow({0, 1}));
    ASSERT_TRUE(row);
    // Read from the left in Arabic: the arrow, then the badge, then the title, the reverse of the
    // English row.
    EXPECT_LT(row->arrowView()->frame().right(), row->stateView()->frame().left());
    EXPECT_LT(row->stateView()->frame().right(), row->titleLabel()->frame().left());
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
    window.setLanguage(QStringLiteral("en"));
}

TEST(PersonalData, RowsFollowWhatTheUserRecordHolds) {
    BVUserModel user;
    // A last name without a family name makes no name row, and no mobile row appears for an empty
    // number. The e-mail row is there even without an address and then shows "---".
    user.lastName = QStringLiteral("Priya");
    user.currency = QStringLiteral("USD");
    QList<QStringList> rows = personalDataRows(user);
    ASSERT_EQ(rows.size(), 3) << "avatar, e-mail and currency only";
    EXPECT_EQ(rows.at(1).last(), "---");
    user.familyName = QStringLiteral("Shah");
    user.email = QStringLiteral("verified@brisvale.example");
    user.mobile = QStringLiteral("44-7700900101");
    // The family name, the e-mail address and the mobile number take the list from three rows to
    // six. The address has moved to index 3, and the row shows it in another form than the record
    // holds.
    rows = personalDataRows(user);
    ASSERT_EQ(rows.size(), 6);
    EXPECT_EQ(rows.at(1).last(), "Priya****") << "the family name shows nowhere";
    EXPECT_NE(rows.at(3).last(), user.email);
    // The square takes the shorter side, so 300 by 200 becomes 200 by 200.
    EXPECT_EQ(centredSquare(QImage(300, 200, QImage::Format_RGB32)).size(), QSize(200, 200));
}

TEST_F(MePanelsTest, AnAvatarFromTheAlbumOrTheCameraIsUploadedAndAnAnswerWithoutAnAddressChangesNothing) {
    auto requests = std::make_shared<bvtest::FakeRequests>();
    auto toast = std::make_shared<bvtest::FakeToast>();
    QList<QSize> uploaded;
    QString answerUrl = QStringLiteral("http://127.0.0.1:1/uploads/10101/a.jpg");
    // Stands for the upload and notes the size of each picture it gets. The address of its answer
    // is captured by reference, so the test can change or clear it later for the uploads that
    // follow.
    const auto upload = [&uploaded, &answerUrl](const QImage& image) {
        uploaded.append(image.size());
        return rx::just(sys::JSON(QJsonObject{{"url", answerUrl}}));
    };
    session.userModel().accept(meUser("1"));
    auto* data = new BVPersonalDataViewController(std::make_shared<BVPersonalDataViewModel>(requests, upload, session.userModel(), toast, time.scheduler));
    QImage picked(320, 240, QImage::Format_RGB32);
    picked.fill(Qt::darkCyan);
    // Replaces the system's album and hands the picture back at once, so no dialog opens.
    data->pickFromAlbum = [&picked](const std::function<void(const QImage&)>& done) { done(picked); };
    screen->navigationController()->pushViewController(data, false);
    window.layoutIfNeeded();
    settle();
    EXPECT_EQ(data->rows().first().first(), sys::localized(QStringLiteral("头像")));
    // Lays out before each tap, since sheets and rows have just changed, and lets the transitions
    // after it run out.
    const auto tapOn = [this](kit::View* v) {
        window.layoutIfNeeded();
        bvtest::tapOn(&window, v);
        settle();
    };
    const auto avatarSheet = [data] { return qobject_cast<BVAvatarChangeViewController*>(data->presentedViewController()); };

    // The avatar row opens the sheet; the album's picture is cropped to its centred square.
    tapOn(data->tableView()->cellForRow({0, 0}));
    settle();
    ASSERT_TRUE(avatarSheet());
    tapOn(avatarSheet()->phototButton());
    EXPECT_EQ(data->presentedViewController(), nullptr) << "the sheet closes before the picker";
    // From 320 by 240 the centred square of 240 is uploaded, not the whole picture.
    EXPECT_EQ(uploaded, QList<QSize>{QSize(240, 240)});
    // Two steps: the picture goes up first, and the address that comes back is then sent as the
    // user's new avatar. The session's record gets the same address, so other views can follow it.
    EXPECT_EQ(requests->lastBody(BVCase::updateUserAvatar).value("avatar").toString(), answerUrl);
    EXPECT_EQ(session.userModel().value()->avatar, answerUrl);
    ASSERT_TRUE(session.userModel().value()->avatarImage);
    EXPECT_EQ(toast->texts(), QStringList{sys::localized(QStringLiteral("更新成功"))});

    // No camera: "拍照" explains over the sheet, and "取消" closes only the alert.
    kit::Camera::setSource(kit::Camera::Position::back, QString());
    data->openAvatarSheet();
    settle();
    BVAvatarChangeViewController* sheet = avatarSheet();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->avatar(), answerUrl) << "the sheet follows the new avatar";
    tapOn(sheet->talkPhotoButton());
    auto* alert = qobject_cast<kit::AlertController*>(sheet->presentedViewController());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), QStringLiteral("无法使用相机"));
    // The alert's first action is the cancel button; afterwards the same sheet has to be on screen
    // still.
    alert->performAction(0);
    settle();
    EXPECT_EQ(avatarSheet(), sheet);

    // A camera: the sheet closes, the picker opens on its still, "完成" uploads its square.
    const QString still = bvtest::dataFolder() + "/avatar-camera.png";
    // Higher than wide, unlike the album's picture, so the crop is tested on the other side too:
    // 200 by 300 gives 200 by 200.
    QImage frame(200, 300, QImage::Format_RGB32);
    frame.fill(Qt::darkRed);
    frame.save(still);
    kit::Camera::setSource(kit::Camera::Position::back, still);
    kit::Camera::setAuthorizationStatus(kit::Camera::Authorization::authorized);
    // The sheet is the same one as before. It finds the camera that has since been set up, so the
    // choice is made at the tap and not when the sheet opens.
    tapOn(sheet->talkPhotoButton());
    auto* camera = qobject_cast<kit::ImagePickerController*>(data->presentedViewController());
    ASSERT_TRUE(camera);
    EXPECT_EQ(camera->sourceType, kit::ImagePickerController::SourceType::camera);
    // Polled in real time, because the still is not sure to be on screen after the virtual second
    // alone.
    ASSERT_TRUE(bvtest::waitUntil([&] { return !camera->previewView()->isHidden(); })) << "the picker opens on the camera's still";
    tapOn(camera->previewDoneButton());
    EXPECT_EQ(uploaded.size(), 2);
    EXPECT_EQ(uploaded.last(), QSize(200, 200));

    // An upload answer without an address updates nothing.
    answerUrl.clear();
    data->pickedImage(picked);
    settle();
    // Both counts stay at 2, one for the album and one for the camera. The third upload changes
    // nothing and brings no toast.
    EXPECT_EQ(requests->count(BVCase::updateUserAvatar), 2);
    EXPECT_EQ(toast->shown.size(), 2);
}

// Each value sits across the row from its title, 16 or more after the title's end, in both
// reading directions and on a narrow phone: a long title ("Country of residence" beside
// "221 Station Road, Leeds") wraps within its room and the row grows to hold it, never running
// into its value.
TEST_F(MePanelsTest, PersonalDataValuesSitAcrossFromTheirTitlesInBothDirections) {
    // The record is filled with a name, a country and an address, so the rows have long titles and
    // long values to fit together.
    BVUserModel user = meUser("1");
    user.email = QStringLiteral("verified@brisvale.example");
    user.familyName = QStringLiteral("Shah");
    user.lastName = QStringLiteral("Priya");
    user.country = QStringLiteral("United Kingdom");
    user.currentAddress = QStringLiteral("221 Station Road, Leeds");
    session.userModel().accept(user);
    for (const kit::DeviceProfile& profile : {kit::DeviceProfile::phone(), kit::DeviceProfile::phoneCompact()})
        for (const char* language : {"en", "ar", "de"}) {
            SCOPED_TRACE(profile.name.toStdString() + " " + language);
            window.setProfile(profile);
            BVLanguageManager::shared().setLanguage(QString::fromLatin1(language));
            auto* data = new BVPersonalDataViewController;
            screen->navigationController()->pushViewController(data, false);
            window.layoutIfNeeded();
            settle();
            window.layoutIfNeeded();
            // Counts the values compared. The check against 5 at the end keeps the test from
            // passing when the table shows no values and the loops have nothing to compare.
            int checked = 0;
            for (kit::TableViewCell* cell : data->tableView()->visibleCells()) {
                auto* row = dynamic_cast<BVAccountTableViewCell*>(cell);
                if (!row) continue;
                kit::Label* title = row->titleLabel();
                const QRectF titleFrame = title->convertRect(title->bounds(), row);
                EXPECT_FALSE(title->isTruncated()) << title->text().toStdString();
                EXPECT_GE(row->bounds().height() + 0.5, titleFrame.height()) << title->text().toStdString();
                // Takes every label in the row but the title. Hidden and empty ones are skipped,
                // since their frames say nothing about what the user sees.
                for (kit::Label* label : row->findChildren<kit::Label*>()) {
                    if (label == title || label->text().isEmpty() || label->isHidden()) continue;
                    const QRectF value = label->convertRect(label->bounds(), row);
                    if (QString::fromLatin1(language) == "ar") EXPECT_LE(value.right(), titleFrame.left() - scaledToWidth(16) + 0.5) << label->text().toStdString();
                    else EXPECT_GE(value.left(), titleFrame.right() + scaledToWidth(16) - 0.5) << label->text().toStdString();
                    EXPECT_FALSE(label->isTruncated()) << label->text().toStdString();
                    ++checked;
                }
            }
            EXPECT_GE(checked, 5);
            screen->navigationController()->popViewController(false);
            settle();
        }
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
}

// The personal data rows as drawn: a one-pixel line in the primary text at 0.1 under each row but
// the last, 16 in from the card's sides, and the titles in the primary text at 0.7, in both themes.
TEST_F(MePanelsTest, PersonalDataRowsShowTheirHairlinesAndFadedTitles) {
    BVUserModel user = meUser("1");
    user.familyName = QStringLiteral("Shah");
    user.lastName = QStringLiteral("Priya");
    session.userModel().accept(user);
    auto* data = new BVPersonalDataViewController;
    screen->navigationController()->pushViewController(data, false);
    window.layoutIfNeeded();
    settle();
    for (const int theme : {0, 1}) {
        SCOPED_TRACE(theme);
        kit::Theme::setIndex(theme);
        window.layoutIfNeeded();
        const QColor primary = theme == 0 ? QColor(255, 255, 255) : QColor(51, 51, 51);
        // The colours are written out instead of asked from the palette, so a change in the
        // palette shows up here as well.
        const QColor card = theme == 0 ? QColor(0x20, 0x22, 0x2B) : QColor(255, 255, 255);
        const QImage drawn = kit::renderView(data->tableView(), 2);
        auto cells = data->tableView()->visibleCells();
        // All rows have to be on screen, because the loop takes the lowest visible cell for the
        // last row, the one without a line.
        ASSERT_EQ(int(cells.size()), int(data->rows().size()));
        // Sorted by position, so the first and the last cell are known whatever order the table
        // gives them in.
        std::sort(cells.begin(), cells.end(), [](kit::TableViewCell* a, kit::TableViewCell* b) { return a->frame().top() < b->frame().top(); });
        EXPECT_NEAR(cells.front()->convertRect(cells.front()->bounds(), data->tableView()).top(), scaledToWidth(12), 0.5) << "12 above the rows";
        int lines = 0;
        for (kit::TableViewCell* cell : cells) {
            auto* row = dynamic_cast<BVAccountTableViewCell*>(cell);
            ASSERT_TRUE(row);
            // The first row holds the avatar, so its height does not follow from its title and it
            // is left out of this check.
            if (cell != cells.front()) {
                EXPECT_NEAR(row->bounds().height(), row->titleLabel()->frame().height() + 2 * scaledToWidth(12), 0.5) << "12 above and below the title";
            }
            const QColor title = row->titleLabel()->textColor();
            EXPECT_EQ(title.rgb(), primary.rgb());
            EXPECT_NEAR(title.alphaF(), 0.7, 0.01);
            const bool last = cell == cells.back();
            EXPECT_EQ(row->lineView()->isHidden(), last);
            if (last) continue;
            const QRectF line = row->lineView()->convertRect(row->lineView()->bounds(), data->tableView());
            const QRectF rowFrame = row->convertRect(row->bounds(), data->tableView());
            EXPECT_LE(line.bottom(), rowFrame.bottom() + 0.01) << "inside its row";
            EXPECT_NEAR(line.left() - rowFrame.left(), 2 * scaledToWidth(16), 0.5) << "16 in from the card, itself 16 in";
            // Drawn: the card's colour moved a tenth of the way to the primary text.
            const QColor seen = drawn.pixelColor(int(line.center().x() * 2), int((line.top() + 0.25) * 2));
            // In the dark theme 32 x 0.9 + 255 x 0.1 = 54.3, so 54 is expected; in the light one
            // 255 x 0.9 + 51 x 0.1 = 234.6, so 235. Without a line the card itself would show 32
            // or 255, well outside the margin of 3.
            const int expected = int(std::lround(card.red() * 0.9 + primary.red() * 0.1));
            EXPECT_NEAR(seen.red(), expected, 3) << "the hairline shows";
            ++lines;
        }
        // Makes sure that lines were in fact compared in this theme.
        EXPECT_GE(lines, 3);
    }
    kit::Theme::setIndex(0);
}

// "保存头像" without an address does nothing; with one the sheet closes and the picture goes to the
// album, or a toast says it could not be saved.
TEST_F(MePanelsTest, SavingTheAvatarNeedsAnAddressAndSaysWhenThePictureCannotBeHad) {
    BVUserModel user = meUser("1");
    user.avatar.clear();
    session.userModel().accept(user);
    auto* sheet = new BVAvatarChangeViewController(session.userModel().asObservable());
    presentPanModal(screen, sheet);
    settle();
    // The sheet may have been presented by the navigation controller or by the screen, so either
    // of them is accepted.
    ASSERT_EQ(screen->navigationController()->presentedViewController() ? screen->navigationController()->presentedViewController()
                                                                        : screen->presentedViewController(),
              sheet);
    bvtest::tapOn(&window, sheet->saveButton());
    settle();
    EXPECT_TRUE(sheet->presentingViewController()) << "no address: the sheet stays";

    // Nothing is served at this address, so the download has to fail and lead to the notice.
    user.avatar = QStringLiteral("http://127.0.0.1:1/uploads/10101/missing.png");
    session.userModel().accept(user);
    // Turns null by itself when the sheet is deleted, so the last check can ask whether it is
    // still open without touching a dead object.
    QPointer<BVAvatarChangeViewController> open(sheet);
    bvtest::tapOn(&window, sheet->saveButton());
    settle();
    // Two kinds of time meet here: the download fails in real time, and what follows may wait on
    // the virtual clock. Each round of the poll therefore moves the virtual time on by 50 ms
    // before it looks at the text.
    ASSERT_TRUE(bvtest::waitUntil([&] {
        settle(50);
        return BVProgressHUD::shared()->text() == sys::localized(QStringLiteral("图片保存失败"));
    }));
    EXPECT_TRUE(!open || !open->presentingViewController()) << "the sheet closed";
}

} // namespace
