// Small views of the positions tab in a window, driven by taps: the header's advert card (its page
// dots, its close tab on the trailing corner in either direction, what a tap on an advert opens and
// from where), the stand-alone header row of a group (its look and which taps it reports) and the
// rating sheet (its height, a drag, a button, a turn of a tablet).
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "base/text/AppFont.h"
#include "foundation/formatting/TextHelpers.h"
#include "base/pager/FSPageControl.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/anim/Clock.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/text/Label.h"
#include "network/BVAPISession.h"
#include "positions/list/BVPSPositionsHeaderView.h"
#include "positions/results/BVProfitEvaluationPanelViewController.h"
#include "positions/tab/BVPSAdvertView.h"
#include "rx/TestScheduler.h"
#include "support/Looks.h"
#include "support/TestSupport.h"
#include "support/WindowTest.h"
#include "support/Taps.h"
#include "sys/Localization.h"
#include "sys/UserDefaults.h"

#include <QCoreApplication>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace {

BVAdvertModel cardAdvert(const char* id, const char* url, const char* login) {
    BVAdvertModel a;
    a.id = id;
    a.showNums = 9;
    a.pageUrl = url;
    a.loginView = login;
    sys::UserDefaults::standard().set(0, QStringLiteral("PositionAdvert") + a.id);
    return a;
}

QPointF centreOf(kit::View* view) { return view->convertRect(view->bounds(), nullptr).center(); }

struct OpenedRoute {
    QUrl url;
    QObject* context = nullptr;
};

// A language's window whose screen sits in a navigation controller, in virtual time.
struct SmallViewsWindow {
    std::shared_ptr<rx::TestScheduler> clock = rx::TestScheduler::make();
    kit::Clock::Mock mock{clock};
    bvtest::LanguageWindow shown;
    kit::ViewController* screen = new kit::ViewController;
    kit::NavigationController* navigation = new kit::NavigationController(screen);

    explicit SmallViewsWindow(const char* language) : shown(language) {
        shown.window.setRootViewController(navigation);
        run();
    }
    ~SmallViewsWindow() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // Moves the clock, lets queued work (the page dots' restyling) run and lays the window out.
    void run(int ms = 500) {
        clock->advanceBy(std::chrono::milliseconds(ms));
        QCoreApplication::processEvents();
        shown.window.layoutIfNeeded();
    }
    void tap(QPointF at) {
        bvtest::tap(&shown.window, at);
        run();
    }
};

} // namespace

// The card under the funds summary: white bars 6 × 3 two apart, the current page's 8 × 3 and
// opaque, 8 above the card's bottom; the close tab 16 × 16 in the top trailing corner, rounded on
// that corner and the one across, in English and in Arabic; a tap on it tells the header once and
// leaves the adverts and their counters alone.
TEST(PositionsAdvertCardWindow, DotsAndTheCloseTabOnTheTrailingCorner) {
    for (const char* language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        SmallViewsWindow w(language);
        auto* card = new BVPSAdvertView;
        w.screen->view()->addSubview(card);
        const double width = screenWidth() - scaledToWidth(28);
        card->setFrame({scaledToWidth(14), 200, width, scaledToWidth(80)});
        card->setAdverts({cardAdvert("d1", "bv://page/root?a=1", "0"), cardAdvert("d2", "bv://page/root?a=1", "0"),
                          cardAdvert("d3", "bv://page/root?a=1", "0")});
        w.run();

        FSPageControl* dots = card->pageControl();
        ASSERT_FALSE(dots->isHidden());
        const std::vector<FSPageIndicatorStyle> drawn = dots->indicators();
        ASSERT_EQ(drawn.size(), 3u);
        std::vector<QRectF> bars;
        for (const FSPageIndicatorStyle& dot : drawn) bars.push_back(dot.path.boundingRect().translated(dot.frame.topLeft() + dots->frame().topLeft()));
        std::sort(bars.begin(), bars.end(), [](const QRectF& a, const QRectF& b) { return a.left() < b.left(); });
        const int current = w.shown.rightToLeft ? 2 : 0;  // the first page's bar stands on the leading side
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(bars[size_t(i)].width(), scaledToWidth(i == current ? 8 : 6), 0.01) << i;
            EXPECT_NEAR(bars[size_t(i)].height(), scaledToWidth(3), 0.01) << i;
            EXPECT_NEAR(bars[size_t(i)].center().y(), card->bounds().height() - scaledToWidth(8) - scaledToWidth(3), 0.01) << i;
        }
        EXPECT_NEAR(bars[2].center().x() - bars[1].center().x(), scaledToWidth(8), 0.01) << "6 wide and 2 apart";
        EXPECT_EQ(dots->frame().width(), card->bounds().width()) << "the row of dots centred on the card";
        for (const FSPageIndicatorStyle& dot : drawn) {
            const bool isCurrent = dot.path.boundingRect().width() > scaledToWidth(7);
            EXPECT_EQ(dot.fillColor.rgba(), isCurrent ? qRgba(255, 255, 255, 255) : qRgba(255, 255, 255, 128));
        }

        const QRectF close = card->closeButton()->frame();
        EXPECT_EQ(close.size(), QSizeF(scaledToWidth(16), scaledToWidth(16)));
        EXPECT_NEAR(close.top(), 0, 0.01);
        EXPECT_NEAR(w.shown.fromTrailing(close, width), 0, 0.01) << "on the trailing corner";
        EXPECT_EQ(card->closeButton()->maskedCorners(), w.shown.rightToLeft ? unsigned(kit::TopLeftCorner | kit::BottomRightCorner)
                                                                            : unsigned(kit::TopRightCorner | kit::BottomLeftCorner));
        int closes = 0;
        card->closeAdvert = [&] { ++closes; };
        w.tap(centreOf(card->closeButton()));
        EXPECT_EQ(closes, 1);
        EXPECT_EQ(card->advertList().size(), 3);
        EXPECT_EQ(sys::UserDefaults::standard().integer(QStringLiteral("PositionAdvertd1")), 1);
    }
}

// A tap on an advert that asks for a signed-in user opens the sign-in from the screen that shows the
// card while nobody is signed in, and the advert's own page on that screen's navigation otherwise;
// one that does not ask opens its page signed out too.
TEST(PositionsAdvertCardWindow, ATapOpensTheSignInFromTheScreenOrThePageOnItsNavigation) {
    SmallViewsWindow w("en");
    auto opened = std::make_shared<QList<OpenedRoute>>();
    const auto record = [opened](const QUrl& url, const QVariantMap&, QObject* context) {
        opened->append({url, context});
        return true;
    };
    BVURLNavigator::shared().handle(QStringLiteral("bv://user/login"), record);
    BVURLNavigator::shared().handle(QStringLiteral("bv://page/root"), record);
    const struct {
        const char* login;
        bool signedIn;
        const char* route;
        bool fromScreen;
    } cases[] = {
        {"1", false, "bv://user/login", true},
        {"1", true, "bv://page/root?a=1", false},
        {"0", false, "bv://page/root?a=1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.login) + (c.signedIn ? " signed in" : " signed out"));
        if (c.signedIn) BVUserDefaults::set(QStringLiteral("advert-token"), BVUserDefaultsKey::token);
        else BVAPISession::clearToken();
        auto* card = new BVPSAdvertView;
        w.screen->view()->addSubview(card);
        card->setFrame({scaledToWidth(14), 200, screenWidth() - scaledToWidth(28), scaledToWidth(80)});
        card->setAdverts({cardAdvert("tap", "bv://page/root?a=1", c.login)});
        w.run();
        opened->clear();
        w.tap(centreOf(card));
        ASSERT_EQ(opened->size(), 1);
        EXPECT_EQ(opened->at(0).url, QUrl(QString::fromLatin1(c.route)));
        EXPECT_EQ(opened->at(0).context, c.fromScreen ? static_cast<QObject*>(w.screen) : static_cast<QObject*>(w.navigation));
        delete card;
    }
    BVAPISession::clearToken();
}

// The stand-alone group header row with its sample texts: a tap anywhere but on its close button
// reports the view's tag; the close button takes its own taps. Its hairlines are one device pixel.
TEST(PositionsGroupHeaderWindow, ATapReportsTheTagButNotOnTheCloseButton) {
    SmallViewsWindow w("en");
    auto* header = new BVPSPositionsHeaderView;
    header->tag = 7;
    QList<int> taps;
    header->positionsHeaderDidTap = [&](int tag) { taps.append(tag); };
    w.screen->view()->addSubview(header);
    header->setFrame({0, 200, screenWidth(), scaledToWidth(105)});
    w.run();
    EXPECT_EQ(header->openLabel()->text(), "45.867");
    EXPECT_EQ(header->closeButton()->frame().size(), QSizeF(scaledToWidth(14), scaledToWidth(14)));

    w.tap(centreOf(header->openLabel()));
    EXPECT_EQ(taps, QList<int>{7});
    w.tap(centreOf(header->closeButton()));
    EXPECT_EQ(taps, QList<int>{7}) << "the close button keeps its taps";
    header->positionsHeaderDidTap = nullptr;
    w.tap(centreOf(header->openLabel()));  // without a delegate nothing happens
    EXPECT_EQ(taps, QList<int>{7});

    int lines = 0;
    for (kit::View* child : header->findChildren<kit::View*>())
        if (child->frame().height() > 0 && child->frame().height() < 1.01 && child->frame().width() > screenWidth() / 2) {
            EXPECT_DOUBLE_EQ(child->frame().height(), hairlineWidth());
            ++lines;
        }
    EXPECT_EQ(lines, 2);
}

namespace {

struct RatingPanelWindow : bvtest::WindowTest {
    kit::ViewController* page = new kit::ViewController;
    BVProfitEvaluationPanelViewController* panel = new BVProfitEvaluationPanelViewController;
    int online = 0, email = 0, later = 0;
    bool closedFirst = false;

    void present() {
        window->setRootViewController(new kit::NavigationController(page));
        window->makeKeyAndVisible();
        run();
        panel->onlineCompletion = [this] { ++online; };
        panel->emailCompletion = [this] { ++email; };
        panel->cancelCompletion = [this] {
            ++later;
            closedFirst = page->presentedViewController() == nullptr;
        };
        presentPanModal(page, panel);
        run();
        ASSERT_EQ(page->presentedViewController(), panel);
    }
    QRectF sheetFrame() const { return panel->view()->convertRect(panel->view()->bounds(), nullptr); }
};

} // namespace

// On a 375-point phone the sheet is the title wrapped at 331 points and 212 points of buttons and
// gaps high, standing on the window's bottom; a finger dragging it down moves nothing; "下次再说"
// closes it and then runs its completion once, and no other.
TEST_F(RatingPanelWindow, APhonesSheetIsItsTitleAndButtonsHighStaysUnderADragAndLaterClosesFirst) {
    present();
    const QString title = sys::localized(QStringLiteral("如果您觉得我们做的还不错，请评分鼓励一下～"));
    const double height = std::ceil(wrappedTextHeight(title, appFont(16, kit::FontWeight::Medium), 331)) + 212;
    QRectF frame = sheetFrame();
    EXPECT_DOUBLE_EQ(frame.height(), height);
    EXPECT_DOUBLE_EQ(frame.bottom(), window->bounds().bottom());
    EXPECT_EQ(panel->cancelButton()->frame(), QRectF(30, 28 + frame.height() - 212 + 20 + 2 * 60, 315, 44));

    const QPointF from = panel->titleLabel()->convertRect(panel->titleLabel()->bounds(), nullptr).center();
    bvtest::mouse(window.get(), QEvent::MouseButtonPress, from);
    for (int step = 1; step <= 10; ++step) {
        clock->advanceBy(std::chrono::milliseconds(16));
        bvtest::mouse(window.get(), QEvent::MouseMove, from + QPointF(0, 30 * step));
    }
    bvtest::mouse(window.get(), QEvent::MouseButtonRelease, from + QPointF(0, 300));
    run();
    ASSERT_EQ(page->presentedViewController(), panel) << "the sheet cannot be swiped away";
    EXPECT_EQ(sheetFrame(), frame);

    bvtest::tapOn(window.get(), panel->cancelButton());
    run(2000);
    EXPECT_EQ(page->presentedViewController(), nullptr);
    EXPECT_EQ(later, 1);
    EXPECT_TRUE(closedFirst);
    EXPECT_EQ(online + email, 0);
}

// Turned on a tablet, the sheet lays its margins, button heights and fonts out at the new scale.
TEST_F(RatingPanelWindow, ATurnedTabletRelaysTheSheetAtTheNewScale) {
    window->setProfile(kit::DeviceProfile::tablet());
    present();
    for (const auto orientation : {kit::Orientation::Landscape, kit::Orientation::Portrait}) {
        window->setOrientation(orientation);
        run();
        SCOPED_TRACE(int(orientation));
        const QRectF button = panel->onlineButton()->frame();
        EXPECT_DOUBLE_EQ(button.left(), scaledToWidth(30));
        EXPECT_DOUBLE_EQ(button.height(), scaledToWidth(44));
        EXPECT_DOUBLE_EQ(panel->titleLabel()->frame().left(), scaledToWidth(22));
        EXPECT_EQ(panel->titleLabel()->font(), appFont(scaledToWidth(16), kit::FontWeight::Medium));
        EXPECT_EQ(panel->emailButton()->titleLabel()->font(), appFont(scaledToWidth(16), kit::FontWeight::Medium));
    }
}
