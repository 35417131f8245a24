// The chart tag's quick price-alert sheet, the alert page on a short screen and the pictures, against
// the simulator on a loopback port. Pictures for looking at go to $BV_SCREENSHOT_DIR (else the test's
// data folder) as alerts-<screen>-<device>-<theme>.png.

#include "AlertsOnSimulator.h"
#include "chart/view/IndicatorLabelV2.h"
#include "chart/view/PriceAlertRoutes.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/palette/TextColors.h"
#include "foundation/screens/BVTradeScreenNames.h"
#include "kit/Font.h"
#include "kit/control/TextField.h"
#include "shared/keys/BVSharedUserDefaultsKeys.h"
#include "support/Keys.h"
#include "trade/palette/TradePalette.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

// Presents the sheet directly for instrument "102", with the price as a chart would write it, and
// reads the result from the simulator's book. This covers the whole way from a tap to the stored
// alert.
TEST(AlertsEndToEnd, TheQuickSheetCreatesAnAlertForItsChartsInstrument) {
    auto* host = new kit::ViewController;
    AlertsOnSimulator sim(host);
    // Set before the sheet is built. The stored 1 is what makes the alert's price_type "2" below.
    BVUserDefaults::set(1, BVUserDefaultsKey::priceDisplayKey);
    auto* popup = new BVMarketWatchPopupViewController(QStringLiteral("102"));
    popup->price = QStringLiteral("1,234.5");
    presentPanModal(host, popup);
    ASSERT_TRUE(bvtest::waitUntil([&] { return popup->isViewLoaded() && popup->settingButton(); }));
    // Lets the sheet finish rising before its buttons are tapped.
    sim.time.settle(600);
    sim.tap(popup->everyButton());
    sim.tap(popup->settingButton());
    // The request travels over a real socket, so the result is waited for and not read straight
    // after the tap.
    ASSERT_TRUE(bvtest::waitUntil([&] { return sim.book().alertCount() == 1; }));
    const QJsonObject alert = sim.book().alerts(kAlertDemoUser, QStringLiteral("102"))[0].toObject();
    // The grouping comma of "1,234.5" is gone: the sheet must turn the displayed text back into a
    // plain number before sending it.
    EXPECT_EQ(alert["price"].toString(), "1234.5");
    EXPECT_EQ(alert["price_type"].toString(), "2");
    EXPECT_EQ(alert["frequency"].toString(), "2");
    // The app learns of the change after the book has already stored the alert, so this needs a
    // wait of its own.
    ASSERT_TRUE(bvtest::waitUntil([&] { return !sim.alertChanges.isEmpty(); }));
    // The setting is shared by the whole process, so it must not stay at 1 for the tests that
    // follow.
    BVUserDefaults::set(0, BVUserDefaultsKey::priceDisplayKey);
}

// The bell of a chart's price tag, tapped in the window of a logged-in user, presents the quick
// sheet for the screen's instrument at the tag's price; its choices, tapped, make the alert.
TEST(AlertsEndToEnd, ATapOnATagsBellPresentsTheQuickSheetAtTheTagsPrice) {
    // A copy, not a reference: installChartRoutes changes the shared routes, and the last line of
    // the test puts these back.
    const PriceAlertRoutes saved = PriceAlertRoutes::shared();
    BVMarketWatchPopupViewController::installChartRoutes();
    auto* host = new kit::ViewController;
    // The tag knows a text but no instrument. The id comes from this property of the screen that
    // holds the chart, and the alert found under "102" below proves it was used.
    host->setProperty("futureId", QStringLiteral("102"));
    AlertsOnSimulator sim(host);
    auto* chart = new kit::View;
    host->view()->addSubview(chart);
    chart->setFrame(QRectF(0, 200, 375, 200));
    auto* tag = new IndicatorLabelV2(chart);
    tag->label()->setText(QStringLiteral("1,234.5"));
    tag->setGeometry(20, 80, 100, 16);
    tag->show();
    // The click goes to the bell's place on the screen, so the layout has to be done first.
    sim.window->layoutIfNeeded();
    bvtest::mouseClick(tag->alertButton(), Qt::LeftButton);
    BVMarketWatchPopupViewController* popup = nullptr;
    ASSERT_TRUE(bvtest::waitUntil([&] {
        // The cast gives null while nothing, or some other controller, is presented, so the wait
        // goes on. The pointer is kept outside the lambda for the steps after it.
        popup = qobject_cast<BVMarketWatchPopupViewController*>(host->presentedViewController());
        return popup && popup->isViewLoaded();
    })) << "the bell presents the sheet over the screen that shows the chart";
    // The sheet takes the tag's text as it stands, comma included; the comma is dropped on the way
    // to the server, as the stored "1234.5" shows.
    EXPECT_EQ(popup->price.value_or(QString()), "1,234.5");
    sim.time.settle(600);  // the sheet has risen
    sim.tap(popup->everyButton());
    sim.tap(popup->settingButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return sim.book().alertCount() == 1; }));
    const QJsonObject alert = sim.book().alerts(kAlertDemoUser, QStringLiteral("102"))[0].toObject();
    EXPECT_EQ(alert["price"].toString(), "1234.5");
    EXPECT_EQ(alert["frequency"].toString(), "2");
    ASSERT_TRUE(bvtest::waitUntil([&] { return !sim.alertChanges.isEmpty(); }));
    EXPECT_EQ(sim.alertChanges.last(), (QVariantMap{{QStringLiteral("state"), true}}));
    ASSERT_TRUE(bvtest::waitUntil([&] { return host->presentedViewController() == nullptr; })) << "the sheet closes after the success";
    // Counted at the server after the sheet has closed, so a repeated request would show here.
    EXPECT_EQ(sim.server->requestCount(QStringLiteral("app.future/price_reminder")), 1);
    PriceAlertRoutes::shared() = saved;
}

// Pictures of every screen of the feature in both themes, on a phone and a tablet, and the page once in Arabic.
// On a short screen the frequency options scroll above the set button instead of lying under it,
// and the price being typed stays above the keyboard; Return there ends the typing and sets the alert.
TEST(AlertsEndToEnd, OnAShortScreenTheOptionsAndTheTypedPriceStayInSightAndReturnSetsTheAlert) {
    // Runs in three steps on the compact phone: the layout at rest, the layout with the keyboard
    // up, then typing and Return. The page opens on its price tab for instrument "101".
    auto* page = alertPage(QStringLiteral("101"), 0);
    AlertsOnSimulator sim(page, kit::DeviceProfile::named(QStringLiteral("phone-compact")).value());
    ASSERT_TRUE(bvtest::waitUntil([&] { return alertPageLoaded(page); }));
    sim.window->layoutIfNeeded();
    kit::Button* set = page->priceVC()->settingButton();
    // The scroll view is looked up among the direct siblings of the set button, so one nested
    // deeper cannot be taken for it.
    auto* cards = set->superview()->findChild<kit::ScrollView*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(cards, nullptr);
    // Button and scroll view are both converted to window coordinates, since frames from different
    // parents cannot be compared. The 0.5 allows for rounding in the layout.
    const QRectF button = set->convertRect(set->bounds(), nullptr);
    EXPECT_LE(cards->convertRect(cards->bounds(), nullptr).bottom(), button.top() + 0.5);
    // Finds the lowest bottom edge among the views two levels below the scroll view. The content
    // must be at least that high, or the last option could not be scrolled to.
    double lastCard = 0;
    for (kit::View* card : cards->findChildren<kit::View*>(QString(), Qt::FindDirectChildrenOnly))
        for (kit::View* inner : card->findChildren<kit::View*>(QString(), Qt::FindDirectChildrenOnly)) lastCard = std::max(lastCard, inner->frame().bottom());
    EXPECT_GE(cards->contentSize().height(), lastCard) << "every option can be scrolled into sight";

    // The keyboard manager is shared by the process, so its state is noted here and put back at
    // the end. It has to be on before the field takes the focus.
    const bool managerWasOn = kit::KeyboardManager::shared().isEnabled();
    kit::KeyboardManager::shared().setEnabled(true);
    auto* field = page->priceVC()->priceView()->findChild<kit::TextField*>();
    ASSERT_NE(field, nullptr);
    field->becomeFirstResponder();
    ASSERT_TRUE(bvtest::waitUntil([&] { return kit::Keyboard::isVisible(sim.window.get()); }));
    // The keyboard is up, but the page may still have to move; the layout is brought up to date
    // before the field is measured.
    sim.window->layoutIfNeeded();
    EXPECT_LE(field->convertRect(field->bounds(), nullptr).bottom(), kit::Keyboard::frame(sim.window.get()).top() + 0.5);
    sim.picture(QStringLiteral("page-keyboard"));
    // Typed and ended with Return, as a keyboard does it (into the focused editor).
    const double buy = sim.server->stream().currentPrices(QStringLiteral("EURUSD"))->first;
    // The target is taken from the live buy price so that it cannot equal it, which would be
    // refused. A buy price of 1.08 gives "1.08500"; the five fixed decimals let the stored price
    // be compared as text.
    const QString target = QString::number(buy + 0.005, 'f', 5);
    // The keys go to whichever widget has the focus, so this must be the field's own editor, or
    // the typing would test something else.
    ASSERT_EQ(QApplication::focusWidget(), field->lineEdit());
    EXPECT_EQ(field->shownFont(), appFont(scaledToWidth(12))) << "the placeholder is regular 12, lighter than a typed price";
    bvtest::keyClicks(QApplication::focusWidget(), target);
    EXPECT_EQ(field->shownFont(), appFont(scaledToWidth(14), kit::FontWeight::Semibold));
    // The typed text reaches the button through the view model, so Return waits until the button
    // is enabled.
    ASSERT_TRUE(bvtest::waitUntil([&] { return page->priceVC()->settingButton()->isEnabled(); }));
    bvtest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(bvtest::waitUntil([&] { return sim.book().alertCount() == 1; }));
    EXPECT_EQ(sim.book().alerts(kAlertDemoUser, QStringLiteral("101"))[0].toObject()["price"].toString(), target);
    // One Return does both: it sets the alert and gives up the focus.
    EXPECT_FALSE(field->isFirstResponder());
    kit::KeyboardManager::resignFirstResponder();
    kit::KeyboardManager::shared().setEnabled(managerWasOn);
}

// Takes the pictures without comparing them to anything; what can fail here are the waits for each
// screen to fill. Every screen gets its own simulator in its own scope, so the data of one does
// not show up in the next.
TEST(AlertsEndToEnd, Pictures) {
    const int oldTheme = kit::Theme::index();
    struct Shot {
        kit::DeviceProfile profile;
        int theme;
        const char* language;
    } shots[] = {{kit::DeviceProfile::phone(), 0, "en"}, {kit::DeviceProfile::phone(), 1, "en"},
                 {kit::DeviceProfile::tablet(), 0, "en"}, {kit::DeviceProfile::tablet(), 1, "en"}, {kit::DeviceProfile::phone(), 0, "ar"}};
    for (const Shot& shot : shots) {
        kit::Theme::setIndex(shot.theme);
        BVLanguageManager::shared().setLanguage(QLatin1String(shot.language));
        // Keeps the Arabic picture from replacing the English one of the same device and theme. It
        // also marks the run that ends after its first picture.
        const QString suffix = shot.language == QLatin1String("ar") ? QStringLiteral("-ar") : QString();
        {
            auto* page = alertPage(QStringLiteral("101"), 0);
            AlertsOnSimulator sim(page, shot.profile);
            sim.window->setLanguage(QLatin1String(shot.language));
            SimAlertBook::Instrument euro{QStringLiteral("101"), QStringLiteral("Euro / US Dollar"), 5};
            // Two alerts with targets on either side of 1.08, so the list has different rows to
            // show.
            sim.book().addAlert(kAlertDemoUser, euro, 1, QStringLiteral("1.09"), 1.09, 1, 1.08);
            sim.book().addAlert(kAlertDemoUser, euro, 2, QStringLiteral("1.07"), 1.07, 2, 1.08);
            // The banner can appear later than the rest of the page, so it is waited for as well.
            ASSERT_TRUE(bvtest::waitUntil([&] { return alertPageLoaded(page) && page->bannerShown(); }));
            kit::TextField* field = page->priceVC()->priceView()->editTextField();
            bvtest::tapOn(sim.window.get(), field);
            // Selects whatever the field already holds, so the typed price replaces it and is not
            // appended.
            bvtest::keyClick(field->lineEdit(), Qt::Key_A, Qt::ControlModifier);
            bvtest::keyClicks(field->lineEdit(), QStringLiteral("1.09"));
            sim.picture(QStringLiteral("page-price") + suffix);
            // Leaves for the next shot, which also ends the scope and with it this page's
            // simulator.
            if (!suffix.isEmpty()) continue;
            bvtest::tapSegment(sim.window.get(), page->segmentView(), 1, 2);
            sim.picture(QStringLiteral("page-watch"));
            bvtest::tapSegment(sim.window.get(), page->segmentView(), 0, 2);
            page->openAlertList();
            sim.picture(QStringLiteral("list"));
            // Each overlay is dismissed before the next one is presented, so that none covers
            // another in the pictures.
            page->presentedViewController()->dismiss(false);
            auto* prompt = new BVAlertPermissionsViewController;
            presentPanModal(page->priceVC(), prompt);
            sim.picture(QStringLiteral("prompt"));
            prompt->dismiss(false);
            auto* identity = new BVAlertsNotPassedViewController;
            identity->tipsStr = sys::localized(QStringLiteral("完成身份验证即可开启盯盘提醒功能"));
            presentPanModal(page->alertVC(), identity);
            sim.picture(QStringLiteral("identity"));
            identity->dismiss(false);
        }
        if (!suffix.isEmpty()) continue;
        {
            auto* hub = new BVHubMarketViewController;
            AlertsOnSimulator sim(hub, shot.profile);
            SimAlertBook::Instrument euro{QStringLiteral("101"), QStringLiteral("Euro / US Dollar"), 5};
            // One alert and one watch are put in the book, which is why the waits below look for
            // exactly one row in each list.
            sim.book().addAlert(kAlertDemoUser, euro, 1, QStringLiteral("1.09"), 1.09, 1, 1.08);
            SimAlertBook::Watch watch;
            watch.userId = kAlertDemoUser;
            watch.futureId = QStringLiteral("101");
            watch.rapid = true;
            watch.frequency = QStringLiteral("1");
            sim.book().setWatch(watch);
            ASSERT_TRUE(bvtest::waitUntil([&] { return hub->priceList() && hub->priceList()->rows().size() == 1; }));
            sim.picture(QStringLiteral("hub"));
            hub->selectList(1, false);
            ASSERT_TRUE(bvtest::waitUntil([&] { return hub->monitorList()->rows().size() == 1; }));
            sim.picture(QStringLiteral("hub-watch"));
            auto* tip = new BVHubMarketTipView;
            BVAlertView::showAlert(tip);
            sim.picture(QStringLiteral("watch-tip"));
            // The tip is shown through a static call and not by the hub, so it is taken down
            // explicitly before the next screen.
            BVAlertView::hideAlert();
        }
        {
            auto* host = new kit::ViewController;
            const bool phone = shot.profile.name == kit::DeviceProfile::phone().name;
            // The phone shows the sheet in landscape and the tablet in portrait.
            AlertsOnSimulator sim(host, shot.profile, phone ? kit::Orientation::Landscape : kit::Orientation::Portrait);
            auto* popup = new BVMarketWatchPopupViewController(QStringLiteral("101"));
            popup->price = QStringLiteral("1.08542");
            presentPanModal(host, popup);
            sim.picture(QStringLiteral("popup"));
        }
    }
    // Theme and language are global and were changed by each shot, so later tests get English and
    // the earlier theme back.
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
    kit::Theme::setIndex(oldTheme);
}

} // namespace
