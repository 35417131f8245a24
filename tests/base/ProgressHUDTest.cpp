#include "base/progress/BVHeldNoticeView.h"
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
#include "kit/theme/Theme.h"
#include "kit/controller/Window.h"
#include "kit/control/Button.h"
#include "kit/control/TextField.h"
#include "kit/controller/NavigationController.h"
#include "rx/BehaviorRelay.h"
#include "rx/DisposeBag.h"
#include "rx/TestScheduler.h"
#include "support/TestSupport.h"
#include "support/Taps.h"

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

// The three covers in the light theme, over a tall host and over one with 120 below its bar.
TEST(Loading, EachVariantTakesItsEdgesLowestHeightAndPageColour) {
    Screen screen;
    const int theme = kit::Theme::index();
    kit::Theme::setIndex(1);
    struct Case {
        kit::View* (*show)(kit::View*);
        double top;
        bool keepsLowest;
        QColor page;
    };
    const double bar = navigationBarTotalHeight();
    for (const Case& c : {Case{&BVLoading::showBelowBar, bar, true, QColor("#FAFAFA")},
                          Case{&BVLoading::showFilling, 0, true, QColor("#FAFAFA")},
                          Case{&BVLoading::showBelowBarPlain, bar, false, QColor("#FFFFFF")}}) {
        for (double hostHeight : {700.0, bar + 120}) {
            auto* content = new kit::View;
            screen.window.setContentView(content);
            auto* host = new kit::View;
            content->addSubview(host);
            host->setFrame({0, 0, 375, hostHeight});
            c.show(host);
            host->layoutIfNeeded();
            kit::View* cover = host->viewWithTag(BVLoading::coverTag);
            ASSERT_NE(cover, nullptr);
            EXPECT_EQ(cover->backgroundColor(), c.page) << c.top;
            if (hostHeight == 700) {
                EXPECT_NEAR(cover->frame().top(), c.top, 0.5);
                EXPECT_NEAR(cover->frame().bottom(), 700, 0.5);
            } else if (c.keepsLowest) {
                EXPECT_NEAR(cover->frame().height(), std::max(200.0, hostHeight - c.top), 0.5) << c.top;
            } else {
                EXPECT_NEAR(cover->frame().top(), bar, 0.5);
                EXPECT_NEAR(cover->frame().height(), 120, 0.5);
            }
            BVLoading::remove(host);
            EXPECT_EQ(host->viewWithTag(BVLoading::coverTag), nullptr);
        }
    }
    kit::Theme::setIndex(theme);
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
    // Tokens are kept for the process: each run of this test takes tokens of its own.
    static int testRuns = 0;
    const QString run = QString::number(++testRuns);
    int runs = 0;
    runOnce(QStringLiteral("once-a") + run, [&] {
        ++runs;
        runOnce(QStringLiteral("once-a") + run, [&] { ++runs; });
    });
    runOnce(QStringLiteral("once-a") + run, [&] { ++runs; });
    runOnce(QStringLiteral("ONCE-A") + run, [&] { ++runs; });
    runOnce(QString::fromUtf8("caf\u00e9") + run, [&] { ++runs; });
    runOnce(QString::fromUtf8("cafe\u0301") + run, [&] { ++runs; });
    EXPECT_EQ(runs, 3) << "case matters; canonically equal texts are one token";
}

TEST(ToastLabel, IsTenPointsWiderThanItsText) {
    ToastLabel label(QStringLiteral("Copied"));
    kit::Label plain(QStringLiteral("Copied"));
    EXPECT_DOUBLE_EQ(label.intrinsicContentSize().width(), plain.intrinsicContentSize().width() + 10);
    EXPECT_DOUBLE_EQ(label.intrinsicContentSize().height(), plain.intrinsicContentSize().height());
}

// The notice that money may have moved stands on the screen whose write it reports: neither a
// later toast (an answer shown over it), nor the end of the loading state, nor its outcome being
// known, nor any time takes it away. It says that a tap closes it and takes that tap itself, even
// over a text field; touches beside it reach the screen; it stays behind a screen pushed over its
// own and goes with its screen.
TEST(ProgressHUD, AHeldNoticeStandsOnItsScreenUntilTheUserTapsIt) {
    Screen screen;
    auto* root = new kit::ViewController;
    auto* navigation = new kit::NavigationController(root);
    screen.window.setRootViewController(navigation);
    auto* page = new kit::ViewController;
    navigation->pushViewController(page, false);
    auto* field = new kit::TextField;
    page->view()->addSubview(field);
    field->setFrame({20, 380, 335, 60});  // under the middle of the screen, where the notice stands
    auto* button = new kit::Button(QStringLiteral("Records"));
    int taps = 0;
    button->addAction(kit::ControlEvent::TouchUpInside, [&taps] { ++taps; });
    page->view()->addSubview(button);
    button->setFrame({100, 700, 175, 50});
    screen.window.layoutIfNeeded();
    const QString notice = QStringLiteral("Result not confirmed, please check your deposit records");
    const std::shared_ptr<BVToastService> toast = BVToastService::app();
    {
        BVProgressHUD::LoadingClaim loading;
        loading.set(true);
        toast->hold(BVToastService::Message, notice);
        screen.advance(10);
    }  // the request's loading ends
    toast->release(notice);
    BVProgressHUD::show(BVProgressHUD::Message, QStringLiteral("The voucher was already used"));
    EXPECT_EQ(BVProgressHUD::shared()->text(), QStringLiteral("The voucher was already used")) << "a later answer shows";
    screen.advance(600);
    BVHeldNoticeView* held = BVHeldNoticeView::current();
    ASSERT_TRUE(held);
    EXPECT_EQ(held->text(), notice);
    EXPECT_EQ(held->superview(), page->view()) << "on the screen of the write, not over the window";
    EXPECT_EQ(held->hintLabel()->text(), QStringLiteral("Tap to close"));
    screen.window.layoutIfNeeded();
    const QPointF middle = held->convertRect(held->bounds(), nullptr).center();
    ASSERT_TRUE(field->convertRect(field->bounds(), nullptr).contains(middle));
    bvtest::tapOn(&screen.window, button);
    EXPECT_EQ(taps, 1) << "the loading that ended blocks nothing";
    EXPECT_EQ(BVHeldNoticeView::current(), held);

    // Another screen over its own hides it; back on its screen it still stands.
    auto* other = new kit::ViewController;
    navigation->pushViewController(other, false);
    screen.window.layoutIfNeeded();
    EXPECT_FALSE(held->isVisibleTo(&screen.window)) << "it does not follow the user onto another screen";
    navigation->popViewController(false);
    screen.window.layoutIfNeeded();
    EXPECT_TRUE(held->isVisibleTo(&screen.window));

    // The finger on it meets the notice, not the field under it (whose keyboard would rise).
    const auto fieldUnder = [&] {
        for (kit::View* hit = screen.window.rootView()->hitTest(middle); hit; hit = hit->superview())
            if (hit == field) return true;
        return false;
    };
    EXPECT_EQ(screen.window.rootView()->hitTest(middle), held);
    EXPECT_FALSE(fieldUnder());
    bvtest::tap(&screen.window, middle);
    screen.advance(1);
    EXPECT_FALSE(BVHeldNoticeView::current()) << "read and tapped away";
    EXPECT_TRUE(fieldUnder()) << "once it is gone the field takes taps";

    // A notice of a screen that goes leaves with it.
    toast->hold(BVToastService::Message, notice);
    ASSERT_TRUE(BVHeldNoticeView::current());
    navigation->popViewController(false);
    delete page;
    EXPECT_FALSE(BVHeldNoticeView::current());
}

// A popup laid on the whole window hides the screen: the notice stands over the popup, where it
// is seen and where a tap meets it. A banner over part of the window, or a popup put away, leaves
// it on the screen.
TEST(ProgressHUD, AHeldNoticeStandsOverAPopupThatCoversTheScreen) {
    struct Case {
        const char* what;
        QRect frame;
        bool hidden;
        bool onPopup;
    };
    const Case cases[] = {
        {"a popup over the whole window", QRect(0, 0, 375, 812), false, true},
        {"a banner at the top", QRect(0, 0, 375, 90), false, false},
        {"a popup put away", QRect(0, 0, 375, 812), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Screen screen;
        auto* page = new kit::ViewController;
        screen.window.setRootViewController(page);
        auto* popup = new kit::View;
        screen.window.addSubview(popup);
        popup->setFrame(c.frame);
        popup->setHidden(c.hidden);
        screen.window.layoutIfNeeded();
        BVToastService::app()->hold(BVToastService::Message, QStringLiteral("Result not confirmed"));
        BVHeldNoticeView* held = BVHeldNoticeView::current();
        ASSERT_TRUE(held);
        EXPECT_EQ(held->superview(), c.onPopup ? popup : page->view());
        screen.window.layoutIfNeeded();
        EXPECT_EQ(screen.window.rootView()->hitTest(held->convertRect(held->bounds(), nullptr).center()), held) << "nothing covers it";
        BVHeldNoticeView::dismissAll();
    }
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
    const auto tapButton = [&] { bvtest::tapOn(&screen.window, button); };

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
