#include "base/progress/BVLoading.h"
#include "base/progress/BVProgressHUD.h"
#include "base/progress/BVProgressView.h"
#include "base/alert/BVToastService.h"
#include "base/model/RunOnce.h"
#include "base/display/ScreenMetrics.h"
#include "base/alert/ToastView.h"
#include "foundation/BVLanguageManager.h"
#include "kit/anim/Clock.h"
#include "kit/text/Label.h"
#include "kit/controller/Window.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "rx/BehaviorRelay.h"
#include "rx/DisposeBag.h"
#include "rx/TestScheduler.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <algorithm>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// A key phone window and the kit clock in virtual time.
struct Screen {
    std::shared_ptr<rx::TestScheduler> clock = rx::TestScheduler::make();
    kit::Clock::Mock mock{clock};
    kit::Window window{kit::DeviceProfile::phone()};
    Screen() {
        window.makeKey();
        BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
    }
    ~Screen() { BVProgressHUD::hide(); clock->advanceBy(1s); }
    void advance(double seconds) { clock->advanceBy(std::chrono::milliseconds(qRound64(seconds * 1000))); }
    bool hudOnScreen() const { return BVProgressHUD::shared()->superview() == &window; }
};

} // namespace

TEST(ProgressHUD, ToastTimeFollowsLengthAndLanguage) {
    struct Case {
        const char* what;
        QString text, language;
        double seconds;
    };
    const Case cases[] = {
        {"English, 20 characters", QString(20, 'a'), "en", 2.5},
        {"Japanese, 30 characters, capped", QString(30, 'a'), "ja", 4},
        {"outside the table", QString(10, 'a'), "xx", 0.5 + 10 * 0.18},
        {"Chinese scripts take the default", QString(5, 'a'), "zh-Hans", 0.5 + 5 * 0.18},
        {"Brazilian Portuguese", QString(10, 'a'), "pt-BR", 1.7},
        {"empty", QString(), "en", 0.5},
        {"emoji and combined letters count once", QString::fromUtf8("👍🏽e\u0301🇫🇷"), "en", 0.8},
    };
    for (const Case& c : cases) EXPECT_NEAR(BVProgressHUD::toastDuration(c.text, c.language), c.seconds, 1e-9) << c.what;
}

TEST(ProgressHUD, ToastsPassTouchesAndHideThemselvesWhileLoadingBlocksUntilHidden) {
    Screen screen;
    BVProgressHUD::show(BVProgressHUD::Success, QString(20, 'a'));
    BVProgressHUD* hud = BVProgressHUD::shared();
    EXPECT_TRUE(screen.hudOnScreen());
    EXPECT_FALSE(hud->isBlocking());
    screen.advance(2.4);
    EXPECT_TRUE(screen.hudOnScreen());
    screen.advance(1);
    EXPECT_FALSE(screen.hudOnScreen()) << "gone after 2.5 s and the fade";

    BVProgressHUD::showLoading();
    EXPECT_TRUE(hud->isBlocking());
    EXPECT_NE(hud->customView(), nullptr);
    screen.advance(10);
    EXPECT_TRUE(screen.hudOnScreen()) << "loading stays until hidden";
    BVProgressHUD::hide();
    EXPECT_FALSE(BVProgressHUD::isShowNow());
    screen.advance(1);
    EXPECT_FALSE(screen.hudOnScreen());
}

// Hiding, releasing or asking before anything was shown makes no HUD: a closed screen's loading state
// ending leaves no widget behind.
TEST(ProgressHUD, NothingShownYetMeansNothingMadeToHide) {
    Screen screen;
    delete BVProgressHUD::shared();
    const auto huds = [] {
        return std::ranges::count_if(QApplication::allWidgets(), [](QWidget* w) { return qobject_cast<BVProgressHUD*>(w); });
    };
    BVProgressHUD::LoadingClaim().set(false);
    BVProgressHUD::hide();
    BVProgressHUD::release(QStringLiteral("done"));
    EXPECT_FALSE(BVProgressHUD::isShowNow());
    EXPECT_EQ(huds(), 0);
    BVProgressHUD::LoadingClaim claim;
    claim.set(true);
    EXPECT_TRUE(BVProgressHUD::isShowNow());
    EXPECT_TRUE(screen.hudOnScreen());
    EXPECT_EQ(huds(), 1);
}

TEST(ProgressHUD, AToastDuringLoadingKeepsTheScreenBlockedAndGivesLoadingBack) {
    Screen screen;
    BVProgressHUD::showLoading();
    BVProgressHUD::show(BVProgressHUD::Failure, QStringLiteral("Network error"));
    BVProgressHUD* hud = BVProgressHUD::shared();
    EXPECT_EQ(hud->text(), QStringLiteral("Network error"));
    EXPECT_TRUE(hud->isBlocking()) << "the request still runs";
    screen.advance(4);
    EXPECT_TRUE(screen.hudOnScreen());
    EXPECT_EQ(hud->style(), BVProgressHUD::Loading);
    EXPECT_TRUE(hud->isBlocking());
    BVProgressHUD::hide();
    screen.advance(1);
    EXPECT_FALSE(screen.hudOnScreen());
}

TEST(ProgressHUD, StylesSizeTheBezelAndTheBindingUsesThePendingTextOnce) {
    Screen screen;
    BVProgressHUD::show(BVProgressHUD::Message, QStringLiteral("x"));
    BVProgressHUD* hud = BVProgressHUD::shared();
    hud->layoutIfNeeded();
    EXPECT_GE(hud->bezel()->frame().width(), scaledToWidth(60));
    EXPECT_GE(hud->bezel()->frame().height(), scaledToWidth(30));
    BVProgressHUD::show(99, QString());
    EXPECT_EQ(hud->style(), BVProgressHUD::Loading) << "codes above 4 load";

    BVProgressHUD::hide();
    const rx::BehaviorRelay<bool> loading{false};
    rx::Disposable binding = BVProgressHUD::loadingBinder(loading.asObservable());
    BVProgressHUD::setPendingLoadingText(QStringLiteral("Syncing"));
    loading.accept(true);
    EXPECT_EQ(hud->text(), QStringLiteral("Syncing"));
    EXPECT_TRUE(BVProgressHUD::pendingLoadingText().isEmpty());
    loading.accept(false);
    EXPECT_FALSE(BVProgressHUD::isShowNow());
    binding.dispose();
}

// A server message echoing a huge value shows a few lines ending in an ellipsis, inside the window.
TEST(ProgressHUD, ALongMessageShowsAFewLinesWithItsEndElided) {
    Screen screen;
    const QString echoed = QStringLiteral("Unknown id ") + QString(100000, QLatin1Char('7')) + QStringLiteral(" END");
    BVProgressHUD::show(BVProgressHUD::Failure, echoed);
    BVProgressHUD* hud = BVProgressHUD::shared();
    hud->layoutIfNeeded();
    kit::Label* label = hud->label();
    BVProgressHUD::show(BVProgressHUD::Failure, QStringLiteral("One line"));
    hud->layoutIfNeeded();
    const double oneLine = label->frame().height();
    BVProgressHUD::show(BVProgressHUD::Failure, echoed);
    hud->layoutIfNeeded();
    EXPECT_TRUE(label->isTruncated());
    EXPECT_LE(label->frame().height(), oneLine * BVProgressHUD::maxLines + 1);
    EXPECT_GT(label->frame().height(), oneLine * 2);
    EXPECT_TRUE(screen.window.bounds().contains(hud->bezel()->convertRect(hud->bezel()->bounds(), nullptr)));
    EXPECT_EQ(hud->text(), echoed);  // the message itself is kept whole
}

TEST(Loading, CoversTheHostUntilTheTaggedViewIsRemoved) {
    Screen screen;
    auto* host = new kit::View;
    screen.window.setContentView(host);
    BVLoading::loadingBinder(host, true);
    screen.window.layoutIfNeeded();
    kit::View* cover = host->viewWithTag(BVLoading::coverTag);
    ASSERT_NE(cover, nullptr);
    EXPECT_DOUBLE_EQ(cover->frame().top(), navigationBarTotalHeight());
    EXPECT_DOUBLE_EQ(cover->frame().bottom(), host->frame().height());
    BVLoading::loadingBinder(host, false);
    EXPECT_EQ(host->viewWithTag(BVLoading::coverTag), nullptr);
}

TEST(ProgressView, ColoursByBandFromTheValueAsGivenAndFillsClamped) {
    struct Case {
        double value, fill;
        QColor start;
    };
    const Case cases[] = {
        {1.3, 1, QColor(173, 255, 201)}, {-0.2, 0, QColor(255, 94, 77)}, {0.5, 0.5, QColor(255, 195, 0)},
        {0.49, 0.49, QColor(255, 94, 77)}, {1.0, 1, QColor(173, 255, 201)},
    };
    BVProgressView view;
    EXPECT_EQ(view.gradientColors().first, QColor(255, 161, 161)) << "before any value";
    for (const Case& c : cases) {
        view.setProgress(c.value, false);
        EXPECT_DOUBLE_EQ(view.progress(), c.fill) << c.value;
        EXPECT_EQ(view.gradientColors().first, c.start) << c.value;
    }
}

TEST(RunOnce, RunsABlockOncePerTokenAndAllowsReentry) {
    int runs = 0;
    runOnce(QStringLiteral("once-a"), [&] {
        ++runs;
        runOnce(QStringLiteral("once-a"), [&] { ++runs; });
    });
    runOnce(QStringLiteral("once-a"), [&] { ++runs; });
    runOnce(QStringLiteral("ONCE-A"), [&] { ++runs; });
    runOnce(QString::fromUtf8("caf\u00e9"), [&] { ++runs; });
    runOnce(QString::fromUtf8("cafe\u0301"), [&] { ++runs; });
    EXPECT_EQ(runs, 3) << "case matters; canonically equal texts are one token";
}

TEST(ToastLabel, IsTenPointsWiderThanItsText) {
    ToastLabel label(QStringLiteral("Copied"));
    kit::Label plain(QStringLiteral("Copied"));
    EXPECT_DOUBLE_EQ(label.intrinsicContentSize().width(), plain.intrinsicContentSize().width() + 10);
    EXPECT_DOUBLE_EQ(label.intrinsicContentSize().height(), plain.intrinsicContentSize().height());
}

// The notice that money may have moved: neither another toast (the request manager's "try again")
// nor the end of the loading state, nor its outcome being known, nor any time takes it away; it
// stands until the user taps it, touches beside it reach the screen, and after it toasts show again.
TEST(ProgressHUD, AHeldNoticeStandsUntilTheUserTapsIt) {
    Screen screen;
    auto* page = new kit::View;
    screen.window.setContentView(page);
    auto* button = new kit::Button(QStringLiteral("Records"));
    int taps = 0;
    button->addAction(kit::ControlEvent::TouchUpInside, [&taps] { ++taps; });
    page->addSubview(button);
    button->setFrame({100, 700, 175, 50});
    const QString notice = QStringLiteral("Result not confirmed, please check your deposit records");
    const std::shared_ptr<BVToastService> toast = BVToastService::app();
    BVProgressHUD* hud = BVProgressHUD::shared();
    {
        BVProgressHUD::LoadingClaim loading;
        loading.set(true);
        toast->hold(BVToastService::Message, notice);
        BVProgressHUD::show(BVProgressHUD::Message, QStringLiteral("Please check your connection and try again"));
        EXPECT_EQ(hud->text(), notice);
        screen.advance(10);
    }  // the request's loading ends
    toast->release(notice);
    screen.advance(600);
    ASSERT_TRUE(screen.hudOnScreen());
    EXPECT_EQ(hud->text(), notice);
    EXPECT_TRUE(hud->isHeld());
    screen.window.layoutIfNeeded();
    bvtest::tap(&screen.window, button->convertRect(button->bounds(), nullptr).center());
    EXPECT_EQ(taps, 1) << "the loading that ended blocks nothing";
    EXPECT_TRUE(hud->isHeld());

    bvtest::tap(&screen.window, hud->bezel()->convertRect(hud->bezel()->bounds(), nullptr).center());
    EXPECT_FALSE(hud->isHeld()) << "read and tapped away";
    screen.advance(1);
    EXPECT_FALSE(screen.hudOnScreen());
    BVProgressHUD::show(BVProgressHUD::Message, QStringLiteral("Next"));
    EXPECT_EQ(hud->text(), QStringLiteral("Next"));
}

namespace {

// A screen that binds a loading state of its own to the overlay, with its bag.
class LoadingScreen : public kit::ViewController {
public:
    explicit LoadingScreen(const rx::BehaviorRelay<bool>& loading) { m_bag.insert(BVProgressHUD::loadingBinder(loading.asObservable())); }

private:
    rx::DisposeBag m_bag;
};

} // namespace

// Each binding is a claim of its own: the overlay blocks while any is on, one screen's end of
// loading does not uncover another's, and a screen destroyed while loading takes its claim with it,
// so taps reach the window again; a toast that shows when the last claim ends stays for its time.
TEST(ProgressHUD, EveryBindingIsAClaimThatEndsWithItsScreen) {
    Screen screen;
    auto* root = new kit::ViewController;
    auto* navigation = new kit::NavigationController(root);
    screen.window.setRootViewController(navigation);
    auto* button = new kit::Button(QStringLiteral("Tap"));
    int taps = 0;
    button->addAction(kit::ControlEvent::TouchUpInside, [&taps] { ++taps; });
    root->view()->addSubview(button);
    button->setFrame({100, 300, 175, 50});
    screen.window.layoutIfNeeded();
    const auto tapButton = [&] { bvtest::tap(&screen.window, button->convertRect(button->bounds(), nullptr).center()); };

    const rx::BehaviorRelay<bool> first{false}, second{false};
    auto* one = new LoadingScreen(first);
    auto* two = new LoadingScreen(second);
    navigation->pushViewController(one, false);
    navigation->pushViewController(two, false);
    first.accept(true);
    second.accept(true);
    EXPECT_EQ(BVProgressHUD::loadingClaims(), 2);
    first.accept(false);
    EXPECT_TRUE(BVProgressHUD::shared()->isBlocking()) << "the other screen still loads";

    // The screen goes while it loads: popped and destroyed, its loading never ends by itself.
    navigation->popToRootViewController(false);
    delete two;
    delete one;
    EXPECT_EQ(BVProgressHUD::loadingClaims(), 0);
    EXPECT_FALSE(BVProgressHUD::isShowNow());
    screen.advance(1);
    EXPECT_FALSE(screen.hudOnScreen());
    tapButton();
    EXPECT_EQ(taps, 1) << "taps reach the window";
    second.accept(false);
    second.accept(true);
    EXPECT_FALSE(BVProgressHUD::isShowNow()) << "a gone screen's binding shows nothing";

    // A toast during a binding's loading outlives it for its own time and blocks nothing after.
    auto* three = new LoadingScreen(first);
    first.accept(true);
    BVProgressHUD::show(BVProgressHUD::Failure, QString(20, 'a'));
    first.accept(false);
    EXPECT_TRUE(BVProgressHUD::isShowNow());
    EXPECT_FALSE(BVProgressHUD::shared()->isBlocking());
    tapButton();
    EXPECT_EQ(taps, 2);
    screen.advance(2.4);
    EXPECT_TRUE(screen.hudOnScreen());
    screen.advance(1);
    EXPECT_FALSE(screen.hudOnScreen());
    delete three;
}
