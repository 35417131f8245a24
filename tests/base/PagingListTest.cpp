#include "base/refresh/BVRefreshHeader.h"
#include "foundation/BVLanguageManager.h"
#include "base/strip/BVPagingListView.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "kit/controller/ViewController.h"
#include "kit/controller/Window.h"
#include "kit/text/Label.h"
#include "kit/Touch.h"
#include "kit/control/Button.h"
#include "kit/anim/Clock.h"
#include "kit/scroll/ScrollView.h"
#include "rx/SharingScheduler.h"
#include "rx/TestScheduler.h"

#include <gtest/gtest.h>

using kit::RefreshState;

namespace {

// A paging list with a 100-point header and two list pages, and a finger in virtual time.
class PagingListTest : public ::testing::Test {
protected:
    std::shared_ptr<rx::TestScheduler> clock = rx::TestScheduler::make();
    rx::SharingScheduler::Mock sharing{clock};
    kit::Clock::Mock kitClock{clock};
    kit::View root;
    BVPagingListView* paging = new BVPagingListView;
    std::vector<kit::ScrollView*> lists;
    std::vector<int> selected, appeared;
    kit::View* target = nullptr;
    double t = 1000;

    void SetUp() override {
        root.setFrame({0, 0, 375, 812});
        root.addSubview(paging);
        paging->setFrame({0, 0, 375, 812});
        paging->titleBarHeight = 44;
        paging->setHeaderView(new kit::View, 100);
        std::vector<kit::View*> pages;
        for (int i = 0; i < 2; ++i) {
            auto* list = new kit::ScrollView;
            list->setContentInsetAdjustmentBehavior(kit::ContentInsetAdjustment::Never);
            list->setContentSize({375, 2000});
            list->setAlwaysBounceVertical(true);
            lists.push_back(list);
            pages.push_back(list);
        }
        paging->setPages({"A", "B"}, pages);
        paging->onSelect = [this](int index) { selected.push_back(index); };
        paging->onPageAppear = [this](int index) { appeared.push_back(index); };
        paging->layoutSubviews();
        selected.clear();
    }

    kit::Touch touch(kit::Touch::Phase phase, QPointF p) {
        kit::Touch tt;
        tt.phase = phase;
        tt.rootLocation = p;
        tt.view = target;
        tt.timestamp = t;
        return tt;
    }
    void frame() {
        t += 16;
        clock->advanceBy(std::chrono::milliseconds(16));
    }
    // Holds the finger still at the end, so that nothing flies on.
    void drag(QPointF from, QPointF to) {
        target = root.hitTest(from);
        target->touchesBegan(touch(kit::Touch::Phase::Began, from));
        for (int i = 1; i <= 20; ++i) {
            frame();
            target->touchesMoved(touch(kit::Touch::Phase::Moved, from + (to - from) * (i / 20.0)));
        }
        for (int i = 0; i < 10; ++i) {
            frame();
            target->touchesMoved(touch(kit::Touch::Phase::Moved, to));
        }
        frame();
        target->touchesEnded(touch(kit::Touch::Phase::Ended, to));
    }
    void settle() { clock->advanceBy(std::chrono::milliseconds(3000)); }
};

} // namespace

TEST_F(PagingListTest, HeaderScrollsAwayBeforeTheListAndComesBackBeforeTheListRefreshes) {
    auto* refresh = new BVRefreshHeader;
    refresh->attach(lists[0]);
    int refreshes = 0;
    refresh->setRefreshingCallback([&] { ++refreshes; });

    // Up: the header goes first and the titles stay at the top; the list takes the rest.
    drag({100, 600}, {100, 400});
    settle();
    EXPECT_DOUBLE_EQ(paging->headerOffset(), 100);
    EXPECT_DOUBLE_EQ(paging->titleBar()->frame().top(), 0);
    EXPECT_GT(lists[0]->contentOffset().y(), 50);
    EXPECT_LT(lists[0]->contentOffset().y(), 100);

    // Down, a little: the list scrolls back towards its start while the header stays away.
    const double listAt = lists[0]->contentOffset().y();
    drag({100, 400}, {100, 400 + listAt / 2});
    settle();
    EXPECT_DOUBLE_EQ(paging->headerOffset(), 100);
    EXPECT_GT(lists[0]->contentOffset().y(), 0);

    // Down, far: list at its start, then the header comes back whole, then the list's own pull refreshes.
    drag({100, 300}, {100, 800});
    EXPECT_DOUBLE_EQ(paging->headerOffset(), 0);
    EXPECT_DOUBLE_EQ(paging->titleBar()->frame().top(), 100);
    EXPECT_EQ(refresh->state(), RefreshState::Refreshing);
    EXPECT_EQ(refreshes, 1);
    settle();
    refresh->endRefreshing();
    settle();
    EXPECT_DOUBLE_EQ(lists[0]->contentOffset().y(), 0);
    EXPECT_EQ(refreshes, 1);

    // A pull while the header is away brings the header back without refreshing.
    drag({100, 600}, {100, 500});
    settle();
    ASSERT_GT(paging->headerOffset(), 0);
    ASSERT_LT(paging->headerOffset(), 100);
    const double away = paging->headerOffset();
    drag({100, 500}, {100, 500 + away + 20});
    settle();
    EXPECT_DOUBLE_EQ(paging->headerOffset(), 0);
    EXPECT_EQ(refresh->state(), RefreshState::Idle);
    EXPECT_DOUBLE_EQ(lists[0]->contentOffset().y(), 0);
}

TEST_F(PagingListTest, PagesAreAnnouncedBeforeTheySlideInAndSelectedOnce) {
    struct Case {
        bool animated;
    };
    for (const Case c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.animated);
        selected.clear();
        appeared.clear();
        paging->animatesTitleTaps = c.animated;
        // A title tap reports its page as the change starts.
        paging->titleBar()->onSelect(1);
        EXPECT_EQ(selected, std::vector<int>{1});
        EXPECT_EQ(paging->pageScrollView()->contentOffset().x() == 375, !c.animated);
        settle();
        EXPECT_DOUBLE_EQ(paging->pageScrollView()->contentOffset().x(), 375);
        EXPECT_EQ(selected, std::vector<int>{1}) << "the end of the slide reports nothing more";
        EXPECT_FALSE(appeared.empty());
        paging->selectIndex(0, false);
        settle();
    }
    // A swipe shows the next page on the way and selects it once it rests.
    selected.clear();
    appeared.clear();
    drag({300, 600}, {100, 600});
    EXPECT_NE(std::find(appeared.begin(), appeared.end(), 1), appeared.end());
    settle();
    EXPECT_EQ(selected, std::vector<int>{1});
    EXPECT_EQ(paging->titleBar()->selectedIndex(), 1);
}

// A title tap pages in a right-to-left language too.
TEST_F(PagingListTest, TitleTapsPageInARightToLeftLanguage) {
    BVLanguageManager::shared().setLanguage(QStringLiteral("ar"));
    paging->animatesTitleTaps = false;
    paging->titleBar()->onSelect(1);
    EXPECT_DOUBLE_EQ(paging->pageScrollView()->contentOffset().x(), 375);
    EXPECT_EQ(paging->selectedIndex(), 1);
    paging->titleBar()->onSelect(0);
    EXPECT_DOUBLE_EQ(paging->pageScrollView()->contentOffset().x(), 0);
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
}

// A paging list in another's page (the strategy page's categories with their running and ended
// lists): a drag in the inner list first moves the outer header away, and brings it back last.
TEST_F(PagingListTest, AnInnerPagingListSharesItsListsDragsWithTheOuterHeader) {
    paging->removeFromSuperview();
    auto* outer = new BVPagingListView;
    root.addSubview(outer);
    outer->setFrame({0, 0, 375, 812});
    outer->setHeaderView(new kit::View, 100);
    auto* inner = new BVPagingListView;
    inner->titleBarHeight = 40;
    auto* list = new kit::ScrollView;
    list->setContentInsetAdjustmentBehavior(kit::ContentInsetAdjustment::Never);
    list->setContentSize({375, 2000});
    list->setAlwaysBounceVertical(true);
    inner->setPages({"Running"}, {list});
    outer->setPages({"All", "Forex"}, {inner, new kit::View});
    outer->layoutSubviews();
    inner->layoutSubviews();

    drag({100, 600}, {100, 400});
    settle();
    EXPECT_DOUBLE_EQ(outer->headerOffset(), 100);
    EXPECT_GT(list->contentOffset().y(), 50);
    EXPECT_LT(list->contentOffset().y(), 100);

    drag({100, 300}, {100, 700});
    settle();
    EXPECT_DOUBLE_EQ(outer->headerOffset(), 0);
    EXPECT_DOUBLE_EQ(list->contentOffset().y(), 0);
}

namespace {

// Each title's button is as wide as its label lays the title out, also where marks reach past the
// last letter's advance (the Hindi vowel sign of "रणनीति"): no title is cut short.
TEST(PagingTitleBar, EveryTitleGetsTheRoomItsLabelNeeds) {
    kit::View root;
    root.setFrame({0, 0, 375, 44});
    auto* bar = new BVPagingTitleBar;
    root.addSubview(bar);
    bar->setTitles({QStringLiteral("वॉचलिस्ट"), QStringLiteral("बाज़ार"), QStringLiteral("AI रणनीति"), QStringLiteral("Markets")});
    bar->setFrame({0, 0, 375, 44});
    bar->layoutIfNeeded();
    int buttons = 0;
    for (kit::View* view : bar->subviews())
        if (auto* button = qobject_cast<kit::Button*>(view)) {
            ++buttons;
            EXPECT_GE(button->frame().width() + 0.01, button->titleLabel()->intrinsicContentSize().width()) << qPrintable(button->title());
        }
    EXPECT_EQ(buttons, 4);
}

// Titles wider than the bar close up their gaps: the last title ends inside the bar.
TEST(PagingTitleBar, TitlesWiderThanTheBarCloseUpAndTheLastIsNotCut) {
    kit::View root;
    root.setFrame({0, 0, 375, 44});
    auto* bar = new BVPagingTitleBar;
    root.addSubview(bar);
    bar->setTitleFontSize(15);
    bar->setItemSpacing(20);
    bar->setTitles({QStringLiteral("人気"), QStringLiteral("Forex"), QStringLiteral("Energy"), QStringLiteral("Metals"),
                    QStringLiteral("Indices"), QStringLiteral("Stocks")});
    const double natural = bar->intrinsicContentSize().width();
    bar->setFrame({0, 0, natural - 30, 44});
    bar->layoutIfNeeded();
    double right = 0;
    for (kit::View* view : bar->subviews())
        if (auto* button = qobject_cast<kit::Button*>(view)) right = std::max(right, button->frame().right());
    EXPECT_LE(right, bar->bounds().width() + 0.01);
}

// The scale follows the screen's width: after a rotation the titles take fonts of the new scale,
// the regular and the selected weight alike, as their frames already do.
TEST(PagingTitleBar, ARotationSetsTheTitleFontsForTheNewScale) {
    // A tablet larger than the design one: its scale differs between the orientations.
    kit::Window window(kit::DeviceProfile{"tablet-large", {834, 1194}, 24, 20, "iPad", false});
    auto* screen = new kit::ViewController;
    window.setRootViewController(screen);
    window.makeKeyAndVisible();
    auto* bar = new BVPagingTitleBar;
    screen->view()->addSubview(bar);
    bar->setTitleFontSize(14);
    bar->setTitles({QStringLiteral("All"), QStringLiteral("Forex")});
    bar->setFrame({0, 0, screenWidth(), 44});
    window.layoutIfNeeded();
    const double portraitScale = scaledToWidth(1);
    for (const kit::Orientation orientation : {kit::Orientation::Landscape, kit::Orientation::Portrait}) {
        window.setOrientation(orientation);
        if (orientation == kit::Orientation::Landscape) { ASSERT_NE(scaledToWidth(1), portraitScale); }
        bar->setFrame({0, 0, screenWidth(), 44});
        window.layoutIfNeeded();
        bar->layoutIfNeeded();
        const QList<kit::Button*> buttons = bar->findChildren<kit::Button*>();
        ASSERT_EQ(buttons.size(), 2);
        for (kit::Button* button : buttons)
            EXPECT_EQ(button->titleLabel()->font().pixelSize(), appFont(scaledToWidth(14)).pixelSize()) << qPrintable(button->title());
    }
}

} // namespace
