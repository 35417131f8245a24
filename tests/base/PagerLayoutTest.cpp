/*
 * Checks the paging arithmetic and the item effects on plain values, with no view or window. A
 * layout is prepared from one input of direction, sizes, spacing and counts, and the tests then
 * read what it derives: frames, centring offsets, the items in a rectangle and the place where a
 * drag comes to rest. The effects run on hand-made attributes whose position is the distance from
 * the centre in item steps, so 0 is centred and 1 is the next item. The expected numbers are
 * worked out by hand from round sizes.
 */
#include "base/pager/FSPagerViewLayout.h"
#include "base/pager/FSPagerViewTransformer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Prepares a fresh layout, since the other results are derived from the prepared input. A default
// item size makes the items fill the view, and the sections multiply the items into one long
// strip.
FSPagerViewLayout prepared(QSizeF view, QSizeF item, double spacing, int items, int sections,
                           ScrollDirection d = ScrollDirection::horizontal) {
    FSPagerViewLayout l;
    l.prepare({d, view, item, spacing, items, sections});
    return l;
}

} // namespace

// 32767 / 3 rounds down to 10922 sections, so the strip holds 10922 * 3 = 32766 items. The middle
// section is 5461, whose item 0 is 5461 * 3 = 16383 steps in.
TEST(PagerLayout, EndlessCarouselOfThreeFullWidthItems) {
    const int sections = FSPagerViewLayout::sectionsFor(3, true, false);
    EXPECT_EQ(sections, 10922);
    auto l = prepared({375, 180}, {}, 0, 3, sections);
    EXPECT_EQ(l.actualItemSize, QSizeF(375, 180));
    EXPECT_DOUBLE_EQ(l.leadingSpacing, 0);
    EXPECT_DOUBLE_EQ(l.itemSpacing, 375);
    EXPECT_DOUBLE_EQ(l.contentSize.width(), 375.0 * 32766);
    EXPECT_DOUBLE_EQ(l.contentSize.height(), 180);
    // The middle section, item 0: flat index 16383.
    EXPECT_EQ(l.contentOffsetCentring(kit::IndexPath::forItem(0, sections / 2)), QPointF(375.0 * 16383, 0));
}

// An endless pager gets 32767 / items sections, rounded down, and no items give 0 sections rather
// than a division by zero. The flag that removes the loop matters for a single item alone: two
// items with it set still get 16383.
TEST(PagerLayout, SectionCounts) {
    struct Case { int items; bool infinite, removesLoop; int sections; };
    for (auto c : {Case{3, true, false, 10922}, Case{1, true, false, 32767}, Case{1, true, true, 1},
                   Case{5, false, false, 1}, Case{0, true, false, 0}, Case{2, true, true, 16383}})
        EXPECT_EQ(FSPagerViewLayout::sectionsFor(c.items, c.infinite, c.removesLoop), c.sections) << c.items;
}

// The margin is (375 - 300) / 2 = 37.5 and the step from item to item 300 + 10 = 310. Centring
// item 3 gives 3 * 310 = 930, which is also the furthest scroll: 1305 of content less 375 of view.
TEST(PagerLayout, NarrowItemsAreCentredWithMargins) {
    auto l = prepared({375, 200}, {300, 150}, 10, 4, 1);
    EXPECT_DOUBLE_EQ(l.leadingSpacing, 37.5);
    EXPECT_DOUBLE_EQ(l.itemSpacing, 310);
    EXPECT_EQ(l.itemFrame(0), QRectF(37.5, 25, 300, 150));
    EXPECT_EQ(l.itemFrame(2), QRectF(37.5 + 620, 25, 300, 150));
    EXPECT_EQ(l.contentOffsetCentring(kit::IndexPath::forItem(0, 0)), QPointF(0, 0));
    EXPECT_EQ(l.contentOffsetCentring(kit::IndexPath::forItem(3, 0)), QPointF(930, 0));
    EXPECT_DOUBLE_EQ(l.contentSize.width(), 2 * 37.5 + 10 * 3 + 300 * 4);

    // Down the page the same sums use the heights: a margin of (400 - 300) / 2 = 50 along the
    // scroll, and (200 - 180) / 2 = 10 across it.
    auto v = prepared({200, 400}, {180, 300}, 0, 2, 1, ScrollDirection::vertical);
    EXPECT_EQ(v.itemFrame(1), QRectF(10, 50 + 300, 180, 300));
    EXPECT_EQ(v.contentOffsetCentring(kit::IndexPath::forItem(1, 0)), QPointF(0, 300));
}

// The result tells whether the call recomputed anything. The same input again is skipped; a new
// view size or the flag forces the work.
TEST(PagerLayout, PreparesOnlyWhenAskedOrResized) {
    FSPagerViewLayout l;
    FSPagerViewLayout::Input in{ScrollDirection::horizontal, {300, 100}, {}, 0, 2, 1};
    EXPECT_TRUE(l.prepare(in));
    EXPECT_FALSE(l.prepare(in));
    in.collectionViewSize = {320, 100};
    EXPECT_TRUE(l.prepare(in));
    l.needsReprepare = true;
    EXPECT_TRUE(l.prepare(in));
}

TEST(PagerLayout, ItemsInRectangle) {
    // Items start at 37.5 + 310 * n. In the rectangle from 930 to 1305, flat item 2 still shows
    // its end (957.5), item 3 fills the middle, and item 4 has just begun (1277.5).
    auto l = prepared({375, 200}, {300, 150}, 10, 3, 2); // six items in all
    auto paths = [&](QRectF r) {
        std::vector<std::pair<int, int>> out;
        for (const auto& a : l.attributesInRect(r, r.center())) out.emplace_back(a.indexPath.section, a.indexPath.item());
        return out;
    };
    // Starting before the leading margin still starts at item 0.
    EXPECT_EQ(paths({0, 0, 375, 200}), (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}}));
    // Visible area centred on flat item 3 (section 1, item 0): its neighbours show at the sides.
    EXPECT_EQ(paths({930, 0, 375, 200}), (std::vector<std::pair<int, int>>{{0, 2}, {1, 0}, {1, 1}}));
    // Past the end: only the last item's start lies inside.
    EXPECT_EQ(paths({1700, 0, 375, 200}).back(), std::make_pair(1, 2));
    // An empty rectangle and a pager without items both give an empty list.
    EXPECT_TRUE(paths({0, 0, 0, 0}).empty());
    EXPECT_TRUE(prepared({375, 200}, {}, 0, 0, 0).attributesInRect({0, 0, 375, 200}, {}).empty());
}

// The rectangle's centre is x = 300 and the item centres are 150 and 450, so the positions are
// -150 / 300 and 150 / 300. The callback changes nothing, which leaves the layout's own values to
// be checked.
TEST(PagerLayout, PositionsAndZOrderFromTheCentre) {
    auto l = prepared({300, 100}, {}, 0, 3, 1);
    const QRectF r(150, 0, 300, 100); // halfway between items 0 and 1
    const auto attrs = l.attributesInRect(r, r.center(), [](FSPagerViewLayoutAttributes&) {});
    ASSERT_EQ(attrs.size(), 2u);
    EXPECT_DOUBLE_EQ(attrs[0].position, -0.5);
    EXPECT_DOUBLE_EQ(attrs[1].position, 0.5);
    EXPECT_EQ(attrs[0].zIndex, 3);
    EXPECT_EQ(attrs[1].zIndex, 3);
}

TEST(PagerLayout, SnappingAtTheEndOfADrag) {
    // s = 300, a long strip so that clamping stays out of the way.
    auto l = prepared({300, 100}, {}, 0, 20, 1);
    // Distance 0 rounds the proposed offset, leaning the way of a fast drag: 700 is 2.33 steps and
    // goes to 3 at speed 0.5, but to 2 at 0.2. Other distances count from the current offset when
    // the drag is fast: 610 is 2.03 steps, so distance 1 goes up to 3 or down to 2, and distance 2
    // one step further, to 4 or 1. A slow, infinite or NaN velocity falls back to rounding the
    // proposed offset, so 640 gives 600.
    struct Case { unsigned distance; double proposed, velocity, current, expected; };
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    for (auto c : {Case{0, 640, 0.5, 0, 600}, Case{0, 700, 0.5, 0, 900}, Case{0, 700, 0.2, 0, 600},
                   Case{0, 700, -0.5, 0, 600}, Case{0, 450, 0, 0, 600}, Case{1, 640, 0.5, 610, 900},
                   Case{1, 640, -0.5, 610, 600}, Case{1, 640, 0.1, 610, 600}, Case{1, 760, 0.3, 610, 900},
                   Case{2, 640, 0.5, 610, 1200}, Case{2, 640, -0.5, 610, 300}, Case{1, 640, inf, 610, 600},
                   Case{1, 640, nan, 610, 600}, Case{1, 9000, 0.5, 5690, 5700}, Case{1, -200, -0.5, 10, 0}})
        EXPECT_DOUBLE_EQ(l.targetContentOffset({c.proposed, 7}, {c.velocity, 0}, {c.current, 0}, c.distance).x(),
                         c.expected)
            << "distance " << c.distance << " p " << c.proposed << " v " << c.velocity;
    // The other coordinate passes through; a target past the last item is clamped.
    EXPECT_EQ(l.targetContentOffset({99999, 7}, {0, 0}, {0, 0}, 1), QPointF(300 * 19, 7));
}

// Transformers: positions and sizes from the worked values of each effect.

namespace {

// The item sits at the origin of its own strip. The z index of 7 is a marker: an effect that
// leaves the order alone must hand it back.
FSPagerViewLayoutAttributes item(double position, QSizeF size = {300, 200}) {
    FSPagerViewLayoutAttributes a;
    a.size = size;
    a.center = {size.width() / 2, size.height() / 2};
    a.position = position;
    a.zIndex = 7;
    return a;
}

// Passes a context even when the caller gives none. The default one works as a horizontal pager,
// whereas leaving the context out altogether turns the effect off, as the last test here shows.
FSPagerViewLayoutAttributes applied(FSPagerViewTransformerType t, double position, FSPagerEffectContext c = {},
                                    QSizeF size = {300, 200}) {
    FSPagerViewTransformer tr(t);
    auto a = item(position, size);
    tr.applyEffect(a, c);
    return a;
}

} // namespace

// The shift of -0.25 * 300 cancels the item's own travel, so the pages fade in place. One full
// step away the item is invisible and goes beneath everything else.
TEST(PagerTransformer, CrossFade) {
    auto a = applied(FSPagerViewTransformerType::crossFade, 0.25);
    EXPECT_DOUBLE_EQ(a.transform.dx(), -75);
    EXPECT_DOUBLE_EQ(a.alpha, 0.75);
    EXPECT_EQ(a.zIndex, 1);
    a = applied(FSPagerViewTransformerType::crossFade, 1);
    EXPECT_DOUBLE_EQ(a.alpha, 0);
    EXPECT_EQ(a.zIndex, std::numeric_limits<long long>::min());
}

// The scale is 1 - |p|, held at 0.85 or more. At 0.1 it is 0.9, and the alpha 0.6 + 0.05 / 0.15 *
// 0.4 = 0.7333. The shift is the height lost less half the width lost: 20 - 15 = 5, towards the
// side the item is on.
TEST(PagerTransformer, ShrinkFade) {
    struct Case { double p, k, tx, alpha; };
    for (auto c : {Case{0.5, 0.85, 7.5, 0.6}, Case{0.1, 0.9, 5, 0.7333333}, Case{-0.1, 0.9, -5, 0.7333333}}) {
        const auto a = applied(FSPagerViewTransformerType::shrinkFade, c.p);
        EXPECT_NEAR(a.transform.m11(), c.k, 1e-9) << c.p;
        EXPECT_NEAR(a.transform.dx(), c.tx, 1e-9) << c.p;
        EXPECT_NEAR(a.alpha, c.alpha, 1e-6) << c.p;
        EXPECT_EQ(a.zIndex, 7);
    }
    EXPECT_DOUBLE_EQ(applied(FSPagerViewTransformerType::shrinkFade, 1.5).alpha, 0);
}

// An item yet to come waits behind the current one, shrunk halfway between 0.5 and 1 and pulled
// back by half a width. A leaving item slides off unchanged on top. NaN must hide the item rather
// than reach the transform.
TEST(PagerTransformer, DepthStack) {
    auto a = applied(FSPagerViewTransformerType::depthStack, 0.5);
    EXPECT_DOUBLE_EQ(a.alpha, 0.5);
    EXPECT_DOUBLE_EQ(a.transform.dx(), -150);
    EXPECT_DOUBLE_EQ(a.transform.m11(), 0.75);
    EXPECT_EQ(a.zIndex, 0);
    a = applied(FSPagerViewTransformerType::depthStack, -0.5);
    EXPECT_DOUBLE_EQ(a.alpha, 1);
    EXPECT_TRUE(a.transform.isIdentity());
    EXPECT_EQ(a.zIndex, 1);
    a = applied(FSPagerViewTransformerType::depthStack, std::numeric_limits<double>::quiet_NaN());
    EXPECT_DOUBLE_EQ(a.alpha, 0);
}

// At 0.5 the scale is 1 - 0.35 * 0.5 = 0.825, and the z index falls from 10 to 0 over one step, so
// the centred item overlaps its neighbours.
TEST(PagerTransformer, OverlapScale) {
    struct Case { double p, scale, alpha; long long z; };
    for (auto c : {Case{0, 1, 1, 10}, Case{0.5, 0.825, 0.8, 5}, Case{1, 0.65, 0.6, 0}}) {
        const auto a = applied(FSPagerViewTransformerType::overlapScale, c.p);
        EXPECT_NEAR(a.transform.m11(), c.scale, 1e-9) << c.p;
        EXPECT_NEAR(a.alpha, c.alpha, 1e-9) << c.p;
        EXPECT_EQ(a.zIndex, c.z) << c.p;
    }
}

TEST(PagerTransformer, CoverRotateTiltsAndPushesBack) {
    const auto a = applied(FSPagerViewTransformerType::coverRotate, 0.5);
    EXPECT_EQ(a.zIndex, 100);
    ASSERT_TRUE(a.hasTransform3D);
    // The rotation about y by -0.8330 rad shows in the x column; the push back, -0.25 S, in z.
    const QVector4D origin = a.transform3D.map(QVector4D(0, 0, 0, 1)); // translate acts first
    // The push back acts before the turn, so its depth is cut by the cosine: 75 * 0.6726 = 50.4,
    // giving w = 1.10. QMatrix4x4 stores floats, hence the wide tolerances.
    const double angle = -0.8330;
    EXPECT_NEAR(std::atan2(-a.transform3D(2, 0), a.transform3D(0, 0)), angle, 1e-3);
    EXPECT_NEAR(origin.z(), -0.25 * 300 * std::cos(angle), 0.01);
    EXPECT_NEAR(origin.w(), 1 + 0.002 * 0.25 * 300 * std::cos(angle), 1e-4); // the perspective
}

TEST(PagerTransformer, WheelAndItsSpacing) {
    FSPagerEffectContext c{ScrollDirection::horizontal, {300, 200}, 0};
    FSPagerViewTransformer wheel(FSPagerViewTransformerType::wheel);
    EXPECT_DOUBLE_EQ(wheel.suggestedInteritemSpacing(c), -45);
    auto a = item(1);
    wheel.applyEffect(a, c);
    // The context declares no spacing, yet the step is 300 - 45 = 255: the effect counts on its
    // own suggested spacing. Fourteen steps make the full circle, so one step turns the item by 2π
    // / 14 = π / 7.
    const double S = 255, R = S * 14 / (2 * M_PI);
    EXPECT_NEAR(R, 568.18, 0.01);
    EXPECT_NEAR(std::atan2(a.transform.m12(), a.transform.m11()), M_PI / 7, 1e-9);
    EXPECT_EQ(a.zIndex, -6);
    EXPECT_DOUBLE_EQ(a.alpha, 0.6);
    // The item's centre goes round the wheel: rot((0, -R)) + (-S, R).
    const QPointF c0 = a.transform.map(QPointF(0, 0));
    EXPECT_NEAR(c0.x(), R * std::sin(M_PI / 7) - S, 1e-6);
    EXPECT_NEAR(c0.y(), -R * std::cos(M_PI / 7) + R, 1e-6);
}

TEST(PagerTransformer, CubeTurnsAboutTheSharedEdge) {
    const auto a = applied(FSPagerViewTransformerType::cube, 0.5);
    EXPECT_DOUBLE_EQ(a.alpha, 1);
    EXPECT_EQ(a.zIndex, 5);
    // The centre moves by half the width onto the item's leading edge, so the 45 degree turn at
    // half a step swings about the edge that two faces share.
    EXPECT_DOUBLE_EQ(a.center.x(), 150 - 150);
    EXPECT_NEAR(std::atan2(-a.transform3D(2, 0), a.transform3D(0, 0)), M_PI / 4, 1e-6);
    EXPECT_DOUBLE_EQ(applied(FSPagerViewTransformerType::cube, 1).alpha, 0);
}

// On a vertical pager these effects must leave every attribute as it was and suggest a spacing of
// 0, even though 12 is declared. An effect that works both ways passes the 12 through.
TEST(PagerTransformer, HorizontalOnlyEffectsLeaveVerticalPagersAlone) {
    FSPagerEffectContext v{ScrollDirection::vertical, {300, 200}, 12};
    for (auto t : {FSPagerViewTransformerType::overlapScale, FSPagerViewTransformerType::linearScale,
                   FSPagerViewTransformerType::coverRotate, FSPagerViewTransformerType::wheel,
                   FSPagerViewTransformerType::invertedWheel}) {
        FSPagerViewTransformer tr(t);
        auto a = item(0.4);
        const auto before = a;
        tr.applyEffect(a, v);
        EXPECT_EQ(a, before) << int(t);
        EXPECT_DOUBLE_EQ(tr.suggestedInteritemSpacing(v), 0);
    }
    EXPECT_DOUBLE_EQ(FSPagerViewTransformer(FSPagerViewTransformerType::crossFade).suggestedInteritemSpacing(v), 12);
}

TEST(PagerTransformer, DefaultsAndSpacings) {
    EXPECT_DOUBLE_EQ(FSPagerViewTransformer(FSPagerViewTransformerType::shrinkFade).minimumScale, 0.85);
    EXPECT_DOUBLE_EQ(FSPagerViewTransformer(FSPagerViewTransformerType::depthStack).minimumScale, 0.5);
    EXPECT_DOUBLE_EQ(FSPagerViewTransformer(FSPagerViewTransformerType::cube).minimumScale, 0.65);
    // The spacings are shares of the item's width. Overlapping items need a negative one: 300 *
    // 0.65 * -0.6 = -117.
    FSPagerEffectContext h{ScrollDirection::horizontal, {300, 200}, 0};
    EXPECT_DOUBLE_EQ(FSPagerViewTransformer(FSPagerViewTransformerType::overlapScale).suggestedInteritemSpacing(h),
                     300 * 0.65 * -0.6);
    EXPECT_DOUBLE_EQ(FSPagerViewTransformer(FSPagerViewTransformerType::coverRotate).suggestedInteritemSpacing(h),
                     300 * -0.5555702330196022);
    // Items that follow the view size: no declared size, no spacing.
    EXPECT_DOUBLE_EQ(FSPagerViewTransformer(FSPagerViewTransformerType::wheel).suggestedInteritemSpacing({}), 0);
    // Without a carousel the transformer does nothing.
    FSPagerViewTransformer lone(FSPagerViewTransformerType::crossFade);
    auto a = item(0.5);
    lone.applyEffect(a);
    EXPECT_DOUBLE_EQ(a.alpha, 1);
}
