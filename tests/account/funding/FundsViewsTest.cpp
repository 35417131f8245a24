// The funds views: the signed amount, the card, the type row, the related-record routes, the copy
// row, the change list's corners and route, and the funds details' pages.
#include "foundation/palette/TextColors.h"
#include "support/TestSupport.h"
#include "support/WindowTest.h"
#include "support/Taps.h"

#include "account/funds/BVFundsAmountText.h"
#include "account/funds/BVFundsChangeAmountView.h"
#include "account/funds/BVFundsChangeDefaultView.h"
#include "account/funds/BVFundsChangeOrderIdView.h"
#include "account/funds/BVFundsChangeRelevanceView.h"
#include "account/funds/BVFundsChangeTopView.h"
#include "account/funds/BVFundsChangeTypeView.h"
#include "account/funds/BVFundsDetailCell.h"
#include "account/funds/BVFundsDetailViewController.h"
#include "account/funds/BVTransactionDetailsViewController.h"
#include "base/display/ScreenMetrics.h"
#include "base/strip/BVPagingListView.h"
#include "base/strip/BVSegmentedIndicatorLineView.h"
#include "kit/control/Button.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/routing/BVURLNavigator.h"
#include "account/palette/AccountPalette.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/text/Label.h"
#include "kit/controller/NavigationController.h"
#include "kit/scroll/ScrollView.h"
#include "kit/controller/Window.h"
#include "sys/JSON.h"
#include "sys/Localization.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QPointer>
#include <QGuiApplication>

namespace {

// Checks the funds views from the value they show to the route they open: a change record is built
// from JSON, handed to a view or a static helper, and the resulting text, colour, frame or URL is
// compared. The first tests work without a window. The later ones share a fixture that holds a
// navigation stack and records the routes opened and the pages built. Frames are read after a
// layout pass or after time has been run, since they are settled only then.
BVFundsDetailModel change(const char* json) { return BVFundsDetailModel(sys::JSON::parse(QByteArray(json))); }

} // namespace

// The sign and the colour go together: zero and above give a plus and the increase colour, below
// zero a minus and the decrease colour.
TEST(FundsAmount, SignsDigitsAndColours) {
    // The locale is pinned because the expected texts depend on it, with a comma between thousands
    // and a point before the cents.
    bvtest::LocaleScope english{"en_US"};
    const QColor up = GlobalPicker::fundsIncrease(), down = GlobalPicker::fundsDecrease();
    struct Case { const char* amount; const char* text; QColor color; };
    // Text that is not a number keeps just "$+" with no digits, and a blank at either end is
    // enough for that: "1" followed by a space is not read as 1. Exponent notation does count, so
    // "1e2" shows 100.00.
    for (const Case& c : {Case{"1234.5", "$+1,234.50", up}, Case{"-3", "$-3.00", down}, Case{"-0.5", "$-0.50", down},
                          Case{"0", "$+0.00", up}, Case{"", "$+", up}, Case{"abc", "$+", up}, Case{" 1", "$+", up},
                          Case{"1 ", "$+", up}, Case{"1e2", "$+100.00", up}}) {
        const BVFundsAmountText text = BVFundsAmountText::of(QString::fromUtf8(c.amount));
        EXPECT_EQ(text.text, c.text) << c.amount;
        EXPECT_EQ(text.color, c.color) << c.amount;
    }
}

TEST(FundsCard, ShowsTheChangeAndPicksTheKindsIcon) {
    bvtest::LocaleScope english{"en_US"};
    BVFundsDetailCell cell;
    cell.configure(change(R"({"description": "Deposit", "ordersn": "DP1", "amount": "-3", "mark_type": "4", "createtime": "1700000000"})"));
    EXPECT_EQ(cell.titleLabel()->text(), "Deposit");
    EXPECT_EQ(cell.orderIdLabel()->text(), sys::localized("订单ID") + ": DP1");
    EXPECT_EQ(cell.valueLabel()->text(), "$-3.00");
    // Checked only for being filled, so the result does not depend on the time zone of the
    // machine.
    EXPECT_FALSE(cell.timeLabel()->text().isEmpty());
    // A kind's own icon is used only if that image exists, otherwise funds_8. The expected name is
    // worked out with the same lookup, so the check holds with or without the image; the unknown
    // kind "99" goes straight to funds_8.
    EXPECT_EQ(BVFundsDetailCell::iconName("1"), kit::Image::exists("funds_2_1") ? "funds_2_1" : "funds_8");
    EXPECT_EQ(BVFundsDetailCell::iconName("99"), "funds_8");
}

// The kind in mark_type decides which part of the record supplies the value: the order's name, its
// payment text, the coupon's name, a fixed text or the wallet.
TEST(FundsTypeRow, ValueByKind) {
    struct Case { const char* json; QString value; };
    // Kind 7 joins the wallet type and a detail with a dash: USDT with network TRC20 gives
    // "USDT-TRC20", while the Bank wallet, sent with both a bank and a network, shows the bank.
    // Without a detail the type stands alone, and without an order the value is "-". Kinds are
    // compared exactly, so " 1" with a leading blank matches none and gives an empty value even
    // though the order has a name.
    for (const Case& c : {Case{R"({"mark_type": "2", "order": {"qhname": "Gold"}})", "Gold"},
                          Case{R"({"mark_type": "1"})", ""},
                          Case{R"({"mark_type": "4", "order": {"paytype_text": "Card"}})", "Card"},
                          Case{R"({"mark_type": "5", "coupon": {"name": "Welcome"}})", "Welcome"},
                          Case{R"({"mark_type": "6"})", sys::localized("佣金划转")},
                          Case{R"({"mark_type": "7", "order": {"wallet_type_name": "USDT", "wallet_content_arr": {"network": "TRC20"}}})", "USDT-TRC20"},
                          Case{R"({"mark_type": "7", "order": {"wallet_type_name": "Bank", "wallet_content_arr": {"bank": "B", "network": "N"}}})", "Bank-B"},
                          Case{R"({"mark_type": "7", "order": {"wallet_type_name": "USDT"}})", "USDT"},
                          Case{R"({"mark_type": "7"})", "-"},
                          Case{R"({"mark_type": " 1", "order": {"qhname": "Gold"}})", ""},
                          Case{R"({"mark_type": "8"})", ""}})
        EXPECT_EQ(BVFundsChangeTypeView::typeValue(change(c.json)), c.value) << c.json;
}

// An empty route means there is nothing to open for that record.
TEST(FundsRelatedRecord, RoutesByKindTradeAndPositionWithEncodedValues) {
    struct Case { const char* json; const char* route; };
    // Kinds 4 and 7 send the order's id, kind 5 the change's own id, and the trade routes the
    // order's number. For type_name "2", chicang_type "0" leads to the order detail and "1" to the
    // history; types "1" and "3" reach the history without it. The unknown kind 9 still reaches
    // the history when chicang_type is "1". A deposit without an order keeps its route with an
    // empty value. Encoding matters for "BV 2&x": a raw "&" would end the value after "BV 2".
    for (const Case& c : {
             Case{R"({"mark_type": "2", "type_name": "2", "chicang_type": "0", "order": {"ordersn": "BV1"}})", "bv://position/order/detail?a=BV1"},
             Case{R"({"mark_type": "2", "type_name": "2", "chicang_type": "1", "order": {"ordersn": "BV1"}})", "bv://position/history/detail?a=BV1"},
             Case{R"({"mark_type": "3", "type_name": "3", "order": {"ordersn": "BV 2&x"}})", "bv://position/history/detail?a=BV%202%26x"},
             Case{R"({"mark_type": "1", "type_name": "1", "order": {"ordersn": "BV3"}})", "bv://position/history/detail?a=BV3"},
             Case{R"({"mark_type": "1", "type_name": "9"})", ""},
             Case{R"({"mark_type": "4"})", "bv://account/deposit/record/detail?a="},
             Case{R"({"mark_type": "4", "order": {"id": "77"}})", "bv://account/deposit/record/detail?a=77"},
             Case{R"({"mark_type": "5", "id": "880"})", "bv://account/deposit/record/other/detail?a=880"},
             Case{R"({"mark_type": "7", "order": {"id": "99"}})", "bv://account/withdraw/record/detail?a=99"},
             Case{R"({"mark_type": "9", "chicang_type": "1", "order": {"ordersn": "BV4"}})", "bv://position/history/detail?a=BV4"},
             Case{R"({"mark_type": "9", "chicang_type": "0"})", ""}})
        EXPECT_EQ(BVFundsChangeRelevanceView::relatedRecordRoute(change(c.json)), c.route) << c.json;
}

namespace {

// Replaces the details' pages with plain controllers and the listed routes with a recorder, so a
// test sees what was asked for without building the real screens.
struct FundsScreens : bvtest::WindowTest {
    kit::NavigationController* navigation = nullptr;
    // The URLs handled, in order. One opened from any context other than this navigation
    // controller gets " (elsewhere)" added, so a plain comparison also checks the context.
    QStringList opened;
    // The indexes of the pages built, in the order they were asked for.
    QList<int> made;
    void SetUp() override {
        navigation = new kit::NavigationController(new kit::ViewController);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        for (const char* route : {"bv://position/order/detail", "bv://account/funds/change/detai"})
            BVURLNavigator::shared().handle(QString::fromUtf8(route), [this](const QUrl& url, const QVariantMap&, QObject* context) {
                opened << url.toString() + (context == navigation ? "" : " (elsewhere)");
                return true;
            });
        const QStringList names = BVTransactionDetailsViewController::pageClassNames();
        // The index is captured by value, so each factory reports its own page and not the loop's
        // last one.
        for (int i = 0; i < names.size(); ++i)
            BVRouteScreens::add(names.at(i), [this, i] {
                made << i;
                return new kit::ViewController;
            });
    }
    // The page factories hold a pointer to this fixture and are registered outside it, so they are
    // replaced by empty ones before it goes; a factory kept longer would write to a destroyed
    // list.
    void TearDown() override {
        for (const QString& name : BVTransactionDetailsViewController::pageClassNames()) BVRouteScreens::add(name, {});
        bvtest::WindowTest::TearDown();
    }
};

} // namespace

TEST_F(FundsScreens, RelatedRecordAndCopyRows) {
    auto* screen = new kit::ViewController;
    navigation->pushViewController(screen, false);
    auto* row = new BVFundsChangeRelevanceView;
    screen->view()->addSubview(row);
    row->openRelatedRecord();
    EXPECT_TRUE(opened.isEmpty()) << "no record bound yet";
    // Two different numbers are involved: the row shows the change's own number, F1, while the
    // route carries the linked order's, BV1.
    row->setModel(change(R"({"mark_type": "2", "type_name": "2", "chicang_type": "0", "ordersn": "F1", "order": {"ordersn": "BV1"}})"));
    EXPECT_EQ(row->valueLabel()->text(), "F1");
    row->openRelatedRecord();
    EXPECT_EQ(opened, QStringList{"bv://position/order/detail?a=BV1"});

    BVFundsChangeOrderIdView copy;
    copy.setValue("BV20260101");
    copy.copyOrderId();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "BV20260101");
}

TEST_F(FundsScreens, TheDetailsOpenTheRequestedPageAndAskOnlyForKnownPages) {
    struct Case { int requested; int shown; };
    // Valid pages are 0 to 3; a request outside them, such as 7 or -1, falls back to page 0.
    for (const Case& c : {Case{0, 0}, Case{3, 3}, Case{7, 0}, Case{-1, 0}, Case{2, 2}}) {
        made.clear();
        auto* details = new BVTransactionDetailsViewController;
        // The wanted page is set before the push, as the first page built must already be that
        // one.
        details->selectIndex = c.requested;
        navigation->pushViewController(details, false);
        run(100);
        // The default of -1 makes the check fail cleanly if no page was built, instead of reading
        // past an empty list.
        EXPECT_EQ(made.value(0, -1), c.shown) << c.requested;
        // More pages than the shown one may be built, but none outside the four.
        for (int index : made) EXPECT_TRUE(index >= 0 && index <= 3);
        EXPECT_NE(details->madePage(c.shown), nullptr) << c.requested;
        // Pages lie side by side, each as wide as the scroll view, so page 3 rests at an offset of
        // three widths.
        const double width = details->listContainerView()->pageScrollView()->bounds().width();
        EXPECT_NEAR(details->listContainerView()->pageScrollView()->contentOffset().x(), width * c.shown, 0.5) << c.requested;
        EXPECT_EQ(details->titles().size(), 4);
        // Pages 2 and 3 are handed the pager's scroll view as a property; the plain controllers
        // used here simply store it, which lets the test read it back.
        if (c.shown >= 2) { EXPECT_EQ(details->madePage(c.shown)->property("otherScrollView").value<QObject*>(), details->listContainerView()->pageScrollView()); }
        // The screen is popped before the next round, so every request starts from the root with a
        // fresh controller.
        navigation->popViewController(false);
        run(100);
    }
}

// The line under the selected title is the screen's own, 50 by 4 rounded by 2 in the accent blue;
// the four titles keep their gaps and scroll, so the selected one shows whole at either end, and
// the others read at 0.7 of its colour.
TEST_F(FundsScreens, TheTitlesScrollSoTheSelectedOneShowsWholeUnderItsWideLine) {
    auto* details = new BVTransactionDetailsViewController;
    // Starting on the last title forces the strip to scroll, since the four together are wider
    // than the bar.
    details->selectIndex = 3;
    navigation->pushViewController(details, false);
    run(100);
    BVPagingTitleBar* bar = details->listContainerView()->titleBar();
    BVSegmentedIndicatorLineView* line = bar->lineIndicator();
    ASSERT_NE(line, nullptr) << "the screen's line, not the bar's own";
    EXPECT_TRUE(line->isVisible());
    EXPECT_NEAR(line->frame().width(), scaledToWidth(50), 0.5);
    EXPECT_NEAR(line->frame().height(), scaledToWidth(4), 0.5);
    EXPECT_NEAR(line->cornerRadius(), scaledToWidth(2), 0.01);
    EXPECT_EQ(line->backgroundColor(), GlobalPicker::themeBlueColor());
    ASSERT_NE(bar->titleScrollView(), nullptr);
    EXPECT_GT(bar->titleScrollView()->contentSize().width(), bar->bounds().width()) << "four English titles are wider than a phone";
    // Measures the title in the bar's coordinates, where the strip's scrolling counts, and allows
    // half a point for rounding.
    const auto shownWhole = [&](int index) {
        const QRectF title = bar->titleButton(index)->convertRect(bar->titleButton(index)->bounds(), bar);
        return title.left() >= -0.5 && title.right() <= bar->bounds().width() + 0.5;
    };
    EXPECT_TRUE(shownWhole(3)) << "the last title, selected, is not cut";
    // The line and the title are both converted to the bar's coordinates before their centres are
    // compared, because their own frames belong to their parents.
    const QRectF lineInBar = line->convertRect(line->bounds(), bar);
    const QRectF lastInBar = bar->titleButton(3)->convertRect(bar->titleButton(3)->bounds(), bar);
    EXPECT_NEAR(lineInBar.center().x(), lastInBar.center().x(), 0.5) << "centred under it";
    EXPECT_NEAR(lineInBar.bottom(), bar->bounds().height(), 0.5);
    const QColor selected = GlobalPicker::themeTextStrong().current();
    EXPECT_EQ(bar->titleButton(3)->titleColor(), selected);
    EXPECT_EQ(bar->titleButton(1)->titleColor(), GlobalPicker::themeTextDetailsTitleNormal().current());
    EXPECT_NEAR(bar->titleButton(1)->titleColor().alphaF(), 0.7, 0.01);

    // Back to the first title: a tap on it in view, and the strip scrolls it back whole.
    bar->titleScrollView()->setContentOffset({0, 0});
    // The layout pass puts the first title where the new offset says, so the tap lands on it.
    window->layoutIfNeeded();
    bvtest::tapOn(window.get(), bar->titleButton(0));
    run(400);
    EXPECT_EQ(bar->selectedIndex(), 0);
    EXPECT_TRUE(shownWhole(0));
    // Moving the offset does not change the selection: title 0 stays selected while title 3 comes
    // into view.
    bar->titleScrollView()->setContentOffset(bar->titleScrollView()->maximumContentOffset());
    window->layoutIfNeeded();
    EXPECT_TRUE(shownWhole(3)) << "a drag of the strip shows the last title again";
}

// A turn has two effects: the bar's height value follows immediately, and the reload that applies
// it to the frame comes 100 ms later.
TEST_F(FundsScreens, ARotationRescalesTheBarAtOnceAndReloadsItALittleLater) {
    auto* details = new BVTransactionDetailsViewController;
    navigation->pushViewController(details, false);
    run(100);
    BVPagingListView* pages = details->listContainerView();
    window->setOrientation(kit::Orientation::Landscape);
    EXPECT_NEAR(pages->titleBarHeight, scaledToWidth(44), 0.01) << "the landscape scaling at once";
    // 99 ms and then 1 ms pin the delay from both sides: no reload just before 100 ms, exactly one
    // at it.
    run(99);
    EXPECT_EQ(details->barReloads(), 0);
    run(1);
    EXPECT_EQ(details->barReloads(), 1);
    EXPECT_NEAR(pages->titleBar()->frame().height(), scaledToWidth(44), 0.5);

    // Two quick turns reload once; a screen gone before its reload is left alone.
    window->setOrientation(kit::Orientation::Portrait);
    // The second turn comes 50 ms into the first one's wait. The count goes from 1 to 2, not 3, so
    // the pair shares one reload.
    run(50);
    window->setOrientation(kit::Orientation::Landscape);
    run(100);
    EXPECT_EQ(details->barReloads(), 2);
    window->setOrientation(kit::Orientation::Portrait);
    // The QPointer turns null when the screen is destroyed. The turn just before has left a reload
    // waiting.
    QPointer<BVTransactionDetailsViewController> gone(details);
    navigation->popViewController(false);
    run(0);
    // Deferred deletes are carried out here, so the screen may already be gone; the delete that
    // follows then gets a null pointer and does nothing.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete gone.data();
    // 200 ms goes past the waiting reload's time, which must not touch the destroyed screen.
    run(200);
    EXPECT_TRUE(gone.isNull());
}

TEST_F(FundsScreens, TheChangeListRoundsItsEndsAndOpensADetailByItsId) {
    EXPECT_EQ(BVFundsDetailViewController::detailRoute(change(R"({"id": "1024"})")), "bv://account/funds/change/detai?a=1024");
    // The id is percent-encoded before it goes into the route, so a blank becomes %20.
    EXPECT_EQ(BVFundsDetailViewController::detailRoute(change(R"({"id": "a b"})")), "bv://account/funds/change/detai?a=a%20b");
    BVFundsDetailCell one, first, middle, last;
    // The arguments are the row's index from zero and the number of rows: (0, 1) is a list of one,
    // (2, 3) the last of three. Only the ends are rounded, the first row at its top corners and
    // the last at its bottom ones, so a day's cards read as one block.
    one.setCorners(0, 1);
    first.setCorners(0, 3);
    middle.setCorners(1, 3);
    last.setCorners(2, 3);
    EXPECT_EQ(one.contentView()->cornerRadius(), 14);
    EXPECT_EQ(middle.contentView()->cornerRadius(), 0);
    EXPECT_EQ(first.contentView()->maskedCorners(), unsigned(kit::TopLeftCorner | kit::TopRightCorner));
    EXPECT_EQ(last.contentView()->maskedCorners(), unsigned(kit::BottomLeftCorner | kit::BottomRightCorner));
}

// Every row of a change's detail closes with its separator, the subview tagged 100, a hairline
// just above the row's foot.
TEST_F(FundsScreens, EveryDetailRowClosesWithItsTaggedSeparator) {
    auto* screen = new kit::ViewController;
    navigation->pushViewController(screen, false);
    BVFundsChangeDefaultView* before = nullptr;
    // The pointer starts null and is filled by reference; the row must exist before the list below
    // copies the pointer.
    lazyFundsChangeRow(QStringLiteral("账变前余额"), before);
    const std::initializer_list<BVFundsChangeDefaultView*> rows{before, new BVFundsChangeAmountView, new BVFundsChangeRelevanceView,
                                                                new BVFundsChangeTypeView};
    double y = 100;
    // The rows are stacked without gaps, 37 high each, at 100, 137, 174 and 211.
    for (BVFundsChangeDefaultView* row : rows) {
        screen->view()->addSubview(row);
        row->setFrame({14, y, 347, 37});
        y += 37;
    }
    window->layoutIfNeeded();
    for (BVFundsChangeDefaultView* row : rows) {
        // Names the row by its title in a failure message, since the same checks run for all four.
        SCOPED_TRACE(row->titleLabel()->text().toStdString());
        EXPECT_EQ(row->viewWithTag(100), row->lineView());
        EXPECT_FALSE(row->lineView()->isHidden());
        // The separator must end inside the row and begin less than 2 points above its foot, which
        // leaves room for a hairline but not for a line placed higher up.
        EXPECT_LE(row->lineView()->frame().bottom(), row->bounds().height());
        EXPECT_GT(row->lineView()->frame().top(), row->bounds().height() - 2);
    }
}

// A card in a window: its parts at their places, a long order number shrunk to fit before the
// amount, a longer one cut there, never under the amount.
TEST_F(FundsScreens, ACardsLongOrderNumberShrinksThenStopsShortOfTheAmount) {
    bvtest::LocaleScope english{"en_US"};
    auto* screen = new kit::ViewController;
    navigation->pushViewController(screen, false);
    auto* cell = new BVFundsDetailCell;
    screen->view()->addSubview(cell);
    cell->setFrame({14, 120, 347, 82});
    struct Case { const char* ordersn; bool cut; };
    for (const Case& c : {Case{"BV2026123112345678", false}, Case{"BV20261231123456789012345678901234567890123456789", true}}) {
        SCOPED_TRACE(c.ordersn);
        // The temporary byte array lives until the end of this whole statement, so the pointer
        // handed to change() stays valid while the JSON is parsed.
        cell->configure(change(QStringLiteral(R"({"description": "Fee", "amount": "-1234567.5", "mark_type": "2", "createtime": "1700000000", "ordersn": "%1"})")
                                   .arg(QLatin1String(c.ordersn)).toUtf8().constData()));
        // The same cell is configured twice, so the second, longer number has to be laid out again
        // before its frames are read.
        window->layoutIfNeeded();
        EXPECT_EQ(cell->valueLabel()->text(), "$-1,234,567.50");
        const QRectF icon = cell->showImageView()->frame(), value = cell->valueLabel()->frame(), id = cell->orderIdLabel()->frame();
        // The icon is centred in the 82 high card: (82 - 40) / 2 = 21.
        EXPECT_EQ(icon, QRectF(14, 21, 40, 40));
        EXPECT_NEAR(value.right(), 347 - 16, 0.5);
        // The number starts 8 after the icon, at 62, and may run up to 8 before the amount, whose
        // right edge is 16 inside the card.
        EXPECT_NEAR(id.left(), 14 + 40 + 8, 0.5);
        EXPECT_LE(id.right(), value.left() - 8 + 0.5) << "the order number stops 8 short of the amount";
        EXPECT_NEAR(id.center().y(), 41 + 1, 0.5);
        EXPECT_NEAR(cell->titleLabel()->frame().top(), 12, 0.5);
        EXPECT_NEAR(cell->timeLabel()->frame().bottom(), 82 - 12, 0.5);
        // Fitting the width is not enough: the shorter number must still show whole, and only the
        // 47-character one may lose its end.
        EXPECT_EQ(cell->orderIdLabel()->isTruncated(), c.cut);
    }
}
