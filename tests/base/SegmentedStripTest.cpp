#include "base/strip/BVSegmentedIndicatorLineView.h"
#include "base/strip/BVSegmentedNumberDataSource.h"
#include "base/strip/BVTradeSegmentedTitleDataSource.h"

#include <gtest/gtest.h>

namespace {

double fixedWidths(const QString& text) { return text.size() * 10.0; }

} // namespace

TEST(SegmentedTitles, RefreshMarksOnlyTheSelectedItem) {
    BVTradeSegmentedTitleDataSource ds;
    ds.titles = {"Forex", "Metals", "Indices"};
    ds.widthForTitleClosure = fixedWidths;
    for (bool flags : {false, true}) {
        ds.isTitleZoomEnabled = ds.isTitleStrokeWidthEnabled = flags;
        const auto items = ds.makeItems(1);
        ASSERT_EQ(items.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            EXPECT_DOUBLE_EQ(items[i].currentZoomScale, i == 1 ? 1.2 : 1) << i;
            EXPECT_DOUBLE_EQ(items[i].currentStrokeWidth, i == 1 ? -2 : 0) << i;
            EXPECT_EQ(items[i].currentColor, i == 1 ? QColor(Qt::red) : QColor(Qt::black));
        }
        EXPECT_DOUBLE_EQ(items[1].textWidth, 60);
        EXPECT_EQ(items[0].selectedFont, items[0].normalFont);
    }
}

TEST(SegmentedTitles, ItemWidthRuleAndStyleProvider) {
    BVTradeSegmentedTitleDataSource ds;
    ds.titles = {"A", "Bbbb"};
    ds.widthForTitleClosure = fixedWidths;
    ds.itemWidthIncrement = 8;
    auto items = ds.makeItems(0);
    EXPECT_DOUBLE_EQ(ds.widthForItem(items[0]), 18);
    EXPECT_DOUBLE_EQ(ds.widthForItem(items[1]), 48);
    ds.itemWidth = 70;
    EXPECT_DOUBLE_EQ(ds.widthForItem(items[1]), 78);

    struct Provider : BVSegmentedTitleStyleProvider {
        std::optional<QColor> selectedColor(int i) const override {
            return i == 1 ? std::optional<QColor>(Qt::green) : std::nullopt;
        }
    } provider;
    ds.configuration = &provider;
    items = ds.makeItems(1);
    EXPECT_EQ(items[1].currentColor, QColor(Qt::green));
    EXPECT_EQ(items[0].selectedColor, QColor(Qt::red));
}

TEST(SegmentedTitles, SelectionChangeAndSwipe) {
    BVTradeSegmentedTitleDataSource ds;
    ds.titles = {"A", "B"};
    ds.widthForTitleClosure = fixedWidths;
    auto items = ds.makeItems(0);
    items[0].indicatorRect = {1, 2, 3, 4};
    ds.selectionChange(items[0], items[1]);
    EXPECT_EQ(items[0].currentColor, QColor(Qt::black));
    EXPECT_TRUE(items[0].indicatorRect.isNull());
    EXPECT_DOUBLE_EQ(items[1].currentZoomScale, 1.2);

    items = ds.makeItems(0);
    ds.transition(items[0], items[1], 0.5); // no part switched on: nothing moves
    EXPECT_DOUBLE_EQ(items[0].currentZoomScale, 1.2);
    ds.isTitleZoomEnabled = ds.isTitleColorGradientEnabled = true;
    ds.transition(items[0], items[1], 0.25);
    EXPECT_DOUBLE_EQ(items[0].currentZoomScale, 1.15);
    EXPECT_DOUBLE_EQ(items[1].currentZoomScale, 1.05);
    EXPECT_NEAR(items[1].currentColor.redF(), 0.25, 1e-3);
    EXPECT_DOUBLE_EQ(items[1].currentStrokeWidth, 0); // stroke left alone
}

TEST(SegmentedTitles, CountBadgeWidensTheItem) {
    BVSegmentedNumberDataSource ds;
    ds.titles = {"Positions"};
    ds.numbers = {7};
    ds.widthForTitleClosure = [](const QString& t) { return t == "7" ? 8.0 : 40.0; };
    auto items = ds.makeItems(0);
    EXPECT_DOUBLE_EQ(items[0].textWidth, 60);
    EXPECT_EQ(items[0].numberString, "7");
    ds.numberStringFormatterClosure = [](int n) { return n > 5 ? QStringLiteral("5+") : QString::number(n); };
    items = ds.makeItems(0);
    EXPECT_EQ(items[0].numberString, "5+");
    EXPECT_EQ(items[0].numberBackgroundColor, QColor(Qt::red));
    EXPECT_DOUBLE_EQ(items[0].numberHeight, 14);
}

TEST(SegmentedIndicator, PlacesAndFollowsSwipes) {
    BVSegmentedIndicatorLineView line;
    const QRectF a(0, 0, 80, 40), b(100, 0, 60, 40);
    line.refreshState(a, 50);
    EXPECT_EQ(line.frame(), QRectF(15 - 12, 37, 50, 3));
    EXPECT_DOUBLE_EQ(line.cornerRadius(), 1.5);

    line.contentScrolled(a, 50, b, 30, 0); // p = 0: untouched
    EXPECT_EQ(line.frame(), QRectF(3, 37, 50, 3));

    struct Case { BVSegmentedLineStyle style; double p, x, w; };
    // xL = 15, xR = 115, wL = 50, wR = 30.
    for (auto c : {Case{BVSegmentedLineStyle::plain, 0.5, 65, 40}, Case{BVSegmentedLineStyle::plain, 1, 115, 30},
                   Case{BVSegmentedLineStyle::lengthen, 0.25, 15, 50 + (130 - 50) * 0.5},
                   Case{BVSegmentedLineStyle::lengthen, 0.75, 65, 80}, Case{BVSegmentedLineStyle::lengthen, 1, 115, 30},
                   Case{BVSegmentedLineStyle::lengthenOffset, 0.5, 25, 110},
                   Case{BVSegmentedLineStyle::lengthenOffset, 1, 115, 30}}) {
        line.lineStyle = c.style;
        line.contentScrolled(a, 50, b, 30, c.p);
        EXPECT_DOUBLE_EQ(line.frame().x(), c.x - 12) << int(c.style) << " " << c.p;
        EXPECT_DOUBLE_EQ(line.frame().width(), c.w) << int(c.style) << " " << c.p;
        EXPECT_DOUBLE_EQ(line.frame().y(), 37);
    }
    // A swipe ends where selection puts the line.
    line.selectItem(b, 30, BVSegmentedSelectionType::scroll);
    EXPECT_EQ(line.frame(), QRectF(115 - 12, 37, 30, 3));

    // A fixed width stays fixed in the plain style; switched off, the line ignores swipes.
    line.lineStyle = BVSegmentedLineStyle::plain;
    line.indicatorWidth = 20;
    line.contentScrolled(a, 50, b, 30, 0.5);
    EXPECT_DOUBLE_EQ(line.frame().width(), 20);
    line.isScrollEnabled = false;
    const QRectF before = line.frame();
    line.contentScrolled(a, 50, b, 30, 0.9);
    EXPECT_EQ(line.frame(), before);
}
