// The funds drop-down under the trade bars: its figures and their texts, rows built only while it
// is open, opening and closing on "balanceInfo", the choice of the bar's figure, secret mode, and
// the action strip's buttons and routes.
#include "foundation/keys/BVUserDefaultsKey.h"
#include "foundation/stores/BVPositionsStore.h"
#include "support/WindowTest.h"
#include "support/VirtualTime.h"
#include "support/TestSupport.h"
#include "support/Taps.h"
#include "foundation/palette/TextColors.h"
#include "network/keys/BVNetworkNotificationNames.h"
#include "shared/keys/BVSharedNotificationNames.h"

#include "base/keys/BVBaseUserDefaultsKeys.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "shared/panels/BVAccountPayoutButton.h"
#include "account/panels/BVTradeBalanceInfoView.h"
#include "shared/panels/BVTradeBalanceSelectButtonView.h"
#include "shared/panels/BVTradeBalanceSelectCell.h"
#include "shared/panels/BVTradeBalanceSelectView.h"
#include "shared/panels/BVTradeBalanceSelectViewModel.h"
#include "base/popup/BVAlertsNotPassedViewController.h"
#include "base/sheet/BVPanModal.h"
#include "base/display/ScreenMetrics.h"
#include "base/text/BVSecureLabel.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/models/account/FundsPanelModel.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/stores/BVAccountStore.h"
#include "foundation/stores/BVFundsStore.h"
#include "foundation/stores/BVSessionStore.h"
#include "foundation/stores/BVUIConfigStore.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/TabBarController.h"
#include "kit/image/ImageView.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"

#include <cmath>

namespace {

// Derives the figures from a fixed balance of 1000: a pnl of -12.5 with a margin of 100 gives an
// equity of 987.5 and a usable balance of 887.5. The level is passed in and not computed from
// equity and margin, so a test can pick any value for the colour bands, even one that does not fit
// the rest.
FundsPanelModel fundsPanel(double pnl, double margin, double level) {
    FundsPanelModel panel;
    panel.balance = 1000;
    panel.floatingPnL = pnl;
    panel.equity = 1000 + pnl;
    panel.margin = margin;
    panel.usableBalance = panel.equity - margin;
    panel.marginLevel = level;
    return panel;
}

// Handed to the row builder as the up and down colours, so the rows can be checked without the
// user's colour setting.
const QColor kUp(20, 179, 116);
const QColor kDown(236, 67, 86);

} // namespace

// The rows come in a fixed order that the rest of the code uses as an index: 0 is the equity, 1
// the floating result and 5 the margin level. Only rows 1 and 5 take a colour from their value;
// the others stay neutral.
TEST(BalanceDropDownRows, FiguresAndColours) {
    const QStringList titles = balanceFigureTitles();
    QList<BVBalanceRow> rows = makeBalanceRows(fundsPanel(-3.2, 100, 10), titles, 0, kUp, kDown);
    ASSERT_EQ(rows.size(), 6);
    EXPECT_EQ(rows.at(0).title, sys::localized("净值"));
    EXPECT_EQ(rows.at(5).title, sys::localized("保证金水平"));
    EXPECT_DOUBLE_EQ(rows.at(1).value, -3.2);
    // The sign picks the colour: -3.2 takes the down colour, 5 the up colour, and 0 the neutral
    // one.
    EXPECT_EQ(rows.at(1).color, kDown);
    for (int i : {0, 2, 3, 4}) EXPECT_EQ(rows.at(i).color, QColor(Qt::white)) << i;
    // The level is a ratio in the panel and a percentage in the row: 10 becomes 1000.
    EXPECT_DOUBLE_EQ(rows.at(5).value, 1000);
    const QColor lightNeutral = makeBalanceRows(fundsPanel(-3.2, 100, 10), titles, 1, kUp, kDown).at(0).color;
    // In the light theme neutral is 0.2 of full brightness, which is 51 of 255, the same grey as
    // #333333.
    EXPECT_EQ(lightNeutral, QColor::fromRgbF(0.2f, 0.2f, 0.2f));
    EXPECT_EQ(makeBalanceRows(fundsPanel(5, 100, 10), titles, 0, kUp, kDown).at(1).color, kUp);
    EXPECT_EQ(makeBalanceRows(fundsPanel(0, 100, 10), titles, 1, kUp, kDown).at(1).color, lightNeutral);

    // One margin level and the colour its row must take.
    struct Level {
        double margin, level;
        QColor color;
    };
    // The values sit on the edges of the bands: 0.8 is red, 1.0 and 2.0 are both still yellow, and
    // 2.01 is green. No number as the level, or no margin at all, makes it neutral; with a margin
    // of 0, even 0.5 does not turn red.
    for (const Level& c : {Level{100, 0.8, QColor(236, 67, 86)}, Level{100, 1.0, QColor(255, 195, 0)}, Level{100, 2.0, QColor(255, 195, 0)},
                           Level{100, 2.01, QColor(20, 179, 116)}, Level{100, 2.5, QColor(20, 179, 116)},
                           Level{100, std::nan(""), QColor::fromRgbF(0.2f, 0.2f, 0.2f)}, Level{0, 0.5, QColor::fromRgbF(0.2f, 0.2f, 0.2f)}}) {
        SCOPED_TRACE(c.level);
        const BVBalanceRow row = makeBalanceRows(fundsPanel(0, c.margin, c.level), titles, 1, kUp, kDown).at(5);
        EXPECT_EQ(row.color, c.color);
    }
}

// The text depends on the row's index as well as on the value, because money, signed money and
// percentages are written differently.
TEST(BalanceDropDownRows, FigureTexts) {
    {
        // The scope ends with the block, so the English locale is put back before the German one
        // is set below.
        bvtest::LocaleScope english{"en_US"};
        struct Case {
            int index;
            double value;
            const char* text;
        };
        // The sign of the floating result follows the currency mark, and zero has none. The level
        // comes in as a percentage already, so 150 gives "150.00%", and 0 means there is none. An
        // index outside 0 to 5 gives "--" instead of reading past the titles.
        for (const Case& c : {Case{1, 12.5, "$+12.50"}, Case{1, -12.5, "$-12.50"}, Case{1, 0, "$0.00"}, Case{5, 150, "150.00%"},
                              Case{5, 0, "--%"}, Case{0, 1234567.891, "$1,234,567.89"}, Case{3, 0, "$0.00"}, Case{6, 5, "--"},
                              Case{-1, 5, "--"}}) {
            EXPECT_EQ(balanceFigureText(c.index, c.value), QString::fromUtf8(c.text)) << c.index << " " << c.value;
        }
    }
    bvtest::LocaleScope german{"de_DE"};
    EXPECT_EQ(balanceFigureText(0, 1234567.891), "$1.234.567,89");
}

// Quotes change the funds many times while the panel is closed, so rows are built only while it is
// open. Closing keeps the last list, and opening again builds one from the newest panel.
TEST(BalanceDropDownViewModel, RowsAreBuiltOnlyWhileOpen) {
    bvtest::VirtualTime time;
    BVAccountStore account;
    BVPositionsStore positions;
    // The store works on the virtual scheduler, so its updates come when the test flushes and not
    // with real time.
    BVFundsStore funds{{time.scheduler, &account, &positions}};
    BVTradeBalanceSelectViewModel viewModel({&funds, time.scheduler, &BVTradeColorManager::shared()});
    rx::BehaviorRelay<bool> expand(false);
    std::vector<QList<BVBalanceRow>> lists;
    rx::DisposeBag bag;
    viewModel.transform({expand.asObservable()}).list.subscribe([&](const QList<BVBalanceRow>& rows) { lists.push_back(rows); }).disposed(bag);
    funds.fundsPanel().accept(fundsPanel(1, 100, 10));
    time.flush();
    ASSERT_FALSE(lists.empty());
    EXPECT_TRUE(lists.back().isEmpty()) << "closed: no rows yet";

    expand.accept(true);
    time.flush();
    ASSERT_EQ(lists.back().size(), 6);
    EXPECT_DOUBLE_EQ(lists.back().at(1).value, 1);
    funds.fundsPanel().accept(fundsPanel(2, 100, 10));
    time.flush();
    EXPECT_DOUBLE_EQ(lists.back().at(1).value, 2) << "open: figures follow the panel";

    expand.accept(false);
    // Counted after closing, so a list sent by the closing itself would not be mistaken for one
    // caused by the next panel.
    const size_t seen = lists.size();
    funds.fundsPanel().accept(fundsPanel(3, 100, 10));
    time.flush();
    EXPECT_EQ(lists.size(), seen) << "closed: quotes rebuild nothing";
    EXPECT_DOUBLE_EQ(lists.back().at(1).value, 2);
    // The panel with 3 arrived while closed and was only remembered; opening must build from it
    // and not show the old 2 again.
    expand.accept(true);
    time.flush();
    EXPECT_DOUBLE_EQ(lists.back().at(1).value, 3) << "reopening shows the latest figures";
}

namespace {

// Puts the drop-down in a real window with stores of its own, while the notices and the user
// defaults are the shared ones. The stores are declared before the funds store that points to
// them.
struct BalanceDropDown : bvtest::WindowTest {
    bvtest::VirtualTime time;
    BVSessionStore session;
    BVAccountStore account;
    BVPositionsStore positions;
    BVFundsStore funds{{time.scheduler, &account, &positions}};
    BVUIConfigStore uiConfig;
    BVTradeBalanceSelectView* view = nullptr;
    int transforms = 0;
    rx::DisposeBag notes;
    // Read before a test can change the theme, so that TearDown can put the same one back.
    int oldTheme = kit::Theme::index();

    void SetUp() override {
        // The app registers its defaults at start-up; the balance is the chosen figure at first.
        BVUserDefaults::registerDefaults({{BVUserDefaultsKey::fundingPanel, qint64(2)}});
        // Storing an empty value removes the user's choice, so the registered default of 2 counts.
        // A choice left by an earlier test would otherwise light up the wrong tile.
        BVUserDefaults::set(QVariant(), BVUserDefaultsKey::fundingPanel);
        BVUserDefaults::set(false, BVUserDefaultsKey::equityKey);
        // Counts the notices by which the drop-down says that it has closed; the balance button
        // listens to the same ones to turn its arrow back.
        sys::NotificationCenter::defaultCenter().addObserver(BVNotificationName::balanceTransform,
                                                             [this](const sys::Notification&) { ++transforms; }, notes);
        view = new BVTradeBalanceSelectView(&session, &account, &funds, &uiConfig);
        window->addSubview(view);
        view->setFrame({0, 88, window->bounds().width(), window->bounds().height() - 88});
        // These are the figures that the tests look for on the tiles: an equity of 987.50, a
        // result of -12.50 and a level of 150%.
        funds.fundsPanel().accept(fundsPanel(-12.5, 100, 1.5));
        settle();
    }
    // The theme and the defaults outlive the fixture, so both are put back before the window is
    // torn down.
    void TearDown() override {
        kit::Theme::setIndex(oldTheme);
        BVUserDefaults::set(QVariant(), BVUserDefaultsKey::fundingPanel);
        BVUserDefaults::set(QVariant(), BVUserDefaultsKey::equityKey);
        bvtest::WindowTest::TearDown();
    }
    // Lets everything come to rest. The first flush delivers what the stores have waiting, run()
    // gives the animations their time, the second flush delivers what those have set off, and the
    // layout makes the frames readable.
    void settle(int ms = 1000) {
        time.flush();
        run(ms);
        time.flush();
        window->layoutIfNeeded();
    }
    // Opens or closes the drop-down as the rest of the app does, through the notice. The sender is
    // optional; without one the notice carries an empty object.
    static void post(const QVariantMap& info, QObject* sender = nullptr) {
        sys::NotificationCenter::defaultCenter().post(BVNotificationName::balanceInfo,
                                                      sender ? QVariant::fromValue<QObject*>(sender) : QVariant(), info);
    }
    // The chosen figure is marked by a border of width 1 round its tile.
    bool highlighted(int index) const { return view->cell(index)->borderWidth() == 1; }
};

} // namespace

// Follows the panel through both ways of closing. With animation false it is hidden as soon as the
// notice is handled; otherwise it stays visible until the animation is over. Each closing sends
// one balanceTransform.
TEST_F(BalanceDropDown, OpensShowsTheFiguresAndClosesWithOrWithoutAnimation) {
    bvtest::LocaleScope english{"en_US"};
    EXPECT_TRUE(view->isHidden());
    QObject button;
    post({{"state", true}}, &button);
    settle();
    EXPECT_FALSE(view->isHidden());
    EXPECT_TRUE(view->isExpanded());
    // The rows slide: their top is 0 when open and -256 when closed, as checked at the end.
    EXPECT_DOUBLE_EQ(view->rowsTop(), 0);
    EXPECT_EQ(view->cell(1)->valueLabel()->text(), "$-12.50");
    EXPECT_EQ(view->cell(5)->valueLabel()->text(), "150.00%");
    EXPECT_EQ(view->cell(5)->valueLabel()->textColor(), QColor(255, 195, 0));
    EXPECT_EQ(view->cell(0)->titleLabel()->text(), sys::localized("净值"));
    EXPECT_TRUE(highlighted(2)) << "nothing stored: the balance is the chosen figure";
    EXPECT_FALSE(highlighted(0));
    EXPECT_LT(view->cell(0)->frame().right(), view->cell(1)->frame().left());
    // The area that closes the panel on a tap begins right below the buttons, with no gap between
    // them.
    EXPECT_DOUBLE_EQ(view->dismissView()->frame().top(), view->buttonView()->frame().bottom());

    post({{"state", "yes"}});
    settle();
    EXPECT_TRUE(view->isExpanded()) << "a state that is not a truth value is ignored";

    // No settle() follows on purpose: the next lines must hold without any time for an animation.
    post({{"state", false}, {"animation", false}});
    EXPECT_TRUE(view->isHidden()) << "closed at once";
    EXPECT_FALSE(view->isExpanded());
    EXPECT_EQ(transforms, 1);

    post({{"state", true}}, &button);
    settle();
    post({{"state", false}});
    // The notice has been handled, but no time has passed for the animation yet.
    EXPECT_FALSE(view->isHidden()) << "hidden when the animation ends";
    settle();
    EXPECT_TRUE(view->isHidden());
    EXPECT_EQ(transforms, 2);
    EXPECT_DOUBLE_EQ(view->rowsTop(), -256);
}

// The panel compares a notice with the one before it, so opening or closing twice in a row has the
// effect of one.
TEST_F(BalanceDropDown, TheSameNoticeTwiceInARowCountsOnce) {
    QObject button;
    post({{"state", true}}, &button);
    settle();
    bvtest::tapOn(window.get(), view->dismissView());
    settle();
    EXPECT_TRUE(view->isHidden()) << "a tap below the buttons closes the panel";
    EXPECT_EQ(transforms, 1);
    // The panel is already closed, so this asks for what the last notice had asked for. A second
    // balanceTransform would tell the button that the panel had closed again.
    view->dismissTap();
    settle();
    EXPECT_EQ(transforms, 1) << "a repeat of the last notice changes nothing";
    post({{"state", true}}, &button);
    settle();
    EXPECT_TRUE(view->isExpanded());
    // A repeated open followed at once by a close: dropping the repeat must not swallow the close
    // after it.
    post({{"state", true}}, &button);
    post({{"state", false}}, &button);
    settle();
    EXPECT_TRUE(view->isHidden());
}

TEST_F(BalanceDropDown, ChoosingAFigureStoresItAndClosesThePanel) {
    std::vector<int> chosen;
    rx::DisposeBag bag;
    // The relay replays its current index on subscribing; skip(1) drops it, so the list holds only
    // what the taps choose.
    funds.fundsPanelSelectIndex().asObservable().skip(1).subscribe([&](int index) { chosen.push_back(index); }).disposed(bag);
    QObject button;
    post({{"state", true}}, &button);
    settle();
    // A tap on the figure in the window.
    bvtest::tapOn(window.get(), view->cell(3));
    settle();
    // The choice goes to two places: the defaults, which keep it, and the funds store, which tells
    // the bar's button.
    EXPECT_EQ(BVUserDefaults::integer(BVUserDefaultsKey::fundingPanel), 3);
    EXPECT_EQ(chosen, std::vector<int>{3});
    EXPECT_TRUE(view->isHidden());
    EXPECT_EQ(transforms, 1);
    // Opened again to see the border: it must have moved from tile 2 to tile 3 and not be on both.
    post({{"state", true}}, &button);
    settle();
    EXPECT_TRUE(highlighted(3));
    EXPECT_FALSE(highlighted(2));
}

// Hiding the figures and changing the theme both reach tiles that are already on screen, without
// closing the panel.
TEST_F(BalanceDropDown, SecretModeAndThemeReloadTheFigures) {
    bvtest::LocaleScope english{"en_US"};
    QObject button;
    post({{"state", true}}, &button);
    settle();
    EXPECT_EQ(view->cell(0)->valueLabel()->text(), "$987.50");
    toggleSecretMode();
    EXPECT_EQ(view->cell(0)->valueLabel()->text(), "******");
    // The label masks only what it shows and keeps the real text, so showing it again needs no new
    // funds. The title is never masked.
    EXPECT_EQ(view->cell(0)->valueLabel()->value(), "$987.50");
    EXPECT_EQ(view->cell(0)->titleLabel()->text(), sys::localized("净值"));
    toggleSecretMode();
    EXPECT_EQ(view->cell(0)->valueLabel()->text(), "$987.50");
    // Setting the index is enough: the tile has its new colour without a settle in between.
    kit::Theme::setIndex(1);
    EXPECT_EQ(view->cell(0)->backgroundColor(), QColor(246, 246, 247));
    kit::Theme::setIndex(0);
    EXPECT_EQ(view->cell(0)->backgroundColor(), QColor(47, 48, 55));
}

namespace {

// Adds the surroundings that the buttons need: a navigation controller in the selected tab and
// handlers for the routes, which record the address instead of opening a screen.
struct BalanceActions : BalanceDropDown {
    kit::NavigationController* navigation = nullptr;
    QStringList opened;
    int closesAtOnce = 0;

    void SetUp() override {
        auto* tabs = new kit::TabBarController;
        navigation = new kit::NavigationController(new kit::ViewController);
        // Two tabs, with the second selected, so that a route opened from the wrong navigation
        // controller can be noticed.
        tabs->setViewControllers({new kit::NavigationController(new kit::ViewController), navigation});
        tabs->setSelectedIndex(1);
        window->setRootViewController(tabs);
        window->makeKeyAndVisible();
        for (const char* route : {"bv://account/withdraw/funds", "bv://account/deposit", "bv://account/adjusting/assets",
                                  "bv://account/user/real/name/verifi", "bv://account/verification/status"})
            BVURLNavigator::shared().handle(QString::fromUtf8(route), [this](const QUrl& url, const QVariantMap&, QObject* context) {
                // A route that comes with any other context gets a suffix. Comparing the plain
                // address in the tests therefore also checks that it was opened from the selected
                // tab.
                opened << url.toString() + (context == navigation ? QString() : QStringLiteral(" (elsewhere)"));
                return true;
            });
        BalanceDropDown::SetUp();
        sys::NotificationCenter::defaultCenter().addObserver(BVNotificationName::balanceInfo, [this](const sys::Notification& note) {
            // Counts only closings that ask to skip the animation, which the buttons use before
            // they open another screen.
            if (note.userInfo.value("state") == QVariant(false) && note.userInfo.value("animation") == QVariant(false)) ++closesAtOnce;
        }, notes);
    }
    void TearDown() override {
        // The handlers hold a pointer to this fixture, so they are removed from the shared
        // navigator before the fixture goes away.
        BVURLNavigator::shared().reset();
        BalanceDropDown::TearDown();
    }
    // Publishes a user and the kind of account. The flag "1" is the demo account, "0" the real
    // one, and an empty one stands for not known yet. For isRealName, "1" passes the check, "2"
    // leads to the status screen and "3" to the form.
    void signIn(const QString& demoFlag, const QString& isRealName) {
        BVUserModel user;
        user.isRealName = isRealName;
        session.userModel().accept(user);
        account.demoAccount().accept(demoFlag);
        settle();
    }
    BVTradeBalanceSelectButtonView* buttons() const { return view->buttonView(); }
};

} // namespace

// Two sources decide which buttons show. The account picks either the demo button or deposit and
// withdrawal, and the server's switch hides all three whatever the account is.
TEST_F(BalanceActions, ButtonsFollowTheAccountAndTheServersSwitch) {
    // Before the account is known, the real account's buttons.
    signIn("", "0");
    EXPECT_TRUE(buttons()->demoAddButton()->isHidden());
    EXPECT_FALSE(buttons()->depositButton()->isHidden());
    EXPECT_FALSE(buttons()->withdrawButton()->isHidden());
    signIn("1", "0");
    EXPECT_FALSE(buttons()->demoAddButton()->isHidden());
    EXPECT_TRUE(buttons()->depositButton()->isHidden());
    EXPECT_TRUE(buttons()->withdrawButton()->isHidden());
    signIn("0", "0");
    EXPECT_TRUE(buttons()->demoAddButton()->isHidden());
    EXPECT_FALSE(buttons()->depositButton()->isHidden());
    // Closed by the server, the buttons are hidden but keep their titles, so they are ready when
    // it opens again.
    uiConfig.uiConfigClose().accept(true);
    settle();
    EXPECT_TRUE(buttons()->depositButton()->isHidden());
    EXPECT_TRUE(buttons()->withdrawButton()->isHidden());
    EXPECT_TRUE(buttons()->demoAddButton()->isHidden());
    EXPECT_EQ(buttons()->withdrawButton()->label()->text(), sys::localized("出金"));
    // A later account change does not reopen what the server's switch closed.
    signIn("1", "0");
    signIn("0", "0");
    EXPECT_TRUE(buttons()->depositButton()->isHidden());
    EXPECT_TRUE(buttons()->withdrawButton()->isHidden());
    // The account was last set to the real one while the switch was on, and its buttons come back
    // without another account change.
    uiConfig.uiConfigClose().accept(false);
    settle();
    EXPECT_FALSE(buttons()->depositButton()->isHidden());
}

// The check for deposit and withdrawal looks at the user's state. A verified user goes to the
// screen at once, others get a sheet whose text names what they wanted to do.
TEST_F(BalanceActions, VerifiedUsersGoStraightOthersAreAskedToVerifyFirst) {
    QObject button;
    post({{"state", true}}, &button);
    signIn("0", "1");
    buttons()->withdrawAction();
    settle();
    EXPECT_EQ(opened, QStringList{"bv://account/withdraw/funds"});
    // Opening the screen closes the drop-down without animation, so that it does not lie over the
    // next screen.
    EXPECT_EQ(closesAtOnce, 1);
    EXPECT_TRUE(view->isHidden());

    post({{"state", true}}, &button);
    signIn("0", "3");
    opened.clear();
    buttons()->depositAction();
    settle();
    EXPECT_TRUE(opened.isEmpty());
    auto* sheet = qobject_cast<BVAlertsNotPassedViewController*>(navigation->topViewController()->presentedViewController());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->tipsStr, sys::localized("请先完成身份验证，才能入金交易"));
    EXPECT_TRUE(view->isExpanded()) << "the drop-down stays open behind the sheet";
    ASSERT_TRUE(sheet->completion);
    // Copied out before the sheet is dismissed, because the sheet may be gone afterwards. Calling
    // the copy stands for the tap on "verify".
    const auto verify = sheet->completion;
    dismissPanModal(sheet, false);
    settle();
    verify();
    settle();
    // State "3" leads to the form. The drop-down closes only now, not when the sheet appeared.
    EXPECT_EQ(opened, QStringList{"bv://account/user/real/name/verifi"});
    EXPECT_TRUE(view->isHidden());

    // State "2" gets the same sheet with the withdrawal's text, but "verify" opens the status
    // screen instead of the form.
    signIn("0", "2");
    opened.clear();
    buttons()->withdrawAction();
    settle();
    sheet = qobject_cast<BVAlertsNotPassedViewController*>(navigation->topViewController()->presentedViewController());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->tipsStr, sys::localized("请先完成身份验证，再申请出金"));
    const auto verifyAgain = sheet->completion;
    dismissPanModal(sheet, false);
    settle();
    verifyAgain();
    EXPECT_EQ(opened, QStringList{"bv://account/verification/status"});

    // The demo account's button skips the check, although this user is not verified.
    signIn("1", "0");
    opened.clear();
    buttons()->demoAddButtonAction();
    EXPECT_EQ(opened, QStringList{"bv://account/adjusting/assets"}) << "no gate for the demo reset";
}

namespace {

// The bar's button alone, with no drop-down in the window. Its notices are recorded, and the test
// itself posts those that the drop-down would send.
struct BalanceButton : bvtest::WindowTest {
    bvtest::VirtualTime time;
    BVAccountStore account;
    BVPositionsStore positions;
    BVFundsStore funds{{time.scheduler, &account, &positions}};
    BVTradeBalanceInfoView* button = nullptr;
    std::vector<QVariant> states;
    int positionUserCloses = 0;
    rx::DisposeBag notes;

    void SetUp() override {
        BVUserDefaults::set(false, BVUserDefaultsKey::equityKey);
        sys::NotificationCenter& center = sys::NotificationCenter::defaultCenter();
        center.addObserver(BVNotificationName::balanceInfo, [this](const sys::Notification& note) {
            // Keeps only the states whose sender is this button; notices from elsewhere on the
            // shared centre do not count.
            if (note.object.value<QObject*>() == button) states.push_back(note.userInfo.value("state"));
        }, notes);
        // Counts the closings without animation that the button asks of the other panel when it
        // opens its own.
        center.addObserver(BVNotificationName::positionUser, [this](const sys::Notification& note) {
            if (note.userInfo.value("state") == QVariant(false) && note.userInfo.value("animation") == QVariant(false)) ++positionUserCloses;
        }, notes);
        button = new BVTradeBalanceInfoView(&account, &funds);
        window->addSubview(button);
        button->setFrame({200, 44, 160, 44});
        flush();
    }
    void TearDown() override {
        BVUserDefaults::set(QVariant(), BVUserDefaultsKey::equityKey);
        bvtest::WindowTest::TearDown();
    }
    // Delivers the waiting values and lays out, but gives animations no time; tests that look at
    // the arrow call run() themselves.
    void flush() {
        time.flush();
        window->layoutIfNeeded();
    }
};

} // namespace

// The title follows the chosen index at once, while the value waits for a funds panel. Text and
// colour come by the same rules as in the drop-down's rows.
TEST_F(BalanceButton, ShowsTheChosenFigureWithItsNameAndTheDemoBadge) {
    bvtest::LocaleScope english{"en_US"};
    funds.fundsPanelSelectIndex().accept(5);
    flush();
    EXPECT_EQ(button->titleLabel()->text(), sys::localized("保证金水平"));
    EXPECT_TRUE(button->valueLabel()->text().isEmpty()) << "no funds panel yet";
    funds.fundsPanel().accept(fundsPanel(0, 100, 1.5));
    flush();
    EXPECT_EQ(button->valueLabel()->text(), "150.00%");
    EXPECT_EQ(button->valueLabel()->textColor(), QColor(255, 195, 0));
    // Changing the figure and the panel together must show the new pair: the floating result 12.5
    // with its sign, in the user's own up colour.
    funds.fundsPanelSelectIndex().accept(1);
    funds.fundsPanel().accept(fundsPanel(12.5, 100, 1.5));
    flush();
    EXPECT_EQ(button->valueLabel()->text(), "$+12.50");
    EXPECT_EQ(button->valueLabel()->textColor(), BVTradeColorManager::shared().selfUpColor());
    // With no margin the level is 0, which is shown as "--%" in the neutral text colour and not as
    // a red 0%.
    funds.fundsPanel().accept(fundsPanel(0, 0, 0));
    funds.fundsPanelSelectIndex().accept(5);
    flush();
    EXPECT_EQ(button->valueLabel()->text(), "--%");
    EXPECT_EQ(button->valueLabel()->textColor(), GlobalPicker::themeTextPrimary().current());

    EXPECT_FALSE(button->demoView()->isHidden()) << "account not known yet";
    account.demoAccount().accept("0");
    flush();
    EXPECT_TRUE(button->demoView()->isHidden());
    // The width without the badge, to be compared below: the badge has to make the button ask for
    // more room, or the bar would cut it off.
    const double realWidth = button->intrinsicContentSize().width();
    account.demoAccount().accept("1");
    flush();
    EXPECT_FALSE(button->demoView()->isHidden());
    EXPECT_EQ(button->demoLabel()->text(), sys::localized("模拟"));
    EXPECT_GT(button->intrinsicContentSize().width(), realWidth);

    toggleSecretMode();
    // The mask covers the value whatever it is, and turning it off brings back the same text
    // without new data.
    EXPECT_EQ(button->valueLabel()->text(), "******");
    toggleSecretMode();
    EXPECT_EQ(button->valueLabel()->text(), "--%");
}

// Squeezed by the page titles beside it, the figure shrinks to fit and keeps its first digits.
TEST_F(BalanceButton, ASqueezedFigureShrinksAndKeepsItsFirstDigits) {
    bvtest::LocaleScope english{"en_US"};
    account.demoAccount().accept("1");
    funds.fundsPanelSelectIndex().accept(0);
    FundsPanelModel panel = fundsPanel(0, 100, 1.5);
    // Set directly, since the helper's equity starts from 1000 and this test needs a long figure.
    panel.equity = 100356.64;
    funds.fundsPanel().accept(panel);
    flush();
    ASSERT_EQ(button->valueLabel()->text(), "$100,356.64");
    const double needed = button->valueLabel()->intrinsicContentSize().width();
    // Nine tenths of the needed width for the figure, plus a fixed part for what stands beside it.
    button->setFrame({280, 44, needed * 0.9 + scaledToWidth(32), 44});
    flush();
    const QRectF value = button->valueLabel()->frame();
    EXPECT_GE(value.left(), 0);
    // Half a point of tolerance for rounding in the layout.
    EXPECT_LE(value.right(), button->bounds().width() + 0.5);
    EXPECT_FALSE(button->valueLabel()->isTruncated());
}

// Taps are limited to one per 500 ms, and the last one inside that window is kept. The tap at 0 ms
// opens at once; the tap at 200 ms waits, and at 200 + 300 = 500 ms it closes.
TEST_F(BalanceButton, TapsOpenAndCloseTheDropDownOncePerHalfSecond) {
    button->tap();
    flush();
    EXPECT_EQ(states, std::vector<QVariant>{QVariant(true)});
    // Opening also tells the other panel to close, so that the two are never open together. The
    // closing tap later does not have to.
    EXPECT_EQ(positionUserCloses, 1);
    EXPECT_TRUE(button->isOpen());
    time.scheduler->advanceBy(std::chrono::milliseconds(200));
    button->tap();
    flush();
    EXPECT_EQ(states.size(), 1u) << "a tap within 500 ms waits for the window's end";
    time.scheduler->advanceBy(std::chrono::milliseconds(300));
    flush();
    EXPECT_EQ(states, (std::vector<QVariant>{QVariant(true), QVariant(false)}));
    EXPECT_FALSE(button->isOpen());
    run(1000);
    // Each tap turns the arrow by another -π in the same direction, so opening and closing add up
    // to -2π and not to 0.
    EXPECT_NEAR(button->iconViewImageView()->rotation(), -2 * M_PI, 1e-9) << "two half turns";

    // The kept tap started a new window of its own; 600 ms are enough to leave it, so the next tap
    // works at once.
    time.scheduler->advanceBy(std::chrono::milliseconds(600));
    button->tap();
    flush();
    EXPECT_TRUE(button->isOpen());
    // Sent when the drop-down closes by itself. The button takes over the closed state, and the
    // arrow turns back from -3π to -2π instead of going on to -4π.
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::balanceTransform);
    EXPECT_FALSE(button->isOpen()) << "the drop-down closed from elsewhere";
    run(1000);
    EXPECT_NEAR(button->iconViewImageView()->rotation(), -2 * M_PI, 1e-9) << "the arrow turned back";
    // Also sent after the button's own closing. A button that is already closed must ignore it, or
    // the arrow would end up half a turn off.
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::balanceTransform);
    run(1000);
    EXPECT_NEAR(button->iconViewImageView()->rotation(), -2 * M_PI, 1e-9) << "closed already: no turn";

    // Signing out hides the button and signing in shows it again, both without a flush.
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::signOut);
    EXPECT_TRUE(button->isHidden());
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::loginSuccess);
    EXPECT_FALSE(button->isHidden());
}

// The navigation bar's balance button and the drop-down under it, by taps in the window: a tap on
// the button opens the drop-down and turns the arrow, a tap below the drop-down closes it and turns
// the arrow back; a second tap on the button closes it too.
TEST_F(BalanceDropDown, TapsOnTheBalanceButtonOpenAndCloseTheDropDownUnderIt) {
    // Stored before the button is built, because the button looks for it to decide whether to
    // show. The defaults outlive the test, so it is removed at the end.
    BVUserDefaults::set(QStringLiteral("token"), BVUserDefaultsKey::token);
    auto* button = new BVTradeBalanceInfoView(&account, &funds);
    window->addSubview(button);
    button->setFrame({200, 44, 160, 44});
    settle();
    ASSERT_FALSE(button->isHidden()) << "signed in";
    // Taps half a second apart, the button's least spacing.
    const auto tapOn = [this](kit::View* target) {
        bvtest::tapOn(window.get(), target);
        settle();
        time.scheduler->advanceBy(std::chrono::milliseconds(500));
        settle();
    };

    tapOn(button);
    EXPECT_TRUE(button->isOpen());
    EXPECT_TRUE(view->isExpanded());
    EXPECT_FALSE(view->isHidden());
    EXPECT_NEAR(button->iconViewImageView()->rotation(), -M_PI, 1e-9);

    // This closing starts at the drop-down, so the button learns of it from the notice and turns
    // its arrow back from -π to 0.
    tapOn(view->dismissView());
    EXPECT_TRUE(view->isHidden());
    EXPECT_FALSE(button->isOpen()) << "the closing drop-down tells the button";
    EXPECT_NEAR(button->iconViewImageView()->rotation(), 0, 1e-9);

    tapOn(button);
    ASSERT_TRUE(view->isExpanded());
    // This closing starts at the button, which is closed before the drop-down reports back. The
    // report then finds nothing to do, and the arrow rests at -2π.
    tapOn(button);
    EXPECT_FALSE(view->isExpanded());
    EXPECT_TRUE(view->isHidden());
    EXPECT_FALSE(button->isOpen());
    EXPECT_NEAR(button->iconViewImageView()->rotation(), -2 * M_PI, 1e-9) << "two taps, two half turns, none back";
    BVUserDefaults::set(QVariant(), BVUserDefaultsKey::token);
}

// The drop-down's buttons by taps in the window: an unverified user's deposit asks first; "not now"
// leaves the drop-down open, "verify" closes it at once and opens the status screen; a verified
// user's withdrawal goes straight to its screen; the demo account's reset needs no check.
TEST_F(BalanceActions, TapsOnTheButtonsAskOrGoStraightByTheUsersCheck) {
    const auto tapOn = [this](kit::View* target) {
        bvtest::tapOn(window.get(), target);
        settle();
    };
    // Looks for the sheet anew each time and gives null when none is presented, so the same call
    // serves to check that it came and that it went.
    const auto sheet = [this] { return qobject_cast<BVAlertsNotPassedViewController*>(navigation->topViewController()->presentedViewController()); };
    QObject button;
    signIn("0", "2");
    post({{"state", true}}, &button);
    settle();
    tapOn(buttons()->depositButton());
    ASSERT_NE(sheet(), nullptr);
    EXPECT_EQ(sheet()->subTitleLabel()->text(), sys::localized("请先完成身份验证，才能入金交易"));
    // Turning the sheet down changes nothing else: no route opens, and the drop-down can be used
    // again at once, as the second tap on deposit shows.
    tapOn(sheet()->notCheckButton());
    EXPECT_EQ(sheet(), nullptr);
    EXPECT_TRUE(view->isExpanded()) << "not now: the drop-down stays";
    EXPECT_TRUE(opened.isEmpty());
    tapOn(buttons()->depositButton());
    ASSERT_NE(sheet(), nullptr);
    tapOn(sheet()->checkButton());
    EXPECT_EQ(opened, QStringList{"bv://account/verification/status"});
    EXPECT_TRUE(view->isHidden());
    // A single closing without animation in the whole run so far: it came from "verify", and "not
    // now" sent none.
    EXPECT_EQ(closesAtOnce, 1);

    signIn("0", "1");
    opened.clear();
    // Opened again, since the last action closed it; the button has to be on screen to be tapped.
    post({{"state", true}}, &button);
    settle();
    tapOn(buttons()->withdrawButton());
    EXPECT_EQ(opened, QStringList{"bv://account/withdraw/funds"});
    EXPECT_EQ(sheet(), nullptr);
    EXPECT_TRUE(view->isHidden());

    // The demo account swaps the buttons, so its own one is checked to be visible before the tap.
    signIn("1", "0");
    opened.clear();
    post({{"state", true}}, &button);
    settle();
    ASSERT_FALSE(buttons()->demoAddButton()->isHidden());
    tapOn(buttons()->demoAddButton());
    EXPECT_EQ(opened, QStringList{"bv://account/adjusting/assets"});
    EXPECT_TRUE(view->isHidden());
}

// A margin level that is no number shows in the rows' neutral colour: white in the dark theme, and
// the dark text colour in the light one, where white would vanish on the tile.
TEST_F(BalanceDropDown, AMarginLevelThatIsNoNumberTakesTheNeutralColour) {
    QObject button;
    for (int theme : {0, 1}) {
        // Set before the panel opens, so that the rows are built under this theme. TearDown puts
        // the old one back after the last round.
        kit::Theme::setIndex(theme);
        funds.fundsPanel().accept(fundsPanel(0, 100, std::nan("")));
        post({{"state", true}}, &button);
        settle();
        ASSERT_TRUE(view->isExpanded());
        // 0x33 is 51, the grey that the rows use as neutral in the light theme. The next check
        // compares it with the equity tile, so the two cannot drift apart.
        EXPECT_EQ(view->cell(5)->valueLabel()->textColor(), theme == 0 ? QColor(Qt::white) : QColor(0x33, 0x33, 0x33)) << theme;
        EXPECT_EQ(view->cell(5)->valueLabel()->textColor(), view->cell(0)->valueLabel()->textColor()) << theme;
        // The panel must be closed between the rounds: a second open in a row would count as a
        // repeat and be ignored.
        post({{"state", false}, {"animation", false}});
        settle();
    }
}
