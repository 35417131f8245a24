#include "kit/Touch.h"
#include "kit/scroll/Kinetics.h"
#include "kit/scroll/ScrollView.h"
#include "kit/scroll/ScrollViewDelegate.h"
#include "kit/scroll/VisibleWindow.h"
#include "kit/empty/EmptyState.h"
#include "kit/View.h"
#include "kit/control/Button.h"
#include "kit/control/Slider.h"
#include "kit/text/Label.h"
#include "kit/list/TableView.h"
#include "kit/list/TableViewDataSource.h"
#include "rx/SharingScheduler.h"
#include "rx/TestScheduler.h"

#include <gtest/gtest.h>

using namespace kit;

namespace {

// A finger in virtual time: each step moves the clock by one frame.
struct ScrollFinger {
    std::shared_ptr<rx::TestScheduler> clock;
    View* root;
    double t = 1000;
    View* target = nullptr;

    Touch touch(Touch::Phase phase, QPointF p) {
        Touch tt;
        tt.phase = phase;
        tt.rootLocation = p;
        tt.view = target;
        tt.timestamp = t;
        return tt;
    }
    void down(QPointF p) {
        target = root->hitTest(p);
        target->touchesBegan(touch(Touch::Phase::Began, p));
    }
    void move(QPointF p) {
        t += 16;
        clock->advanceBy(std::chrono::milliseconds(16));
        target->touchesMoved(touch(Touch::Phase::Moved, p));
    }
    void up(QPointF p) {
        t += 16;
        clock->advanceBy(std::chrono::milliseconds(16));
        target->touchesEnded(touch(Touch::Phase::Ended, p));
    }
    // A straight drag in `steps` frames.
    void drag(QPointF from, QPointF to, int steps) {
        down(from);
        for (int i = 1; i <= steps; ++i) move(from + (to - from) * (double(i) / steps));
        up(to);
    }
};

struct Recorder : ScrollViewDelegate {
    std::vector<std::string> events;
    QPointF velocity;
    std::function<void(QPointF*)> retarget;
    void scrollViewWillBeginDragging(ScrollView*) override { events.push_back("willBeginDragging"); }
    void scrollViewWillEndDragging(ScrollView*, QPointF v, QPointF* target) override {
        velocity = v;
        events.push_back("willEndDragging");
        if (retarget) retarget(target);
    }
    void scrollViewDidEndDragging(ScrollView*, bool decelerate) override {
        events.push_back(decelerate ? "didEndDragging(decelerate)" : "didEndDragging");
    }
    void scrollViewWillBeginDecelerating(ScrollView*) override { events.push_back("willBeginDecelerating"); }
    void scrollViewDidEndDecelerating(ScrollView*) override { events.push_back("didEndDecelerating"); }
    void scrollViewDidEndScrollingAnimation(ScrollView*) override { events.push_back("didEndScrollingAnimation"); }
};

class ScrollViewTest : public ::testing::Test {
protected:
    std::shared_ptr<rx::TestScheduler> clock = rx::TestScheduler::make();
    rx::SharingScheduler::Mock mock{clock};
    View root;
    ScrollView* scroll = new ScrollView;
    Recorder rec;
    ScrollFinger finger{clock, &root};

    void SetUp() override {
        root.setFrame({0, 0, 375, 812});
        root.addSubview(scroll);
        scroll->setFrame({0, 0, 375, 600});
        scroll->setContentSize({375, 3000});
        scroll->setDelegate(&rec);
    }
    void settle() { clock->advanceBy(std::chrono::milliseconds(5000)); }
};

} // namespace

TEST_F(ScrollViewTest, FollowsTheFingerThenDeceleratesToRestWithTheDelegateEventsInOrder) {
    finger.down({100, 500});
    finger.move({100, 495}); // within the slop: no drag yet
    EXPECT_FALSE(scroll->isDragging());
    for (int y = 480; y >= 300; y -= 20) finger.move({100, double(y)});
    EXPECT_TRUE(scroll->isDragging());
    EXPECT_NEAR(scroll->contentOffset().y(), 180, 20); // moved with the finger since the slop
    EXPECT_TRUE(scroll->indicatorsVisible());
    const double released = scroll->contentOffset().y();
    finger.up({100, 290});
    EXPECT_GT(rec.velocity.y(), 0.5); // content moving down the list, points per millisecond
    EXPECT_TRUE(scroll->isDecelerating());
    settle();
    EXPECT_FALSE(scroll->isDecelerating());
    EXPECT_GT(scroll->contentOffset().y(), released + 200);
    EXPECT_LE(scroll->contentOffset().y(), scroll->maximumContentOffset().y());
    EXPECT_FALSE(scroll->indicatorsVisible());
    EXPECT_EQ(rec.events, (std::vector<std::string>{"willBeginDragging", "willEndDragging",
                                                    "didEndDragging(decelerate)", "willBeginDecelerating",
                                                    "didEndDecelerating"}));
}

TEST_F(ScrollViewTest, DelegateMovesTheTargetOffset) {
    rec.retarget = [](QPointF* target) { *target = QPointF(0, 1234); };
    finger.drag({100, 500}, {100, 300}, 10);
    settle();
    EXPECT_DOUBLE_EQ(scroll->contentOffset().y(), 1234);
}

TEST_F(ScrollViewTest, RubberBandsPastTheEdgeAndSettlesBack) {
    finger.down({100, 100});
    for (int y = 120; y <= 400; y += 20) finger.move({100, double(y)});
    const double pulled = scroll->contentOffset().y();
    EXPECT_LT(pulled, 0);
    EXPECT_GT(pulled, -300); // resisted: less than the finger's travel
    finger.up({100, 400});
    settle();
    EXPECT_DOUBLE_EQ(scroll->contentOffset().y(), 0);

    scroll->setBounces(false);
    finger.drag({100, 100}, {100, 400}, 15);
    EXPECT_DOUBLE_EQ(scroll->contentOffset().y(), 0);
}

TEST_F(ScrollViewTest, ContentInsetMovesTheRestingRange) {
    scroll->setContentInset({50, 0, 80, 0});
    EXPECT_DOUBLE_EQ(scroll->contentOffset().y(), -50); // resting at the start, it stays there
    EXPECT_DOUBLE_EQ(scroll->maximumContentOffset().y(), 3000 + 80 - 600);
    scroll->setContentOffset({0, 5000});
    finger.drag({100, 300}, {100, 310}, 2); // a slow nudge at the far end bounces back
    settle();
    EXPECT_DOUBLE_EQ(scroll->contentOffset().y(), 2480);
}

TEST_F(ScrollViewTest, AnimatedOffsetEndsWithItsEvent) {
    scroll->setContentOffset({0, 900}, true);
    EXPECT_DOUBLE_EQ(scroll->contentOffset().y(), 0);
    clock->advanceBy(std::chrono::milliseconds(150));
    EXPECT_GT(scroll->contentOffset().y(), 0);
    settle();
    EXPECT_DOUBLE_EQ(scroll->contentOffset().y(), 900);
    EXPECT_EQ(rec.events, std::vector<std::string>{"didEndScrollingAnimation"});
}

TEST_F(ScrollViewTest, SubviewsMoveWithTheOffsetForDrawingAndTouches) {
    auto* box = new View;
    box->setFrame({10, 700, 50, 50});
    scroll->addSubview(box);
    EXPECT_EQ(root.hitTest({20, 710}), &root); // below the scroll view: clipped away
    scroll->setContentOffset({0, 600});
    EXPECT_EQ(box->frame(), QRectF(10, 700, 50, 50)); // frames stay in content coordinates
    EXPECT_EQ(box->geometry().topLeft(), QPoint(10, 100));
    EXPECT_EQ(root.hitTest({20, 110}), box);
    EXPECT_EQ(box->convertPoint({0, 0}, &root), QPointF(10, 100));
}

TEST(Kinetics, PagingTargets) {
    struct Case {
        double offset, velocity;
        int startPage;
        double expected;
    } cases[] = {
        {120, 0, 0, 0},      // slow, nearest page
        {200, 0, 0, 375},    // past half, nearest page
        {120, 0.5, 0, 375},  // a flick forward turns the page
        {300, -0.5, 1, 0},   // a flick back
        {900, 3.0, 1, 750},  // never more than one page from the start
        {1490, 3.0, 3, 1500},// the last page is the end of the content
        {-40, -1.0, 0, 0},   // never before the first
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(kinetics::pagingTarget(c.offset, c.velocity, 375, 0, 1500, c.startPage), c.expected)
            << c.offset << " at " << c.velocity;
}

TEST_F(ScrollViewTest, PagingSettlesOnWholePages) {
    scroll->setFrame({0, 0, 375, 600});
    scroll->setContentSize({375 * 4, 600});
    scroll->setPagingEnabled(true);
    // A slow drag of a third of a page falls back; a quick short flick turns it.
    finger.down({300, 300});
    for (int i = 1; i <= 20; ++i) finger.move({300.0 - 6 * i, 300});
    finger.t += 300;
    clock->advanceBy(std::chrono::milliseconds(300));
    finger.up({180, 300});
    settle();
    EXPECT_DOUBLE_EQ(scroll->contentOffset().x(), 0);
    finger.drag({300, 300}, {200, 300}, 3);
    settle();
    EXPECT_DOUBLE_EQ(scroll->contentOffset().x(), 375);
}

TEST_F(ScrollViewTest, NestedScrollViewsHandTheDragOver) {
    // A horizontal pager holding a vertical list: sideways drags page, vertical drags scroll the list.
    scroll->setContentSize({375 * 3, 600});
    scroll->setPagingEnabled(true);
    auto* list = new ScrollView;
    list->setFrame({0, 0, 375, 600});
    list->setContentSize({375, 2000});
    scroll->addSubview(list);
    finger.drag({300, 400}, {300, 200}, 10);
    settle();
    EXPECT_GT(list->contentOffset().y(), 150);
    EXPECT_DOUBLE_EQ(scroll->contentOffset().x(), 0);
    finger.drag({300, 300}, {100, 300}, 4);
    settle();
    EXPECT_DOUBLE_EQ(scroll->contentOffset().x(), 375);
    EXPECT_GT(list->contentOffset().y(), 150);

    // A list that does not bounce hands a pull past its top to the page around it.
    auto* page = new ScrollView;
    root.addSubview(page);
    page->setFrame({0, 0, 375, 600});
    page->setContentSize({375, 900});
    page->setContentOffset({0, 300});
    auto* inner = new ScrollView;
    page->addSubview(inner);
    inner->setFrame({0, 300, 375, 600});
    inner->setContentSize({375, 2000});
    inner->setBounces(false);
    inner->setContentOffset({0, 40});
    finger.down({100, 200});
    for (int y = 220; y <= 400; y += 20) finger.move({100, double(y)});
    EXPECT_DOUBLE_EQ(inner->contentOffset().y(), 0);
    EXPECT_LT(page->contentOffset().y(), 300);
    EXPECT_GT(page->contentOffset().y(), 100);
    finger.up({100, 400});
    settle();
    EXPECT_DOUBLE_EQ(inner->contentOffset().y(), 0);
}

// A finger that starts on a button and moves off to drag leaves the button for the scroll view
// around it, through a pager that cannot move that way; the button reports a cancel, not a tap.
// Where nothing around can move along the drag, the button keeps the touch; a slider keeps its drag.
TEST_F(ScrollViewTest, ADragThatStartsOnAControlMovesTheScrollViewAroundIt) {
    auto* pager = new ScrollView;
    scroll->addSubview(pager);
    pager->setFrame({0, 100, 375, 200});
    pager->setContentSize({375 * 3, 200});
    pager->setPagingEnabled(true);
    auto* button = new Button(QStringLiteral("Row"));
    pager->addSubview(button);
    button->setFrame({0, 0, 375, 60});
    int taps = 0, cancels = 0;
    button->addAction(ControlEvent::TouchUpInside, [&] { ++taps; });
    button->addAction(ControlEvent::TouchCancel, [&] { ++cancels; });

    finger.drag({100, 130}, {100, 30}, 10);
    settle();
    EXPECT_GT(scroll->contentOffset().y(), 60) << "the page moved under the finger";
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(button->isHighlighted());
    scroll->setContentOffset({0, 0});
    finger.drag({300, 130}, {100, 130}, 4);
    settle();
    EXPECT_DOUBLE_EQ(pager->contentOffset().x(), 375) << "sideways, the pager turned";
    EXPECT_EQ(cancels, 2);
    pager->setContentOffset({0, 0});
    finger.down({100, 130});
    finger.up({100, 130});
    EXPECT_EQ(taps, 1) << "a tap is still the button's";

    // Nothing around moves vertically: the button keeps the touch and a release near it taps.
    scroll->setContentSize({375 * 3, 600});
    finger.drag({100, 130}, {100, 170}, 4);
    EXPECT_EQ(taps, 2);
    EXPECT_EQ(cancels, 2);

    scroll->setContentSize({375, 3000});
    auto* slider = new Slider;
    scroll->addSubview(slider);
    slider->setFrame({20, 400, 335, 31});
    slider->setValue(0);
    finger.drag({22, 415}, {200, 380}, 10);
    settle();
    EXPECT_GT(slider->value(), 0.3);
    EXPECT_DOUBLE_EQ(scroll->contentOffset().y(), 0);
}

// A list's own empty view is centred on the list's room (its frame less its insets), moved by the
// source's offset; one taller than that room starts at the room's top, so its top (a picture) shows.
TEST(EmptyStateCustomView, CentresOnTheRoomAndATallerViewStartsAtItsTop) {
    struct Source : EmptyStateSource {
        double height = 0, offset = 0;
        View* emptyCustomView(ScrollView*) override {
            auto* v = new View;
            v->setFrame({0, 0, 300, height});
            return v;
        }
        double emptyVerticalOffset(ScrollView*) override { return offset; }
    };
    const struct {
        double height, offset, bottomInset, top;
    } cases[] = {
        {200, 0, 0, 200},      // centred in 600
        {200, -40, 0, 160},    // moved up by the offset
        {200, 0, 300, 50},     // centred in the 300 left above the inset
        {660, 0, 300, 0},      // taller than the room: at its top (was -180)
        {300, -40, 300, 0},    // just over with the offset: at its top (was -40)
    };
    for (const auto& c : cases) {
        View root;
        root.setFrame({0, 0, 375, 600});
        auto* list = new ScrollView;
        root.addSubview(list);
        list->setFrame({0, 0, 375, 600});
        list->setContentInset({0, 0, c.bottomInset, 0});
        Source source;
        source.height = c.height;
        source.offset = c.offset;
        EmptyState* empty = EmptyState::of(list);
        empty->setSource(&source);
        empty->setItemCount([] { return 0; });
        empty->reload();
        ASSERT_TRUE(empty->isShown());
        ASSERT_NE(empty->customView(), nullptr);
        EXPECT_DOUBLE_EQ(empty->customView()->frame().top(), c.top) << c.height << " " << c.offset << " " << c.bottomInset;
        EXPECT_DOUBLE_EQ(empty->customView()->frame().left(), 37.5);
        empty->setSource(nullptr);
    }
}

// A table's notice takes the table's room as the table has it now: one laid out at no height
// and given its height later, or one given its size while hidden and then shown, is filled by
// its notice with its text centred, not left a blank cover of no height.
TEST(EmptyStateNotice, FillsATableGivenItsSizeAfterItWasLaidOutAtNoHeightOrWhileHidden) {
    struct NoRows : TableViewDataSource {
        int numberOfRows(TableView*, int) override { return 0; }
        TableViewCell* cellForRow(TableView*, IndexPath) override { return nullptr; }
    };
    struct Title : EmptyStateSource {
        AttributedText emptyTitle(ScrollView*) override { return AttributedText(QStringLiteral("当前无持仓")); }
    };
    const struct {
        const char* name;
        bool hidden;
    } cases[] = {{"laid out at no height", false}, {"sized while hidden, then shown", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        View root;
        root.setFrame({0, 0, 375, 812});
        auto* table = new TableView;
        root.addSubview(table);
        NoRows rows;
        Title title;
        table->setDataSource(&rows);
        table->setFrame({0, 812, 375, 0});
        table->setHidden(c.hidden);
        EmptyState* empty = EmptyState::of(table);
        empty->setSource(&title);
        empty->reload();
        root.layoutIfNeeded();
        ASSERT_TRUE(empty->isShown());

        table->setFrame({0, 100, 375, 500});
        if (c.hidden) table->setHidden(false); // shown before any layout pass
        else root.layoutIfNeeded();

        EXPECT_EQ(empty->view()->frame(), QRectF(0, 0, 375, 500));
        EXPECT_FALSE(empty->titleLabel()->isHidden());
        EXPECT_EQ(empty->titleLabel()->text(), QStringLiteral("当前无持仓"));
        const QRectF text = empty->titleLabel()->frame().translated(0, empty->titleLabel()->superview()->frame().top());
        EXPECT_GT(text.height(), 0);
        EXPECT_NEAR(text.center().y(), 250, 1);
        empty->setSource(nullptr);
        table->setDataSource(nullptr);
    }
}

// The visible part of a tall view inside a scroll view follows the offset; the view hears of each
// scroll, and is marked for layout when the scroll view lays out. Without a scroll view above it
// the whole view counts.
struct LayoutCountingView : View {
    int layouts = 0;
    void layoutSubviews() override { ++layouts; }
};

TEST(VisibleWindow, FollowsTheEnclosingScrollViewsOffset) {
    View root;
    root.setFrame({0, 0, 300, 500});
    auto* scroll = new ScrollView;
    root.addSubview(scroll);
    scroll->setFrame({0, 50, 300, 400});
    auto* holder = new View;
    scroll->addSubview(holder);
    holder->setFrame({0, 100, 300, 2000});
    auto* tall = new LayoutCountingView;
    holder->addSubview(tall);
    tall->setFrame({0, 200, 300, 1000});
    scroll->setContentSize({300, 2100});
    int moves = 0;
    VisibleWindow window(tall, [&moves] { ++moves; });
    EXPECT_EQ(window.rect(), QRectF(0, 0, 300, 100)) << "its top 100 points under the 300 above it";
    scroll->setContentOffset({0, 500});
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(window.rect(), QRectF(0, 200, 300, 400));
    scroll->setContentOffset({0, 1250});
    EXPECT_EQ(window.rect(), QRectF(0, 950, 300, 50));
    scroll->setContentOffset({0, 1400});
    EXPECT_TRUE(window.rect().isEmpty()) << "scrolled past";
    EXPECT_EQ(moves, 3);
    root.layoutIfNeeded();
    const int layouts = tall->layouts;
    scroll->setNeedsLayout();
    root.layoutIfNeeded();
    EXPECT_EQ(tall->layouts, layouts + 1) << "laid out after the scroll view";

    View alone;
    alone.setFrame({0, 0, 120, 900});
    VisibleWindow whole(&alone, [] {});
    EXPECT_EQ(whole.rect(), QRectF(0, 0, 120, 900));
}
