// Pictures of the activity centre against the simulated broker: the list, a campaign counting
// down (top and scrolled, so that the bar shows), one that has ended, its sheet with the demo
// notice, the limited-offer sheet, and my vouchers' three pages; on phone and tablet in both
// themes and in Arabic. Written to $BV_SCREENSHOT_DIR, else into the test's data folder.
#include "base/alert/BVAlertView.h"
#include "base/sheet/BVLimitedOfferViewController.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/BVLanguageManager.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/stores/BVAccountStore.h"
#include "foundation/stores/BVAppStores.h"
#include "foundation/stores/BVSessionStore.h"
#include "home/activities/BVActivityDetailModeViewController.h"
#include "home/activities/BVActivityDetailTable.h"
#include "home/activities/BVActivityDetailViewController.h"
#include "home/activities/BVActivityListViewController.h"
#include "home/vouchers/BVGiftCouponsSubViewController.h"
#include "home/vouchers/BVGiftCouponsViewController.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/list/TableView.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Screenshot.h"
#include "kit/controller/Window.h"
#include "network/BVApiManager.h"
#include "network/BVBaseURLManager.h"
#include "simulator/SimServer.h"
#include "support/Looks.h"
#include "support/PacedTime.h"
#include "support/RunningSimulator.h"
#include "support/Taps.h"
#include "support/TestSupport.h"
#include "sys/JSON.h"

#include <QCoreApplication>
#include <functional>
#include <gtest/gtest.h>

// Signs in to an in-process simulated server, then renders nine screens in each of six looks and
// saves 54 PNG files. Each screen is a name paired with a setup function that drives a fresh
// window and returns true once its content is there; the loop at the end applies the look, builds
// the window, runs the setup, lets time settle and takes the picture. The session, token, account
// mode, scheduler and base URLs are process-wide state, so they are filled before the first window
// exists and emptied after the last. The checks cover loading, rendering and saving, and no image
// is compared with a reference.
TEST(ActivityPictures, ListDetailSheetAndVouchers) {
    const QString dir = bvtest::shotsFolder();
    bvtest::PacedTime time;
    std::unique_ptr<SimServer> server = bvtest::startSimulator();
    ASSERT_TRUE(server);
    BVBaseURLManager::shared().setBaseURLs({server->baseUrl().toString()});
    // The API manager keeps using this clock, which belongs to the local time object, so the
    // scheduler is set back to null before the test returns.
    BVApiManager::shared().setScheduler(time.clock);
    // Logging in through the server's state yields a token without passing through a login screen.
    // The same token then gives the user id and record, so the stored token and the user model
    // describe one account.
    const auto token = server->state().login(QStringLiteral("verified@brisvale.example"), QString(), QStringLiteral("Demo1234!"));
    ASSERT_TRUE(token);
    BVUserDefaults::set(*token, BVUserDefaultsKey::token);
    const QString userId = server->state().userIdForToken(*token).value_or(QString());
    BVAppStores::session().userModel().accept(BVUserModel(sys::JSON(server->state().userRecord(userId))));
    // Nothing reads this object again; it matters through its lifetime, which spans all the looks
    // applied below.
    const bvtest::LooksRestored restored;

    using bvtest::Look;
    using Setup = std::function<bool(kit::Window&, kit::NavigationController*)>;
    // Builds a setup for one campaign and scroll position. Both values are captured by copy
    // because the returned function runs long after this call has ended; the id pointer stays
    // valid as it points at a string literal.
    const auto detail = [](const char* id, double scroll) {
        return [id, scroll](kit::Window& window, kit::NavigationController* navigation) {
            auto* page = new BVActivityDetailViewController(BVAppStores::session().userModel().asObservable());
            page->id = QString::fromLatin1(id);
            navigation->pushViewController(page, false);
            // The table may not exist yet, so it is tested before its rows. The offset is set only
            // after rows have arrived and been laid out, so that 260 scrolls real content.
            if (!bvtest::waitUntil([&] { return page->table() && !page->table()->datas().isEmpty(); })) return false;
            window.layoutIfNeeded();
            page->table()->tableView()->setContentOffset({0, scroll});
            return true;
        };
    };
    const std::pair<const char*, Setup> shots[] = {
        {"activity-list", [](kit::Window&, kit::NavigationController* navigation) {
             auto* list = new BVActivityListViewController;
             navigation->pushViewController(list, false);
             // Exactly 15 entries must be listed, so a change in the simulator's campaigns has to
             // be matched here.
             return bvtest::waitUntil([&] { return list->list().size() == 15; });
         }},
        {"activity-detail", detail("1", 0)},
        {"activity-detail-scrolled", detail("1", 260)},
        {"activity-detail-ended", detail("2", 0)},
        {"activity-sheet-demo", [](kit::Window&, kit::NavigationController* navigation) {
             // Set before the sheet is created; the loop puts the value back to 0 ahead of the
             // next shot.
             BVAccountStore::shared().demoAccount().accept(QStringLiteral("1"));
             auto* sheet = new BVActivityDetailModeViewController(BVAppStores::session().userModel().asObservable());
             sheet->id = QStringLiteral("1");
             presentPanModal(navigation->topViewController(), sheet);
             // Rows and the end of the presentation can come in either order, so both are awaited.
             return bvtest::waitUntil([&] { return !sheet->table()->datas().isEmpty() && !sheet->isBeingPresented(); });
         }},
        {"activity-offer-sheet", [](kit::Window&, kit::NavigationController* navigation) {
             BVLimitedOfferViewController::present(navigation->topViewController(),
                                                   {"Euro / US Dollar", "Gold", "British Pound / US Dollar", "Oil", "Nasdaq 100"}, nullptr, nullptr);
             // The product names are passed in directly, which leaves only the presentation to
             // wait for.
             return bvtest::waitUntil([&] { return !navigation->topViewController()->presentedViewController()->isBeingPresented(); });
         }},
        {"vouchers-usable", [](kit::Window&, kit::NavigationController* navigation) {
             auto* screen = new BVGiftCouponsViewController;
             navigation->pushViewController(screen, false);
             return bvtest::waitUntil([&] {
                 // The cast gives null for a missing page or one of another type, and the wait
                 // then simply continues.
                 auto* page = qobject_cast<BVGiftCouponsSubViewController*>(screen->madePage(0));
                 return page && !page->list().isEmpty();
             });
         }},
        {"vouchers-used", [](kit::Window& window, kit::NavigationController* navigation) {
             auto* screen = new BVGiftCouponsViewController;
             navigation->pushViewController(screen, false);
             window.layoutIfNeeded();
             // Layout comes first so that the title button has its place when tapped. The button
             // index and the page index awaited below must agree: 1 here, 2 for the expired
             // vouchers.
             bvtest::tapOn(&window, screen->titleButtons().at(1));
             return bvtest::waitUntil([&] {
                 auto* page = qobject_cast<BVGiftCouponsSubViewController*>(screen->madePage(1));
                 return page && !page->list().isEmpty();
             });
         }},
        {"vouchers-expired", [](kit::Window& window, kit::NavigationController* navigation) {
             auto* screen = new BVGiftCouponsViewController;
             navigation->pushViewController(screen, false);
             window.layoutIfNeeded();
             bvtest::tapOn(&window, screen->titleButtons().at(2));
             return bvtest::waitUntil([&] {
                 auto* page = qobject_cast<BVGiftCouponsSubViewController*>(screen->madePage(2));
                 return page && !page->list().isEmpty();
             });
         }},
    };
    // The look is applied before any of its windows is built. Arabic is taken only with the middle
    // field at 0, which gives six looks rather than eight.
    for (const Look look : {Look{false, 0, "en"}, Look{false, 1, "en"}, Look{true, 0, "en"}, Look{true, 1, "en"}, Look{false, 0, "ar"}, Look{true, 0, "ar"}}) {
        look.apply();
        for (const auto& [name, setup] : shots) {
            BVAccountStore::shared().demoAccount().accept(QStringLiteral("0"));
            auto window = std::make_unique<kit::Window>(look.profile());
            window->setLanguage(look.languageCode());
            // An empty controller is the root, so pushed screens lie above it and the two sheets
            // appear over a blank page.
            auto* navigation = new kit::NavigationController(new kit::ViewController);
            window->setRootViewController(navigation);
            window->makeKeyAndVisible();
            window->layoutIfNeeded();
            // A setup that returns false ends the whole test, with the shot's name in the message.
            ASSERT_TRUE(setup(*window, navigation)) << name;
            time.settle(400);
            window->layoutIfNeeded();
            const QImage image = kit::renderView(window.get());
            ASSERT_FALSE(image.isNull());
            // A failed save is recorded and the loop goes on, unlike a null image. The look's
            // suffix keeps the six pictures of one screen from overwriting each other.
            EXPECT_TRUE(kit::saveScreenshot(image, QStringLiteral("%1/%2-%3.png").arg(dir, QString::fromLatin1(name), look.suffix())));
            window.reset();
            // Objects released with deleteLater normally wait for the event loop; delivering those
            // events here removes them before the next window is built.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    BVAccountStore::shared().demoAccount().accept(QString());
    BVAppStores::session().userModel().accept(std::nullopt);
    BVUserDefaults::set(QVariant(), BVUserDefaultsKey::token);
    BVApiManager::shared().setScheduler(nullptr);
    BVBaseURLManager::shared().setBaseURLs({});
}
