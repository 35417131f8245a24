/*
 * Checks the chart's geometry and the small containers around it. A layout reads bar width,
 * spacing, scroll offset and insets from a view through a pointer and derives bar positions,
 * visible ranges and sizes from them; a renderer context then maps values to heights inside its
 * content rect. The remaining tests cover the typed store that render data is kept in and the
 * split of two sets into removed and added items.
 */
#include "chart/model/ContextKeys.h"
#include "chart/model/ContextValues.h"
#include "chart/render/RendererContext.h"
#include "chart/view/Patch.h"
#include "chart/render/QuoteLayout.h"

#include <gtest/gtest.h>

namespace {

// The view side of the layout, set by hand.
struct FakeView : QuoteLayoutSource {
    // Width 8 plus spacing 1 puts the bars 9 apart, the step behind most expected numbers below.
    double barWidth = 8, spacing = 1, width = 360;
    int bars = 200;
    QPointF offset;
    QMarginsF inset;
    double zoomedBarWidth() const override { return barWidth; }
    double barSpacing() const override { return spacing; }
    double gridIntervalH() const override { return 120; }
    double gridIntervalV() const override { return 100; }
    int barCount() const override { return bars; }
    double frameWidth() const override { return width; }
    QPointF contentOffset() const override { return offset; }
    QMarginsF contentInset() const override { return inset; }
};

struct Key {
    using Value = int;
    int id = 0;
    std::size_t hash() const { return std::hash<int>()(id); }
    friend bool operator==(Key, Key) = default;
};

} // namespace

TEST(QuoteLayout, BarCentresAndIndices) {
    FakeView v;
    const QuoteLayout layout(&v);
    // The centre of bar i is i * 9 + 4.
    EXPECT_EQ(layout.midX(0), 4);
    EXPECT_EQ(layout.midX(1), 13);
    EXPECT_EQ(layout.midX(10), 94);
    struct Case {
        double x;
        std::optional<int> index;
    };
    // The quotient x / 9 is cut toward zero, so -8.9 still hits bar 0 while -9 gives -1 and no
    // bar. With 200 bars, 1800 is the first position past the end.
    for (const Case& c : {Case{8.5, 0}, {9, 1}, {-8.9, 0}, {-9, std::nullopt}, {1799.9, 199}, {1800, std::nullopt}})
        EXPECT_EQ(layout.index(c.x), c.index) << c.x;
    // The layout reads the view at each call, so this change counts without building a new layout.
    v.bars = 0;
    EXPECT_EQ(layout.index(4), std::nullopt);
}

TEST(QuoteLayout, VisibleRangesAndGroupRects) {
    struct Case {
        int bars;
        double offset;
        BarRange range;
        QRectF rect;
    };
    // Offset 90 starts at bar 90 / 9 = 10, and the right edge at 450 touches bar 50, so the
    // excluded end is 51. Both ends are held within 0 and the bar count. The rect is (count - 1) *
    // 9 wide, here 40 * 9 = 360, and an empty range gives x 0 and width 0.
    const Case cases[] = {
        {200, 90, {10, 51}, {90, 5, 360, 50}},
        {200, 95, {10, 51}, {90, 5, 360, 50}},
        {30, 0, {0, 30}, {0, 5, 261, 50}},
        {200, -20, {0, 38}, {0, 5, 333, 50}},
        {0, 0, {0, 0}, {0, 5, 0, 50}},
        {200, 5000, {200, 200}, {0, 5, 0, 50}},
    };
    for (const Case& c : cases) {
        FakeView v;
        v.bars = c.bars;
        v.offset = {c.offset, 0};
        const QuoteLayout layout(&v);
        EXPECT_EQ(layout.visibleRange(), c.range) << c.bars << " bars at " << c.offset;
        EXPECT_EQ(layout.groupRect(layout.visibleRange(), 5, 50), c.rect) << c.bars << " bars at " << c.offset;
    }
}

TEST(QuoteLayout, ContentWidthNeverBelowTheVisibleWidth) {
    FakeView v;
    v.width = 375;
    const QuoteLayout layout(&v);
    // 100 bars take 100 * 9 - 1, with no spacing after the last one. Ten bars would need just 89,
    // so the visible width counts.
    EXPECT_EQ(layout.contentWidth(100), 899);
    EXPECT_EQ(layout.contentWidth(10), 375);
    v.inset = {10, 0, 15, 0};
    // The left and right insets come off the visible width: 375 - 10 - 15.
    EXPECT_EQ(layout.contentWidth(0), 350);
    EXPECT_EQ(layout.rowCount(250), 2);
    EXPECT_EQ(layout.rowCount(90), 1);
    EXPECT_EQ(layout.columnCount(375), 3);
}

TEST(RendererContext, ValuesMapOntoTheContentRectAndBack) {
    RendererContext c;
    c.contentRect = {0, 20, 100, 200};
    c.extremePoint = {10, 30};
    // Heights grow downward, so the smallest value lands on the bottom edge, 20 + 200.
    EXPECT_EQ(c.yPosition(10), 220);
    EXPECT_EQ(c.yPosition(30), 20);
    EXPECT_EQ(c.yPosition(40), -80); // no clamping
    for (double y : {20.0, 77.7, 220.0, 300.0}) EXPECT_NEAR(c.yPosition(c.valueAtY(y)), y, 1e-9);
    c.extremePoint = {0, 0};
    EXPECT_EQ(c.yPosition(5), 120); // a flat scale gives the middle, never an infinity
}

TEST(ContextValues, TypedReadsWritesAndRemovals) {
    ContextValues values;
    values.set(Key{1}, std::make_shared<const int>(7));
    EXPECT_EQ(*values.get(Key{1}), 7);
    EXPECT_EQ(values.get(Key{2}), nullptr);
    // A value of another type under the key reads as none.
    values.write(AnyContextKey::of(Key{3}), typeid(double), std::make_shared<const double>(1.5));
    EXPECT_EQ(values.get(Key{3}), nullptr);
    // Setting null removes the entry, as the count at the end confirms.
    values.set(Key{1}, nullptr);
    EXPECT_EQ(values.get(Key{1}), nullptr);
    // A key type and a key value of that type are different entries.
    values.set<QuoteContextKey>(std::make_shared<const QuoteList>(3));
    EXPECT_EQ(values.get<QuoteContextKey>()->size(), 3u);
    values.set(GroupExtremePointKey{0}, std::make_shared<const ExtremePoint>(ExtremePoint{1, 2}));
    EXPECT_EQ(*values.get(GroupExtremePointKey{0}), (ExtremePoint{1, 2}));
    EXPECT_EQ(values.get(GroupExtremePointKey{1}), nullptr);
    // Key{3} counts although it reads as null for its own type: the entry exists, with a value of
    // another type.
    EXPECT_EQ(values.size(), 3u); // Key{3}, the bars and group 0
}

TEST(Patch, SplitsOldAndNew) {
    // The old set comes first, the new one second; b is in both and so appears in neither result.
    const Patch<char> p(std::unordered_set<char>{'a', 'b'}, std::unordered_set<char>{'b', 'c'});
    EXPECT_EQ(p.deletions, (std::unordered_set<char>{'a'}));
    EXPECT_EQ(p.insertions, (std::unordered_set<char>{'c'}));
}
