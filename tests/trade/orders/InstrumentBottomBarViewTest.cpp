// The instrument page's bottom bar on its own in a window: where each tap leads for each mix of
// sign-in, one-click setting and market state, the alert badge, the landscape chart's buy and sell,
// and the shadow it casts above itself.
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVNotificationName.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/image/ImageView.h"
#include "kit/list/TableView.h"
#include "kit/list/TableViewCell.h"
#include "support/WindowTest.h"
#include "sys/NotificationCenter.h"
#include "trade/bottombar/BVDetailBottomView.h"
#include "trade/bottombar/BVDetailOneClickCashView.h"
#include "trade/bottombar/BVDetailOneClickLevelButton.h"
#include "trade/bottombar/BVDetailOneClickOpenView.h"
#include "trade/bottombar/BVDetailOneClickTagView.h"
#include "foundation/palette/BackdropColors.h"
#include "network/keys/BVNetworkNotificationNames.h"
#include "trade/keys/BVTradeNotificationNames.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Fixture for one bar placed straight on a window's root view. The triggers the bar fires are
// written to one list and the sign-in routes it opens to another, so a test taps or posts and then
// compares both lists. The signed-in state and the one-click setting come from user defaults,
// which outlive a test and are therefore put back in TearDown.
class InstrumentBottomBarView : public bvtest::RowWindowTest {
protected:
    // URLs of the sign-in routes opened, in order. Cleared by hand wherever one test runs several
    // cases.
    QStringList opened;
    // Names of the bar's triggers in the order they fired, so comparing the whole list also
    // catches a trigger that fired in addition to the expected one.
    QStringList published;

    // The base sets up the window first. The route handler captures this fixture, so it has to be
    // taken off the shared navigator before the fixture goes away. One test below calls SetUp
    // again after swapping the window.
    void SetUp() override {
        bvtest::RowWindowTest::SetUp();
        appNavigator().handle(QStringLiteral("bv://user/login"), [this](const QUrl& url, const QVariantMap&, QObject*) {
            opened.append(url.toString());
            return true;
        });
    }
    // Undoes the process-wide state: the handler pointing at this fixture, the token and the
    // one-click setting. A token left behind would make a later test start signed in.
    void TearDown() override {
        appNavigator().reset();
        BVUserDefaults::set(QString(), BVUserDefaultsKey::token);
        BVUserDefaults::set(false, BVUserDefaultsKey::quickOrder);
        bvtest::RowWindowTest::TearDown();
    }
    // Writes the defaults before constructing the bar, because tests expect the one-click row open
    // right after this call with no notification posted. The bar becomes a subview of the root;
    // tests that loop delete it themselves before making the next.
    BVDetailBottomView* makeBar(bool signedIn, bool quickOrder) {
        BVUserDefaults::set(signedIn ? QStringLiteral("token") : QString(), BVUserDefaultsKey::token);
        BVUserDefaults::set(quickOrder, BVUserDefaultsKey::quickOrder);
        auto* bar = new BVDetailBottomView;
        root->view()->addSubview(bar);
        // Fills the bottom of a 375 by 812 screen: the top lies at 812 - 156 = 656.
        bar->setFrame({0, 812 - 156, 375, 156});
        // Makes a subscriber that appends a fixed name and ignores the trigger's value; the
        // generic parameter lets it fit triggers of any value type. It keeps the bare pointer, so
        // names have to be string literals.
        const auto record = [this](const char* name) { return [this, name](const auto&) { published.append(QString::fromLatin1(name)); }; };
        bar->buyTrigger.subscribe(record("buy"));
        bar->sellTrigger.subscribe(record("sell"));
        bar->buyOneClickTrigger.subscribe(record("buy one-click"));
        bar->sellOneClickTrigger.subscribe(record("sell one-click"));
        // The star's trigger carries its state at the tap, so that value is recorded instead of a
        // fixed name.
        bar->optionalTrigger.subscribe([this](bool selected) { published.append(selected ? QStringLiteral("star on") : QStringLiteral("star off")); });
        run();
        return bar;
    }
};

} // namespace

// Runs one tap per row on a fresh bar. Signed out, buy, sell and star all lead to the sign-in even
// with one-click on. Signed in, one-click orders need both the setting and an open market; with
// the market closed the same tap publishes the plain trigger and the row is folded.
TEST_F(InstrumentBottomBarView, EachTapLeadsWhereSignInOneClickAndMarketSay) {
    enum Target { buy, sell, star, change };
    // One row per tap. The change button appears in just one row, the one-click buy state, since
    // it sits in the one-click row and can be tapped only while that is open.
    const struct Case {
        bool signedIn, quickOrder, closed;
        Target target;
        bool starSelected;
        const char* published; // empty: nothing
        bool login;
        bool oneClickShown;
    } cases[] = {
        {false, true, false, buy, false, "", true, false},
        {false, true, false, sell, false, "", true, false},
        {false, true, false, star, false, "", true, false},
        {true, true, false, buy, false, "buy one-click", false, true},
        {true, true, false, sell, false, "sell one-click", false, true},
        {true, true, false, change, false, "buy", false, true},
        {true, true, true, buy, false, "buy", false, false},
        {true, true, true, sell, false, "sell", false, false},
        {true, false, false, buy, false, "buy", false, false},
        {true, false, false, sell, false, "sell", false, false},
        // The star says what it shows at the moment of the tap; the page then flips it.
        {true, false, false, star, true, "star on", false, false},
        {true, false, false, star, false, "star off", false, false},
    };
    for (const Case& c : cases) {
        // Names the failing row by its inputs; the target prints as its enum number. The first
        // signed-in row reads "truetruefalse0false".
        SCOPED_TRACE(::testing::Message() << c.signedIn << c.quickOrder << c.closed << int(c.target) << c.starSelected);
        opened.clear();
        published.clear();
        BVDetailBottomView* bar = makeBar(c.signedIn, c.quickOrder);
        // Market and star state are handed in after construction, as the page would do, and laid
        // out before the frames are read.
        bar->updateMarketClosed(c.closed);
        bar->updateIsSelected(c.starSelected);
        run();
        EXPECT_EQ(bar->showsOneClick(), c.oneClickShown);
        // Folded means a height of exactly zero, not a hidden view, so the height is what tells
        // the two states apart.
        EXPECT_EQ(bar->oneClickView()->frame().height() > 0, c.oneClickShown);
        // At zero height the row has to clip, or its contents would still draw over the bar. Open,
        // it does not clip, which leaves room for the range bubble that stands above the lots
        // field.
        EXPECT_EQ(bar->oneClickView()->clipsToBounds(), !c.oneClickShown);
        // The casts give all branches of the conditional one common pointer type. Anything but
        // buy, sell or star falls through to the change button.
        kit::View* target = c.target == buy ? static_cast<kit::View*>(bar->buyButton())
                            : c.target == sell ? static_cast<kit::View*>(bar->sellButton())
                            : c.target == star ? static_cast<kit::View*>(bar->collectButton())
                                               : static_cast<kit::View*>(bar->oneClickView()->changeButton());
        tap(target);
        // Compares the complete list: a one-click buy has to give "buy one-click" alone, without a
        // plain "buy" beside it.
        EXPECT_EQ(published, *c.published ? QStringList{QString::fromLatin1(c.published)} : QStringList{});
        EXPECT_EQ(opened, c.login ? QStringList{QStringLiteral("bv://user/login")} : QStringList{});
        EXPECT_EQ(bar->collectButton()->isSelected(), c.starSelected) << "only the page changes the star";
        // Removes the bar so that the next case does not stack a second one in the same frame.
        delete bar;
    }
}

// Walks one bar through switch off, switch on, sign-out and sign-in. The quickOrder default stays
// true throughout, so the first folding comes from the notification's own value, and the sign-in
// can reopen the row without another switch.
TEST_F(InstrumentBottomBarView, SignOutAndTheOneClickSwitchFoldTheOneClickRow) {
    BVDetailBottomView* bar = makeBar(true, true);
    EXPECT_GT(bar->oneClickView()->frame().height(), 0);
    auto& center = sys::NotificationCenter::defaultCenter();
    center.post(BVNotificationName::switchOneClickOpen, {}, {{QStringLiteral("value"), false}});
    run();
    EXPECT_EQ(bar->oneClickView()->frame().height(), 0);
    // Without a flag the notification changes nothing.
    center.post(BVNotificationName::switchOneClickOpen, {}, {{QStringLiteral("value"), QStringLiteral("yes")}});
    // The value was a string instead of a bool. The row was folded just before, so reading "yes"
    // as on would show here as a height above zero.
    run();
    EXPECT_EQ(bar->oneClickView()->frame().height(), 0);
    center.post(BVNotificationName::switchOneClickOpen, {}, {{QStringLiteral("value"), true}});
    run();
    EXPECT_GT(bar->oneClickView()->frame().height(), 0);
    // The token is cleared before the notification goes out, since the notification carries no
    // state and the bar has to find the new one in the defaults. The sign-in below keeps the same
    // order.
    BVUserDefaults::set(QString(), BVUserDefaultsKey::token);
    center.post(BVNotificationName::signOut);
    run();
    EXPECT_EQ(bar->oneClickView()->frame().height(), 0);
    BVUserDefaults::set(QStringLiteral("token"), BVUserDefaultsKey::token);
    center.post(BVNotificationName::loginSuccess);
    run();
    EXPECT_GT(bar->oneClickView()->frame().height(), 0);
}

TEST_F(InstrumentBottomBarView, TheAlertBadgeHidesAtZeroAndWidensForLongCounts) {
    BVDetailBottomView* bar = makeBar(true, false);
    kit::Label* number = nullptr;
    // The badge is found by its place in the view tree: a label whose parent is a direct child of
    // the bar. Buttons are left out because their own labels can sit at the same depth. Adding
    // another plain view with a label to the bar would make this pick ambiguous, as the last match
    // wins.
    for (kit::Label* label : bar->findChildren<kit::Label*>())
        if (label->parentWidget() && label->parentWidget()->parentWidget() == bar && !qobject_cast<kit::Button*>(label->parentWidget())) number = label;
    ASSERT_NE(number, nullptr);
    auto* badge = qobject_cast<kit::View*>(number->parentWidget());
    // At 0 the text is still written although the badge is hidden. 7 fits the smallest width of
    // 14, which equals the height, while 123 needs more width.
    const struct {
        qint64 count;
        bool shown;
        const char* text;
        bool wide;
    } cases[] = {{0, false, "0", false}, {7, true, "7", false}, {123, true, "123", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        bar->updateAlertCount(c.count);
        run();
        EXPECT_EQ(badge->isHidden(), !c.shown);
        EXPECT_EQ(number->text(), c.text);
        EXPECT_DOUBLE_EQ(badge->frame().height(), 14);
        if (c.wide) EXPECT_GT(badge->frame().width(), 14);
        else EXPECT_DOUBLE_EQ(badge->frame().width(), 14);
    }
}

// The landscape chart closes before the page opens the order form: the form is asked for a moment
// later, never as a one-click order, and signed out the sign-in opens instead.
TEST_F(InstrumentBottomBarView, TheLandscapeChartsBuyAndSellArriveAMomentLater) {
    for (bool signedIn : {true, false}) {
        SCOPED_TRACE(signedIn);
        opened.clear();
        published.clear();
        // One-click is on for both rounds, so a direct tap would give "buy one-click"; the plain
        // "buy" expected below shows that the landscape route passes it by.
        BVDetailBottomView* bar = makeBar(signedIn, true);
        auto& center = sys::NotificationCenter::defaultCenter();
        center.post(BVNotificationName::landscapeBuyKey);
        center.post(BVNotificationName::landscapeSellKey);
        // Nothing may happen after 150 ms, and both requests must have arrived after 150 + 100 =
        // 250 ms, so the delay is held between those two without fixing its exact length.
        clock->advanceBy(std::chrono::milliseconds(150));
        EXPECT_TRUE(published.isEmpty());
        EXPECT_TRUE(opened.isEmpty());
        clock->advanceBy(std::chrono::milliseconds(100));
        EXPECT_EQ(published, signedIn ? QStringList({"buy", "sell"}) : QStringList{});
        // Each of the two posts opens its own sign-in; they are not merged into one.
        EXPECT_EQ(opened.size(), signedIn ? 0 : 2);
        // Gone before the moment passes, the bar does nothing.
        center.post(BVNotificationName::landscapeBuyKey);
        // The bar goes while the buy posted above is still waiting, so the delayed work must end
        // with the bar. The lists are cleared afterwards, so that whatever they then hold came
        // from that leftover work.
        delete bar;
        published.clear();
        opened.clear();
        run();
        EXPECT_TRUE(published.isEmpty());
        EXPECT_TRUE(opened.isEmpty());
    }
}

TEST_F(InstrumentBottomBarView, TheBarCastsItsShadowUpwards) {
    BVDetailBottomView* bar = makeBar(false, false);
    const kit::Shadow shadow = bar->shadow();
    EXPECT_EQ(shadow.color, GlobalPicker::instrumentBarShadow());
    // The colour's alpha, 8 of 255, sets the shadow's strength on its own, as the opacity below is
    // 1.
    EXPECT_EQ(shadow.color.alpha(), 8);
    // A negative y offset moves the shadow up, over the page above the bar.
    EXPECT_EQ(shadow.offset, QPointF(0, -4));
    EXPECT_DOUBLE_EQ(shadow.radius, 5);
    EXPECT_DOUBLE_EQ(shadow.opacity, 1);
}

// The leverage button opens its sheet of leverages, highest first, with the margin each would need
// and the chosen one marked; it stays put under a drag; a tapped row becomes the chosen leverage
// and closes the sheet.
TEST_F(InstrumentBottomBarView, TheLeverageSheetListsTheMarginsAndHandsBackTheTappedLeverage) {
    BVDetailBottomView* bar = makeBar(true, true);
    // Handed in lowest first, while the sheet is expected to list the highest first.
    bar->updateMultis({QStringLiteral("20"), QStringLiteral("50"), QStringLiteral("100")});
    bar->updateCurrentMulti(QStringLiteral("50"));
    // The bases are buy first, then sell, and each row divides them by its leverage: 50X gives 220
    // / 50 = 4.40 to buy and 360 / 50 = 7.20 to sell.
    bar->updateCashDeposit({220.0, 360.0});
    run();
    BVDetailOneClickLevelButton* leverage = bar->oneClickView()->levelButton();
    EXPECT_EQ(leverage->valueLabel()->text(), "50X");
    tap(leverage);
    kit::ViewController* sheet = root->presentedViewController();
    ASSERT_NE(sheet, nullptr);
    run();
    QList<kit::TableViewCell*> rows = sheet->view()->findChildren<kit::TableViewCell*>();
    // findChildren follows the object tree, not the screen, so the cells are sorted by their top
    // edge in the window before they are compared by position.
    std::sort(rows.begin(), rows.end(), [](kit::TableViewCell* a, kit::TableViewCell* b) {
        return a->convertRect(a->bounds(), nullptr).top() < b->convertRect(b->bounds(), nullptr).top();
    });
    ASSERT_EQ(rows.size(), 3);
    const auto texts = [](kit::TableViewCell* cell) {
        QStringList all;
        for (kit::Label* label : cell->findChildren<kit::Label*>()) all.append(label->text());
        return all;
    };
    // A row counts as marked when its image view holds an image; the view itself is expected in
    // every row, marked or not.
    const auto marked = [](kit::TableViewCell* cell) { return !cell->findChild<kit::ImageView*>()->image().isNull(); };
    const struct {
        const char *leverage, *sell, *buy;
        bool chosen;
    } expected[] = {{"100X", "3.60", "2.20", false}, {"50X", "7.20", "4.40", true}, {"20X", "18.00", "11.00", false}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(expected[i].leverage);
        const QStringList shown = texts(rows[i]);
        EXPECT_TRUE(shown.contains(expected[i].leverage)) << shown.join('|').toStdString();
        EXPECT_TRUE(shown.contains(expected[i].sell)) << shown.join('|').toStdString();
        EXPECT_TRUE(shown.contains(expected[i].buy)) << shown.join('|').toStdString();
        EXPECT_TRUE(shown.contains(sys::localized(QStringLiteral("需付保证金")) + QStringLiteral(": USD")));
        EXPECT_EQ(marked(rows[i]), expected[i].chosen);
    }
    // The sheet does not follow a finger: a slow drag down from its title leaves it where it is.
    const auto top = [sheet] { return sheet->view()->convertRect(sheet->view()->bounds(), nullptr).top(); };
    const double before = top();
    // Starts 20 below the sheet's top edge, inside its title and halfway across the 375 wide
    // screen.
    const QPointF from(187, before + 20);
    bvtest::mouse(window.get(), QEvent::MouseButtonPress, from);
    // Ten moves of 15 points, 16 ms apart, drag 150 points in all. The position is checked after
    // each move, because a sheet that followed the finger and sprang back on release would pass a
    // check made at the end alone.
    for (int i = 1; i <= 10; ++i) {
        clock->advanceBy(std::chrono::milliseconds(16));
        bvtest::mouse(window.get(), QEvent::MouseMove, from + QPointF(0, 15 * i));
        window->layoutIfNeeded();
        EXPECT_DOUBLE_EQ(top(), before) << "after " << 15 * i << " points";
    }
    bvtest::mouse(window.get(), QEvent::MouseButtonRelease, from + QPointF(0, 150));
    run();
    // Asserted before the position is read again, since a sheet that had closed could not be
    // measured. The drag must not have picked a leverage either.
    ASSERT_EQ(root->presentedViewController(), sheet);
    EXPECT_DOUBLE_EQ(top(), before);
    EXPECT_TRUE(leverage->selectMultis.value().isEmpty());

    // The last row is the lowest leverage. The value handed back is the bare "20", without the X
    // shown on screen.
    tap(rows[2]);
    run();
    EXPECT_EQ(leverage->selectMultis.value(), "20");
    EXPECT_EQ(root->presentedViewController(), nullptr);
}

// Until the first margins the margin line shows its samples; then the texts as the view model sends them.
TEST_F(InstrumentBottomBarView, TheMarginLineShowsItsSamplesUntilTheFirstMargins) {
    BVDetailBottomView* bar = makeBar(true, true);
    BVDetailOneClickCashView* cash = bar->oneClickView()->cashView();
    EXPECT_EQ(cash->buyCashLabel()->text(), "0.22");
    EXPECT_EQ(cash->sellCashLabel()->text(), "0.36");
    // These are finished texts, buy first, shown as they come. updateCashDeposit, by contrast,
    // takes numbers that the leverage rows divide and format.
    bar->updatePayCashDeposit({QStringLiteral("1,234.50"), QStringLiteral("1,230.00")});
    EXPECT_EQ(cash->buyCashLabel()->text(), "1,234.50");
    EXPECT_EQ(cash->sellCashLabel()->text(), "1,230.00");
}

// The one-click tag between the price buttons: shown only with one-click on for a signed-in user,
// re-decided on the one-click switch and on a sign-in (a sign-out alone leaves it), reading the
// market's state, 4 below the buttons' top and centred on the gap before the buy button.
TEST_F(InstrumentBottomBarView, TheOneClickTagFollowsTheSwitchTheSignInAndTheMarket) {
    // The one-click setting is already on here, so the missing token is what keeps the tag hidden,
    // both now and after the switch notification.
    BVDetailBottomView* bar = makeBar(false, true);
    BVDetailOneClickTagView* tag = bar->tagView();
    EXPECT_TRUE(tag->isHidden()) << "signed out";
    EXPECT_TRUE(tag->tagLabel()->text().isEmpty());
    auto& center = sys::NotificationCenter::defaultCenter();
    center.post(BVNotificationName::switchOneClickOpen, {}, {{QStringLiteral("value"), true}});
    run();
    EXPECT_TRUE(tag->isHidden()) << "the switch while signed out";
    BVUserDefaults::set(QStringLiteral("token"), BVUserDefaultsKey::token);
    center.post(BVNotificationName::loginSuccess);
    run();
    EXPECT_FALSE(tag->isHidden());

    // The tag's text was empty until now; the market's state fills it and leaves its visibility
    // alone.
    bar->updateMarketClosed(true);
    run();
    EXPECT_EQ(tag->tagLabel()->text(), sys::localized(QStringLiteral("挂单交易")));
    bar->updateMarketClosed(false);
    run();
    EXPECT_EQ(tag->tagLabel()->text(), sys::localized(QStringLiteral("一键")));
    EXPECT_FALSE(tag->isHidden()) << "the market's state leaves the tag shown";
    // The two frames are compared without conversion, which works as long as the tag and the buy
    // button share a parent. The tag's centre is expected 8 to the left of the button.
    const QRectF buy = bar->buyButton()->frame(), frame = tag->frame();
    EXPECT_NEAR(frame.center().x(), buy.left() - 8, 0.5);
    EXPECT_NEAR(frame.top(), buy.top() + 4, 0.5);

    BVUserDefaults::set(QString(), BVUserDefaultsKey::token);
    center.post(BVNotificationName::signOut);
    run();
    EXPECT_FALSE(tag->isHidden()) << "a sign-out alone does not hide it";
    center.post(BVNotificationName::switchOneClickOpen, {}, {{QStringLiteral("value"), true}});
    run();
    EXPECT_TRUE(tag->isHidden()) << "the next notification does";
    // The token is put back first so that the switch's false value is the one reason left to hide
    // the tag; the quickOrder default still says true.
    BVUserDefaults::set(QStringLiteral("token"), BVUserDefaultsKey::token);
    center.post(BVNotificationName::switchOneClickOpen, {}, {{QStringLiteral("value"), false}});
    run();
    EXPECT_TRUE(tag->isHidden()) << "switched off";
}

// The sheet's rows show their whole texts: the leverage, the margin line's title and both margins,
// also once the margins grow while the sheet is open.
TEST_F(InstrumentBottomBarView, TheLeverageRowsShowTheirWholeTextsAsTheMarginsChange) {
    BVDetailBottomView* bar = makeBar(true, true);
    // 1X is included because it divides by one and so shows the largest margins, the hardest texts
    // to fit.
    bar->updateMultis({QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("50")});
    bar->updateCurrentMulti(QStringLiteral("50"));
    bar->updateCashDeposit({669.5, 669.3});
    run();
    tap(bar->oneClickView()->levelButton());
    kit::ViewController* sheet = root->presentedViewController();
    ASSERT_NE(sheet, nullptr);
    run();
    // Compares each label's width with what its text would take given unlimited room, allowing
    // half a point for rounding. Hidden and empty labels are skipped. The row count assertion
    // leaves just this lambda, and the test carries on.
    const auto expectWhole = [sheet](const char* when) {
        SCOPED_TRACE(when);
        const QList<kit::TableViewCell*> rows = sheet->view()->findChildren<kit::TableViewCell*>();
        ASSERT_EQ(rows.size(), 5);
        for (kit::TableViewCell* row : rows)
            for (kit::Label* label : row->findChildren<kit::Label*>()) {
                if (label->isHidden() || label->text().isEmpty()) continue;
                EXPECT_GE(label->frame().width() + 0.5, label->sizeThatFits(QSizeF(1e6, 1e6)).width()) << label->text().toStdString();
            }
    };
    expectWhole("opened");
    // Sent while the sheet is open: the 1X buy margin goes from 669.50 to 66,950.00, three
    // characters longer, so rows that kept their first widths would cut it off.
    bar->updateCashDeposit({66950.0, 66930.0});
    run();
    bool grown = false;
    for (kit::Label* label : sheet->view()->findChildren<kit::Label*>()) grown = grown || label->text() == QStringLiteral("66,950.00");
    EXPECT_TRUE(grown) << "the 1X row follows the margins";
    expectWhole("grown");
}

// The leverage sheet's edges: a current leverage that is not offered reads on the button and marks
// no row; a tapped row changes the button only once the view model reports it; no leverages give a
// sheet of the title alone, 42 high; twenty on a small phone stop below the status bar and scroll.
TEST_F(InstrumentBottomBarView, TheLeverageSheetsEdgesUnlistedLeverageNoneAndTwenty) {
    // The fixture has already set up its usual window, so the smaller one and a new root take its
    // place and SetUp runs again to prepare them.
    window = std::make_unique<kit::Window>(kit::DeviceProfile::phoneCompact());
    root = new kit::ViewController;
    SetUp();
    QStringList twenty;
    for (int i = 1; i <= 20; ++i) twenty.append(QString::number(i * 5));
    // Three rows make 42 + 3 * 60 = 222. Twenty would need 42 + 20 * 60 = 1242, more than the 667
    // high screen, so that case checks the top edge instead of a height.
    const struct {
        QStringList multis;
        int rows;
        double height;  // of the sheet's view; 0: up to the status bar
    } cases[] = {{{QStringLiteral("20"), QStringLiteral("50"), QStringLiteral("100")}, 3, 42 + 3 * 60}, {{}, 0, 42}, {twenty, 20, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        BVDetailBottomView* bar = makeBar(true, true);
        bar->setFrame({0, 667 - 122, 375, 122});
        bar->updateMultis(c.multis);
        // 33 is in none of the lists, so the button shows it while selectIndex stays at -1.
        bar->updateCurrentMulti(QStringLiteral("33"));
        bar->updateCashDeposit({1000.0, 900.0});
        run();
        BVDetailOneClickLevelButton* leverage = bar->oneClickView()->levelButton();
        EXPECT_EQ(leverage->valueLabel()->text(), "33X");
        EXPECT_EQ(leverage->selectIndex, -1);
        tap(leverage);
        kit::ViewController* sheet = root->presentedViewController();
        ASSERT_NE(sheet, nullptr);
        run();
        const QList<kit::TableViewCell*> rows = sheet->view()->findChildren<kit::TableViewCell*>();
        for (kit::TableViewCell* row : rows) EXPECT_TRUE(row->findChild<kit::ImageView*>()->image().isNull()) << "no row is marked";
        const QRectF frame = sheet->view()->convertRect(sheet->view()->bounds(), nullptr);
        if (c.height > 0) {
            EXPECT_NEAR(frame.height(), c.height, 0.5);
        } else {
            EXPECT_NEAR(frame.top(), window->statusBarHeight(), 0.5);
            auto* table = sheet->view()->findChild<kit::TableView*>();
            ASSERT_NE(table, nullptr);
            // Content taller than the table's own bounds means the rows cut off by the status bar
            // limit can be reached by scrolling.
            EXPECT_GT(table->contentSize().height(), table->bounds().height()) << "the list scrolls";
        }
        if (c.rows == 3) {
            // The 10.00 / 9.00 of 100X: the bases divided by the leverage.
            QStringList texts;
            for (kit::Label* label : rows.value(0) ? sheet->view()->findChildren<kit::Label*>() : QList<kit::Label*>()) texts.append(label->text());
            EXPECT_TRUE(texts.contains("10.00") && texts.contains("9.00")) << texts.join('|').toStdString();
            kit::TableViewCell* first = *std::min_element(rows.begin(), rows.end(), [](kit::TableViewCell* a, kit::TableViewCell* b) {
                return a->convertRect(a->bounds(), nullptr).top() < b->convertRect(b->bounds(), nullptr).top();
            });
            tap(first);
            // The pick is published at once, but the button keeps the old leverage until
            // updateCurrentMulti reports the new one, so the two can differ for a while.
            EXPECT_EQ(leverage->selectMultis.value(), "100");
            EXPECT_EQ(leverage->valueLabel()->text(), "33X") << "until the view model reports the pick";
            bar->updateCurrentMulti(QStringLiteral("100"));
            EXPECT_EQ(leverage->valueLabel()->text(), "100X");
            // The index counts in the sheet's order, highest first: 100 is 0 although it was
            // handed in last.
            EXPECT_EQ(leverage->selectIndex, 0);
        } else {
            // For the twenty leverages this asks just whether there are cells, not how many.
            EXPECT_EQ(rows.size() > 0, c.rows > 0);
            // No row is tapped in these cases, so the sheet is closed by hand, without animation,
            // before the next case presents its own.
            sheet->dismiss(false);
            run();
        }
        delete bar;
    }
}
