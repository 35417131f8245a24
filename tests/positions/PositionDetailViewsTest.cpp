// The detail's and the close flow's views: the close sheet's quick-close switch and its stored
// setting, the closed notice's two exits, the tip and bottom bar geometry, the rows' colours and the
// explanation sheet's height.
#include "PositionDetailViewsFixture.h"
#include "PositionsFixture.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/formatting/TextHelpers.h"
#include "base/guide/BVFeatureIntroContentView.h"
#include "base/text/AppFont.h"
#include "chart/host/BVKLineSwitchMoreButton.h"
#include "chart/host/BVKLineSwitchMoreView.h"
#include "chart/host/BVKLineSwitchNormalButton.h"
#include "chart/keys/BVChartUserDefaultsKeys.h"
#include "foundation/BVLanguageManager.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/collection/CollectionView.h"
#include "kit/control/SegmentedControl.h"
#include "kit/control/Switch.h"
#include "kit/controller/ViewController.h"
#include "kit/image/ImageView.h"
#include "kit/controller/Window.h"
#include "positions/closing/BVCloseAllOpenAlertViewController.h"
#include "positions/closing/BVClosePositionAlertViewController.h"
#include "positions/closing/BVCloseGroupAlertViewController.h"
#include "positions/closing/BVPositionDeliveredViewController.h"
#include "positions/sheets/BVOrderNoticeViewController.h"
#include "positions/detail/BVEntrustEditNavigationBar.h"
#include "PositionEditFixture.h"
#include "foundation/palette/SurfaceColors.h"
#include "chart/keys/BVChartNotificationNames.h"
#include "sys/EventPosting.h"
#include <QScopeGuard>
#include <functional>
#include <QUrlQuery>
#include "chart/palette/ChartPalette.h"
#include "kit/controller/Screenshot.h"
#include "kit/theme/Theme.h"
#include "support/TestSupport.h"
#include "support/Taps.h"
#include "positions/detail/BVOrderDetailNavigationBar.h"
#include "positions/detail/BVPSPositionsButtonViewV2.h"
#include "positions/detail/BVPositionDetailBottomView.h"
#include "positions/detail/BVPositionDetailCell.h"
#include "positions/detail/BVPositionDetailCouponCell.h"
#include "positions/detail/BVPositionDetailRowParts.h"
#include "positions/detail/BVPositionDetailTextCell.h"
#include "positions/detail/BVPositionDetailHeaderView.h"
#include "positions/endpoints/BVPositionsEndpoints.h"
#include "positions/list/BVPSOrderRowView.h"
#include "positions/list/BVPSPositionsCell.h"
#include "foundation/models/trade/BVPSPositionModel.h"
#include "foundation/models/trade/BVPSPositionItemModel.h"
#include "foundation/routing/BVURLNavigator.h"
#include "positions/results/BVTradCloseSuccessView.h"
#include "base/popup/BVFloatingEntry.h"
#include "base/popup/BVShowTradeMessage.h"
#include "socket/BVUserSocketManager.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"

#include <QCoreApplication>

namespace {

using bvtest::positionOrder;

// Follows the setting through its whole path: the tap on the switch opens the enable sheet, its
// confirmation turns the switch on and unfolds the close sheet, and only the order's close writes
// the setting.
TEST_F(DetailViewsTest, QuickCloseTurnsOnOnlyThroughTheEnableSheetAndIsStoredByTheClose) {
    BVClosePositionAlertViewController* sheet = presentCloseSheet();
    // Taken while the sheet is folded. Once the switch is on, the height must have grown by
    // exactly openHeight.
    const double shortHeight = sheet->longForm().value;
    bvtest::tapOn(window.get(), sheet->stateSwitch());
    run();
    // The tap does not leave the switch on. It waits for the confirmation, so a dismissed enable
    // sheet has nothing to turn back.
    EXPECT_FALSE(sheet->stateSwitch()->isOn()) << "off until confirmed";
    auto* confirm = dynamic_cast<BVCloseAllOpenAlertViewController*>(sheet->presentedViewController());
    ASSERT_NE(confirm, nullptr);
    bvtest::tapOn(window.get(), confirm->saveButton());
    run();
    EXPECT_TRUE(sheet->stateSwitch()->isOn());
    EXPECT_TRUE(sheet->isOpen());
    EXPECT_NEAR(sheet->longForm().value, shortHeight + sheet->openHeight(), 1e-6);

    bool completed = false;
    sheet->complete = [&completed] { completed = true; };
    // Two taps with no time passing between them: the second must not send a second close request.
    bvtest::tapOn(window.get(), sheet->sureButton());
    bvtest::tapOn(window.get(), sheet->sureButton());
    run();
    EXPECT_EQ(requests->kinds().count(BVCase::tradeCloseOrder), 1);
    EXPECT_TRUE(completed);
    EXPECT_TRUE(BVUserDefaults::boolValue(BVUserDefaultsKey::quickClose));
}

// Turning the close sheet's quick-close switch on by a tap asks first: "取消" leaves the switch
// off and the sheet short, "确认打开" turns it on and opens the sheet's quick-close part.
TEST_F(DetailViewsTest, TheEnableSheetsButtonsDecideTheQuickCloseSwitch) {
    // Each case names the button to press as a pointer to the sheet's accessor, since the sheet
    // itself exists only once the switch has been tapped.
    struct Case {
        const char* name;
        kit::Button* (BVCloseAllOpenAlertViewController::*button)() const;
        bool on;
    };
    const Case cases[] = {
        {"cancel", &BVCloseAllOpenAlertViewController::cancelButton, false},
        {"confirm", &BVCloseAllOpenAlertViewController::saveButton, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BVClosePositionAlertViewController* sheet = presentCloseSheet();
        kit::Switch* toggle = sheet->stateSwitch();
        bvtest::tapOn(window.get(), toggle);
        run();
        auto* confirm = dynamic_cast<BVCloseAllOpenAlertViewController*>(sheet->presentedViewController());
        ASSERT_NE(confirm, nullptr);
        EXPECT_FALSE(toggle->isOn()) << "off while asking";
        kit::Button* button = (confirm->*c.button)();
        bvtest::tapOn(window.get(), button);
        run();
        // Either button takes the enable sheet away, and the switch and the unfolded part must
        // always agree with each other.
        EXPECT_EQ(sheet->presentedViewController(), nullptr);
        EXPECT_EQ(toggle->isOn(), c.on);
        EXPECT_EQ(sheet->isOpen(), c.on);
        EXPECT_FALSE(BVUserDefaults::boolValue(BVUserDefaultsKey::quickClose)) << "stored by the close only";
        // Put away without animation so that the next case presents its own sheet on a free root.
        dismissPanModal(sheet, false);
        run();
    }
}

// Leaving through the close button neither sends a request, nor calls the completion, nor writes
// the setting.
TEST_F(DetailViewsTest, TheCloseButtonStoresNothing) {
    BVClosePositionAlertViewController* sheet = presentCloseSheet();
    bool completed = false;
    sheet->complete = [&completed] { completed = true; };
    bvtest::tapOn(window.get(), sheet->closeButton());
    run();
    EXPECT_FALSE(completed);
    EXPECT_FALSE(requests->kinds().contains(BVCase::tradeCloseOrder));
    EXPECT_FALSE(BVUserDefaults::boolValue(BVUserDefaultsKey::quickClose));
}

namespace {
// Qt's message handler is a plain function pointer and cannot capture anything, so the messages
// are collected in a variable at file level.
QStringList sheetConsole;
void captureSheetConsole(QtMsgType, const QMessageLogContext&, const QString& message) { sheetConsole.append(message); }
} // namespace

// The one-order close sheet writes its console line when it goes away; the group sheet writes none.
TEST_F(DetailViewsTest, OnlyTheOneOrderCloseSheetSaysWhenItGoes) {
    // Compared as a whole message, not as a part of one, so the text must match to the letter.
    const QString line = QStringLiteral("BVClosePositionAlertViewController 释放了");
    for (bool group : {false, true}) {
        // Both kinds are handled through their common base, which has the close button, so the
        // part after the branches is the same for either.
        BVCloseSheetViewController* sheet = nullptr;
        if (group) {
            auto* groupSheet = new BVCloseGroupAlertViewController(services());
            groupSheet->model = BVPSPositionModel(sys::JSON(bvtest::positionGroup("1", {positionOrder("W1", "7", "1", "1", 1.1)})));
            sheet = groupSheet;
        } else {
            auto* orderSheet = new BVClosePositionAlertViewController(services());
            orderSheet->model = BVPSPositionItemModel(sys::JSON(positionOrder("W1", "7", "1", "1", 1.1)));
            sheet = orderSheet;
        }
        presentPanModal(root, sheet);
        run();
        // Emptied after the sheet has come up, so that messages from building and presenting it do
        // not count.
        sheetConsole.clear();
        // The handler is swapped for the closing alone. It must stay in place until the deferred
        // deletions have run, because the line is written when the sheet object goes away.
        const auto old = qInstallMessageHandler(captureSheetConsole);
        bvtest::tapOn(window.get(), sheet->closeButton());
        run();
        // Objects given to deleteLater are destroyed only when their events are delivered, and the
        // test has no event loop to do it, so they are delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        qInstallMessageHandler(old);
        EXPECT_EQ(root->presentedViewController(), nullptr);
        // The check works both ways: the line must be there for the one-order sheet and must be
        // missing for the group sheet. The messages collected are printed on failure.
        EXPECT_EQ(sheetConsole.contains(line), !group) << (group ? "group" : "one order") << ": " << sheetConsole.join(QLatin1Char('|')).toStdString();
    }
}

TEST_F(DetailViewsTest, TheClosedNoticeCallsOneClosureAfterItHasGone) {
    for (bool detail : {true, false}) {
        // A new notice for each exit, with a counter on each closure, so that calling both or the
        // wrong one would show.
        auto* notice = new BVPositionDeliveredViewController;
        int details = 0, knows = 0;
        notice->completion = [&details] { ++details; };
        notice->knowBtnClick = [&knows] { ++knows; };
        presentPanModal(root, notice);
        run();
        // The notice cannot be put away by a tap beside it, which would call neither closure.
        EXPECT_FALSE(notice->allowsTapToDismiss());
        bvtest::tapOn(window.get(), detail ? notice->detailButton() : notice->cancelButton());
        // Checked before any time passes. The closures wait for the dismissal to finish, so a
        // screen they present or push does not meet a sheet that is still leaving.
        EXPECT_EQ(details + knows, 0) << "not before the sheet has gone";
        run();
        EXPECT_EQ(details, detail ? 1 : 0);
        EXPECT_EQ(knows, detail ? 0 : 1);
        EXPECT_EQ(root->presentedViewController(), nullptr);
    }
}

// The closed and the filled notices stay under a tap on the dimmed page and a drag down; each is
// its two texts plus 180 tall, measured at the screen width less 32, and "知道了" is its title plus
// 120 wide.
TEST_F(DetailViewsTest, TheClosedAndFilledNoticesLeaveOnlyThroughTheirButtons) {
    for (const bool closed : {true, false}) {
        SCOPED_TRACE(closed ? "closed" : "filled");
        // The two branches make different classes, so one is cast to the shared base to give the
        // conditional a single type.
        BVOrderNoticeViewController* notice = closed ? static_cast<BVOrderNoticeViewController*>(new BVPositionDeliveredViewController)
                                                     : new BVEntrustDeliveredViewController;
        // Both exits count into one variable, so it stays 0 through the tap and the drag and must
        // be exactly 1 after the button.
        int calls = 0;
        notice->completion = [&calls] { ++calls; };
        notice->knowBtnClick = [&calls] { ++calls; };
        presentPanModal(root, notice);
        run();
        const QRectF sheet = notice->view()->convertRect(notice->view()->bounds(), nullptr);
        // Halfway between the window's top and the sheet's top, so on the dimmed page whatever the
        // sheet's height.
        bvtest::tap(window.get(), QPointF(sheet.center().x(), sheet.top() / 2));
        run();
        EXPECT_EQ(root->presentedViewController(), notice) << "a tap on the dimmed page";
        // The drag starts 10 below the sheet's top edge and goes down 300 in ten steps of 30, one
        // every 16 ms. It is both long and fast, so neither distance nor speed may dismiss the
        // notice.
        const QPointF grip(sheet.center().x(), sheet.top() + 10);
        bvtest::mouse(window.get(), QEvent::MouseButtonPress, grip);
        for (int step = 1; step <= 10; ++step) {
            run(16);
            bvtest::mouse(window.get(), QEvent::MouseMove, grip + QPointF(0, step * 30));
        }
        bvtest::mouse(window.get(), QEvent::MouseButtonRelease, grip + QPointF(0, 300));
        run();
        EXPECT_EQ(root->presentedViewController(), notice) << "a drag down";
        // The sheet must also have returned to its place, not merely still be presented.
        EXPECT_NEAR(notice->view()->convertRect(notice->view()->bounds(), nullptr).top(), sheet.top(), 0.5);

        const double width = screenWidth() - 32;
        EXPECT_EQ(notice->titleLabel()->text(), sys::localized(closed ? QStringLiteral("此订单已平仓") : QStringLiteral("此订单已成交")));
        // Text heights are rounded up to whole points before they are added, as a fraction cut off
        // could cost the last line.
        const double title = std::ceil(wrappedTextHeight(notice->titleLabel()->text(), appFont(scaledToWidth(16), kit::FontWeight::Medium), width));
        const double tip = std::ceil(wrappedTextHeight(notice->tipLabel()->text(), appFont(scaledToWidth(14)), width));
        // The bottom safe area lies below the sheet's own height and is taken off before the
        // comparison.
        EXPECT_NEAR(window->height() - sheet.top() - bottomSafeAreaInset(), title + tip + 180, 0.5);
        kit::Button* know = notice->cancelButton();
        // The button is sized by its title and not by the sheet. The next check, at least 44
        // narrower than the sheet, catches a button stretched from edge to edge.
        EXPECT_NEAR(know->frame().width(), know->titleLabel()->intrinsicContentSize().width() + scaledToWidth(120), 1);
        EXPECT_LT(know->frame().width(), sheet.width() - 44);
        EXPECT_EQ(calls, 0);
        bvtest::tapOn(window.get(), know);
        run();
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(root->presentedViewController(), nullptr);
    }
}

TEST_F(DetailViewsTest, TipAndBottomBarGeometryOnAPhone) {
    // The bar has three gaps of 16 and two equal buttons: (375 - 48) / 2 = 163.5. The first
    // button's centre is then 16 + 81.75 = 97.75. The tip itself starts at 16 and half its arrow
    // is 16 wide, which leaves 65.75 as the arrow's leading offset.
    EXPECT_DOUBLE_EQ(BVPositionIntroView::arrowLeading(375), 65.75);
    EXPECT_DOUBLE_EQ(16 + BVPositionIntroView::arrowLeading(375) + 16, 97.75) << "the arrow's centre";
    auto* bar = new BVPositionDetailBottomView;
    root->view()->addSubview(bar);
    bar->setFrame({0, 700, 375, 98});
    window->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(bar->resumeButton()->frame().width(), 163.5);
    EXPECT_DOUBLE_EQ(bar->closeButton()->frame().width(), 163.5);
    EXPECT_DOUBLE_EQ(bar->resumeButton()->frame().center().x(), 97.75);

    // SetUp cleared the stored setting, which stands for a user who has not yet seen the advice.
    EXPECT_TRUE(BVPositionIntroView::shouldShow());
    auto* tip = new BVPositionIntroView;
    root->view()->addSubview(tip);
    tip->makeConstraints([bar](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(16);
        make.bottom().equalTo(bar->anchors().top());
    });
    run();
    // The tap is what stores that the advice has been seen. Showing the tip alone does not.
    bvtest::tapOn(window.get(), tip->contentView()->knowButton());
    EXPECT_FALSE(BVPositionIntroView::shouldShow());
}

// The advice stands over the change button as the detail screen places the two, its arrow at the
// button's centre, on the left side and, mirrored with the bar, on the right side in Arabic.
TEST_F(DetailViewsTest, TheAdvicesArrowPointsAtTheChangeButtonInBothDirections) {
    // The bar and the tip are built again for each language, after the window's direction is set,
    // and are placed by leading and trailing edges so that the layout can mirror them.
    for (const char* language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        window->setLanguage(QString::fromLatin1(language));
        auto* bar = new BVPositionDetailBottomView;
        auto* tip = new BVPositionIntroView;
        root->view()->addSubview(bar);
        root->view()->addSubview(tip);
        bar->makeConstraints([](kit::ConstraintMaker& make) {
            make.leading().trailing().bottom().equalToSuperview();
            make.height().equalTo(bottomSafeAreaInset() + 64);
        });
        tip->makeConstraints([bar](kit::ConstraintMaker& make) {
            make.leading().equalToSuperview().offset(16);
            make.bottom().equalTo(bar->anchors().top());
        });
        run();
        // Both rectangles are converted to window coordinates, because the button and the arrow
        // lie in different parents.
        const QRectF button = bar->resumeButton()->convertRect(bar->resumeButton()->bounds(), nullptr);
        const QRectF arrow = tip->arrowView()->convertRect(tip->arrowView()->bounds(), nullptr);
        EXPECT_NEAR(arrow.center().x(), button.center().x(), 0.5);
        EXPECT_NEAR(arrow.bottom(), button.top() - scaledToWidth(10), 0.5);
        // Matching centres alone would also pass if nothing were mirrored. This makes sure the
        // button really is in the right half in Arabic and in the left half in English.
        EXPECT_EQ(button.center().x() > window->width() / 2.0, QByteArray(language) == "ar");
        // The tip goes first, as its bottom edge is constrained to the bar. Both must be gone
        // before the next language adds its own pair.
        delete tip;
        delete bar;
    }
    window->setLanguage(QStringLiteral("en"));
}

// A tap on the advice's "知道了" takes it away and keeps it from later detail screens.
TEST_F(DetailViewsTest, TheAdvicesButtonTakesItAwayForGood) {
    ASSERT_TRUE(BVPositionIntroView::shouldShow());
    // A guarded pointer turns null when the view is deleted, so the check below holds whether the
    // tip was destroyed or just taken off its parent.
    QPointer<BVPositionIntroView> tip = new BVPositionIntroView;
    root->view()->addSubview(tip);
    tip->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(16);
        make.bottom().equalToSuperview().offset(-120);
    });
    run();
    kit::Button* know = tip->contentView()->knowButton();
    bvtest::tapOn(window.get(), know);
    run();
    EXPECT_TRUE(!tip || !tip->superview());
    EXPECT_FALSE(BVPositionIntroView::shouldShow());
}

// The colour is worked out from the finished text, so what counts is whether that text can be read
// as an amount and which sign it has.
TEST_F(DetailViewsTest, RowColoursFollowTheSignOfTheirText) {
    const QColor neutral(137, 150, 170);
    EXPECT_EQ(detailProfitTextColor("$+12.30"), BVTradeColorManager::shared().selfUpColor());
    EXPECT_EQ(detailProfitTextColor("$-8.00"), BVTradeColorManager::shared().selfDownColor());
    // An amount without a sign counts as positive, and the grouping comma does not hinder reading
    // it.
    EXPECT_EQ(detailProfitTextColor("$1,234.56"), BVTradeColorManager::shared().selfUpColor());
    // With a space between the groups and a decimal comma the text is not read as an amount and
    // falls back to the neutral colour, the same as "--".
    EXPECT_EQ(detailProfitTextColor(QStringLiteral("$1 234,56")), neutral);
    EXPECT_EQ(detailProfitTextColor("$0.00"), neutral);
    EXPECT_EQ(detailProfitTextColor("--"), neutral);

    // One cell is configured twice, as a list does with reused cells. The colour must be set for
    // both outcomes, or the zero amount would keep the orange of the row before.
    BVPositionDetailCouponCell coupon;
    coupon.configure("Voucher:", "$5.00");
    EXPECT_EQ(coupon.valueLabel()->textColor(), QColor(255, 143, 31));
    coupon.configure("Voucher:", "$0.00");
    EXPECT_NE(coupon.valueLabel()->textColor(), QColor(255, 143, 31)) << "a reused row loses its orange";
}

// The detail's plain rows show a take-profit or stop-loss that is not set dimmed, and a reused row
// that then gets a price shows it whole again.
TEST_F(DetailViewsTest, AnUnsetLevelShowsDimmedInTheDetailRows) {
    // Again one cell in two states: the placeholder text for a missing level halves the opacity of
    // the value, and a real price must set it back to 1.
    BVPositionDetailTextCell row(QStringLiteral("TradeSuccess1"));
    row.configure(QStringLiteral("Take profit:"), sys::localized(QStringLiteral("未设置")));
    EXPECT_EQ(row.valueLabel()->alpha(), 0.5);
    row.configure(QStringLiteral("Take profit:"), QStringLiteral("1.08017"));
    EXPECT_EQ(row.valueLabel()->alpha(), 1);
}

// A title too long for its line wraps and grows the row; the button and colon follow its last
// line's end only as far as the value allows, and the value keeps its whole text on one line.
TEST_F(DetailViewsTest, ALongProfitRowTitleWrapsAndTheValueStaysWhole) {
    BVPositionDetailCell row(QStringLiteral("PLCell"));
    row.configure(QStringLiteral("Floating profit and loss after the overnight fees and the commission"), QStringLiteral("$+1,234.56"));
    // The first frame only gives the row a width to start from. The height is then asked for at
    // 375 and applied, as a list would do, before any frame is read.
    row.setFrame({0, 0, 375, 44});
    const double height = row.fittingHeight(375);
    row.setFrame({0, 0, 375, height});
    row.layoutIfNeeded();
    const QRectF title = row.titleLabel()->frame();
    const QRectF value = row.valueLabel()->frame();
    // Half a line more than the value's single line is enough to prove a second line without
    // depending on the font's exact line height.
    EXPECT_GT(title.height(), row.valueLabel()->intrinsicContentSize().height() * 1.5) << "the title wraps";
    EXPECT_GE(value.width(), row.valueLabel()->intrinsicContentSize().width() - 0.5) << "the value is not cut";
    // With a long title the button and the value compete for the same line, and the button is the
    // one that gives way.
    EXPECT_LE(row.infoButton()->frame().right(), value.left()) << "the button stays clear of the value";
    EXPECT_LE(value.right(), 375 - scaledToWidth(16) + 0.5);
    EXPECT_GT(height, 44) << "the row grows with its title";
}

// The profit row's live amount: "$+" above zero, the locale's grouping and two digits, coloured by
// its sign; its information button takes taps 8 above and below it and 16 to either side, and
// tells the delegate only when one is set.
TEST_F(DetailViewsTest, TheProfitRowShowsItsLiveAmountAndItsButtonTakesTapsAroundIt) {
    // Counts the taps that reach the delegate, so a tap outside the area shows as 0 and one
    // handled twice as 2.
    struct Counter : BVPositionDetailCellDelegate {
        int taps = 0;
        void positionDetailCellDidTapInfo() override { ++taps; }
    } counter;
    auto* row = new BVPositionDetailCell;
    root->view()->addSubview(row);
    row->configure(QStringLiteral("Floating P/L"), QStringLiteral("$0.00"));
    row->setFrame({0, 200, 375, 44});
    run();
    const QColor up = BVTradeColorManager::shared().selfUpColor(), down = BVTradeColorManager::shared().selfDownColor();
    // The locale changes the grouping and the decimal mark but not the sign or the currency mark.
    // -3.456 is rounded to -3.46, and zero has neither a sign nor a profit colour.
    const struct {
        const char* locale;
        double amount;
        QString text;
        QColor colour;
    } amounts[] = {{"en_US", 1234.5, QStringLiteral("$+1,234.50"), up},
                   {"de_DE", 1234.5, QStringLiteral("$+1.234,50"), up},
                   {"en_US", -3.456, QStringLiteral("$-3.46"), down},
                   {"en_US", 0, QStringLiteral("$0.00"), QColor(137, 150, 170)}};
    for (const auto& a : amounts) {
        // Scoped to one pass of the loop, so each amount is formatted in its own locale and the
        // former one returns afterwards.
        bvtest::LocaleScope locale(a.locale);
        row->updateProfitLoss(a.amount);
        EXPECT_EQ(row->valueLabel()->text(), a.text) << a.locale << " " << a.amount;
        EXPECT_EQ(row->valueLabel()->textColor(), a.colour) << a.amount;
    }
    EXPECT_EQ(row->titleLabel()->text(), QStringLiteral("Floating P/L")) << "the title stays";

    const QRectF button = row->infoButton()->convertRect(row->infoButton()->bounds(), nullptr);
    // The button can be pressed before a delegate is set, and the row must then simply do nothing.
    bvtest::tap(window.get(), button.center());
    run();
    EXPECT_EQ(counter.taps, 0) << "nothing to tell without a delegate";
    row->delegate = &counter;
    // The points lie just inside the area, 7 of 8 above and below and 15 of 16 at the sides, and
    // then clearly outside it at 10 and 19. The small distance from the edge keeps rounding from
    // deciding the result.
    const struct {
        QPointF at;
        int taps;
    } taps[] = {{button.center(), 1},
                {QPointF(button.center().x(), button.top() - 7), 1},
                {QPointF(button.center().x(), button.bottom() + 7), 1},
                {QPointF(button.left() - 15, button.center().y()), 1},
                {QPointF(button.right() + 15, button.center().y()), 1},
                {QPointF(button.center().x(), button.top() - 10), 0},
                {QPointF(button.left() - 19, button.center().y()), 0}};
    for (const auto& t : taps) {
        counter.taps = 0;
        bvtest::tap(window.get(), t.at);
        run();
        EXPECT_EQ(counter.taps, t.taps) << t.at.x() << "," << t.at.y();
    }
    // The delegate is a plain pointer to a local object, while the row stays in the window until
    // TearDown, so it is cleared before the counter goes.
    row->delegate = nullptr;
}

// The voucher row's caption, too long for one line, wraps and grows the row; the amount keeps its
// whole text at the trailing side.
TEST_F(DetailViewsTest, ALongVoucherCaptionWrapsAndTheAmountStaysWhole) {
    BVPositionDetailCouponCell row;
    row.configure(QStringLiteral("Voucher used for this order, taken off the margin it would otherwise need"), QStringLiteral("$1,234.56"));
    // The row's height comes from the wrapped caption at this width, so it has to be asked for
    // before the frame is set.
    const double height = row.fittingHeight(375);
    row.setFrame({0, 0, 375, height});
    row.layoutIfNeeded();
    const QRectF title = row.titleLabel()->frame();
    const QRectF value = row.valueLabel()->frame();
    EXPECT_GT(title.height(), row.valueLabel()->intrinsicContentSize().height() * 1.5) << "the caption wraps";
    EXPECT_GE(value.width(), row.valueLabel()->intrinsicContentSize().width() - 0.5) << "the amount is not cut";
    // The width check allows half a point of rounding. This one makes sure that the label itself
    // does not shorten the text.
    EXPECT_FALSE(row.valueLabel()->isTruncated());
    // The caption stops at least 16 before the amount, even when it fills its line completely.
    EXPECT_LE(title.right() + scaledToWidth(16), value.left() + 0.5);
    EXPECT_NEAR(value.right(), 375 - scaledToWidth(16), 0.5);
    EXPECT_GT(height, 44);
}

// The card fills from the order: name, lots right before their unit, the open price at the
// instrument's decimals and the closing side as the current price (a buy closes at the sell price,
// anything else at the buy price) until a live price replaces it; the net profit signed and coloured.
TEST_F(DetailViewsTest, TheInformationCardShowsTheOrdersFigures) {
    bvtest::LocaleScope english{"en_US"};
    auto* card = new BVPositionDetailInfoView;
    root->view()->addSubview(card);
    card->setFrame({16, 300, 343, 160});
    struct Case { const char* orderType; const char* nums; const char* lots; const char* now; };
    // The lots lose their trailing zeros, so "0.10" becomes 0.1 and "2.00" becomes 2. The type
    // "buy" is not the code "1" and therefore takes the buy price, as every type but "1" does
    // here.
    for (const Case& c : {Case{"1", "0.10", "0.1Lots", "1,236.250"}, Case{"2", "2.00", "2Lots", "1,236.750"},
                          Case{"buy", "1", "1Lots", "1,236.750"}}) {
        SCOPED_TRACE(c.orderType);
        BVPSPositionItemModel order;
        order.futureName = QStringLiteral("Gold");
        order.orderType = QString::fromLatin1(c.orderType);
        order.nums = QString::fromLatin1(c.nums);
        order.tradeUnit = QStringLiteral("Lots");
        // Three digits turn 1234.5 into 1,234.500 and 1236.25 into 1,236.250.
        order.priceDigits = 3;
        order.price = 1234.5;
        order.sellPrice = 1236.25;
        order.buyPrice = 1236.75;
        card->setPosition(order);
        window->layoutIfNeeded();
        EXPECT_EQ(card->titleLabel()->text(), "Gold");
        EXPECT_EQ(card->effortLabel()->text(), c.lots);
        EXPECT_EQ(card->openValueLabel()->text(), "1,234.500");
        EXPECT_EQ(card->nowValueLabel()->text(), c.now);
    }
    // The live price arrives as finished text and is shown as it is, without being formatted
    // again.
    card->setCurrentPrice(QStringLiteral("1,237.000"));
    EXPECT_EQ(card->nowValueLabel()->text(), "1,237.000");
    const BVTradeColorManager& colours = BVTradeColorManager::shared();
    struct Net { double value; const char* text; QColor colour; };
    // The net profit always has two decimals, whatever the instrument's digits: 1234567.891 reads
    // 1,234,567.89. Zero goes without a sign and in the neutral colour.
    for (const Net& n : {Net{12.3, "$+12.30", colours.selfUpColor()}, Net{-12.3, "$-12.30", colours.selfDownColor()},
                         Net{0, "$0.00", QColor(137, 150, 170)}, Net{1234567.891, "$+1,234,567.89", colours.selfUpColor()}}) {
        card->setNetProfitLoss(n.value);
        EXPECT_EQ(card->floatValueLabel()->text(), n.text);
        EXPECT_EQ(card->floatValueLabel()->textColor(), n.colour) << n.text;
    }
    // The three figures share the line in thirds: open at the leading edge, now centred, the net
    // profit at the trailing edge and aligned to it.
    window->layoutIfNeeded();
    // The card is 343 wide with 16 at each side, so at a scale of 1 each third is (343 - 32) / 3,
    // about 103.67. The frames are in the card's own coordinates, which is why its x of 16 does
    // not appear.
    const double third = (343 - 2 * scaledToWidth(16)) / 3;
    EXPECT_NEAR(card->openValueLabel()->frame().left(), scaledToWidth(16), 0.01);
    EXPECT_NEAR(card->openValueLabel()->frame().width(), third, 0.01);
    EXPECT_NEAR(card->nowValueLabel()->frame().center().x(), 343.0 / 2, 0.01);
    EXPECT_NEAR(card->floatValueLabel()->frame().right(), 343 - scaledToWidth(16), 0.01);
    EXPECT_EQ(card->floatValueLabel()->textAlignment(), kit::TextAlignment::Right);
}

// The small icon under the current price answers taps well around it: a 36-point square on the
// icon, grown by 32 above, 26 before, 12 below and 16 after; taps beyond fall to the card.
TEST_F(DetailViewsTest, TheCurrentPriceIconTakesTapsAroundIt) {
    // The handler stays with the shared navigator after this test returns. It therefore holds the
    // counter through a shared pointer, where a reference to a local variable would be left
    // dangling.
    auto opened = std::make_shared<int>(0);
    BVURLNavigator::shared().handle(QStringLiteral("bv://page/keywords"), [opened](const QUrl&, const QVariantMap&, QObject*) {
        ++*opened;
        return true;
    });
    auto* card = new BVPositionDetailInfoView;
    root->view()->addSubview(card);
    card->setFrame({16, 300, 343, 160});
    BVPSPositionItemModel order;
    order.futureName = QStringLiteral("Gold");
    order.orderType = QStringLiteral("1");
    card->setPosition(order);
    window->layoutIfNeeded();
    const QRectF icon = card->nowInfoButton()->convertRect(card->nowInfoButton()->bounds(), nullptr);
    ASSERT_DOUBLE_EQ(icon.width(), scaledToWidth(12));
    // The part of the 36-point square that sticks out on each side of the 12-point icon: (36 - 12)
    // / 2 = 12. The extra margins are added on top, so above the icon taps count up to 12 + 32 =
    // 44 away.
    const double reach = (scaledToWidth(36) - icon.width()) / 2;
    struct Case { QPointF at; bool opens; };
    // Four points lie one inside the edge on each side, and the last one 3 beyond the far edge. As
    // the margins differ from side to side, two of them swapped would make a case fail.
    const Case cases[] = {
        {{icon.center().x(), icon.top() - reach - scaledToWidth(32) + 1}, true},
        {{icon.left() - reach - scaledToWidth(26) + 1, icon.center().y()}, true},
        {{icon.right() + reach + scaledToWidth(16) - 1, icon.center().y()}, true},
        {{icon.center().x(), icon.bottom() + reach + scaledToWidth(12) - 1}, true},
        {{icon.right() + reach + scaledToWidth(16) + 3, icon.center().y()}, false},
    };
    for (const Case& c : cases) {
        // The counter runs on through the loop, so each case compares it with its value before the
        // tap.
        const int before = *opened;
        bvtest::tap(window.get(), c.at);
        EXPECT_EQ(*opened - before, c.opens ? 1 : 0) << c.at.x() - icon.center().x() << ", " << c.at.y() - icon.center().y();
    }
}

// The separators of the detail row, the group card and the detail card are one physical pixel.
TEST_F(DetailViewsTest, SeparatorsAreOnePhysicalPixel) {
    // Finds separators by their shape, since the views do not name them: a visible child thinner
    // than 1.5 and longer than 40, at any depth. The lower bound above zero leaves out empty
    // views, and the length leaves out small marks.
    const auto thinLines = [](kit::View* top) {
        std::vector<QRectF> lines;
        // Held in a std::function because the lambda calls itself, which it could not do through
        // an auto variable still being defined.
        std::function<void(kit::View*)> walk = [&](kit::View* view) {
            for (kit::View* child : view->subviews()) {
                const QRectF f = child->frame();
                if (!child->isHidden() && std::min(f.width(), f.height()) > 0 && std::min(f.width(), f.height()) < 1.5 && std::max(f.width(), f.height()) > 40) lines.push_back(f);
                walk(child);
            }
        };
        walk(top);
        return lines;
    };
    auto* row = new BVPositionDetailCell(QStringLiteral("PLCell"));
    row->configure(QStringLiteral("P/L"), QStringLiteral("$1.00"));
    auto* group = new BVPSPositionsCell(QStringLiteral("Cell"));
    BVPSPositionModel model;
    model.name = QStringLiteral("EUR/USD");
    // Two orders, so that the group card has content to be separated.
    model.list = QList<BVPSPositionItemModel>(2);
    group->configure(model);
    auto* card = new BVPositionDetailInfoView;
    // Each view is paired with its frame, and the frames of the group and the detail card do not
    // overlap. The layout runs once for all three, after they have been added.
    const std::pair<kit::View*, QRectF> views[] = {{row, {0, 0, 375, 44}}, {group, {16, 0, 343, 105}}, {card, {16, 200, 343, 160}}};
    for (const auto& [view, frame] : views) {
        root->view()->addSubview(view);
        view->setFrame(frame);
    }
    window->layoutIfNeeded();
    for (const auto& [view, frame] : views) {
        const std::vector<QRectF> lines = thinLines(view);
        // Without this check a view in which no line was found would pass, because the loop below
        // would have nothing to compare.
        EXPECT_FALSE(lines.empty()) << view->metaObject()->className();
        for (const QRectF& line : lines)
            EXPECT_DOUBLE_EQ(std::min(line.width(), line.height()), hairlineWidth()) << view->metaObject()->className();
    }
}

// Two further products add 80 to the banner, from 80 for one to 160 for three. The frame given to
// the banner below uses that height for its three products.
TEST_F(DetailViewsTest, CloseBannerHeights) {
    EXPECT_EQ(BVShowTradeMessage::closeBannerHeight(1), 80);
    EXPECT_EQ(BVShowTradeMessage::closeBannerHeight(3), 160);
    EXPECT_EQ(BVShowTradeMessage::closeAllDuration(3), 3.5);
    BVTradCloseAllSuccessView banner;
    banner.products = {{"1", "Lots", "2.00", "Gold"}, {"2", "Lots", "-1.00", "EURUSD"}, {"1", "Lots", "0.50", "Oil"}};
    // The lines are built from the products, so products must be set before this call.
    banner.setupUI();
    banner.setFrame({0, 0, 347, 160});
    banner.layoutIfNeeded();
    ASSERT_EQ(banner.lines().size(), 3);
    // A larger top means further down, so the first product stands at the bottom and the last one
    // above it.
    EXPECT_GT(banner.lines().at(0)->frame().top(), banner.lines().at(2)->frame().top()) << "the first product is lowest";
}

// The single-close banner spans the screen as it is when it shows, less 14 on each side of a phone
// and 106 on a tablet, whatever screen a banner showed on before.
TEST_F(DetailViewsTest, TheCloseBannerTakesTheSideInsetsOfTheScreenAsItIsNow) {
    // The tablet comes first on purpose: an inset or width remembered from its banner would then
    // show up as a wrong width on the phone, and a portrait width as a wrong one in landscape.
    const struct {
        kit::DeviceProfile profile;
        kit::Orientation orientation;
        double inset;
    } looks[] = {{kit::DeviceProfile::tablet(), kit::Orientation::Portrait, 106},
                 {kit::DeviceProfile::phone(), kit::Orientation::Portrait, 14},
                 {kit::DeviceProfile::phone(), kit::Orientation::Landscape, 14}};
    for (const auto& look : looks) {
        // The profile is changed on the same window, and the layout is run before the banner
        // shows, so that the banner meets the new screen size.
        window->setProfile(look.profile, look.orientation);
        run();
        BVShowTradeMessage::showCloseSuccess({QStringLiteral("1Lots"), QStringLiteral("2.00"), QStringLiteral("Gold")});
        run();
        kit::View* banner = BVFloatingEntry::current();
        ASSERT_TRUE(qobject_cast<BVTradCloseSuccessView*>(banner));
        // The inset is scaled for the current screen as well, so both terms are worked out here
        // after the change of profile and not taken from the table as they are.
        EXPECT_NEAR(banner->frame().width(), screenWidth() - 2 * scaledToWidth(look.inset), 0.5) << screenWidth();
        EXPECT_NEAR(banner->frame().height(), scaledToWidth(80), 0.5);
    }
}

} // namespace

// Walks through the more button's two behaviours in order. Each step relies on the selection left
// by the one before, so steps cannot be moved or left out on their own.
TEST(DetailPeriodButtons, SixPeriodsAndAMoreButtonThatReusesItsPeriodOnceThenOpensTheList) {
    namespace K = BVUserDefaultsKey;
    // The bar reads its selection from these stored values when it is built, so they are written
    // first.
    BVUserDefaults::set(2, K::kLineIndex);
    BVUserDefaults::set(1, K::kLineShowIndex);  // "4时" shown on the more button
    kit::Window window(kit::DeviceProfile::phone());
    window.setRootViewController(new kit::ViewController);
    window.makeKeyAndVisible();
    auto* bar = new BVPSPositionsButtonView;
    window.rootViewController()->view()->addSubview(bar);
    bar->setFrame({0, 100, 375, 24});
    window.layoutIfNeeded();
    QList<QVariant> states;
    rx::DisposeBag bag;
    // Records the "state" of each announced period. The whole list is compared at the end, so an
    // announcement too many or too few shows as well.
    sys::NotificationCenter::defaultCenter().addObserver(BVNotificationName::kLineTimePeriod, [&](const sys::Notification& n) {
        states.append(n.userInfo.value(QStringLiteral("state")));
    }, bag);
    EXPECT_TRUE(bar->button(2)->isSelected());
    EXPECT_EQ(bar->moreButton()->tLabel()->text(), sys::localized(QStringLiteral("4时")));

    // An ASSERT returns from the function it stands in, here the lambda, so a missing view fails
    // the test without ending it.
    const auto tap = [&window](kit::View* view) {
        ASSERT_TRUE(view);
        bvtest::tapOn(&window, view);
        window.layoutIfNeeded();
    };
    tap(bar->button(1));
    // The time-share button stores 1m as its period, and its stored index is 1.
    EXPECT_EQ(BVUserDefaults::string(K::kLinePeriod), "1m");
    EXPECT_EQ(BVUserDefaults::integer(K::kLineIndex), 1);
    EXPECT_TRUE(bar->button(1)->isSelected() && !bar->button(2)->isSelected());
    // The first tap on "more" after a period button takes its four hours again.
    tap(bar->moreButton());
    EXPECT_FALSE(bar->isPopoverShown());
    // Four hours are stored in three forms that must agree: the text 4h, the interval of 4 × 60 =
    // 240 minutes, and the index 7, which stands for the more button, not for the period itself.
    EXPECT_EQ(BVUserDefaults::string(K::kLinePeriod), "4h");
    EXPECT_EQ(BVUserDefaults::integer(K::kLineInterval), 240);
    EXPECT_EQ(BVUserDefaults::integer(K::kLineIndex), 7);
    // The next opens the list; a choice there stores that period and closes it.
    tap(bar->moreButton());
    EXPECT_TRUE(bar->isPopoverShown());
    // Item 2 of the list is the week: 7 × 24 × 60 = 10080 minutes. The choice also becomes the
    // period shown on the more button.
    tap(bar->moreView()->collectionView()->cellForItem(kit::IndexPath::forItem(2, 0)));
    EXPECT_FALSE(bar->isPopoverShown());
    EXPECT_EQ(BVUserDefaults::string(K::kLinePeriod), "1w");
    EXPECT_EQ(BVUserDefaults::integer(K::kLineInterval), 10080);
    EXPECT_EQ(bar->moreButton()->tLabel()->text(), sys::localized(QStringLiteral("周")));
    // Three announcements for three choices: the time-share line is true, four hours and the week
    // are false. The tap that opened the list announced nothing.
    EXPECT_EQ(states, (QList<QVariant>{true, false, false}));
    // A tap beside the open list closes it and chooses nothing.
    tap(bar->moreButton());
    ASSERT_TRUE(bar->isPopoverShown());
    bvtest::tap(&window, {20, 700});
    EXPECT_FALSE(bar->isPopoverShown());
    EXPECT_EQ(BVUserDefaults::string(K::kLinePeriod), "1w");

    // The landscape chart's choice moves the selection.
    BVUserDefaults::set(4, K::kLineIndex);
    // The notification carries no period. The bar reads the stored index again, so the index has
    // to be written before the post.
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::landscapeKLineTimePeriod);
    EXPECT_TRUE(bar->button(4)->isSelected());
    EXPECT_FALSE(bar->moreButton()->isSelected());
    // Puts back settings that outlive this test, since the user defaults are shared with the ones
    // that follow.
    BVUserDefaults::set(2, K::kLineIndex);
    BVUserDefaults::set(QStringLiteral("5m"), K::kLinePeriod);
    BVUserDefaults::set(100, K::kLineShowIndex);
}

// The detail strip's pill behind the tapped period is a flat fill of the theme's pill colour over
// the strip: nothing darker shows through it, and the strip under it keeps its own colour.
TEST(DetailPeriodStrip, TheTappedPeriodsPillIsAFlatFillOfTheTheme) {
    namespace K = BVUserDefaultsKey;
    // Lays one colour over another by its alpha, channel by channel: a × fill + (1 - a) × under.
    // This is the colour a half-transparent pill must show when nothing but the page lies beneath
    // it.
    const auto blend = [](const QColor& fill, const QColor& under) {
        const double a = fill.alphaF();
        return QColor::fromRgbF(float(a * fill.redF() + (1 - a) * under.redF()), float(a * fill.greenF() + (1 - a) * under.greenF()),
                                float(a * fill.blueF() + (1 - a) * under.blueF()));
    };
    // Allows a difference of 2 in each channel, as drawing and this calculation may round
    // differently.
    const auto near = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 && std::abs(a.blue() - b.blue()) <= 2;
    };
    for (int theme : {0, 1}) {
        // The theme is set before the window and the strip are made, and both are made anew for
        // each theme, so no colour is carried over from the first pass.
        kit::Theme::setIndex(theme);
        kit::Window window(kit::DeviceProfile::phone());
        window.setRootViewController(new kit::ViewController);
        window.makeKeyAndVisible();
        auto* strip = new BVPSPositionsButtonViewV2;
        window.rootViewController()->view()->addSubview(strip);
        strip->setFrame({0, 100, 375, 40});
        window.layoutIfNeeded();
        kit::SegmentedControl* control = strip->segmentedView();
        // The strip has seven periods of equal width, so the middle of the fourth lies 3.5 cells
        // from its start.
        const double cell = control->frame().width() / 7;
        const QPointF fourth = control->convertRect(control->bounds(), nullptr).topLeft() + QPointF(cell * 3.5, 20);
        bvtest::tap(&window, fourth);
        window.layoutIfNeeded();
        // If the tap had missed, the colours below would be read beside the pill and the failure
        // would say nothing about its fill.
        ASSERT_EQ(control->selectedSegmentIndex(), 3);

        // Drawn at twice the size, so every position in points is doubled when a pixel is read.
        const QImage picture = kit::renderView(strip, 2);
        const QColor page = GlobalPicker::themeBackgroundPage().at(theme);
        const QColor pill = blend(GlobalPicker::themePeriodPill().at(theme), page);
        const double left = control->frame().left() + cell * 3;
        // Inside the pill beside its title, and a point under its lower edge.
        const QColor inside = picture.pixelColor(int((left + 5) * 2), int(20 * 2));
        // In the middle of the cell but 1.25 above the strip's lower edge of 40, which is below
        // the pill. A shadow or a darker layer reaching out from under the pill would change this
        // pixel.
        const QColor under = picture.pixelColor(int((left + cell / 2) * 2), int((40 - 1.25) * 2));
        EXPECT_TRUE(near(inside, pill)) << "theme " << theme << ": " << inside.name().toStdString() << " for " << pill.name().toStdString();
        EXPECT_TRUE(near(under, page)) << "theme " << theme << ": " << under.name().toStdString() << " for " << page.name().toStdString();
    }
    // The theme and the stored period are shared by the whole test program and are returned to
    // fixed values here.
    kit::Theme::setIndex(0);
    BVUserDefaults::set(2, K::kLineIndex);
    BVUserDefaults::set(QStringLiteral("5m"), K::kLinePeriod);
    BVUserDefaults::set(5, K::kLineInterval);
}

// Every period bar of the details announces a tapped period with itself as the sender, and whether
// it is the time-share line.
TEST(DetailPeriodBars, ATappedPeriodIsAnnouncedByItsBar) {
    namespace K = BVUserDefaultsKey;
    BVUserDefaults::set(2, K::kLineIndex);
    BVUserDefaults::set(1, K::kLineShowIndex);  // "4时" on the more button
    kit::Window window(kit::DeviceProfile::phone());
    window.setRootViewController(new kit::ViewController);
    window.makeKeyAndVisible();
    // Both kinds of bar share one window and one notification, so the sender is what tells their
    // announcements apart.
    auto* buttons = new BVPSPositionsButtonView;
    auto* strip = new BVPSPositionsButtonViewV2;
    window.rootViewController()->view()->addSubview(buttons);
    window.rootViewController()->view()->addSubview(strip);
    buttons->setFrame({0, 100, 375, 24});
    strip->setFrame({0, 200, 375, 40});
    window.layoutIfNeeded();
    QList<std::pair<QObject*, bool>> posts;
    rx::DisposeBag bag;
    // The observer gets the sender together with the typed choice. The sender is kept as a plain
    // pointer, which is enough to compare it with the two bars.
    sys::observePosts(sys::NotificationCenter::defaultCenter(), BVNotificationName::kLineTimePeriod)
        .subscribe([&](const sys::Posted<BVPeriodChoice>& p) { posts.append({p.object.value<QObject*>(), p.payload.timeShare}); })
        .disposed(bag);
    const auto centre = [](kit::View* v) { return v->convertRect(v->bounds(), nullptr).center(); };
    kit::SegmentedControl* control = strip->segmentedView();
    const double cell = control->frame().width() / 7;

    // The place is given as a function and worked out just before the tap, so it follows the
    // layout as earlier taps have left it.
    struct Case {
        const char* what;
        std::function<QPointF()> where;
        QObject* sender;
        bool timeShare;
    };
    // The order matters for the second case: the more button takes its own period only on the
    // first tap after a period button. Without the case before it the tap could open the list and
    // announce nothing.
    const Case cases[] = {
        {"a period button", [&] { return centre(buttons->button(3)); }, buttons, false},
        {"the more button's own period", [&] { return centre(buttons->moreButton()); }, buttons, false},
        {"the time-share button", [&] { return centre(buttons->button(1)); }, buttons, true},
        {"the strip's time-share period", [&] { return control->convertRect(control->bounds(), nullptr).topLeft() + QPointF(cell * 0.5, 20); }, strip, true},
        {"another of the strip's periods", [&] { return control->convertRect(control->bounds(), nullptr).topLeft() + QPointF(cell * 4.5, 20); }, strip, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        posts.clear();
        bvtest::tap(&window, c.where());
        window.layoutIfNeeded();
        // Exactly one announcement for each tap. A bar that announced again in answer to the other
        // one's post would make the list longer.
        EXPECT_EQ(posts, (QList<std::pair<QObject*, bool>>{{c.sender, c.timeShare}}));
    }
    BVUserDefaults::set(2, K::kLineIndex);
    BVUserDefaults::set(QStringLiteral("5m"), K::kLinePeriod);
    BVUserDefaults::set(5, K::kLineInterval);
    BVUserDefaults::set(100, K::kLineShowIndex);
}

// A tapped period's pill slides there from the period shown before over 0.3 s, the titles blending
// on the way; a period chosen on the landscape chart shows at once.
TEST_F(DetailViewsTest, TheStripsPillSlidesToATappedPeriod) {
    namespace K = BVUserDefaultsKey;
    // Stored indexes start at 1 and the strip's segments at 0, so the stored 2 is segment 1. The
    // tap on segment 5 is stored as 6 for the same reason.
    BVUserDefaults::set(2, K::kLineIndex);
    auto* strip = new BVPSPositionsButtonViewV2;
    root->view()->addSubview(strip);
    strip->setFrame({0, 100, 375, 40});
    run();
    kit::SegmentedControl* control = strip->segmentedView();
    ASSERT_EQ(control->selectionPosition(), 1);
    const double cell = control->frame().width() / 7;
    bvtest::tap(window.get(), control->convertRect(control->bounds(), nullptr).topLeft() + QPointF(cell * 5.5, 20));
    // The selection and the stored choice change at the tap. Only the drawn position of the pill
    // is animated, so code reading the selection does not have to wait.
    EXPECT_EQ(control->selectedSegmentIndex(), 5);
    EXPECT_EQ(BVUserDefaults::integer(K::kLineIndex), 6) << "the choice is stored at once";
    // The mock clock has not moved since the tap, so the slide is still at its start.
    EXPECT_NEAR(control->selectionPosition(), 1, 0.01) << "the pill starts where it was";
    run(150);
    // Half of the 0.3 s has passed, and the middle between 1 and 5 is 3. The wide range from 1.5
    // to 4.5 leaves room for any easing but not for a jump to either end.
    const double halfway = control->selectionPosition();
    EXPECT_GT(halfway, 1.5);
    EXPECT_LT(halfway, 4.5);
    // Now 350 ms in all, past the end of the slide, so the position must be exactly 5 and the
    // title must have the full selected colour.
    run(200);
    EXPECT_EQ(control->selectionPosition(), 5);
    EXPECT_EQ(control->drawnTitleColor(5), control->titleColor(true));

    BVUserDefaults::set(3, K::kLineIndex);
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::landscapeKLineTimePeriod);
    // Read straight after the post with no time run, so any animation would still show the old
    // position of 5.
    EXPECT_EQ(control->selectionPosition(), 2) << "the landscape chart's period at once";
    BVUserDefaults::set(2, K::kLineIndex);
    BVUserDefaults::set(QStringLiteral("5m"), K::kLinePeriod);
    BVUserDefaults::set(5, K::kLineInterval);
}

// An order's close button takes taps 36 before it and 16 after it, the leading side following the
// reading direction.
TEST_F(DetailViewsTest, TheOrderCloseButtonsWideSideIsItsLeadingSide) {
    const QString oldLanguage = sys::Localization::language();
    for (const QString& language : {QStringLiteral("en"), QStringLiteral("ar")}) {
        BVLanguageManager::shared().setLanguage(language);
        const bool rtl = language == QLatin1String("ar");
        // Made after the language is set, and anew for each one, so that the button takes its
        // touch margins in that reading direction.
        BVPSOrderRowView row(12);
        kit::Button* close = row.closeButton();
        close->setFrame({300, 30, scaledToWidth(18), scaledToWidth(18)});
        // pointInside takes points in the button's own coordinates, so the bounds are used here
        // and not the frame.
        const QRectF b = close->bounds();
        // In Arabic the wide side is on the right. The leading point lies 1 inside the reach of
        // 36, the trailing one 2 beyond the reach of 16. With the sides swapped both checks would
        // fail, as 18 is inside 36 and 35 is outside 16.
        const double leadingX = rtl ? b.right() + scaledToWidth(36) - 1 : b.left() - scaledToWidth(36) + 1;
        const double trailingX = rtl ? b.left() - scaledToWidth(16) - 2 : b.right() + scaledToWidth(16) + 2;
        EXPECT_TRUE(close->pointInside({leadingX, b.center().y()})) << language.toStdString();
        EXPECT_FALSE(close->pointInside({trailingX, b.center().y()})) << language.toStdString();
        // The reach above the button, 26, is the same in both directions.
        EXPECT_TRUE(close->pointInside({b.center().x(), b.top() - scaledToWidth(26) + 1})) << language.toStdString();
    }
    // The language is held by a shared manager, so the former one is put back for the tests that
    // follow.
    BVLanguageManager::shared().setLanguage(oldLanguage);
}

// The back arrow of the order screens' bars is drawn clear of the title, in both directions. The
// arrow's artwork is 24 wide, its stroke 7 to 16 from its leading side.
TEST_F(DetailViewsTest, TheBarsBackArrowStaysClearOfTheTitle) {
    const QString oldLanguage = sys::Localization::language();
    for (const QString& language : {QStringLiteral("en"), QStringLiteral("ar")}) {
        // The language and the window's direction are two settings, and both must change before
        // the bars are built.
        BVLanguageManager::shared().setLanguage(language);
        window->setLanguage(language);
        auto* positionBar = new BVOrderDetailNavigationBar(QRectF(0, 0, 375, navigationBarTotalHeight()));
        auto* editBar = new BVEntrustEditNavigationBar(QRectF(0, 0, 375, navigationBarTotalHeight()));
        editBar->setTitle(QStringLiteral("Modify position"));
        positionBar->titleLabel()->setText(QStringLiteral("Bitcoin / US Dollar"));
        // This bar's arrow is an image inside its left button, so it is looked for among the
        // button's children. For the other bar the button itself is measured.
        kit::ImageView* editArrow = nullptr;
        for (kit::View* view : editBar->leftButton()->subviews())
            if (auto* image = qobject_cast<kit::ImageView*>(view)) editArrow = image;
        ASSERT_NE(editArrow, nullptr);
        const struct { kit::View* bar; kit::View* arrow; kit::Label* title; } bars[] = {
            {positionBar, positionBar->leftButton(), positionBar->titleLabel()},
            {editBar, editArrow, editBar->titleLabel()},
        };
        // One loop for both bars. Each is added, laid out, measured and taken away again before
        // the next one takes its place at the top of the root.
        for (const auto& b : bars) {
            root->view()->addSubview(b.bar);
            b.bar->setFrame({0, 0, 375, navigationBarTotalHeight()});
            window->layoutIfNeeded();
            const QRectF arrow = b.arrow->convertRect(b.arrow->bounds(), nullptr);
            const QRectF title = b.title->convertRect(b.title->bounds(), nullptr);
            // The stroke ends 16 from the arrow's leading side, so just that edge is compared with
            // the title and the empty rest of the artwork may overlap it. In Arabic the leading
            // side is the right one, so the 16 is taken off the right edge.
            if (language == QLatin1String("ar")) EXPECT_GE(arrow.right() - 16, title.right()) << b.bar->metaObject()->className();
            else EXPECT_LE(arrow.left() + 16, title.left()) << b.bar->metaObject()->className();
            b.bar->removeFromSuperview();
            b.bar->deleteLater();
        }
    }
    BVLanguageManager::shared().setLanguage(oldLanguage);
    window->setLanguage(oldLanguage);
}
