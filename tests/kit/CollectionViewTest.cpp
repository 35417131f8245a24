#include "kit/text/Label.h"
#include "kit/anim/Clock.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewCell.h"
#include "kit/collection/CollectionViewDataSource.h"
#include "kit/collection/CollectionViewFlowLayout.h"
#include "rx/TestScheduler.h"

#include <functional>
#include <map>

#include <gtest/gtest.h>

using namespace kit;
using namespace std::chrono_literals;

namespace {

class TextCell : public CollectionViewCell {
public:
    explicit TextCell(const QString& id) : CollectionViewCell(id) {}
    QString text;
    int hides = 0;
    void setVisible(bool visible) override {
        if (!visible && !isHidden()) ++hides;
        CollectionViewCell::setVisible(visible);
    }
};

struct Items : CollectionViewDataSource, CollectionViewDelegate {
    std::vector<std::vector<QString>> sections;
    std::vector<std::pair<IndexPath, IndexPath>> moves;
    std::set<IndexPath> fixed; // items that may not move

    explicit Items(int count, int sectionCount = 1) {
        for (int s = 0; s < sectionCount; ++s) {
            sections.emplace_back();
            for (int i = 0; i < count; ++i) sections.back().push_back(QStringLiteral("%1-%2").arg(s).arg(i));
        }
    }
    int numberOfSections(CollectionView*) override { return int(sections.size()); }
    int numberOfItems(CollectionView*, int s) override { return int(sections[size_t(s)].size()); }
    CollectionViewCell* cellForItem(CollectionView* cv, IndexPath p) override {
        auto* cell = static_cast<TextCell*>(cv->dequeueReusableCell("cell", p));
        cell->text = sections[size_t(p.section)][size_t(p.item())];
        return cell;
    }
    bool canMoveItem(CollectionView*, IndexPath p) override { return !fixed.contains(p); }
    void moveItem(CollectionView*, IndexPath from, IndexPath to) override {
        moves.push_back({from, to});
        QString v = sections[size_t(from.section)][size_t(from.item())];
        sections[size_t(from.section)].erase(sections[size_t(from.section)].begin() + from.item());
        sections[size_t(to.section)].insert(sections[size_t(to.section)].begin() + to.item(), v);
    }
};

class CollectionViewTest : public ::testing::Test {
protected:
    std::shared_ptr<rx::TestScheduler> clock = rx::TestScheduler::make();
    Clock::Mock kitClock{clock};
    View root;
    CollectionViewFlowLayout* flow = new CollectionViewFlowLayout;
    CollectionView* cv = new CollectionView(std::unique_ptr<CollectionViewLayout>(flow));

    void show(Items& items, QSizeF item = {100, 100}) {
        root.setFrame({0, 0, 375, 667});
        root.addSubview(cv);
        cv->setFrame({0, 0, 320, 600});
        flow->setItemSize(item);
        flow->setMinimumInteritemSpacing(10);
        flow->setMinimumLineSpacing(10);
        cv->registerCell<TextCell>("cell");
        cv->setDataSource(&items);
        cv->setCollectionDelegate(&items);
        root.layoutIfNeeded();
    }
    // Every cell on screen shows the data of the place it stands at, in that place's frame.
    void expectConsistent(Items& items) {
        for (auto p : cv->indexPathsForVisibleItems()) {
            auto* cell = static_cast<TextCell*>(cv->cellForItem(p));
            EXPECT_EQ(cell->text, items.sections[size_t(p.section)][size_t(p.item())]) << p.section << "," << p.item();
            EXPECT_EQ(cell->frame(), cv->layoutAttributesForItem(p)->frame) << p.item();
            EXPECT_FALSE(cell->isHidden());
            EXPECT_EQ(cell->isSelected(), std::ranges::count(cv->indexPathsForSelectedItems(), p) == 1) << p.item();
        }
    }
};

} // namespace

TEST_F(CollectionViewTest, ScrollingTenThousandItemsKeepsCellsBounded) {
    Items items(10000);
    show(items);
    const int onScreen = int(cv->visibleCells().size());
    EXPECT_EQ(onScreen, 18); // three columns, six rows meeting 600 points
    const double end = cv->contentSize().height() - cv->frame().height();
    EXPECT_DOUBLE_EQ(cv->contentSize().height(), 3334 * 110.0 - 10);
    for (double y = 0; y <= end; y += 37) cv->setContentOffset({0, y});
    cv->setContentOffset({0, end});
    EXPECT_LE(cv->cellsCreated(), onScreen + 3 + 4);
    EXPECT_LE(cv->cellsAlive(), onScreen + 3 + 4);
    expectConsistent(items);
    EXPECT_NE(cv->cellForItem({0, 9999}), nullptr);
    EXPECT_EQ(cv->cellForItem({0, 0}), nullptr);
}

// A jump past every cell on screen (a page down, the end of a fling) shows the new items in the
// cells that left: none is deleted and made again, however many more than the spares there are.
TEST_F(CollectionViewTest, AJumpOfAWholeScreenReusesEveryCellThatLeft) {
    Items items(1000);
    show(items);
    const int made = cv->cellsCreated();
    for (int page = 1; page <= 5; ++page) cv->setContentOffset({0, page * 1100.0});
    EXPECT_EQ(cv->cellsCreated(), made);
    EXPECT_LE(cv->cellsAlive(), int(cv->visibleCells().size()) + 4);
    expectConsistent(items);
}

// Items of two kinds in runs longer than a screen (cards of one order, then cards of several): a
// step of a screen from a run of one kind to a run of the other leaves a screenful of cells of the
// first kind, which wait for its next run rather than being deleted past the spares and made
// anew there. A kind never has more cells than it had on screen at once; a reload to fewer items
// keeps only a few spares of each.
TEST_F(CollectionViewTest, StepsBetweenRunsOfTwoKindsMakeNoCellAnew) {
    struct TwoKinds : Items {
        using Items::Items;
        static QString kindOf(IndexPath p) { return (p.item() / 40) % 2 ? QStringLiteral("wide") : QStringLiteral("cell"); }
        CollectionViewCell* cellForItem(CollectionView* cv, IndexPath p) override {
            auto* cell = static_cast<TextCell*>(cv->dequeueReusableCell(kindOf(p), p));
            cell->text = sections[size_t(p.section)][size_t(p.item())];
            return cell;
        }
    };
    TwoKinds items(400);
    cv->registerCell<TextCell>("wide");
    show(items);
    const double end = cv->contentSize().height() - cv->frame().height();
    const auto scrollThrough = [&] {
        for (double y = 0; y < end; y += 600) cv->setContentOffset({0, y});
        cv->setContentOffset({0, end});
        cv->setContentOffset({0, 0});
    };
    scrollThrough();
    const int made = cv->cellsCreated();
    scrollThrough();
    scrollThrough();
    EXPECT_EQ(cv->cellsCreated(), made);
    expectConsistent(items);
    for (auto* cell : cv->visibleCells())
        EXPECT_EQ(cell->reuseIdentifier(), TwoKinds::kindOf(*cv->indexPathForCell(cell)));
    const int mostOnScreen = 18 + 3; // six rows of three, and a row cut at the edge
    EXPECT_LE(cv->cellsAlive(), 2 * mostOnScreen);
    items.sections[0].resize(2);
    cv->reloadData();
    EXPECT_LE(cv->cellsAlive(), 2 + 4 + 4);
    expectConsistent(items);
}

TEST_F(CollectionViewTest, AReloadShowsTheNewItemsInTheCellsItHadAndKeepsOnlyAFewSpares) {
    Items items(100);
    show(items);
    const int made = cv->cellsCreated();
    for (auto& text : items.sections[0]) text.prepend(QStringLiteral("new "));
    cv->reloadData();
    EXPECT_EQ(cv->cellsCreated(), made);
    expectConsistent(items);
    EXPECT_EQ(static_cast<TextCell*>(cv->cellForItem({0, 0}))->text, "new 0-0");
    // Fewer items than cells: those left over beyond the spares go.
    items.sections[0].resize(2);
    cv->reloadData();
    EXPECT_EQ(cv->visibleCells().size(), 2u);
    EXPECT_LE(cv->cellsAlive(), 2 + 4);
    expectConsistent(items);
}

// A reload gives every item still on screen the cell that showed it, which stays shown
// throughout: its texts and sizes need no new layout and its pixels no new paint.
TEST_F(CollectionViewTest, ItemsOnScreenKeepTheirCellsThroughAReload) {
    struct Case {
        const char* name;
        std::function<void(CollectionView*, Items&)> change;
    };
    const std::vector<Case> cases{
        {"reload", [](CollectionView* cv, Items&) { cv->reloadData(); }},
        {"reload with new texts", [](CollectionView* cv, Items& items) {
             for (auto& text : items.sections[0]) text.append(QStringLiteral(" new"));
             cv->reloadData();
         }},
        {"reload scrolled part of a row", [](CollectionView* cv, Items&) {
             cv->setContentOffset({0, 30});
             cv->reloadData();
         }},
    };
    Items items(100);
    show(items);
    for (const Case& c : cases) {
        std::map<IndexPath, CollectionViewCell*> before;
        for (auto p : cv->indexPathsForVisibleItems()) before[p] = cv->cellForItem(p);
        for (auto* cell : cv->visibleCells()) static_cast<TextCell*>(cell)->hides = 0;
        c.change(cv, items);
        root.layoutIfNeeded();
        for (const auto& [p, cell] : before) {
            if (!cv->cellForItem(p)) continue; // scrolled away
            EXPECT_EQ(cv->cellForItem(p), cell) << c.name << ": item " << p.item();
            EXPECT_EQ(static_cast<TextCell*>(cell)->hides, 0) << c.name << ": item " << p.item();
        }
        expectConsistent(items);
    }
}

TEST_F(CollectionViewTest, TapSelectsAndBatchUpdatesKeepSelectionAndCells) {
    Items items(20);
    show(items);
    cv->selectItem(IndexPath{0, 5}, false);
    cv->selectItem(IndexPath{0, 7}, false); // single selection: 5 is let go
    EXPECT_EQ(cv->indexPathsForSelectedItems(), std::vector<IndexPath>{IndexPath(0, 7)});

    // Insert at the start, delete old item 2, move old item 10 to the end, in one batch.
    items.sections[0].insert(items.sections[0].begin(), "new");
    items.sections[0].erase(items.sections[0].begin() + 3);
    QString moved = items.sections[0][10];
    items.sections[0].erase(items.sections[0].begin() + 10);
    items.sections[0].push_back(moved);
    std::optional<bool> finished;
    cv->performBatchUpdates(
        [&] {
            cv->insertItems({{0, 0}});
            cv->deleteItems({{0, 2}});
            cv->moveItem({0, 10}, {0, 19});
        },
        [&](bool done) { finished = done; });
    EXPECT_EQ(cv->indexPathsForSelectedItems(), std::vector<IndexPath>{IndexPath(0, 7)}); // +1 -1
    EXPECT_FALSE(finished);
    clock->advanceBy(400ms);
    EXPECT_EQ(finished, true);
    expectConsistent(items);

    // A section inserted before moves the selection into the next section.
    items.sections.insert(items.sections.begin(), std::vector<QString>{"a", "b"});
    cv->insertSections({0});
    clock->advanceBy(400ms);
    EXPECT_EQ(cv->indexPathsForSelectedItems(), std::vector<IndexPath>{IndexPath(1, 7)});
    expectConsistent(items);

    // A batch the data source does not agree with reloads everything.
    items.sections[0].push_back("c");
    cv->performBatchUpdates([&] { cv->deleteItems({{0, 0}}); }, [&](bool done) { finished = done; });
    EXPECT_EQ(finished, false);
    EXPECT_TRUE(cv->indexPathsForSelectedItems().empty());
    expectConsistent(items);
}

TEST_F(CollectionViewTest, InteractiveReorderMovesTheDataOnce) {
    Items items(12);
    show(items);
    auto centre = [&](int item) { return cv->layoutAttributesForItem({0, item})->center(); };
    cv->selectItem(IndexPath{0, 1}, false);
    ASSERT_TRUE(cv->beginInteractiveMovementForItem({0, 0}));
    // Over item 3, then item 5: the others make room, the data waits.
    cv->updateInteractiveMovementTargetPosition(centre(3));
    cv->updateInteractiveMovementTargetPosition(centre(5) + QPointF(3, 3));
    EXPECT_TRUE(items.moves.empty());
    auto* held = static_cast<TextCell*>(cv->cellForItem({0, 5}));
    EXPECT_EQ(held->text, "0-0");
    EXPECT_EQ(held->frame().center(), centre(5) + QPointF(3, 3)); // follows the finger
    EXPECT_EQ(static_cast<TextCell*>(cv->cellForItem({0, 0}))->text, "0-1");
    cv->endInteractiveMovement();
    clock->advanceBy(400ms);
    ASSERT_EQ(items.moves.size(), 1u);
    EXPECT_EQ(items.moves[0], std::make_pair(IndexPath(0, 0), IndexPath(0, 5)));
    EXPECT_EQ(items.sections[0][5], "0-0");
    EXPECT_EQ(cv->indexPathsForSelectedItems(), std::vector<IndexPath>{IndexPath(0, 0)}); // "0-1" moved up
    expectConsistent(items);

    // Cancelled: nothing moves; fixed items do not start.
    ASSERT_TRUE(cv->beginInteractiveMovementForItem({0, 2}));
    cv->updateInteractiveMovementTargetPosition(centre(8));
    cv->cancelInteractiveMovement();
    clock->advanceBy(400ms);
    EXPECT_EQ(items.moves.size(), 1u);
    expectConsistent(items);
    items.fixed.insert({0, 3});
    EXPECT_FALSE(cv->beginInteractiveMovementForItem({0, 3}));
}

namespace {

// Items on a diagonal, every second one faded and the first one doubled; counts its preparations.
class DiagonalLayout : public CollectionViewLayout {
public:
    double step = 50;
    int prepared = 0;
    bool followBounds = false;
    void prepare() override { ++prepared; }
    QSizeF collectionViewContentSize() const override {
        return QSizeF(1, 1) * (step * collectionView()->numberOfItems(0) + 40);
    }
    CollectionViewLayoutAttributes at(int i) const {
        auto a = CollectionViewLayoutAttributes::forCell({0, i}, QRectF(i * step, i * step, 40, 40));
        a.alpha = i % 2 ? 0.5 : 1;
        a.zIndex = -i;
        if (i == 0) a.transform = QTransform(2, 0, 0, 2, 5, 0);
        return a;
    }
    std::vector<CollectionViewLayoutAttributes> layoutAttributesForElements(const QRectF& rect) const override {
        std::vector<CollectionViewLayoutAttributes> out;
        for (int i = 0; i < collectionView()->numberOfItems(0); ++i)
            if (at(i).frame.intersects(rect)) out.push_back(at(i));
        return out;
    }
    bool shouldInvalidateLayoutForBoundsChange(const QRectF&) const override { return followBounds; }
};

} // namespace

TEST_F(CollectionViewTest, CustomLayoutPlacesItemsByItsAttributes) {
    Items items(100);
    show(items);
    auto* diagonal = new DiagonalLayout;
    cv->setCollectionViewLayout(std::unique_ptr<CollectionViewLayout>(diagonal)); // the flow layout goes
    root.layoutIfNeeded();
    EXPECT_EQ(cv->contentSize(), QSizeF(5040, 5040));
    EXPECT_EQ(cv->visibleCells().size(), 7u); // diagonal items meeting 320 x 600
    auto* first = cv->cellForItem({0, 0});
    EXPECT_EQ(first->frame(), QRectF(5, 0, 40, 40)); // moved by the translation, scaled when drawn
    EXPECT_DOUBLE_EQ(first->scale(), 2);
    EXPECT_DOUBLE_EQ(cv->cellForItem({0, 1})->alpha(), 0.5);
    EXPECT_EQ(cv->indexPathForItem({55, 55}), IndexPath(0, 1));
    EXPECT_FALSE(cv->indexPathForItem({95, 55}));

    // Invalidated, it is prepared again and the cells follow.
    const int before = diagonal->prepared;
    diagonal->step = 100;
    diagonal->invalidateLayout();
    root.layoutIfNeeded();
    EXPECT_EQ(diagonal->prepared, before + 1);
    EXPECT_EQ(cv->cellForItem({0, 2})->frame(), QRectF(200, 200, 40, 40));
    EXPECT_EQ(cv->visibleCells().size(), 4u);
    // Scrolling prepares it again only when it asks for that.
    cv->setContentOffset({0, 100});
    EXPECT_EQ(diagonal->prepared, before + 1);
    diagonal->followBounds = true;
    cv->setContentOffset({0, 200});
    cv->setContentOffset({0, 300});
    EXPECT_EQ(diagonal->prepared, before + 3);
}

namespace {

// Rows as wide as the list, a header and a footer of the list's width, all asked of the list as
// a flow layout's delegate asks them.
struct ListWide : CollectionViewDataSource, CollectionViewDelegateFlowLayout {
    int count = 3;
    int numberOfSections(CollectionView*) override { return 1; }
    int numberOfItems(CollectionView*, int) override { return count; }
    CollectionViewCell* cellForItem(CollectionView* cv, IndexPath p) override { return cv->dequeueReusableCell("cell", p); }
    CollectionReusableView* viewForSupplementaryElement(CollectionView* cv, const QString& kind, IndexPath p) override {
        return cv->dequeueReusableSupplementaryView(kind, kind, p);
    }
    std::optional<QSizeF> sizeForItem(CollectionView* cv, CollectionViewLayout*, IndexPath) override { return QSizeF(cv->bounds().width(), 40); }
    std::optional<QSizeF> referenceSizeForHeader(CollectionView* cv, CollectionViewLayout*, int) override { return QSizeF(cv->bounds().width(), 30); }
    std::optional<QSizeF> referenceSizeForFooter(CollectionView* cv, CollectionViewLayout*, int) override { return QSizeF(cv->bounds().width(), 60); }
};

} // namespace

// A list laid out before it had its width (a page made while its pager was not yet sized) lays its
// rows, header and footer out again once it is sized.
TEST_F(CollectionViewTest, AListSizedAfterItsFirstLayoutLaysItsLinesOutAgain) {
    ListWide items;
    root.setFrame({0, 0, 375, 667});
    root.addSubview(cv);
    cv->setFrame({0, 0, 0, 0});
    flow->setMinimumLineSpacing(0);
    cv->registerCell<TextCell>("cell");
    cv->registerSupplementaryView<CollectionReusableView>(CollectionView::elementKindSectionHeader, CollectionView::elementKindSectionHeader);
    cv->registerSupplementaryView<CollectionReusableView>(CollectionView::elementKindSectionFooter, CollectionView::elementKindSectionFooter);
    cv->setDataSource(&items);
    cv->setCollectionDelegate(&items);
    root.layoutIfNeeded();
    cv->setFrame({0, 0, 375, 600});
    root.layoutIfNeeded();
    cv->layoutIfNeeded();
    ASSERT_EQ(cv->indexPathsForVisibleItems().size(), 3u);
    for (auto p : cv->indexPathsForVisibleItems()) EXPECT_EQ(cv->cellForItem(p)->frame().width(), 375) << p.item();
    auto* header = cv->supplementaryView(CollectionView::elementKindSectionHeader, {0, 0});
    auto* footer = cv->supplementaryView(CollectionView::elementKindSectionFooter, {0, 0});
    ASSERT_NE(header, nullptr);
    ASSERT_NE(footer, nullptr);
    EXPECT_EQ(header->frame(), QRectF(0, 0, 375, 30));
    EXPECT_EQ(footer->frame(), QRectF(0, 150, 375, 60));
}

namespace {
struct FlippingFlow : CollectionViewFlowLayout {
    bool flipsHorizontallyInOppositeLayoutDirection() const override { return true; }
};

// A right-to-left screen with a 320-wide row of `count` items 50 wide, 10 apart, laid out.
struct RightToLeftRow {
    View root;
    Items items;
    CollectionView* cv = nullptr;

    explicit RightToLeftRow(int count) : items(count) {
        root.setFrame({0, 0, 375, 667});
        root.setLayoutDirection(Qt::RightToLeft);
        auto* flow = new FlippingFlow;
        flow->setScrollDirection(CollectionScrollDirection::Horizontal);
        flow->setItemSize({50, 40});
        flow->setMinimumInteritemSpacing(10);
        flow->setMinimumLineSpacing(10);
        cv = new CollectionView(std::unique_ptr<CollectionViewLayout>(flow));
        root.addSubview(cv);
        cv->setFrame({0, 0, 320, 40});
        cv->registerCell<TextCell>("cell");
        cv->setDataSource(&items);
        cv->setCollectionDelegate(&items);
        root.layoutIfNeeded();
    }
};
} // namespace

// Right to left, a row of items narrower than the list starts at its right edge, as a full one does;
// taps find the item where it is drawn.
TEST(CollectionViewRightToLeft, ARowStartsAtTheRightEdgeAlsoWhenItIsShort) {
    std::shared_ptr<rx::TestScheduler> clock = rx::TestScheduler::make();
    Clock::Mock kitClock{clock};
    for (const int count : {2, 5}) {
        RightToLeftRow row(count);
        CollectionView* cv = row.cv;
        const double right = std::max(320.0, cv->contentSize().width());
        ASSERT_NE(cv->cellForItem({0, 0}), nullptr) << count;
        EXPECT_DOUBLE_EQ(cv->cellForItem({0, 0})->frame().right(), right) << count;
        EXPECT_DOUBLE_EQ(cv->cellForItem({0, 1})->frame().right(), right - 60) << count;
        EXPECT_EQ(cv->indexPathForItem({right - 25, 20}), IndexPath(0, 0)) << count;
    }
}

// Right to left, a row wider than the list opens at its first items, at the right edge, and stays
// with them when a reload makes it wider; a row scrolled away from them is left where it was.
TEST(CollectionViewRightToLeft, AWideRowOpensAtItsFirstItemsAndKeepsThemThroughAReload) {
    std::shared_ptr<rx::TestScheduler> clock = rx::TestScheduler::make();
    Clock::Mock kitClock{clock};
    RightToLeftRow row(10);
    CollectionView* cv = row.cv;
    View& root = row.root;
    Items& items = row.items;
    const auto firstOnScreen = [&] {
        CollectionViewCell* cell = cv->cellForItem({0, 0});
        return cell ? cell->frame().translated(-cv->contentOffset()) : QRectF();
    };
    ASSERT_GT(cv->contentSize().width(), 320);
    EXPECT_DOUBLE_EQ(firstOnScreen().right(), 320) << "the first item stands at the right edge";
    EXPECT_EQ(cv->indexPathForItem(cv->contentOffset() + QPointF(295, 20)), IndexPath(0, 0));

    for (int i = 0; i < 5; ++i) items.sections[0].push_back(QStringLiteral("more-%1").arg(i));
    cv->reloadData();
    root.layoutIfNeeded();
    EXPECT_DOUBLE_EQ(cv->contentSize().width(), 15 * 60 - 10);
    EXPECT_DOUBLE_EQ(firstOnScreen().right(), 320) << "a wider reload keeps the first item in sight";

    cv->setContentOffset({100, 0});
    items.sections[0].push_back(QStringLiteral("last"));
    cv->reloadData();
    root.layoutIfNeeded();
    EXPECT_DOUBLE_EQ(cv->contentOffset().x(), 100) << "a row scrolled away from its start stays where it was";
}
