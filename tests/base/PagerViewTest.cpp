/*
 * Drives a real pager in a window on a virtual clock: loading, auto sliding, taps, drags,
 * transformers, the background view and turns of the device. The fixture hangs an endless carousel
 * of three items, each as wide as the view, into the window and serves as its data source and
 * delegate through one object. Timers and scroll animations move when a test advances the clock,
 * so results after a tick or a drag are read once enough time has been let through. Most checks go
 * by the offset or the centred index path, since a bare item index does not tell which section is
 * shown.
 */
#include "base/pager/FSPagerView.h"
#include "base/pager/FSPagerCollectionView.h"
#include "base/pager/FSPagerViewCell.h"
#include "base/pager/FSPagerViewDataSource.h"
#include "kit/Touch.h"
#include "kit/anim/Clock.h"
#include "kit/controller/Window.h"
#include "kit/device/DeviceOrientation.h"
#include "rx/DisposeBag.h"
#include "rx/SharingScheduler.h"
#include "rx/TestScheduler.h"
#include "sys/NotificationCenter.h"
#include "base/keys/BVBaseNotificationNames.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// Both roles in one object. A cell carries its index as its tag, so a test can tell which item it
// was made for, and onSelect lets a test act from inside the delegate call.
struct Source : FSPagerViewDataSource, FSPagerViewDelegate {
    int count = 3;
    std::vector<int> selected;
    std::function<void(FSPagerView*, int)> onSelect;
    int numberOfItemsInPagerView(FSPagerView*) override { return count; }
    FSPagerViewCell* pagerViewCellForItemAtIndex(FSPagerView* p, int index) override {
        auto* cell = p->dequeueReusableCell("cell", index);
        cell->setTag(index);
        return cell;
    }
    void pagerViewDidSelectItemAtIndex(FSPagerView* p, int index) override {
        selected.push_back(index);
        if (onSelect) onSelect(p, index);
    }
};

class PagerViewTest : public ::testing::Test {
protected:
    // Declared ahead of the two mocks because they are built from it. Sharing one scheduler keeps
    // the slide timer and the animations in step.
    std::shared_ptr<rx::TestScheduler> clock = rx::TestScheduler::make();
    rx::SharingScheduler::Mock mock{clock};
    kit::Clock::Mock kitClock{clock};
    kit::Window window;
    Source source;
    FSPagerView* pager = new FSPagerView;

    void SetUp() override {
        window.setContentView(new kit::View);
        // The name must match the one the source dequeues, and it has to be registered before the
        // layout below asks for cells.
        pager->registerCell<FSPagerViewCell>("cell");
        pager->dataSource = &source;
        pager->delegate = &source;
        pager->setInfinite(true);
        window.contentView()->addSubview(pager);
        pager->setFrame({0, 100, 375, 180});
        window.layoutIfNeeded();
    }
    // The source is declared after the window and so is destroyed before it, while the pager still
    // hangs there. Clearing both pointers keeps the pager from calling into a dead object.
    void TearDown() override {
        pager->dataSource = nullptr;
        pager->delegate = nullptr;
    }
    double offsetX() const { return pager->collectionView()->contentOffset().x(); }
};

} // namespace

// 10922 / 2 = 5461 is the middle section, and 5461 * 3 = 16383 items lie before it, which leaves
// room to swipe either way.
TEST_F(PagerViewTest, EndlessCarouselStartsInTheMiddleSection) {
    EXPECT_EQ(pager->numberOfSections(), 10922);
    EXPECT_DOUBLE_EQ(offsetX(), 375.0 * 16383);
    EXPECT_EQ(pager->centredIndexPath(), kit::IndexPath::forItem(0, 5461));
    EXPECT_EQ(pager->currentIndex, 0);
    // Only the item on screen has a cell.
    ASSERT_NE(pager->cellForItem(0), nullptr);
    EXPECT_EQ(pager->cellForItem(0)->tag(), 0);
    EXPECT_EQ(pager->indexForCell(pager->cellForItem(0)), 0);
    EXPECT_EQ(pager->indexForCell(nullptr), FSPagerView::notFound);
}

// With ten items a move of more than half the count, 5, goes through the neighbouring section:
// from 1 to 9 is two items back instead of eight forward. Exactly 5 is not more than half, so item
// 6 stays in the same section.
TEST_F(PagerViewTest, NearestIndexPathGoesTheShortWayRound) {
    source.count = 10;
    pager->reloadData();
    pager->scrollToItem(1, false);
    ASSERT_EQ(pager->currentIndex, 1);
    const int s = pager->centredIndexPath().section;
    EXPECT_EQ(pager->nearestIndexPath(9), kit::IndexPath::forItem(9, s - 1)); // |1 - 9| = 8 > 5
    EXPECT_EQ(pager->nearestIndexPath(6), kit::IndexPath::forItem(6, s));     // |1 - 6| = 5
    pager->scrollToItem(9, false);
    EXPECT_EQ(pager->centredIndexPath(), kit::IndexPath::forItem(9, s - 1));
    EXPECT_EQ(pager->currentIndex, 9);
}

TEST_F(PagerViewTest, AutoSlideAdvancesOneItemPerTickAndCrossesSections) {
    pager->setAutomaticSlidingInterval(2.5);
    const int s = pager->centredIndexPath().section;
    // Three ticks go through items 1 and 2 to item 0 of the next section. The extra second ends at
    // 8.5 s, before a fourth tick at 10 s.
    for (int step = 1; step <= 3; ++step) clock->advanceBy(2500ms);
    clock->advanceBy(1000ms); // the last scroll animation
    EXPECT_EQ(pager->centredIndexPath(), kit::IndexPath::forItem(0, s + 1));
    EXPECT_EQ(pager->currentIndex, 0);
    // Zero stops it.
    pager->setAutomaticSlidingInterval(0);
    const double before = offsetX();
    clock->advanceBy(10s);
    EXPECT_DOUBLE_EQ(offsetX(), before);
}

TEST_F(PagerViewTest, AutoSlideOnOneItem) {
    // With endless sections a lone item still slides, into its copy in the next section. With one
    // section there is nowhere to go and the tick leaves it in place.
    struct Case { bool infinite, removesLoop; int sections; int sectionStep; };
    for (auto c : {Case{true, false, 32767, 1}, Case{true, true, 1, 0}, Case{false, false, 1, 0}}) {
        source.count = 1;
        pager->setInfinite(c.infinite);
        pager->setRemovesInfiniteLoopForSingleItem(c.removesLoop);
        EXPECT_EQ(pager->numberOfSections(), c.sections);
        pager->setAutomaticSlidingInterval(2);
        const int s = pager->centredIndexPath().section;
        clock->advanceBy(2000ms);
        // Lets the animation finish while staying short of the second tick at 4 s.
        clock->advanceBy(1000ms);
        EXPECT_EQ(pager->centredIndexPath(), kit::IndexPath::forItem(0, s + c.sectionStep)) << c.sections;
        // Stops the timer so that it cannot tick into the next case.
        pager->setAutomaticSlidingInterval(0);
    }
}

// The timer runs even without a window, so isAutoSliding is true, but its three ticks must leave
// the offset alone. This pager has no parent view, so the test deletes it itself.
TEST_F(PagerViewTest, TicksOutsideAWindowDoNothing) {
    auto* loose = new FSPagerView;
    loose->registerCell<FSPagerViewCell>("cell");
    loose->dataSource = &source;
    loose->setFrame({0, 0, 300, 100});
    loose->layoutIfNeeded();
    loose->setAutomaticSlidingInterval(1); // starts at once, outside a window
    EXPECT_TRUE(loose->isAutoSliding());
    const QPointF before = loose->collectionView()->contentOffset();
    clock->advanceBy(3s);
    EXPECT_EQ(loose->collectionView()->contentOffset(), before);
    loose->dataSource = nullptr;
    delete loose;
}

TEST_F(PagerViewTest, SelectionScrollsWithinTheTappedSection) {
    source.count = 10;
    pager->reloadData();
    pager->scrollToItem(2, false);
    const int s = pager->centredIndexPath().section;
    // The next item is on screen in the same section; the delegate scrolls to what was tapped.
    pager->setItemSize({200, 180});
    window.layoutIfNeeded();
    source.onSelect = [](FSPagerView* p, int index) { p->scrollToItem(index, false); };
    kit::Touch t;
    // With items 200 wide the centred one covers 87.5 to 287.5, so a tap at 365 falls on item 3.
    // Touches carry window coordinates, hence the conversion.
    const QPointF right = pager->convertPoint({pager->bounds().right() - 10, 90}, nullptr);
    t.rootLocation = right;
    t.view = pager->collectionView();
    // Down and up at the same place and time make a tap rather than a drag.
    t.timestamp = 0;
    pager->collectionView()->touchesBegan(t);
    t.phase = kit::Touch::Phase::Ended;
    pager->collectionView()->touchesEnded(t);
    ASSERT_EQ(source.selected, std::vector<int>{3});
    EXPECT_EQ(pager->centredIndexPath(), kit::IndexPath::forItem(3, s));
}

TEST_F(PagerViewTest, EveryDragEndPostsHomeScrollEnabled) {
    std::vector<QVariant> values;
    // Declared after the values, so the observer is disposed before the vector it writes to goes
    // away.
    rx::DisposeBag bag;
    sys::NotificationCenter::defaultCenter().addObserver(
        BVNotificationName::homeScrollEnabled, [&](const sys::Notification& n) { values.push_back(n.userInfo["value"]); },
        bag);
    auto* cv = pager->collectionView();
    kit::Touch t;
    t.view = cv;
    double time = 0;
    auto at = [&](kit::Touch::Phase ph, double x) {
        t.phase = ph;
        t.rootLocation = pager->convertPoint({x, 90}, nullptr);
        t.timestamp = time;
    };
    at(kit::Touch::Phase::Began, 300);
    cv->touchesBegan(t);
    // Ten moves of 10 points, 16 ms apart. The clock and the touch timestamps advance together, so
    // the speed is the same by either.
    for (double x = 290; x >= 200; x -= 10) {
        time += 16;
        clock->advanceBy(16ms);
        at(kit::Touch::Phase::Moved, x);
        cv->touchesMoved(t);
    }
    time += 16;
    clock->advanceBy(16ms);
    at(kit::Touch::Phase::Ended, 200);
    cv->touchesEnded(t);
    // Long enough for the carousel to come to rest. One value is expected after that, so the
    // settling must not post again. The finger covered 100 of 375 points, less than half a page;
    // it is the speed that takes it on to the next item.
    clock->advanceBy(3s);
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(values[0], QVariant(true));
    // A fast flick ends on the next page boundary and the carousel shows the next item.
    EXPECT_EQ(pager->currentIndex, 1);
    EXPECT_DOUBLE_EQ(std::fmod(offsetX(), 375), 0);
}

// A transformer set on the pager belongs to it and reshapes the shown items at once; taken away,
// the items are plain again.
TEST_F(PagerViewTest, ATransformerSetOnThePagerFadesTheNeighboursAndCanBeTakenAway) {
    source.count = 5;
    // Items narrower than the view leave item 3 visible beside the centred item 2, so it has a
    // cell to examine.
    pager->setItemSize({200, 180});
    pager->reloadData();
    pager->scrollToItem(2, false);
    window.layoutIfNeeded();
    ASSERT_NE(pager->cellForItem(3), nullptr);
    EXPECT_DOUBLE_EQ(pager->cellForItem(3)->alpha(), 1);

    auto transformer = std::make_shared<FSPagerViewTransformer>(FSPagerViewTransformerType::shrinkFade);
    pager->setTransformer(transformer);
    // Nothing is scrolled in between: setting the transformer must itself make the next layout
    // apply the effect. The cells are looked up again afterwards, as a layout may hand out others.
    window.layoutIfNeeded();
    EXPECT_EQ(transformer->pagerView(), pager);
    EXPECT_EQ(pager->transformer(), transformer.get());
    ASSERT_NE(pager->cellForItem(2), nullptr);
    ASSERT_NE(pager->cellForItem(3), nullptr);
    EXPECT_DOUBLE_EQ(pager->cellForItem(2)->alpha(), 1);
    EXPECT_LT(pager->cellForItem(3)->alpha(), 1) << "the neighbour fades";

    pager->setTransformer(nullptr);
    window.layoutIfNeeded();
    // The alpha has to be put back explicitly or by fresh attributes; a cell that kept its faded
    // value would fail here.
    EXPECT_DOUBLE_EQ(pager->cellForItem(3)->alpha(), 1);
}

// A background view goes behind everything, over the whole pager, taken from where it was; a new
// one leaves the former where it is.
TEST_F(PagerViewTest, ABackgroundViewSitsBehindTheItemsOverTheWholePager) {
    auto* elsewhere = new kit::View;
    window.contentView()->addSubview(elsewhere);
    auto* first = new kit::View;
    elsewhere->addSubview(first);
    pager->setBackgroundView(first);
    window.layoutIfNeeded();
    EXPECT_EQ(pager->backgroundView(), first);
    EXPECT_EQ(first->superview(), pager);
    // The first subview is drawn first, beneath the items.
    EXPECT_EQ(pager->subviews().front(), first);
    EXPECT_EQ(first->frame(), pager->bounds());

    auto* second = new kit::View;
    pager->setBackgroundView(second);
    // The new height tells the two views apart: the current background follows to 240 while the
    // former keeps 180.
    pager->setFrame({0, 100, 375, 240});
    window.layoutIfNeeded();
    EXPECT_EQ(pager->subviews().front(), second);
    EXPECT_EQ(second->frame(), pager->bounds());
    EXPECT_EQ(first->superview(), pager) << "the former stays";
    EXPECT_EQ(first->frame().height(), 180) << "and is no longer laid out";
}

// A turn of the device brings a carousel whose items take the view's size back to its item; a
// carousel with items of their own size stays where it is.
TEST_F(PagerViewTest, ATurnOfTheDeviceRecentresOnlyACarouselWhoseItemsTakeItsSize) {
    const double centred = 375.0 * 16383;
    ASSERT_DOUBLE_EQ(offsetX(), centred);
    // Leaves the carousel between two items, as a changed width would. The offset is checked right
    // after the post with no layout between, so the recentring has to happen within the
    // notification.
    pager->collectionView()->setContentOffset({centred + 100, 0});
    window.layoutIfNeeded();
    ASSERT_DOUBLE_EQ(offsetX(), centred + 100);
    sys::NotificationCenter::defaultCenter().post(kit::deviceOrientationDidChangeNotification, QVariant(int(kit::DeviceOrientation::LandscapeLeft)));
    EXPECT_DOUBLE_EQ(offsetX(), centred);

    pager->setItemSize({300, 180});
    window.layoutIfNeeded();
    // Taken after the new size is laid out, since the step between items, and with it the resting
    // offset, has changed.
    const double ownSize = offsetX();
    pager->collectionView()->setContentOffset({ownSize + 100, 0});
    window.layoutIfNeeded();
    sys::NotificationCenter::defaultCenter().post(kit::deviceOrientationDidChangeNotification, QVariant(int(kit::DeviceOrientation::Portrait)));
    EXPECT_DOUBLE_EQ(offsetX(), ownSize + 100);
}
