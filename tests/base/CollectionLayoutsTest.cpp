/*
 * Checks where collection layouts place their items, by comparing frames with values worked out by
 * hand, and how a grid is reordered by touch. In the reordering tests, made-up touches drive the
 * layout's long press and pan recognisers; the layout then calls Photos, which changes its items
 * and records the calls. A virtual clock stands in for the press delay and the animations, so time
 * must be advanced between steps. The wrapping layout is tested through WrappedChips, which lays
 * out once on construction and then answers questions about frames.
 */
#include "base/display/ScreenMetrics.h"
#include "base/collection/BVCollectionViewFactory.h"
#include "base/collection/BVLimitedOfferFlowLayout.h"
#include "base/collection/LxGridViewDataSource.h"
#include "base/collection/LxGridViewFlowLayout.h"
#include "foundation/BVLanguageManager.h"
#include "kit/Touch.h"
#include "kit/anim/Clock.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewCell.h"
#include "kit/gesture/Gestures.h"
#include "rx/TestScheduler.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// Data source and delegate in one. The list must follow each move the layout announces, since
// cells are named from it; its last entry is the add cell, which can neither be dragged nor give
// up its place.
struct Photos : LxGridViewDataSource, LxGridViewDelegateFlowLayout {
    std::vector<QString> items{"a", "b", "c", "d", "e", "f", "add"};
    std::vector<std::pair<kit::IndexPath, kit::IndexPath>> moves;
    std::vector<QString> events;
    int numberOfItems(kit::CollectionView*, int) override { return int(items.size()); }
    kit::CollectionViewCell* cellForItem(kit::CollectionView* cv, kit::IndexPath p) override {
        auto* c = cv->dequeueReusableCell("photo", p);
        c->setObjectName(items[size_t(p.item())]);
        return c;
    }
    bool isAdd(kit::IndexPath p) const { return p.item() == int(items.size()) - 1; }
    bool canMoveItem(kit::CollectionView*, kit::IndexPath p) override { return !isAdd(p); }
    bool itemAtCanMoveTo(kit::CollectionView*, kit::IndexPath, kit::IndexPath to) override { return !isAdd(to); }
    void itemAtWillMoveTo(kit::CollectionView*, kit::IndexPath from, kit::IndexPath to) override {
        // The value is copied before erase shifts the list, and the target index counts in the
        // list without it. Moving "a" from 1 to 4 in b, a, c, d, e, f first leaves b, c, d, e, f
        // and then gives b, c, d, e, a, f.
        QString v = items[size_t(from.item())];
        items.erase(items.begin() + from.item());
        items.insert(items.begin() + to.item(), v);
    }
    // Only recorded: the items have already been moved in itemAtWillMoveTo, and moving them here
    // again would spoil the order.
    void moveItem(kit::CollectionView*, kit::IndexPath from, kit::IndexPath to) override { moves.push_back({from, to}); }
    void dragWillBegin(kit::CollectionView*, LxGridViewFlowLayout*, kit::IndexPath p) override { note("willBegin", p); }
    void dragDidBegin(kit::CollectionView*, LxGridViewFlowLayout*, kit::IndexPath p) override { note("didBegin", p); }
    void dragWillEnd(kit::CollectionView*, LxGridViewFlowLayout*, kit::IndexPath p) override { note("willEnd", p); }
    void dragDidEnd(kit::CollectionView*, LxGridViewFlowLayout*, kit::IndexPath p) override { note("didEnd", p); }
    void note(const char* what, kit::IndexPath p) { events.push_back(QStringLiteral("%1 %2").arg(what).arg(p.item())); }
};

// The width of 320 holds exactly three columns, 3 × 100 + 2 × 10, so items start at x 0, 110 and
// 220, and rows are 110 apart as well.
void setUpGrid(kit::View& root, kit::CollectionView* cv, kit::CollectionViewFlowLayout* flow) {
    root.setFrame({0, 0, 375, 667});
    root.addSubview(cv);
    cv->setFrame({0, 0, 320, 600});
    flow->setItemSize({100, 100});
    flow->setMinimumInteritemSpacing(10);
    flow->setMinimumLineSpacing(10);
    cv->registerCell<kit::CollectionViewCell>("photo");
}

} // namespace

TEST(RightToLeftFlowLayout, ListMirrorsUnderARightToLeftLanguage) {
    struct Case { const char* language; double firstX, fourthX; };
    // Mirroring turns x into 320 - 100 - x: the first column moves from 0 to 220, and the middle
    // one stays at 110.
    for (auto c : {Case{"en", 0, 0}, Case{"ar", 220, 220}, Case{"he", 220, 220}}) {
        BVLanguageManager::shared().setLanguage(QString::fromLatin1(c.language));
        kit::View root;
        kit::CollectionView* cv = BVCollectionViewFactory::makeListCollectionView();
        setUpGrid(root, cv, static_cast<kit::CollectionViewFlowLayout*>(cv->collectionViewLayout()));
        Photos photos;
        cv->setDataSource(&photos);
        root.layoutIfNeeded();
        EXPECT_EQ(cv->cellForItem({0, 0})->frame().x(), c.firstX) << c.language;
        EXPECT_EQ(cv->cellForItem({0, 1})->frame().x(), 110) << c.language;
        EXPECT_EQ(cv->cellForItem({0, 3})->frame().x(), c.fourthX) << c.language;
        // Finding an item by position must use the mirrored frames too, so under Arabic x 270 is
        // the first item.
        EXPECT_EQ(cv->indexPathForItem({c.firstX + 50, 50}), kit::IndexPath(0, 0)) << c.language;
    }
    // The language manager is shared by the whole process, so a language left behind would mirror
    // the lists of later tests.
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
}

TEST(BVCollectionViewFactory, ListOfTheCollectionScreens) {
    kit::CollectionView* cv = BVCollectionViewFactory::makeListCollectionView();
    EXPECT_NE(dynamic_cast<RightToLeftFlowLayout*>(cv->collectionViewLayout()), nullptr);
    EXPECT_EQ(cv->backgroundColor().alpha(), 0);
    EXPECT_TRUE(cv->alwaysBounceVertical());
    EXPECT_DOUBLE_EQ(cv->contentInset().bottom, tabBarTotalHeight());
    EXPECT_DOUBLE_EQ(cv->contentInset().top, 0);
    // The list was never added to a parent view, so the test deletes it itself.
    delete cv;
}

class ReorderGridTest : public ::testing::Test {
protected:
    std::shared_ptr<rx::TestScheduler> clock = rx::TestScheduler::make();
    kit::Clock::Mock kitClock{clock};
    kit::View root;
    // Handed to the collection view in the next line, which owns it from then on; grid has to be
    // declared first because members are initialised in order.
    LxGridViewFlowLayout* grid = new LxGridViewFlowLayout;
    kit::CollectionView* cv = new kit::CollectionView(std::unique_ptr<kit::CollectionViewLayout>(grid));
    Photos photos;
    kit::Touch touch;

    void SetUp() override {
        setUpGrid(root, cv, grid);
        cv->setDataSource(&photos);
        cv->setCollectionDelegate(&photos);
        root.layoutIfNeeded();
    }
    // Updates the one shared touch and returns a copy. Positions are given in the collection
    // view's coordinates and converted to the root's; the timestamp grows by 16 with each event,
    // so that it never runs backwards.
    kit::Touch at(QPointF p, kit::Touch::Phase phase) {
        touch.rootLocation = cv->convertPoint(p, nullptr);
        touch.view = cv;
        touch.phase = phase;
        touch.timestamp += 16;
        return touch;
    }
    // Both recognisers get the same touch, the second call reusing what at() has just stored. The
    // 150 ms let the long press be recognised, without which no drag starts.
    void press(QPointF p) {
        grid->longPressGestureRecognizer()->touchesBegan(at(p, kit::Touch::Phase::Began));
        grid->panGestureRecognizer()->touchesBegan(touch);
        clock->advanceBy(150ms);
    }
    void move(QPointF p) {
        const auto t = at(p, kit::Touch::Phase::Moved);
        grid->longPressGestureRecognizer()->touchesMoved(t);
        grid->panGestureRecognizer()->touchesMoved(t);
    }
    void release(QPointF p) {
        const auto t = at(p, kit::Touch::Phase::Ended);
        grid->panGestureRecognizer()->touchesEnded(t);
        grid->longPressGestureRecognizer()->touchesEnded(t);
    }
    std::vector<QString> order() const { return photos.items; }
};

TEST_F(ReorderGridTest, DraggedItemJumpsToEachPlaceItCrossesAndSettles) {
    press({50, 50}); // item "a"
    root.layoutIfNeeded();
    ASSERT_EQ(grid->movingItemIndexPath(), kit::IndexPath(0, 0));
    ASSERT_NE(grid->beingMovedPromptView(), nullptr);
    // The image is the 100 × 100 cell enlarged to 120 about its centre, so it sticks out by 10 on
    // each side.
    EXPECT_EQ(grid->beingMovedPromptView()->frame(), QRectF(-10, -10, 120, 120));
    clock->advanceBy(16ms);
    EXPECT_EQ(photos.events, (std::vector<QString>{"willBegin 0", "didBegin 0"}));
    EXPECT_TRUE(cv->cellForItem({0, 0})->isHidden());

    // Over "b", then over "e": the item follows, its cell stays hidden at each new place.
    move({160, 50});
    EXPECT_EQ(order(), (std::vector<QString>{"b", "a", "c", "d", "e", "f", "add"}));
    EXPECT_EQ(grid->movingItemIndexPath(), kit::IndexPath(0, 1));
    // Gives the batch update time to finish before the next move.
    clock->advanceBy(400ms);
    // The centre of the item at index 4, in the second row. "c", "d" and "e" each move up one
    // place, and "a" lands after "e".
    move({160, 160});
    EXPECT_EQ(order(), (std::vector<QString>{"b", "c", "d", "e", "a", "f", "add"}));
    clock->advanceBy(400ms);
    EXPECT_TRUE(cv->cellForItem({0, 4})->isHidden());
    EXPECT_EQ(photos.moves.size(), 2u); // each batch update told the data source once it ended
    // Staying over its own place moves nothing; the add cell refuses the item.
    move({165, 165});
    // The centre of the add cell, index 6 in the third row. itemAtCanMoveTo refuses it, so the
    // order stays the same.
    move({50, 270});
    EXPECT_EQ(order(), (std::vector<QString>{"b", "c", "d", "e", "a", "f", "add"}));
    EXPECT_EQ(grid->beingMovedPromptView()->center(), QPointF(50, 270)); // the image still follows

    // Released over empty space: the image settles on the item's last place, then the cell shows.
    release({300, 500});
    EXPECT_FALSE(grid->movingItemIndexPath());
    // The long press is off while the image settles, so a new drag cannot start before this one
    // has ended.
    EXPECT_FALSE(grid->longPressGestureRecognizer()->isEnabled());
    clock->advanceBy(100ms);
    EXPECT_NE(grid->beingMovedPromptView(), nullptr);
    clock->advanceBy(200ms);
    EXPECT_EQ(grid->beingMovedPromptView(), nullptr);
    EXPECT_TRUE(grid->longPressGestureRecognizer()->isEnabled());
    root.layoutIfNeeded();
    EXPECT_FALSE(cv->cellForItem({0, 4})->isHidden());
    EXPECT_EQ(photos.events.back(), "didEnd 4");
}

TEST_F(ReorderGridTest, NothingStartsOnEmptySpaceOrTheAddCell) {
    press({315, 250}); // the last row holds only the add cell, at the left
    EXPECT_FALSE(grid->movingItemIndexPath());
    release({315, 250});
    // Lets whatever the release started come to an end before the next press.
    clock->advanceBy(300ms);
    press({105, 250}); // the gap between two items
    EXPECT_FALSE(grid->movingItemIndexPath());
    move({200, 300});
    // Without an item picked up by the long press, the pan must not begin, however far the finger
    // moves.
    EXPECT_NE(grid->panGestureRecognizer()->state(), kit::GestureRecognizer::State::Began);
    release({200, 300});
    clock->advanceBy(300ms);
    press({50, 270}); // the add cell
    EXPECT_FALSE(grid->movingItemIndexPath());
    EXPECT_TRUE(photos.events.empty());
    release({50, 270});
}

namespace {

// Items of the given sizes in one section, sized by the wrapping layout's delegate or by none.
struct Chips : kit::CollectionViewDataSource, BVLimitedOfferFlowLayoutDelegate {
    std::vector<QSizeF> sizes;
    int numberOfItems(kit::CollectionView*, int) override { return int(sizes.size()); }
    kit::CollectionViewCell* cellForItem(kit::CollectionView* cv, kit::IndexPath p) override { return cv->dequeueReusableCell("chip", p); }
    QSizeF sizeForLimitedOfferItem(kit::IndexPath p) override { return sizes[size_t(p.item())]; }
};

// Members are destroyed in reverse order, so the view and its layout go before chips, which both
// of them point to.
struct WrappedChips {
    Chips chips;
    BVLimitedOfferFlowLayout* layout;
    std::unique_ptr<kit::CollectionView> view;
    WrappedChips(std::vector<QSizeF> sizes, bool withDelegate = true) {
        chips.sizes = std::move(sizes);
        auto flow = std::make_unique<BVLimitedOfferFlowLayout>();
        // The plain pointer is taken before the unique_ptr moves into the view, which owns the
        // layout afterwards.
        layout = flow.get();
        if (withDelegate) layout->delegate = &chips;
        // In the order top, left, bottom, right: items start at x 16 and y 4, and in a view 300
        // wide a row ends at 300 - 2 = 298.
        layout->setSectionInset({4, 16, 6, 2});
        layout->setMinimumInteritemSpacing(8);
        layout->setMinimumLineSpacing(10);
        view = std::make_unique<kit::CollectionView>(std::move(flow));
        view->registerCell<kit::CollectionViewCell>("chip");
        view->setDataSource(&chips);
        view->setFrame({0, 0, 300, 200});
        // Called directly so that the layout is worked out before a test asks for frames.
        view->layoutSubviews();
    }
    QRectF frame(int item) const {
        const auto a = layout->layoutAttributesForItem(kit::IndexPath::forItem(item, 0));
        // An item without attributes gives a rectangle of negative size, which cannot be mistaken
        // for a real frame, not even an empty one.
        return a ? a->frame : QRectF(-1, -1, -1, -1);
    }
};

} // namespace

TEST(LimitedOfferFlowLayout, WrapsAtTheRightInsetWithTheOpeningItemsHeight) {
    WrappedChips grid({{80, 20}, {80, 30}, {80, 20}, {80, 24}, {250, 20}});
    // Each item starts 8 after the one before it: 16 + 80 + 8 = 104, then 192. The next would
    // start at 280.
    EXPECT_EQ(grid.frame(0), QRectF(16, 4, 80, 20));
    EXPECT_EQ(grid.frame(1), QRectF(104, 4, 80, 30));
    EXPECT_EQ(grid.frame(2), QRectF(192, 4, 80, 20));
    // 280 + 80 > 298: a new row, the opening item's height below the first row's top.
    EXPECT_EQ(grid.frame(3), QRectF(16, 4 + 24 + 10, 80, 24));
    // Too wide for the rest of the row: one more row.
    EXPECT_EQ(grid.frame(4), QRectF(16, 38 + 20 + 10, 250, 20));
    // The last item starts at y 68 and is 20 tall, and the bottom inset adds 6, which makes 94.
    EXPECT_EQ(grid.layout->collectionViewContentSize(), QSizeF(300, 68 + 20 + 6)) << "lowest bottom plus the bottom inset";
    EXPECT_FALSE(grid.layout->layoutAttributesForItem(kit::IndexPath::forItem(5, 0)).has_value());
    // The second row starts at y 38, below the requested area, so only the three items of the
    // first row are returned.
    EXPECT_EQ(grid.layout->layoutAttributesForElements({0, 0, 300, 30}).size(), 3u);
}

TEST(LimitedOfferFlowLayout, AnItemWiderThanTheRowOpensARowEvenFirst) {
    WrappedChips grid({{290, 20}, {10, 20}});
    // 16 + 290 = 306 is past the row's end at 298, so a row is opened although nothing stands in
    // the current one. The next item would end at 314 + 10 = 324 and wraps as well.
    EXPECT_EQ(grid.frame(0), QRectF(16, 4 + 20 + 10, 290, 20)) << "an empty band above the first item";
    EXPECT_EQ(grid.frame(1), QRectF(16, 34 + 20 + 10, 10, 20));
}

TEST(LimitedOfferFlowLayout, WithoutADelegateItemsAreEmptyAndSpacedApart) {
    WrappedChips grid({{80, 20}, {80, 20}}, false);
    EXPECT_EQ(grid.frame(0), QRectF(16, 4, 0, 0));
    // Items of no size still advance by the spacing, 16 + 0 + 8 = 24.
    EXPECT_EQ(grid.frame(1), QRectF(24, 4, 0, 0));
    // Only the insets are left, 4 + 6 = 10. With no items at all even they are dropped, and the
    // height is 0.
    EXPECT_EQ(grid.layout->collectionViewContentSize().height(), 10);
    WrappedChips none({});
    EXPECT_EQ(none.layout->collectionViewContentSize().height(), 0);
}
