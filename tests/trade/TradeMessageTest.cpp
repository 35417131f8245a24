// The order-opened card: one card with its haptic per order number, a newer order's card in front.
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/popup/BVFloatingEntry.h"
#include "base/popup/BVShowTradeMessage.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVNotificationName.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/formatting/TextHelpers.h"
#include "kit/text/Label.h"
#include "kit/image/ImageView.h"
#include "kit/control/Button.h"
#include "kit/control/Switch.h"
#include "kit/controller/ViewController.h"
#include "kit/lottie/LottieView.h"
#include "kit/scroll/ScrollView.h"
#include "kit/device/DeviceProfile.h"
#include "kit/controller/Window.h"
#include "socket/BVUserSocketManager.h"
#include "support/WindowTest.h"
#include "support/TestSupport.h"
#include "support/Taps.h"
#include "support/ViewHost.h"
#include "foundation/routing/BVURLNavigator.h"
#include "trade/strategies/order/BVBaseRowView.h"
#include "sys/BVServiceLog.h"
#include "sys/Haptics.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "base/sheet/BVSheetCompletion.h"
#include "trade/bottombar/BVOneClickAffirmAlertViewController.h"
#include "trade/bottombar/BVOneClickAffirmIpadAlertViewController.h"
#include "trade/bottombar/BVOneClickAlertIpadViewController.h"
#include "trade/bottombar/BVOneClickAlertViewController.h"
#include "trade/order/BVOrderPlacedHandler.h"
#include "shared/order/BVTradeConfigModel.h"
#include "trade/orderform/BVTradeSuccessViewController.h"
#include "trade/strategies/order/BVAIStrategyDetailNowView.h"
#include "trade/strategies/order/BVStopLossRowView.h"
#include "trade/strategies/order/BVTakeProfitRowView.h"

#include <QFontMetricsF>
#include <QPointer>
#include <QRegularExpression>
#include <QUrlQuery>
#include <algorithm>
#include <gtest/gtest.h>

TEST(TradeMessage, OneOpenedCardPerOrderNumber) {
    kit::Window window(kit::DeviceProfile::phone());
    window.setRootViewController(new kit::ViewController);
    window.makeKeyAndVisible();
    // The haptics are recorded globally; clearing them makes the counts of 1 and 2 below this
    // test's own.
    sys::Haptics::clear();
    BVTradeConfigModel order;
    // A number that already had its card gets no second one, so the tests here that announce
    // orders use numbers of their own.
    order.ordersn = QStringLiteral("BV-T1");
    // buyType "1" leads to the opened title and orderType "2" to the word for sell; the second
    // order below changes buyType to "2" and gets the titles of a pending order.
    order.buyType = QStringLiteral("1");
    order.orderType = QStringLiteral("2");
    order.nums = QStringLiteral("0.5");
    order.price = QStringLiteral("1.2345");
    order.priceDigits = 4;
    order.futureName = QStringLiteral("EURUSD");
    BVOrderPlacedHandler::announce(order);
    auto* card = qobject_cast<BVTradeOpenSuccessView*>(BVFloatingEntry::current());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->titleLabel()->text(), sys::localized(QStringLiteral("开仓成功")));
    EXPECT_EQ(card->typeLabel()->text(), sys::localized(QStringLiteral("卖出")));
    EXPECT_EQ(card->priceLabel()->text(), "1.2345");
    EXPECT_EQ(card->appNameLabel()->text(), "EURUSD");
    BVOrderPlacedHandler::announce(order);  // the same order reported again
    // The same pointer shows that the first card was left in place and not replaced by an equal
    // one; the haptic count shows that nothing was played again.
    EXPECT_EQ(BVFloatingEntry::current(), card);
    EXPECT_EQ(sys::Haptics::recorded().size(), 1);
    // Both the new number and the new type matter: the number earns a second card, the type
    // changes its titles.
    order.ordersn = QStringLiteral("BV-T2");
    order.buyType = QStringLiteral("2");
    BVOrderPlacedHandler::announce(order);
    auto* second = qobject_cast<BVTradeOpenSuccessView*>(BVFloatingEntry::current());
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, card);
    EXPECT_EQ(second->titleLabel()->text(), sys::localized(QStringLiteral("挂单成功")));
    EXPECT_EQ(second->priceTitleLabel()->text(), sys::localized(QStringLiteral("挂单价")));
    EXPECT_EQ(sys::Haptics::recorded().size(), 2);
}

// The card's layout: a 32-point icon 12 from the leading edge, centred; the title 13 from the top;
// the bottom line 13 above the bottom with lots 4 after the direction, the caption after the empty
// symbol and the price 2 after it, all on one centre line; the name standing on that line, 12 from
// the trailing edge. Arabic mirrors it.
TEST(TradeMessage, TheOpenedCardPutsItsFactsOnOneBottomLineUnderTheName) {
    for (const char* language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        kit::Window window(kit::DeviceProfile::phone());
        window.setLanguage(QLatin1String(language));
        window.setRootViewController(new kit::ViewController);
        window.makeKeyAndVisible();
        // The card is shown directly, without an order, so no order number is claimed and both
        // languages can use the same texts.
        BVShowTradeMessage::showOpenCard(QStringLiteral("Opened"), QStringLiteral("Buy"), QStringLiteral("0.5Lots"), QStringLiteral("Price"),
                                         QStringLiteral("1.2345"), QStringLiteral("EURUSD"));
        auto* card = qobject_cast<BVTradeOpenSuccessView*>(BVFloatingEntry::current());
        ASSERT_NE(card, nullptr);
        // Lays the card out now, so that the frames can be read without waiting for the event
        // loop.
        card->layoutSubviews();
        const double width = card->bounds().width(), height = card->bounds().height();
        const bool rtl = QLatin1String(language) == QLatin1String("ar");
        // Distances from the card's leading edge, whichever side that is.
        const auto leading = [&](kit::View* v) { return rtl ? width - v->frame().right() : v->frame().left(); };
        // Gives where a view's trailing edge lies, also measured from the card's leading edge. On
        // a card 343 wide, a view from 12 to 44 reads leading 12 and trailing 44; its mirror image
        // from 299 to 331 gives 343 - 331 = 12 and 343 - 299 = 44, so the same checks hold for
        // both directions.
        const auto trailing = [&](kit::View* v) { return rtl ? width - v->frame().left() : v->frame().right(); };
        kit::View* icon = card->findChild<kit::ImageView*>();
        ASSERT_NE(icon, nullptr);
        // The icon's 32 is a fixed size, while the margins around it are scaled with the screen's
        // width.
        EXPECT_EQ(icon->frame().size(), QSizeF(32, 32));
        EXPECT_DOUBLE_EQ(leading(icon), scaledToWidth(12));
        EXPECT_DOUBLE_EQ(icon->frame().center().y(), height / 2);
        // The start of the text column: the margin, the icon and the gap after it. The title, the
        // direction and the name all begin here.
        const double text = scaledToWidth(12) + 32 + scaledToWidth(12);
        EXPECT_DOUBLE_EQ(leading(card->titleLabel()), text);
        EXPECT_DOUBLE_EQ(card->titleLabel()->frame().top(), scaledToWidth(13));
        kit::Label* type = card->typeLabel();
        EXPECT_DOUBLE_EQ(leading(type), text);
        EXPECT_DOUBLE_EQ(type->frame().bottom(), height - scaledToWidth(13));
        // The labels from here on are chained, each starting where the text before it ends, so
        // their places depend on measured text widths and are compared with a small tolerance.
        EXPECT_NEAR(leading(card->numberLabel()), trailing(type) + scaledToWidth(4), 0.01);
        EXPECT_NEAR(leading(card->priceTitleLabel()), trailing(card->numberLabel()) + scaledToWidth(4), 0.01);
        EXPECT_NEAR(leading(card->priceLabel()), trailing(card->priceTitleLabel()) + scaledToWidth(2), 0.01);
        for (kit::Label* l : {card->numberLabel(), card->priceTitleLabel(), card->priceLabel()})
            EXPECT_NEAR(l->frame().center().y(), type->frame().center().y(), 0.01);
        // The name has no gap of its own below it: its bottom edge is the top edge of the
        // direction label.
        EXPECT_DOUBLE_EQ(card->appNameLabel()->frame().bottom(), type->frame().top());
        EXPECT_DOUBLE_EQ(leading(card->appNameLabel()), text);
        EXPECT_DOUBLE_EQ(trailing(card->appNameLabel()), width - scaledToWidth(12));
    }
}

// Every placed order is counted for the attribution service, a demo one ("1") by its own token and
// any other as real; only with one-click trading on does it also show its card.
TEST(TradeMessage, APlacedOrderIsCountedAlwaysAndShowsItsCardOnlyInOneClickMode) {
    // The rows pair both settings of one-click trading with demo and other orders. The empty mode
    // is there to show that an order which names no mode is counted as real.
    const struct {
        bool quick;
        const char* demoMode;
        const char* token;
    } cases[] = {{false, "1", "p9ty5g"}, {false, "0", "e1vm8h"}, {true, "", "e1vm8h"}, {true, "1", "p9ty5g"}};
    // Numbers the orders BV-Q1 to BV-Q4. With one shared number, the second one-click case would
    // find it claimed and show no card.
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.quick << c.demoMode);
        kit::Window window(kit::DeviceProfile::phone());
        window.setRootViewController(new kit::ViewController);
        window.makeKeyAndVisible();
        // The log is shared by the whole program, so it is emptied before each order for the count
        // of one below to hold.
        BVServiceLog::clear();
        BVUserDefaults::set(c.quick, BVUserDefaultsKey::quickOrder);
        BVTradeConfigModel order;
        order.ordersn = QStringLiteral("BV-Q%1").arg(++n);
        order.demoMode = QLatin1String(c.demoMode);
        order.nums = QStringLiteral("0.3");
        order.buyType = QStringLiteral("1");
        BVOrderPlacedHandler::handle(order);
        const auto counted = BVServiceLog::calls(QStringLiteral("attribution"));
        ASSERT_EQ(counted.size(), 1);
        // The first argument of the call is the token and the second a map that carries the
        // order's lots as text.
        EXPECT_EQ(counted.first().arguments.value(0).toString(), QLatin1String(c.token));
        EXPECT_EQ(counted.first().arguments.value(1).toMap().value(QStringLiteral("number")).toString(), "0.3");
        // One comparison covers both directions: a card is required in one-click mode and
        // forbidden outside it.
        EXPECT_EQ(qobject_cast<BVTradeOpenSuccessView*>(BVFloatingEntry::current()) != nullptr, c.quick);
    }
    // The setting is stored outside the test, so it is switched off again for those that follow.
    BVUserDefaults::set(false, BVUserDefaultsKey::quickOrder);
}

TEST(TradeMessage, TheStreamsOpenedNoticeAndTheOrdersAnswerShareOneCardPerOrder) {
    kit::Window window(kit::DeviceProfile::phone());
    window.setRootViewController(new kit::ViewController);
    window.makeKeyAndVisible();
    // Connects the user stream's notices to the card; it has to happen before the presenter is
    // asked to show one.
    BVOrderPlacedHandler::installUserStreamNotices();
    // The shared presenter keeps the claims that announce also consults, which is how the two
    // sources learn of each other's cards.
    auto& presenter = BVUserSocketManager::shared().presenter();
    // The stream's event first: its card shows; the order's answer after it adds none.
    ASSERT_TRUE(presenter.claimOpenNotice("BV-S1"));
    // The claim comes before the show, in the order a stream event would take. The sixth text is
    // the instrument name checked below, the last one the order number.
    presenter.showOpenNotice({QStringLiteral("T"), QStringLiteral("B"), QStringLiteral("1lot"), QStringLiteral("P"), QStringLiteral("2"),
                              QStringLiteral("XAUUSD"), QStringLiteral("BV-S1")});
    auto* card = qobject_cast<BVTradeOpenSuccessView*>(BVFloatingEntry::current());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->appNameLabel()->text(), "XAUUSD");
    BVTradeConfigModel order;
    // The number alone decides whether a card is due, so the other fields can stay empty.
    order.ordersn = QStringLiteral("BV-S1");
    BVOrderPlacedHandler::announce(order);
    EXPECT_EQ(BVFloatingEntry::current(), card);
    // The answer first: the stream's event finds the order claimed.
    order.ordersn = QStringLiteral("BV-S2");
    // Announcing claims the number on the way, so the claim that follows for the same number is
    // refused.
    BVOrderPlacedHandler::announce(order);
    EXPECT_FALSE(presenter.claimOpenNotice("BV-S2"));
    // An order without a number is always shown.
    EXPECT_TRUE(BVOrderPlacedHandler::claim(QString()));
    // Asked a second time because only the repeat shows that an empty number is not remembered as
    // claimed.
    EXPECT_TRUE(BVOrderPlacedHandler::claim(QString()));
}

TEST(TradeMessage, TheCloseAllSummaryGrowsWithItsProductsAndLeavesTheOpenedCardAlone) {
    using BVShowTradeMessage::closeAllAttributes;
    // The rows fit a base of 40 points and 2 s with 40 points and half a second for each product:
    // three products give 40 + 120 = 160 and 2 + 1.5 = 3.5. No products leaves the base.
    const struct {
        int products;
        double height, seconds;
    } rows[] = {{1, 80, 2.5}, {3, 160, 3.5}, {0, 40, 2}};
    for (const auto& row : rows) {
        EXPECT_DOUBLE_EQ(closeAllAttributes(row.products).height, scaledToWidth(row.height)) << row.products;
        EXPECT_DOUBLE_EQ(closeAllAttributes(row.products).displayDuration, row.seconds) << row.products;
    }
    // The opened card is as high as a summary of one product but stays 2 s instead of 2.5, so the
    // two sets of attributes must remain separate.
    EXPECT_DOUBLE_EQ(BVShowTradeMessage::tradeMessageAttributes().height, scaledToWidth(80));
    EXPECT_DOUBLE_EQ(BVShowTradeMessage::tradeMessageAttributes().displayDuration, 2);
}

// The one-click trading sheets, the success page's box that turns one-click trading on through
// them, and the strategy order's take-profit and stop-loss rows.
namespace {

// Gives each test a page to present sheets on, with one-click trading switched off, and collects
// what is announced about that setting. The setting is stored outside the fixture, so it is reset
// both before and after a test.
class OneClickSheetTest : public bvtest::WindowTest {
protected:
    kit::ViewController* page = new kit::ViewController;
    // The values announced with switchOneClickOpen, in the order they came.
    QList<QVariant> posted;
    // Ends the observer that writes to posted. Declared after it, the bag is destroyed first, so
    // no notification can reach a list that is gone.
    rx::DisposeBag bag;
    void SetUp() override {
        window->setRootViewController(page);
        window->makeKeyAndVisible();
        BVUserDefaults::set(false, BVUserDefaultsKey::quickOrder);
        sys::NotificationCenter::defaultCenter().addObserver(BVNotificationName::switchOneClickOpen, [this](const sys::Notification& n) {
            posted.append(n.userInfo.value(QStringLiteral("value")));
        }, bag);
    }
    void TearDown() override {
        BVUserDefaults::set(false, BVUserDefaultsKey::quickOrder);
        bvtest::WindowTest::TearDown();
    }
};

} // namespace

TEST_F(OneClickSheetTest, ConfirmRunsTheCompletionOnceBeforeClosingAndCancelRunsNothing) {
    auto* sheet = new BVOneClickAffirmAlertViewController;
    int runs = 0;
    bool presentedDuringRun = false;
    // Set before the sheet is presented. The completion looks at the page while it runs, which is
    // how the test learns that the sheet was still up at that moment.
    sheet->completion = [&] {
        ++runs;
        presentedDuringRun = page->presentedViewController() == sheet;
    };
    presentPanModal(page, sheet);
    run();
    EXPECT_EQ(sheet->titleLabel()->textAlignment(), kit::TextAlignment::Center);
    EXPECT_TRUE(sheet->loadingView()->isAnimationPlaying());
    EXPECT_EQ(sheet->loadingView()->animationName(), "quick_open_light");
    // Counts what really arrives at the button. Without it, a second tap that missed would look
    // just like one the sheet ignored.
    const auto taps = bvtest::countTaps(sheet->saveButton());
    bvtest::tapOn(window.get(), sheet->saveButton());
    // Follows the first tap without running the loop in between, so it arrives before the sheet
    // has had time to close.
    bvtest::tapOn(window.get(), sheet->saveButton());
    EXPECT_EQ(*taps, 2) << "both taps reached the button";
    run();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(presentedDuringRun);
    EXPECT_EQ(page->presentedViewController(), nullptr);

    // Uses the same counter as the first sheet, so a run caused by cancelling would raise it to 2.
    auto* cancelled = new BVOneClickAffirmAlertViewController;
    cancelled->completion = [&] { ++runs; };
    presentPanModal(page, cancelled);
    run();
    bvtest::tapOn(window.get(), cancelled->cancelButton());
    run();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(page->presentedViewController(), nullptr);
}

TEST_F(OneClickSheetTest, TheHeightGrowsWithTheDescriptionUpToTheScreenAndTheContentScrollsOnlyVertically) {
    // Both sheets are only asked for their heights and never presented, so they can live on the
    // stack.
    BVOneClickAlertViewController about;
    BVOneClickAffirmAlertViewController affirm;
    // The description is measured at the width it gets in the sheet: the screen less 16 points on
    // each side, scaled.
    const double width = screenWidth() - scaledToWidth(32);
    const double tip = wrappedTextHeight(about.tipStr, appFont(scaledToWidth(14)), width);
    // The wanted height is a fixed part, a part in the ratio 978 to 720 and the wrapped text, cut
    // off at the screen less the navigation bar. For a width of 343 the middle part is about
    // 252.5. The multiplication comes first and is done in double; 720 / 978 alone would be an
    // integer division and give 0.
    EXPECT_DOUBLE_EQ(about.sheetHeight(), std::min(screenHeight() - navigationBarTotalHeight(), scaledToWidth(142) + width * 720 / 978 + tip));
    // The confirmation needs 44 scaled points more than the description sheet. The difference
    // shows only while neither sheet reaches the upper limit, since at the limit both would be
    // equally high.
    EXPECT_DOUBLE_EQ(affirm.sheetHeight() - about.sheetHeight(), scaledToWidth(186) - scaledToWidth(142));
    // 4000 letters with a space after each 20th give text that can wrap and is far too tall, so
    // the next check meets the upper limit and not the sum.
    about.tipStr = QString(4000, QLatin1Char('x')).replace(QRegularExpression("(x{20})"), "\\1 ");
    EXPECT_DOUBLE_EQ(about.sheetHeight(), screenHeight() - navigationBarTotalHeight());
    EXPECT_FALSE(about.allowsDragToDismiss());

    auto* sheet = new BVOneClickAlertViewController;
    presentPanModal(page, sheet);
    run();
    // Tries to move the content both ways; the sideways 30 must be thrown away, and the vertical
    // part is left unchecked.
    sheet->scrollView()->setContentOffset({30, 10});
    EXPECT_EQ(sheet->scrollView()->contentOffset().x(), 0);
    bvtest::tapOn(window.get(), sheet->dismissButton());
    run();
    EXPECT_EQ(page->presentedViewController(), nullptr);
}

// A rotation sets the fonts again and moves the parts: the title 28 from the top, the bottom button
// 24 above the safe area; the description sheet's scroll 22 from the sides, the confirmation's title
// 22 from the sides and its confirm button in the medium weight. A fresh sheet keeps 22, 12 and 16.
TEST_F(OneClickSheetTest, ARotationMovesTheTitleButtonsAndScrollAndSetsTheFontsAgain) {
    // Shortens the scaling, since nearly every distance below goes through it.
    const auto s = [](double v) { return scaledToWidth(v); };
    const struct {
        bool confirmation;
        double titleSide, scrollSide;  // after the rotation
    } cases[] = {{false, 16, 22}, {true, 22, 16}};
    for (const auto& c : cases) {
        // The case before this one leaves the window in landscape, and a sheet has to start
        // upright to show its first layout.
        window->setOrientation(kit::Orientation::Portrait);
        run();
        // The title, the scroll view and the height are read through the common base; the buttons
        // belong to the two sheet types and are picked in the branches. confirm stays null for the
        // description sheet, which skips the checks on it.
        BVOneClickSheetBase* sheet = nullptr;
        kit::Button* bottomButton = nullptr;
        kit::Button* confirm = nullptr;
        if (c.confirmation) {
            auto* affirm = new BVOneClickAffirmAlertViewController;
            sheet = affirm;
            presentPanModal(page, sheet);
            run();
            bottomButton = affirm->cancelButton();
            confirm = affirm->saveButton();
        } else {
            auto* about = new BVOneClickAlertViewController;
            sheet = about;
            presentPanModal(page, sheet);
            run();
            bottomButton = about->dismissButton();
        }
        const double height = sheet->view()->bounds().height();
        EXPECT_NEAR(sheet->titleLabel()->frame().top(), s(22), 0.5) << c.confirmation;
        EXPECT_NEAR(sheet->titleLabel()->frame().left(), s(16), 0.5) << c.confirmation;
        EXPECT_NEAR(sheet->scrollView()->frame().left(), s(16), 0.5) << c.confirmation;
        // The button's bottom edge is counted from the sheet's height: 12 scaled points and the
        // safe area's inset above it.
        EXPECT_NEAR(bottomButton->frame().bottom(), height - s(12) - bottomSafeAreaInset(), 0.5) << c.confirmation;
        if (confirm) { EXPECT_EQ(confirm->titleLabel()->font().weight(), QFont::DemiBold); }

        window->setOrientation(kit::Orientation::Landscape);
        run();
        // Read again because the rotation changes the sheet's height; the value from before would
        // put the button's expected place wrong.
        const double rotatedHeight = sheet->view()->bounds().height();
        EXPECT_NEAR(sheet->titleLabel()->frame().top(), s(28), 0.5) << c.confirmation;
        EXPECT_NEAR(sheet->titleLabel()->frame().left(), s(c.titleSide), 0.5) << c.confirmation;
        EXPECT_NEAR(sheet->scrollView()->frame().left(), s(c.scrollSide), 0.5) << c.confirmation;
        EXPECT_NEAR(bottomButton->frame().bottom(), rotatedHeight - s(24) - bottomSafeAreaInset(), 0.5) << c.confirmation;
        // The whole font is compared, so the size and the weight both have to be set again by the
        // rotation.
        EXPECT_EQ(sheet->titleLabel()->font(), appFont(s(18), kit::FontWeight::Medium)) << c.confirmation;
        if (confirm) { EXPECT_EQ(confirm->titleLabel()->font(), appFont(s(14), kit::FontWeight::Medium)); }
        // Dismissed without animation and followed by a run, so the page is free to present the
        // next case's sheet.
        sheet->dismiss(false);
        run();
    }
    window->setOrientation(kit::Orientation::Portrait);
    run();
}

// The tablet sheets keep the column of the shorter screen side less 200; the confirmation takes its
// completion as the property a presenter in another area sets, and runs it once.
TEST_F(OneClickSheetTest, TabletSheetsUseTheShortSideColumnAndTakeTheirCompletionAsAProperty) {
    BVOneClickAlertIpadViewController about;
    BVOneClickAffirmIpadAlertViewController affirm;
    // The shorter side is the same in both orientations, so the column keeps its width when the
    // tablet is turned.
    const double column = std::min(screenWidth(), screenHeight()) - scaledToWidth(200);
    EXPECT_DOUBLE_EQ(about.contentWidth(), column);
    const double tip = wrappedTextHeight(about.tipStr, appFont(scaledToWidth(14)), column);
    // The same sum as for the phone sheet, with 157 as the fixed part and the column in place of
    // the screen's width.
    EXPECT_DOUBLE_EQ(about.sheetHeight(), std::min(screenHeight() - navigationBarTotalHeight(), scaledToWidth(157) + column * 720 / 978 + tip));
    // The tablet's confirmation is 45 scaled points taller, against 44 on the phone. As there,
    // this needs both sheets to stay below the limit.
    EXPECT_DOUBLE_EQ(affirm.sheetHeight() - about.sheetHeight(), scaledToWidth(202) - scaledToWidth(157));

    int runs = 0;
    auto* sheet = new BVOneClickAffirmIpadAlertViewController;
    // setProperty returns true only for a property declared on the class that accepts the value;
    // for an unknown name it would store a dynamic property and return false. The assertion
    // therefore proves that a presenter knowing just the name can hand over the completion.
    ASSERT_TRUE(sheet->setProperty("completion", QVariant::fromValue(BVSheetCompletion([&] { ++runs; }))));
    presentPanModal(page, sheet);
    run();
    EXPECT_NEAR(sheet->saveButton()->frame().width(), column, 0.5);
    // As with the phone sheet, the count shows that the single run below is the sheet's doing and
    // not a lost tap.
    const auto taps = bvtest::countTaps(sheet->saveButton());
    bvtest::tapOn(window.get(), sheet->saveButton());
    bvtest::tapOn(window.get(), sheet->saveButton());
    EXPECT_EQ(*taps, 2) << "both taps reached the button";
    run();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(page->presentedViewController(), nullptr);
    auto* cancelled = new BVOneClickAffirmIpadAlertViewController;
    // Here the completion is set as a plain member, so both ways of giving it are used, and
    // cancelling must leave the counter at 1.
    cancelled->completion = [&] { ++runs; };
    presentPanModal(page, cancelled);
    run();
    bvtest::tapOn(window.get(), cancelled->cancelButton());
    run();
    EXPECT_EQ(runs, 1);
}

// A tap on the success page's box stores its new state at once; turning it on also opens the
// explanation of one-click trading, turning it off opens nothing.
TEST_F(OneClickSheetTest, TheSuccessPagesBoxStoresItsStateAtOnceAndExplainsOneClickWhenTurnedOn) {
    // The handler is registered with the shared navigator and may live longer than this test, so
    // it owns the list jointly and holds no reference to a local.
    auto opened = std::make_shared<QList<QUrl>>();
    BVURLNavigator::shared().handle(QStringLiteral("bv://page/keywords"), [opened](const QUrl& url, const QVariantMap&, QObject*) {
        opened->append(url);
        return true;
    });
    auto* success = new BVTradeSuccessViewController;
    BVTradeConfigModel order;
    order.ordersn = QStringLiteral("BV9");
    // The model is given before the sheet is presented, so the page has its order when its view is
    // built.
    success->model = order;
    presentPanModal(page, success);
    run();
    kit::Button* box = success->rememberButton();
    // Off at the start because SetUp switched the stored setting off; the two taps below then turn
    // it on and off.
    ASSERT_FALSE(box->isSelected());
    bvtest::tapOn(window.get(), box);
    run();
    EXPECT_EQ(success->presentedViewController(), nullptr) << "no confirmation first";
    EXPECT_TRUE(box->isSelected());
    EXPECT_TRUE(BVUserDefaults::boolValue(BVUserDefaultsKey::quickOrder));
    ASSERT_EQ(opened->size(), 1);
    // The texts travel as query items of the opened address. They are not plain ASCII, so they are
    // compared fully decoded.
    const QUrlQuery query(opened->first());
    EXPECT_EQ(query.queryItemValue("a", QUrl::FullyDecoded), sys::localized(QStringLiteral("快捷开仓")));
    EXPECT_EQ(query.queryItemValue("b", QUrl::FullyDecoded), sys::localized(QStringLiteral("快捷开仓描述")));
    bvtest::tapOn(window.get(), box);
    run();
    EXPECT_FALSE(box->isSelected());
    EXPECT_FALSE(BVUserDefaults::boolValue(BVUserDefaultsKey::quickOrder));
    EXPECT_EQ(opened->size(), 1) << "turning it off shows nothing";
    // One announcement for each tap, in the order of the taps; a repeated or missing one would
    // change the list.
    EXPECT_EQ(posted, (QList<QVariant>{true, false}));
}

// A card stays its 2 s and slides away by itself; one that a newer card pushes out slides off in
// 0.3 s while it shrinks to 0.7 of its size over 0.7 s, unfaded, and goes when that ends.
TEST_F(OneClickSheetTest, TradeCardsStayTheirTimeAndAPushedOneShrinksAsItSlidesAway) {
    BVShowTradeMessage::showOpenCard("A", "B", "C", "D", "E", "F");
    // A QPointer turns null once the view is deleted, which lets the test tell a card that has
    // merely left the screen from one that is gone.
    QPointer<kit::View> first = BVFloatingEntry::current();
    ASSERT_TRUE(first);
    // 1900 ms is just short of the card's 2 s. The 500 ms after it bring the total to 2400 ms,
    // past the stay and the slide away.
    run(1900);
    EXPECT_EQ(BVFloatingEntry::current(), first.data());
    run(500);
    EXPECT_EQ(BVFloatingEntry::current(), nullptr);
    // A view removed through deferred deletion exists until the deletes are processed, so they are
    // carried out before the pointer is checked.
    flushDeletes();
    EXPECT_FALSE(first);

    BVShowTradeMessage::showOpenCard("A", "B", "C", "D", "E", "F");
    QPointer<kit::View> pushed = BVFloatingEntry::current();
    // Gives the first card time to come in but not to run out, so that it is the newer card that
    // ends it.
    run(500);
    BVShowTradeMessage::showOpenCard("G", "H", "I", "J", "K", "L");
    // Stops between the two ends: the slide of 0.3 s is done, the shrinking of 0.7 s is not, so
    // the card must still exist.
    run(300);
    flushDeletes();
    ASSERT_TRUE(pushed);  // off the top already, still shrinking
    EXPECT_LE(pushed->frame().bottom(), 0.5);
    // scale() already reads the final 0.7 although the shrinking is still under way at 300 ms.
    EXPECT_DOUBLE_EQ(pushed->scale(), 0.7);
    EXPECT_DOUBLE_EQ(pushed->alpha(), 1.0);
    // 300 + 450 = 750 ms, just past the 0.7 s after which the pushed card goes.
    run(450);
    flushDeletes();
    EXPECT_FALSE(pushed);
}

// A value too long for the room beside its title keeps its one line at the right, and the title
// gives way and wraps; a short value leaves the title the whole room up to 16 before it.
TEST_F(OneClickSheetTest, TheSuccessRowsTitleGivesWayToAValueThatKeepsItsWidth) {
    // Finds a row's label by its exact text, as the page offers no accessor for single rows. Null
    // means no such label, and the assertions stop on it.
    const auto labelWithText = [](kit::ViewController* page, const QString& text) -> kit::Label* {
        for (kit::Label* l : page->view()->findChildren<kit::Label*>())
            if (l->text() == text) return l;
        return nullptr;
    };
    const QString numberTitle = sys::localized(QStringLiteral("订单ID")) + QLatin1Char(':');
    const QString accountTitle = sys::localized(QStringLiteral("交易账户")) + QLatin1Char(':');
    QString number = QStringLiteral("BV");
    // Has to be the font the rows use: the loop adds zeros until the number measures 72 percent of
    // the screen's width, and with another font it might not crowd the title.
    const QFont rowFont = appFont(scaledToWidth(12));
    while (QFontMetricsF(rowFont).horizontalAdvance(number) < screenWidth() * 0.72) number += QStringLiteral("0");
    auto* success = new BVTradeSuccessViewController;
    BVTradeConfigModel order;
    order.buyType = QStringLiteral("1");
    order.ordersn = number;
    success->model = order;
    presentPanModal(page, success);
    run();
    kit::Label* title = labelWithText(success, numberTitle);
    kit::Label* value = labelWithText(success, number);
    ASSERT_TRUE(title && value);
    // The title and the value may sit in different parents, so both are brought into the window's
    // coordinates before their edges are compared.
    const QRectF t = title->convertRect(title->bounds(), nullptr), v = value->convertRect(value->bounds(), nullptr);
    const double s16 = scaledToWidth(16);
    EXPECT_GE(v.left(), t.right() + s16 - 0.5);
    // The value has the width its text asks for, so it was neither squeezed nor cut short.
    EXPECT_NEAR(v.width(), value->intrinsicContentSize().width(), 0.5);
    // One and a half line heights separate one line from two: the value must stay below that mark
    // and the title above it.
    EXPECT_LT(v.height(), QFontMetricsF(rowFont).height() * 1.5);
    EXPECT_GT(t.height(), QFontMetricsF(rowFont).height() * 1.5);  // the title wrapped

    kit::Label* account = labelWithText(success, accountTitle);
    // The order names no demo mode, so the page shows the words for a real account, a short value
    // that leaves its title room.
    kit::Label* accountValue = labelWithText(success, sys::localized(QStringLiteral("真实账户")));
    ASSERT_TRUE(account && accountValue);
    // For a short value the title fills the row: its right edge lies exactly 16 scaled points
    // before the value, not merely somewhere to the left of it.
    EXPECT_NEAR(account->convertRect(account->bounds(), nullptr).right(), accountValue->convertRect(accountValue->bounds(), nullptr).left() - s16, 0.5);
}

// A filled order's thirteen rows start at the top of the sheet and end above its buttons; rows
// made taller by long values scroll under the finger until the last one, the fee, is clear.
TEST_F(OneClickSheetTest, TheSuccessRowsStartAtTheSheetsTopAndScrollToTheLastRow) {
    // The fee is the last row, so its place tells whether the whole list can be seen.
    const auto feeRowOf = [](BVTradeSuccessViewController* sheet) -> kit::Label* {
        for (kit::Label* l : sheet->view()->findChildren<kit::Label*>())
            if (l->text() == sys::localized(QStringLiteral("交易费")) + QLatin1Char(':')) return l;
        return nullptr;
    };
    // Climbs from a row through its parents to the nearest scroll view, however deep the row is
    // nested; null if there is none.
    const auto listOf = [](kit::View* row) -> kit::ScrollView* {
        for (QWidget* w = row->parentWidget(); w; w = w->parentWidget())
            if (auto* list = qobject_cast<kit::ScrollView*>(w)) return list;
        return nullptr;
    };
    // Both conditions are needed, because the list can reach under the buttons: a row may lie
    // inside the list and still be covered. The layout is brought up to date first so that the
    // rects are current.
    const auto shownAboveButtons = [](BVTradeSuccessViewController* sheet, kit::ScrollView* list, kit::View* row) {
        list->layoutIfNeeded();
        const QRectF rowRect = row->convertRect(row->bounds(), nullptr);
        kit::Button* resume = sheet->resumeButton();
        return list->convertRect(list->bounds(), nullptr).contains(rowRect)
               && rowRect.bottom() <= resume->convertRect(resume->bounds(), nullptr).top();
    };
    // Builds a sheet that differs only in the two values that can be long, so the short and the
    // tall lists are compared under the same conditions.
    const auto present = [&](const QString& number, const QString& name) {
        auto* sheet = new BVTradeSuccessViewController;
        BVTradeConfigModel order;
        order.buyType = QStringLiteral("1");
        order.ordersn = number;
        order.futureName = name;
        order.tradingFee = QStringLiteral("2.5");
        sheet->model = order;
        presentPanModal(page, sheet);
        run();
        return sheet;
    };

    BVTradeSuccessViewController* sheet = present(QStringLiteral("BV10"), QStringLiteral("EURUSD"));
    kit::Label* fee = feeRowOf(sheet);
    ASSERT_NE(fee, nullptr);
    kit::ScrollView* list = listOf(fee);
    ASSERT_NE(list, nullptr);
    const QRectF sheetRect = sheet->view()->convertRect(sheet->view()->bounds(), nullptr);
    EXPECT_NEAR(list->convertRect(list->bounds(), nullptr).top(), sheetRect.top(), 0.5);
    EXPECT_NEAR(list->contentOffset().y(), 0, 0.5) << "no room kept for a safe area the sheet is clear of";
    EXPECT_TRUE(shownAboveButtons(sheet, list, fee));
    // Ends the first sheet, so that the page can present the second one.
    sheet->resumeAction();
    run();

    // Values that make two titles wrap: the rows outgrow the room.
    QString number = QStringLiteral("BV"), name = QStringLiteral("N");
    const QFont rowFont = appFont(scaledToWidth(12));
    while (QFontMetricsF(rowFont).horizontalAdvance(number) < screenWidth() * 0.72) number += QStringLiteral("0");
    while (QFontMetricsF(rowFont).horizontalAdvance(name) < screenWidth() * 0.72) name += QStringLiteral("n");
    sheet = present(number, name);
    // The label and the list found before belong to the first sheet, so both are looked up again
    // in the new one.
    fee = feeRowOf(sheet);
    ASSERT_NE(fee, nullptr);
    list = listOf(fee);
    // A condition for the rest: if the fee were already clear of the buttons, the drag below would
    // prove nothing.
    ASSERT_FALSE(shownAboveButtons(sheet, list, fee)) << "the taller rows reach under the buttons";
    // A slow drag up the list, held before it lifts.
    const QRectF shown = list->convertRect(list->bounds(), nullptr);
    const double x = shown.center().x();
    bvtest::mouse(window.get(), QEvent::MouseButtonPress, {x, shown.bottom() - 40});
    // Moves 10 points per 16 ms from 40 above the list's lower edge to 40 below its upper one. On
    // a list 500 high that is 420 points of travel, which has to be more than the rows stick out.
    for (double y = shown.bottom() - 40; y >= shown.top() + 40; y -= 10) {
        run(16);
        bvtest::mouse(window.get(), QEvent::MouseMove, {x, y});
    }
    // Resting before the release takes the speed out of the drag, so the end position comes from
    // the finger and not from a fling.
    run(200);
    bvtest::mouse(window.get(), QEvent::MouseButtonRelease, {x, shown.top() + 40});
    // Leaves time for the list to come to rest, also if the drag pulled it beyond its end.
    run(600);
    // The furthest offset is the content's height less the visible height; a larger one would
    // leave a gap under the fee.
    EXPECT_NEAR(list->contentOffset().y(), list->contentSize().height() - list->bounds().height(), 0.5);
    EXPECT_TRUE(shownAboveButtons(sheet, list, fee));
}

TEST(StrategyProtectionRows, AnOutOfRangeValueKeepsTheSwitchOffAndExplainsWhy) {
    BVTakeProfitRowView takeProfit;
    BVStopLossRowView stopLoss;
    EXPECT_EQ(takeProfit.tpTitleLabel()->text(), sys::localized(QStringLiteral("止盈")));
    EXPECT_EQ(takeProfit.a, sys::localized(QStringLiteral("止盈价格超出范围")));
    EXPECT_EQ(stopLoss.tpTitleLabel()->text(), sys::localized(QStringLiteral("止损")));
    EXPECT_EQ(stopLoss.a, sys::localized(QStringLiteral("止损价格超出范围")));
    // Records each value the row reports for its switch, so that a short turn to on is seen even
    // if it is taken back.
    std::vector<bool> states;
    rx::DisposeBag bag;
    bag.insert(takeProfit.isOn.asObservable().subscribe([&](bool on) { states.push_back(on); }));
    // Marks the value as unusable before the tap, since it is the tap that has to be refused.
    takeProfit.isValid = false;
    bvtest::ViewHost host;
    host.show(takeProfit, {0, 200, 375, 60});
    const auto taps = bvtest::countTaps(takeProfit.tpSwitch());
    host.tap(takeProfit.tpSwitch());
    EXPECT_EQ(*taps, 1) << "the tap reached the switch";
    EXPECT_FALSE(takeProfit.tpSwitch()->isOn());
    // The stream may report its current off state on subscribing, so the list is searched for a
    // true value and not expected to be empty.
    EXPECT_TRUE(std::find(states.begin(), states.end(), true) == states.end());
}

// Touching the switch of a row whose value cannot be used leaves it off and opens the explanation
// titled for that row; the warning button opens the same page.
TEST_F(OneClickSheetTest, AnOutOfRangeProtectionRowsSwitchStaysOffAndOpensItsExplanation) {
    // Owned jointly with the handler for the same reason as in the success page's test: the
    // navigator is shared and may keep the handler.
    auto opened = std::make_shared<QList<QUrl>>();
    BVURLNavigator::shared().handle(QStringLiteral("bv://page/keywords"), [opened](const QUrl& url, const QVariantMap&, QObject*) {
        opened->append(url);
        return true;
    });
    auto* takeProfit = new BVTakeProfitRowView;
    auto* stopLoss = new BVStopLossRowView;
    struct Case {
        BVBaseRowView* row;
        const char* title;
        const char* explanation;
    };
    // Rows 60 high placed 80 apart leave a gap of 20, at 200 and 280, so a tap on one cannot land
    // on the other.
    double top = 200;
    // Both rows are placed and marked before either is tapped, so the second loop also shows that
    // a tap opens the explanation of its own row.
    for (const Case& c : {Case{takeProfit, "止盈", "止盈价格超出范围"}, Case{stopLoss, "止损", "止损价格超出范围"}}) {
        page->view()->addSubview(c.row);
        c.row->setFrame({0, top, screenWidth(), 60});
        top += 80;
        c.row->isValid = false;
        c.row->b = QStringLiteral("why");
    }
    run();
    for (const Case& c : {Case{takeProfit, "止盈", "止盈价格超出范围"}, Case{stopLoss, "止损", "止损价格超出范围"}}) {
        EXPECT_EQ(c.row->tpTitleLabel()->text(), sys::localized(QString::fromUtf8(c.title)));
        // Emptied for each row, so the counts of one and two below start afresh.
        opened->clear();
        // Once true it stays true, so a switch that turns on and straight back off is still
        // noticed.
        bool turnedOn = false;
        // Lives for one round and is declared after turnedOn, so the subscription ends before the
        // flag it writes to.
        rx::DisposeBag rowBag;
        rowBag.insert(c.row->isOn.asObservable().subscribe([&](bool on) { turnedOn = turnedOn || on; }));
        kit::Switch* toggle = c.row->tpSwitch();
        bvtest::tapOn(window.get(), toggle);
        run();
        EXPECT_FALSE(toggle->isOn()) << c.title;
        EXPECT_FALSE(turnedOn) << c.title;
        ASSERT_EQ(opened->size(), 1) << c.title;
        // The address is taken apart to check that the title belongs to this row and that the text
        // set on the row arrives unchanged.
        const QUrlQuery query(opened->first());
        EXPECT_EQ(query.queryItemValue("a", QUrl::FullyDecoded), sys::localized(QString::fromUtf8(c.explanation))) << c.title;
        EXPECT_EQ(query.queryItemValue("b", QUrl::FullyDecoded), "why") << c.title;
        kit::Button* warn = c.row->warnButton();
        // The button is tapped only where the row shows it. The count of two is then the switch's
        // page and the button's own.
        if (!warn->isHidden()) {
            bvtest::tapOn(window.get(), warn);
            run();
            EXPECT_EQ(opened->size(), 2) << c.title;
        }
    }
}
