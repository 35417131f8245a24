// The full-screen activity page in a phone window, its rows tapped: signed out every row asks to
// sign in; a done task only says so; a deposit task switches a demo user to the real account and
// asks an unverified one to verify (where the verification leads follows the user's state), a
// verified one goes to the deposit; another task opens its own route. Pulled down at its top the
// table stays; the bar and its title fade in over one bar height of scrolling.
#include "base/progress/BVProgressHUD.h"
#include "home/activities/BVActivityDetailViewModel.h"
#include "kit/control/Button.h"
#include "kit/theme/Theme.h"
#include "support/Looks.h"
#include "base/popup/BVRewardDescriptionView.h"
#include "base/alert/BVAlertView.h"
#include "home/activities/BVActivityDetailSectionFooterView.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "base/popup/BVAlertsNotPassedViewController.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/stores/BVAccountStore.h"
#include "foundation/stores/BVAppStores.h"
#include "foundation/stores/BVSessionStore.h"
#include "home/activities/BVActivityDetailHeaderView.h"
#include "home/activities/BVActivityDetailSectionHeaderView.h"
#include "home/activities/BVActivityDetailTable.h"
#include "home/activities/BVActivityDetailViewController.h"
#include "home/endpoints/BVHomeEndpoints.h"
#include "kit/text/Label.h"
#include "kit/controller/NavigationController.h"
#include "kit/list/TableView.h"
#include "kit/list/TableViewCell.h"
#include "kit/controller/Window.h"
#include "rx/Rx.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "support/FakeRequests.h"
#include "support/PacedTime.h"
#include "support/TestSupport.h"
#include "support/Taps.h"
#include "sys/JSON.h"
#include "sys/Localization.h"
#include "sys/UserDefaults.h"
#include "foundation/palette/TextColors.h"

#include <QCoreApplication>
#include <algorithm>
#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// One task as the server sends it. The tests vary its id, its address and whether it is done ("1")
// or open ("0"); name, price and progress stay fixed.
QJsonObject pageRule(const char* id, const char* url, const char* complete) {
    return QJsonObject{{"id", id}, {"name", "Task"}, {"price", "1"}, {"perform", "0"}, {"page_url", url}, {"is_complete", complete}};
}

// An activity with a single voucher, so the table gets one section. The default tasks give the
// rows used below: row 0 a finished deposit, row 1 an open deposit, row 2 an open task with
// another route.
sys::JSON pageActivity(QJsonArray rules = {pageRule("1", "bv://account/deposit", "1"), pageRule("2", "bv://account/deposit", "0"),
                                           pageRule("3", "bv://trade/product/list", "0")}) {
    return sys::JSON(QJsonObject{
        {"id", "5"}, {"title", "Spring"}, {"endtime", "4102444800"}, {"content", "• One\n• Two"},
        {"coupon", QJsonArray{QJsonObject{{"id", "51"}, {"name", "Welcome"}, {"is_get", "0"}, {"rules", rules}}}}});
}

// A phone window with the activity page on a navigation stack, fed by canned answers. A test first
// changes the answers, signs in and sets the account, then calls open() and taps rows. What the
// page does is read from opened, switches, toast() and askedToVerify(). The session, account,
// token and route handlers belong to the whole process, so a second DetailPage must not be alive
// at the same time.
struct DetailPage {
    std::unique_ptr<kit::Window> window = std::make_unique<kit::Window>(kit::DeviceProfile::phone());
    kit::NavigationController* navigation = new kit::NavigationController(new kit::ViewController);
    std::shared_ptr<bvtest::FakeRequests> requests = std::make_shared<bvtest::FakeRequests>();
    BVActivityDetailViewController* page = nullptr;
    // The addresses that reached a registered route, in order and with their query.
    QStringList opened;
    // How often the page asked to change from the demo to the real account.
    int switches = 0;

    DetailPage() {
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        requests->answers[BVCase::activityDetail] = pageActivity();
        requests->answers[BVCase::termsPreview] = sys::JSON(QJsonObject{{"title", "Statement"}});
        for (const char* route : {"bv://user/login", "bv://account/deposit", "bv://trade/product/list", "bv://account/user/real/name/verifi",
                                  "bv://account/verification/status", "bv://page/webview"})
            BVURLNavigator::shared().handle(QString::fromUtf8(route), [this](const QUrl& url, const QVariantMap&, QObject*) {
                opened << url.toString();
                return true;
            });
    }
    // Puts the shared state back to signed out for the next screen. The route handlers capture
    // this object, so they have to be dropped before it is gone.
    ~DetailPage() {
        BVProgressHUD::hide();
        window.reset();
        BVURLNavigator::shared().reset();
        BVAppStores::session().userModel().accept(std::nullopt);
        BVAccountStore::shared().demoAccount().accept(QString());
        BVUserDefaults::set(QVariant(), BVUserDefaultsKey::token);
        // Objects released with deleteLater() wait for an event loop, which a test does not return
        // to; delivering their events here deletes them before another screen is built.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Builds the page on the live services with two replaced, and waits for its data. The wait is
    // for exactly one section, so an activity with no voucher or with several needs its own
    // set-up. A failed assertion here leaves only this method; the calling test goes on.
    void open() {
        page = new BVActivityDetailViewController(BVAppStores::session().userModel().asObservable());
        BVActivityServices services = BVActivityServices::live();
        services.requests = requests;
        // The returned stream neither emits nor ends, so the switch stays pending: whatever the
        // page does after asking for it happens without waiting for a result.
        services.switchToReal = [this] {
            ++switches;
            return rx::never<rx::Unit>();
        };
        page->setViewModel(std::make_shared<BVActivityDetailViewModel>(services));
        page->id = QStringLiteral("5");
        navigation->pushViewController(page, false);
        window->layoutIfNeeded();
        ASSERT_TRUE(bvtest::waitUntil([&] { return page->table()->datas().size() == 1; }));
        // The rows arrive after the first layout, so they need this second one before a test looks
        // for their cells.
        window->layoutIfNeeded();
    }
    // Signing in takes both the token and a user in the session store. The argument is the
    // identity state: the tests use "1" for a verified user and "3" for one who still has to
    // verify.
    void signIn(const char* realName) {
        BVUserDefaults::set(QStringLiteral("tok"), BVUserDefaultsKey::token);
        BVUserModel user;
        user.isRealName = QString::fromUtf8(realName);
        BVAppStores::session().userModel().accept(user);
    }
    // Taps through the window like a finger, in the first section only. The row must have a cell,
    // otherwise the assertion ends the method without a tap. Events queued by the tap are handled
    // before it returns, so callers can check the outcome at once.
    void tapRow(int row) {
        kit::TableView* table = page->table()->tableView();
        kit::TableViewCell* cell = table->cellForRow({0, row});
        ASSERT_NE(cell, nullptr) << row;
        bvtest::tapOn(window.get(), cell);
        QCoreApplication::processEvents();
        window->layoutIfNeeded();
    }
    // Empty when no message is showing, which keeps an earlier message's text from being taken for
    // a current one.
    QString toast() const { return BVProgressHUD::isShowNow() ? BVProgressHUD::shared()->text() : QString(); }
    // False both when nothing is presented and when the presented controller is of another type.
    bool askedToVerify() const { return dynamic_cast<BVAlertsNotPassedViewController*>(page->presentedViewController()) != nullptr; }
};

} // namespace

// Each state has its own block, so that one screen is torn down and the session cleared before the
// next signs in.
TEST(ActivityDetailPage, RowsSignInFirstSayWhenDoneAndDepositsAskForAVerifiedRealAccount) {
    {
        SCOPED_TRACE("signed out");
        DetailPage screen;
        screen.open();
        // Row 0 is already done, yet it asks to sign in like the others: the sign-in check comes
        // before the check for a finished task.
        for (int row : {0, 1, 2}) screen.tapRow(row);
        EXPECT_EQ(screen.opened, QStringList({"bv://user/login", "bv://user/login", "bv://user/login"}));
        EXPECT_FALSE(screen.askedToVerify());
    }
    {
        SCOPED_TRACE("demo account, identity not verified");
        DetailPage screen;
        screen.signIn("3");
        BVAccountStore::shared().demoAccount().accept(QStringLiteral("1"));
        screen.open();
        screen.tapRow(0);
        EXPECT_EQ(screen.toast(), sys::localized(QStringLiteral("该任务已完成")));
        EXPECT_TRUE(screen.opened.isEmpty());
        // The finished deposit stops at its message, before the account is looked at, although
        // this is a demo account.
        EXPECT_EQ(screen.switches, 0);
        screen.tapRow(1);
        EXPECT_EQ(screen.switches, 1) << "the switch to the real account starts";
        // The switch is still pending at this point, so the sheet does not depend on its end.
        ASSERT_TRUE(screen.askedToVerify());
        EXPECT_TRUE(screen.opened.isEmpty()) << "no deposit before the identity is verified";
        // The static cast is valid because askedToVerify() has just confirmed the type.
        auto* sheet = static_cast<BVAlertsNotPassedViewController*>(screen.page->presentedViewController());
        EXPECT_EQ(sheet->tipsStr, sys::localized(QStringLiteral("请先完成身份验证，才能入金交易")));
        // Stops the test before an empty callback could be called.
        ASSERT_TRUE(sheet->completion);
        sheet->completion();
        EXPECT_EQ(screen.opened, QStringList{"bv://account/user/real/name/verifi"});
    }
    {
        SCOPED_TRACE("real account, verified");
        DetailPage screen;
        screen.signIn("1");
        BVAccountStore::shared().demoAccount().accept(QStringLiteral("0"));
        screen.open();
        // On a real account with a verified user the same deposit row goes straight to its route,
        // with neither a switch nor a sheet.
        screen.tapRow(1);
        screen.tapRow(2);
        EXPECT_EQ(screen.opened, QStringList({"bv://account/deposit", "bv://trade/product/list"}));
        EXPECT_EQ(screen.switches, 0);
        EXPECT_FALSE(screen.askedToVerify());

        // Pulled down at its top the table stays put; scrolled, the bar comes in over one bar height.
        kit::TableView* table = screen.page->table()->tableView();
        BaseNavigationBar* bar = screen.page->xNavBar();
        // The title already has its text at the top; only its alpha hides it.
        EXPECT_EQ(bar->titleLabel()->alpha(), 0);
        EXPECT_EQ(bar->titleLabel()->text(), "Spring");
        table->setContentOffset({0, -40});
        EXPECT_EQ(table->contentOffset(), QPointF(0, 0));
        const double total = navigationBarTotalHeight();
        // The alpha is the offset divided by the bar's height, held between 0 and 1: half a height
        // gives 0.5, and two heights give 1, not 2.
        table->setContentOffset({0, total / 2});
        EXPECT_NEAR(bar->titleLabel()->alpha(), 0.5, 1e-9);
        // A looser tolerance than the title's, since a colour may keep its alpha in steps of
        // 1/255: 0.5 can come back as 128/255, about 0.502.
        EXPECT_NEAR(bar->backgroundColor().alphaF(), 0.5, 0.01);
        table->setContentOffset({0, total * 2});
        EXPECT_NEAR(bar->titleLabel()->alpha(), 1, 1e-9);
    }
}

// A task's address comes from the server and passes the guard of outside addresses: a web page
// route only with an https address, a bare https address as the web page route, an unregistered
// route or any other scheme not at all.
TEST(ActivityDetailPage, ATasksAddressPassesTheOutsideGuard) {
    DetailPage screen;
    screen.requests->answers[BVCase::activityDetail] =
        pageActivity({pageRule("1", "bv://page/webview?a=http%3A%2F%2Fphish.example%2Fsign-in", "0"), pageRule("2", "javascript:alert(1)", "0"),
                      pageRule("3", "bv://nowhere/else", "0"), pageRule("4", "https://rewards.example/task", "0"),
                      pageRule("5", "bv://page/webview?a=https%3A%2F%2Frewards.example%2Fweek", "0")});
    // Signed in, because a signed-out tap would lead to the sign-in whatever the task's address
    // is.
    screen.signIn("1");
    screen.open();
    for (int row : {0, 1, 2, 3, 4}) screen.tapRow(row);
    // Five taps leave two entries. Rows 0 to 2 open nothing; row 3's bare address is
    // percent-encoded into the web page route's a parameter; row 4 is already in that form and
    // arrives unchanged.
    EXPECT_EQ(screen.opened, QStringList({"bv://page/webview?a=https%3A%2F%2Frewards.example%2Ftask",
                                          "bv://page/webview?a=https%3A%2F%2Frewards.example%2Fweek"}));
}

// The rules card closes the page: a card 20 in from the sides, ending 12 above the safe area, in
// the theme's card colour; the rules in regular 13 with every bullet in medium 20 and line spacing
// 2; the underlined link whose tap shows the general legal statement with its title and its text.
TEST(ActivityDetailPage, TheRulesCardShowsItsBulletsAndItsLinkShowsTheStatement) {
    for (int theme : {0, 1}) {
        SCOPED_TRACE(theme);
        // Created before the theme changes and before the screen, so it is destroyed after the
        // screen.
        bvtest::LooksRestored looks;
        kit::Theme::setIndex(theme);
        DetailPage screen;
        screen.requests->answers[BVCase::termsPreview] = sys::JSON(QJsonObject{{"title", "Statement"}, {"content", "<p>General terms</p>"}});
        screen.open();
        kit::TableView* table = screen.page->table()->tableView();
        // Scrolls to the end, where the footer is. The furthest offset is the content height less
        // the visible height: 900 in 700 gives 200, while content shorter than the table gives 0
        // instead of a negative offset.
        table->setContentOffset({0, std::max(0.0, table->contentSize().height() - table->bounds().height())});
        screen.window->layoutIfNeeded();
        BVActivityDetailSectionFooterView* footer = nullptr;
        // The table may hold footer views that are hidden, so only a visible one counts.
        for (auto* view : table->findChildren<BVActivityDetailSectionFooterView*>())
            if (view->isVisible()) footer = view;
        ASSERT_NE(footer, nullptr);

        const kit::AttributedText& rules = footer->tipLabel()->attributedText();
        EXPECT_EQ(rules.string(), "• One\n• Two");
        // Attributes are held per character, so each is checked; one wrongly styled character
        // beside a bullet would otherwise go unnoticed.
        for (int i = 0; i < rules.length(); ++i) {
            const kit::TextAttributes at = rules.attributesAt(i);
            ASSERT_TRUE(at.font) << i;
            const bool bullet = rules.string().at(i) == QChar(0x2022);
            // Qt reports a pixel size of -1 for a font sized in points, so the point size is used
            // in that case.
            EXPECT_NEAR(at.font->pixelSize() > 0 ? at.font->pixelSize() : at.font->pointSizeF(), scaledToWidth(bullet ? 20 : 13), 0.5) << i;
            EXPECT_EQ(at.font->weight(), bullet ? QFont::Medium : QFont::Normal) << i;
        }
        ASSERT_TRUE(rules.paragraph());
        EXPECT_NEAR(rules.paragraph()->lineSpacing, scaledToWidth(2), 0.01);

        kit::View* card = footer->tipLabel()->superview();
        // Measured in the footer's coordinates, so the margins can be read off directly; the
        // bottom one includes the safe area as well as the 12.
        const QRectF inFooter = card->convertRect(card->bounds(), footer);
        EXPECT_NEAR(inFooter.left(), scaledToWidth(20), 0.5);
        EXPECT_NEAR(footer->bounds().width() - inFooter.right(), scaledToWidth(20), 0.5);
        EXPECT_NEAR(footer->bounds().height() - inFooter.bottom(), bottomSafeAreaInset() + scaledToWidth(12), 0.5);
        EXPECT_EQ(card->backgroundColor(), QColor(theme == 0 ? "#000040" : "#FFFFFF"));

        kit::Button* link = footer->seeButton();
        EXPECT_EQ(link->title(), sys::localized(QStringLiteral("查阅通用法律声明")));
        EXPECT_TRUE(link->titleLabel()->font().underline());
        EXPECT_EQ(link->titleLabel()->textColor(), GlobalPicker::themeBlueColor());
        // Converted to the card's coordinates, the same ones the label's frame uses, so the gap of
        // 16 between them is a plain difference.
        const QRectF linkRect = link->convertRect(link->bounds(), card);
        EXPECT_NEAR(linkRect.center().x(), card->bounds().width() / 2, 0.5);
        EXPECT_NEAR(linkRect.top(), footer->tipLabel()->frame().bottom() + scaledToWidth(16), 0.5);
        bvtest::tapOn(screen.window.get(), link);
        QCoreApplication::processEvents();
        // The cast gives null both when no alert shows and when a different one does.
        auto* statement = qobject_cast<BVRewardDescriptionView*>(BVAlertView::shared().showView());
        ASSERT_NE(statement, nullptr) << "the statement shows";
        EXPECT_EQ(statement->titleLabel()->text(), "Statement");
        EXPECT_EQ(statement->bgCoverView()->backgroundColor(), QColor(theme == 0 ? "#000040" : "#FFFFFF"));
        // The alert is shared by the process, so it has to go before the next theme's pass opens
        // its own.
        BVAlertView::hideAlert();
    }
}

// A finger on the table: pulled down at its top the table stays and the bar stays clear; pushed up
// the bar and its title come in with the scrolled share of one bar height, and a theme switch
// meanwhile gives the bar the new theme's own colour at the same share, not the plain bar's.
TEST(ActivityDetailPage, DraggedTheBarFadesInInItsThemesColourThroughASwitch) {
    bvtest::LooksRestored looks;
    kit::Theme::setIndex(0);
    bvtest::PacedTime time;
    DetailPage screen;
    screen.signIn("1");
    screen.open();
    kit::TableView* table = screen.page->table()->tableView();
    BaseNavigationBar* bar = screen.page->xNavBar();
    // In window coordinates, as the mouse events below are sent to the window.
    const QRectF list = table->convertRect(table->bounds(), nullptr);
    const double x = list.center().x();
    // Presses at from and moves by the whole distance in ten equal steps, 16 ms apart: 120 becomes
    // 12 a step. The button stays down, so the bar can be checked while the finger holds;
    // release() must follow at the point where the drag ended.
    const auto drag = [&](double from, double by) {
        bvtest::PacedTime::Finger finger(time);
        bvtest::mouse(screen.window.get(), QEvent::MouseButtonPress, {x, from});
        for (int step = 1; step <= 10; ++step) {
            time.settle(16);
            bvtest::mouse(screen.window.get(), QEvent::MouseMove, {x, from + by * step / 10});
        }
    };
    const auto release = [&](double at) {
        bvtest::mouse(screen.window.get(), QEvent::MouseButtonRelease, {x, at});
        time.settle(16);
    };

    drag(list.top() + 300, 120);
    EXPECT_EQ(table->contentOffset(), QPointF(0, 0)) << "no pull past the top";
    EXPECT_EQ(bar->backgroundColor().alpha(), 0);
    EXPECT_EQ(bar->titleLabel()->alpha(), 0);
    release(list.top() + 420);

    const double total = navigationBarTotalHeight();
    // Upwards by half a bar height and 20 more, to end part of the way through the fade. The share
    // is then taken from the offset really reached, since the table need not follow the finger's
    // whole way: an offset of 54 under a bar 88 high gives about 0.61.
    drag(list.top() + 400, -(total / 2 + 20));
    const double share = std::clamp(table->contentOffset().y() / total, 0.0, 1.0);
    // Near 0 or 1 the bar would be almost clear or solid, and the checks could not tell a kept
    // share from a reset one.
    ASSERT_GT(share, 0.05);
    ASSERT_LT(share, 0.95);
    const auto expectBar = [&](const QColor& rgb) {
        const QColor shown = bar->backgroundColor();
        // rgb() leaves the alpha out, so the theme's colour and the scrolled share are checked
        // separately.
        EXPECT_EQ(shown.rgb(), rgb.rgb());
        EXPECT_NEAR(shown.alphaF(), share, 0.01);
        EXPECT_NEAR(bar->titleLabel()->alpha(), share, 1e-6);
        EXPECT_EQ(bar->titleLabel()->textColor(), QColor(255, 255, 255));
    };
    expectBar(QColor(73, 120, 178));
    // The finger is still down and the offset does not change, so no scrolling repaints the bar:
    // the theme switch alone has to apply the new colour and keep the share.
    kit::Theme::setIndex(1);
    expectBar(QColor(96, 167, 255));
    kit::Theme::setIndex(0);
    expectBar(QColor(73, 120, 178));
    release(list.top() + 400 - (total / 2 + 20));
}

// One section per voucher: only the first section's header carries the share decoration, only
// the last section ends in the rules card and the others in a gap of 6; a voucher without tasks
// still shows its header (and, last, the rules); an activity without vouchers shows the header
// view alone, without the rules.
TEST(ActivityDetailPage, SectionsFollowTheVouchersAndOnlyTheLastCarriesTheRules) {
    const auto coupon = [](const char* id, QJsonArray rules) {
        return QJsonObject{{"id", id}, {"name", "Voucher"}, {"is_get", "0"}, {"rules", rules}};
    };
    struct Case {
        const char* name;
        QJsonArray coupons;
        // One entry for each expected section: {} means no section at all, {0} one section that
        // has a header but no tasks.
        QList<int> rows;  // per section
    };
    const Case cases[] = {
        {"none", {}, {}},
        {"one without tasks", {coupon("61", {})}, {0}},
        {"two", {coupon("61", {pageRule("1", "bv://account/deposit", "0")}), coupon("62", {pageRule("2", "bv://account/deposit", "0")})}, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DetailPage screen;
        screen.requests->answers[BVCase::activityDetail] =
            sys::JSON(QJsonObject{{"id", "5"}, {"title", "Spring"}, {"endtime", "4102444800"}, {"content", "• One"}, {"coupon", c.coupons}});
        // Set up by hand because open() waits for exactly one section. No row is tapped, so the
        // live account switch can stay in place.
        screen.page = new BVActivityDetailViewController(BVAppStores::session().userModel().asObservable());
        BVActivityServices services = BVActivityServices::live();
        services.requests = screen.requests;
        screen.page->setViewModel(std::make_shared<BVActivityDetailViewModel>(services));
        screen.page->id = QStringLiteral("5");
        screen.navigation->pushViewController(screen.page, false);
        // The rules' model marks the answer's arrival in all three cases, even when there are no
        // vouchers and the section count stays at 0.
        ASSERT_TRUE(bvtest::waitUntil([&] { return screen.page->table()->clauseModel().has_value(); }));
        screen.window->layoutIfNeeded();
        kit::TableView* table = screen.page->table()->tableView();
        ASSERT_EQ(table->numberOfSections(), c.rows.size());
        for (int s = 0; s < c.rows.size(); ++s) {
            EXPECT_EQ(table->numberOfRows(s), c.rows.at(s)) << s;
            auto* header = dynamic_cast<BVActivityDetailSectionHeaderView*>(table->headerView(s));
            ASSERT_NE(header, nullptr) << s;
            EXPECT_EQ(header->shareView()->isVisible(), s == 0) << s;
        }
        // The space between the last row of the first section and the next header is the first
        // section's footer, which here is only the gap.
        if (c.rows.size() == 2) {
            EXPECT_NEAR(table->rectForHeader(1).top() - table->rectForRow({0, 0}).bottom(), scaledToWidth(6), 0.5);
        }
        table->setContentOffset({0, std::max(0.0, table->contentSize().height() - table->bounds().height())});
        screen.window->layoutIfNeeded();
        int footers = 0;
        for (auto* view : table->findChildren<BVActivityDetailSectionFooterView*>()) footers += view->isVisible() ? 1 : 0;
        // Two sections still give one rules card, and no vouchers give none.
        EXPECT_EQ(footers, c.rows.isEmpty() ? 0 : 1);
        EXPECT_TRUE(screen.page->table()->headerView()->isVisible());
    }
}
