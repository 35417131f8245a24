// Pictures of the home tab (top, and scrolled with the back-to-top item's state), the
// announcement and coupon popups and the statement sheet, on phone and tablet in both themes and
// in Arabic. Written to $BV_SCREENSHOT_DIR, else into the test's data folder.
#include "base/sheet/BVPanModal.h"
#include "foundation/BVLanguageManager.h"
#include "foundation/models/home/BVAfficheModel.h"
#include "foundation/models/home/BVHomeCouponModel.h"
#include "foundation/models/account/BVStatementModel.h"
#include "foundation/stores/BVStartupPopupsStore.h"
#include "home/endpoints/BVHomeEndpoints.h"
#include "home/home/BVHomeViewController.h"
#include "home/home/BVHomeViewModel.h"
#include "home/home/BVStatementUpdateViewController.h"
#include "home/popups/BVHomeCouponViewModel.h"
#include "home/popups/BVPopupViews.h"
#include "base/alert/BVToastService.h"
#include "kit/anim/Clock.h"
#include "kit/controller/NavigationController.h"
#include "kit/scroll/ScrollView.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Screenshot.h"
#include "kit/controller/Window.h"
#include "kit/text/Label.h"
#include "rx/TestScheduler.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "support/FakeRequests.h"
#include "support/Looks.h"
#include "support/TestSupport.h"
#include "base/Pictures.h"
#include "sys/JSON.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Expects one shown label with `text` whole: inside the window and every superview that clips. The
// notice strip is a carousel that keeps a copy of each slide out of its view, clipped.
void expectOneShownWhole(kit::Window& window, const QString& text) {
    // A label passes when its frame, its text and its clipping ancestors all agree; the first
    // failed check ends the walk with false.
    const auto whole = [&](kit::Label* label) {
        // Trimming half a unit from each side forgives rounding: a label starting at x = -0.3 is
        // tested from 0.2 and passes, one starting at -0.8 is tested from -0.3 and fails.
        const QRectF frame = basetest::frameInWindow(label).adjusted(0.5, 0.5, -0.5, -0.5);
        // The frame alone is not enough, since a label can sit fully inside the window and still
        // have its text shortened.
        if (!window.bounds().contains(frame) || label->isTruncated()) return false;
        for (const kit::View* up = label->superview(); up; up = up->superview())
            if (up->clipsToBounds() && !basetest::frameInWindow(up).contains(frame)) return false;
        return true;
    };
    const auto labels = basetest::shownLabels(&window, text);
    // One whole label suffices, so clipped copies do no harm. With no label found, any_of is false
    // and the check fails too; the printed count tells an absent text (0 shown) from a cut one.
    EXPECT_TRUE(std::ranges::any_of(labels, whole)) << "\"" << text.toStdString() << "\" shows whole (" << labels.size() << " shown)";
}

// Builds the data for the statement sheet. The item types repeat those in changedTypes, and the
// item names are among the texts the test looks for, so change them together.
BVStatementModel pictureStatement() {
    BVStatementModel statement;
    statement.hasUpdate = true;
    statement.announcement.id = QStringLiteral("9");
    statement.announcement.title = QStringLiteral("We updated our terms");
    statement.announcement.content = QStringLiteral("Please read the documents below before you continue trading.");
    statement.announcement.changedTypes = {QStringLiteral("terms"), QStringLiteral("privacy")};
    for (const char* type : {"terms", "privacy"}) {
        BVStatementItemModel item;
        item.type = QString::fromLatin1(type);
        // The name is derived from the type: "terms" gives "Client terms" and "privacy" gives
        // "Client privacy", the strings expected in the sheet.
        item.name = QStringLiteral("Client %1").arg(QLatin1String(type));
        item.url = QStringLiteral("https://brisvale.example/");
        statement.statements.append(item);
    }
    return statement;
}

} // namespace

// Takes each shot in each look with a new window and page, moves the clock by hand, saves the
// picture and then checks the views it was made from. Five looks by five shots give 25 pictures.
TEST(HomePictures, TabPopupsAndSheet) {
    const QString dir = bvtest::shotsFolder();
    auto clock = rx::TestScheduler::make();
    // Stays in scope for the whole test, so the page's timed steps follow the advanceBy calls
    // below instead of real time.
    kit::Clock::Mock mock(clock);
    const bvtest::LooksRestored restored;
    // One set of canned answers serves the page and the coupon view model in every shot, so it is
    // filled before the loops begin.
    auto requests = std::make_shared<bvtest::FakeRequests>();
    requests->answers[BVCase::homeBanner] = sys::JSON(QJsonArray{QJsonObject{{"id", "1"}, {"url", "bv://page/root?a=1"}}});
    requests->answers[BVCase::homeNotice] =
        sys::JSON(QJsonArray{QJsonObject{{"id", "31"}, {"title", "Holiday trading hours for metals and indices"}}});
    requests->answers[BVCase::userActiveBanner] = sys::JSON(QJsonArray());
    // The popup views are built below without this text, so it has to be in the shared store
    // before they are created.
    BVStartupPopupsStore::shared().afficheData().accept(BVAfficheModel(sys::JSON(QJsonObject{
        {"id", "5"}, {"title", "Scheduled maintenance"}, {"content", "<p>Trading pauses on Saturday from 02:00 to 04:00 UTC.</p>"}})));
    BVStartupPopupsStore::shared().homeCoupon().accept(BVHomeCouponModel(sys::JSON(QJsonObject{{"id", "55"}, {"name", "Welcome bonus"}, {"money", "20"}})));

    using bvtest::Look;
    enum class Shot { top, scrolled, affiche, coupon, statement };
    const std::pair<Shot, const char*> shots[] = {{Shot::top, "home-top"},
                                                  {Shot::scrolled, "home-scrolled"},
                                                  {Shot::affiche, "home-announcement-popup"},
                                                  {Shot::coupon, "home-coupon-popup"},
                                                  {Shot::statement, "home-statement-sheet"}};
    for (const Look look : {Look{false, 0, "en"}, Look{false, 1, "en"}, Look{true, 0, "en"}, Look{true, 1, "en"}, Look{false, 0, "ar"}}) {
        look.apply();
        for (const auto& [shot, name] : shots) {
            // A new window for every shot keeps a scroll offset, popup or sheet from carrying over
            // into the next picture.
            auto window = std::make_unique<kit::Window>(look.profile());
            window->setLanguage(look.languageCode());
            window->makeKey();
            BVHomeServices services;
            services.requests = requests;
            auto* home = new BVHomeViewController(services);
            window->setRootViewController(new kit::NavigationController(home));
            window->layoutIfNeeded();
            // Gives the page time to take in its answers; the second layout then places what
            // arrived. With the later 400 ms, the picture is taken at 1400 ms, before the strip's
            // 2 s step.
            clock->advanceBy(std::chrono::milliseconds(1000));
            window->layoutIfNeeded();
            // Both pointers stay null in shots that do not set them, and the checks after the
            // picture rely on that.
            kit::View* popup = nullptr;
            kit::ViewController* sheet = nullptr;
            QStringList texts;  // the fed data, shown whole
            switch (shot) {
            case Shot::top: texts = {QStringLiteral("Holiday trading hours for metals and indices")}; break;
            // Scrolls by exactly the header height, which the offset check below compares against.
            // No texts are listed, as the notice leaves with the header.
            case Shot::scrolled: home->mainScrollView()->setContentOffset({0, home->headerHeight()}); break;
            case Shot::affiche: {
                popup = new BVAfficheView({});
                // Added to the window itself, after the root page, so that it lies over the
                // navigation bar as well; the frame is set by hand to fill the window.
                window->addSubview(popup);
                popup->setFrame(window->bounds());
                texts = {QStringLiteral("Scheduled maintenance")};
                break;
            }
            case Shot::coupon: {
                popup = new BVHomeCouponView(std::make_unique<BVHomeCouponViewModel>(BVHomeCouponViewModel::Services{requests, BVToastService::app()}));
                window->addSubview(popup);
                popup->setFrame(window->bounds());
                texts = {QStringLiteral("Welcome bonus")};
                break;
            }
            case Shot::statement: {
                auto* statement = new BVStatementUpdateViewController;
                statement->setStatement(pictureStatement());
                presentPanModal(home, statement);
                sheet = statement;
                texts = {QStringLiteral("We updated our terms"), QStringLiteral("Client terms"), QStringLiteral("Client privacy")};
                break;
            }
            }
            // Short of the announcement strip's next slide (every 2 s), so that a notice shows.
            clock->advanceBy(std::chrono::milliseconds(400));
            window->layoutIfNeeded();
            const QImage image = kit::renderView(window.get());
            ASSERT_FALSE(image.isNull());
            // The shot name and the look's suffix together make the file name, "home-top-" plus
            // suffix for instance, so both must stay unique or one picture overwrites another. A
            // failed save is reported without stopping the run.
            EXPECT_TRUE(kit::saveScreenshot(image, QStringLiteral("%1/%2-%3.png").arg(dir, QString::fromLatin1(name), look.suffix())));
            SCOPED_TRACE(testing::Message() << name << " " << look.suffix().toStdString());
            EXPECT_TRUE(!popup || (popup->isVisibleTo(window.get()) && basetest::frameInWindow(popup) == window->bounds())) << "the popup covers the window";
            // In shots without a sheet this compares with null, so an unexpected presentation
            // fails here.
            EXPECT_EQ(home->presentedViewController(), sheet);
            if (sheet) {
                const QRectF frame = basetest::frameInWindow(sheet->view());
                // The sheet must leave a gap at the top and reach the bottom within one unit: in a
                // window 800 high, a bottom edge at 799 passes and one at 798 fails.
                EXPECT_TRUE(sheet->view()->isVisibleTo(window.get()) && frame.top() > 0 && frame.bottom() >= window->bounds().bottom() - 1)
                    << "the sheet rests on the bottom";
            }
            // Holds for the popup and sheet shots too: showing them must leave the page at offset
            // 0.
            EXPECT_EQ(home->mainScrollView()->contentOffset().y(), shot == Shot::scrolled ? home->headerHeight() : 0);
            for (const QString& text : texts) expectOneShownWhole(*window, text);
            basetest::expectNoSourceTexts(window.get());
            // The window goes first, then the deletions its teardown may have posted are run at
            // once, as no event loop runs here between shots.
            window.reset();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    // The store is shared and outlives this test, so both values are emptied to keep them from
    // showing up in later tests.
    BVStartupPopupsStore::shared().afficheData().accept(std::nullopt);
    BVStartupPopupsStore::shared().homeCoupon().accept(std::nullopt);
}
