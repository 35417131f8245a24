/*
 * Drives a ChartView through descriptor changes, data updates, gestures and render passes, and
 * checks what reaches its renderers and where the view ends up. Probe renderers stand in for real
 * ones: a descriptor hands them to the view, the view calls them during a pass, and the test then
 * reads what they recorded. Changes to data, selection or offset show in captions, scales and the
 * crosshair after a pass, so tests call render() or layoutIfNeeded() before looking. Scrolling
 * that is animated runs on a test scheduler and moves when the test advances it. Much of the
 * arithmetic rests on bars 8 wide with a gap of 1, so bar i starts at 9 * i.
 */
#include "ChartFixtures.h"
#include "chart/view/SelectionIndicatorDrawer.h"
#include "chart/render/BarChartBase.h"
#include "chart/render/MAChart.h"
#include "chart/render/RendererContext.h"
#include "chart/view/CaptionView.h"
#include "chart/view/ChartGestures.h"
#include "chart/view/ChartView.h"
#include "kit/anim/Clock.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "rx/TestScheduler.h"
#include "sys/Haptics.h"
#include "foundation/palette/TextColors.h"

#include <gtest/gtest.h>

using charttest::seededBars;

namespace {

// Records what the view asks of it.
class Probe : public ChartRenderer {
public:
    // A probe without an extreme takes no part in scaling its pane, which is how the tests get a
    // pane without a scale.
    explicit Probe(std::optional<ExtremePoint> extreme = std::nullopt) : extreme(extreme) {}
    void setup(ChartView&) override { ++setups; }
    void tearDown(ChartView&) override { ++tearDowns; }
    void updateZPosition(double z) override { this->z = z; }
    // The context is copied, so its values can still be checked after the pass has ended.
    void render(const RendererContext& context) override {
        ++renders;
        last = context;
    }
    std::optional<ExtremePoint> extremePoint(const ContextValues&, BarRange) const override { return extreme; }
    // The caption is the bar index itself, so a test can read from the text which bar the view
    // chose to describe.
    QList<Caption> captions(int index, const RendererContext&) const override {
        return {Caption{QString::number(index), {}, Qt::white}};
    }
    std::optional<ExtremePoint> extreme;
    int setups = 0, tearDowns = 0, renders = 0;
    // Stacking places start at 0, so -1 means the view has not assigned one yet.
    double z = -1;
    RendererContext last;
};

ChartGroup group(double height, std::vector<AnyChartRenderer> charts, ChartGroup::Padding padding = {}) {
    return ChartGroup{height, padding, std::move(charts), nullptr};
}

struct ChartViewTest : testing::Test {
    void SetUp() override {
        // At 360 wide the view holds 40 bars of 9 points each, which the offsets and ranges in the
        // tests build on.
        view.resize(360, 300);
        // Recorded haptics are kept outside the fixture, so those of an earlier test have to be
        // cleared before counting.
        sys::Haptics::clear();
    }
    std::shared_ptr<rx::TestScheduler> clock = rx::TestScheduler::make();
    // Members are destroyed in reverse order, so the view goes first, while the mock clock is
    // still in place.
    kit::Clock::Mock mockClock{clock};
    ChartView view;
};

} // namespace

TEST_F(ChartViewTest, DescriptorChangesSetUpAndTearDownByIdentity) {
    auto a = std::make_shared<Probe>(), b = std::make_shared<Probe>(), c = std::make_shared<Probe>();
    view.setDescriptor(ChartDescriptor(0, {group(100, {a, b})}));
    EXPECT_EQ(a->setups, 1);
    EXPECT_EQ(b->z, 1);

    // The same objects again: nothing torn down or set up, only renumbered.
    view.setDescriptor(ChartDescriptor(0, {group(50, {b}), group(50, {a})}));
    EXPECT_EQ(a->setups + b->setups, 2);
    EXPECT_EQ(a->tearDowns + b->tearDowns, 0);
    // Places are numbered across panes, not within them: b is first in the first pane and a
    // follows as 1 from the second.
    EXPECT_EQ(a->z, 1);
    EXPECT_EQ(b->z, 0);

    // Shared renderers stay; the others come and go; the same object twice is set up once and
    // stacks at its last place.
    view.setDescriptor(ChartDescriptor(0, {group(100, {c, a, c})}));
    // Only b is missing from the new list. c stands at places 0 and 2 and keeps the later one.
    EXPECT_EQ(b->tearDowns, 1);
    EXPECT_EQ(a->setups, 1);
    EXPECT_EQ(c->setups, 1);
    EXPECT_EQ(c->z, 2);
    // The crosshair is stacked above the topmost renderer, which is at 2.
    EXPECT_EQ(view.selectionIndicatorDrawer().zPosition(), 4);
    // There is one caption view for each pane. Going from two panes to one moves the spare view to
    // the reuse pool.
    EXPECT_EQ(view.visibleCaptionViews().size(), 1u);
    EXPECT_EQ(view.reusableCaptionViews().size(), 1u);
}

TEST_F(ChartViewTest, IndicatorOutputsAreCachedByConfiguration) {
    // ma5 and twin are separate objects with equal configurations and share one output. The colour
    // belongs to the configuration, so blue has an entry of its own although its numbers are the
    // same.
    auto ma5 = std::make_shared<MAChart>(5, Qt::red);
    auto twin = std::make_shared<MAChart>(5, Qt::red);
    auto blue = std::make_shared<MAChart>(5, Qt::blue);
    view.replaceData(seededBars(50));
    view.setDescriptor(ChartDescriptor(0, {group(100, {ma5, twin, blue})}));
    // Quotes plus two configurations.
    EXPECT_EQ(view.contextValue().size(), 3u);
    // An average of period 5 has its first value at the fifth bar, so 50 bars give 50 - 4 = 46
    // values.
    EXPECT_EQ(view.contextValue().get(ma5->configuration)->storage.size(), 46u);

    // Dropping one of two equal configurations drops the shared output too.
    view.setDescriptor(ChartDescriptor(0, {group(100, {ma5, blue})}));
    EXPECT_EQ(view.contextValue().get(ma5->configuration), nullptr);
    // The next change of data computes the missing output again, now over 51 bars: 51 - 4 = 47.
    view.append(seededBars(51).back());
    EXPECT_EQ(view.contextValue().get(ma5->configuration)->storage.size(), 47u);
}

// Indicators whose load takes more than a frame come in after it and take a render pass then; the
// bars and the place at the newest bar show at once.
TEST_F(ChartViewTest, IndicatorsComputedOffTheMainThreadTakeARenderPassOnceIn) {
    std::vector<std::shared_ptr<MAChart>> averages;
    std::vector<AnyChartRenderer> charts;
    // Ten different periods over 80,000 bars make a load too long for one frame. With equal
    // periods the averages would share one output.
    for (int period = 5; period < 15; ++period) {
        averages.push_back(std::make_shared<MAChart>(period, Qt::red));
        charts.emplace_back(averages.back());
    }
    view.setDescriptor(ChartDescriptor(0, {group(100, charts)}));
    view.replaceData(seededBars(80'000));
    EXPECT_EQ(view.data().size(), 80'000u);
    EXPECT_EQ(view.contentOffset(), view.endContentOffset());
    // This pass runs without the averages, so the extra pass counted below can be put down to
    // their arrival.
    view.layoutIfNeeded();
    EXPECT_EQ(view.contextValue().get(averages[0]->configuration), nullptr);
    EXPECT_TRUE(averages[0]->layer.path().isEmpty());

    const int passes = view.renderPassCount();
    // Waits for the pending work, so the test does not depend on how fast the machine is.
    view.finishComputing();
    view.layoutIfNeeded();
    EXPECT_EQ(view.renderPassCount(), passes + 1);
    ASSERT_TRUE(view.contextValue().get(averages[0]->configuration));
    EXPECT_EQ(view.contextValue().get(averages[0]->configuration)->storage.size(), 80'000u - 4);
    EXPECT_FALSE(averages[0]->layer.path().isEmpty());
}

TEST_F(ChartViewTest, RenderPassScalesEachPaneFromItsRenderers) {
    // The pane's scale is the union of what its renderers report: {2, 5} and {1, 3} give {1, 5}.
    auto price = std::make_shared<Probe>(ExtremePoint{2, 5});
    auto more = std::make_shared<Probe>(ExtremePoint{1, 3});
    auto flat = std::make_shared<Probe>(ExtremePoint{4, 4});
    auto silent = std::make_shared<Probe>();
    auto zero = std::make_shared<Probe>(ExtremePoint{0, 0});
    view.setDescriptor(ChartDescriptor(10, {group(100, {price, more}, {5, 7}), group(50, {flat}), group(40, {silent}),
                                            group(40, {zero})}));
    view.replaceData(seededBars(100));
    std::vector<BarRange> ranges;
    view.onDidDisplayRange = [&](BarRange r) { ranges.push_back(r); };
    view.render();
    EXPECT_EQ(price->last.extremePoint, (ExtremePoint{1, 5}));
    // A flat {4, 4} is widened to {2, 6}, which gives the scale a height. A flat zero stays {0,
    // 0}, and a pane whose renderers report nothing gets {0, 1}.
    EXPECT_EQ(flat->last.extremePoint, (ExtremePoint{2, 6}));
    EXPECT_EQ(silent->last.extremePoint, (ExtremePoint{0, 1}));
    EXPECT_EQ(zero->last.extremePoint, (ExtremePoint{0, 0}));
    // The cache fills pane by pane: when the third pane is drawn it holds three entries, and the
    // third is empty because that pane reported no extreme.
    EXPECT_EQ(silent->last.extremePointCache.size(), 3u);
    EXPECT_FALSE(silent->last.extremePointCache[2].has_value());
    // The content rect starts below the caption row and the top padding, above the bottom padding.
    const RendererContext& c = price->last;
    EXPECT_GT(c.captionHeight, 0);
    EXPECT_DOUBLE_EQ(c.contentRect.top(), 5 + c.captionHeight);
    EXPECT_DOUBLE_EQ(c.contentRect.bottom(), 93);
    // The second pane starts after the first one's 100 and the spacing of 10.
    EXPECT_DOUBLE_EQ(flat->last.groupContentRect.top(), 110);
    ASSERT_EQ(ranges.size(), 1u);
    // 100 bars are 899 wide, so the newest end is at offset 539, and 539 / 9 falls in bar 59. The
    // upper bound is exclusive.
    EXPECT_EQ(ranges[0], (BarRange{59, 100}));
    EXPECT_EQ(*view.contextValue().get(GroupExtremePointKey{0}), (ExtremePoint{1, 5}));
    EXPECT_EQ(view.contextValue().get(GroupExtremePointKey{2}), nullptr);
    // Four panes have three gaps of 10 between them.
    EXPECT_EQ(view.intrinsicHeight(), 100 + 50 + 40 + 40 + 30);
}

TEST_F(ChartViewTest, CaptionsDescribeTheSelectedElseTheLastVisibleBar) {
    auto probe = std::make_shared<Probe>(ExtremePoint{0, 1});
    view.setDescriptor(ChartDescriptor(0, {group(100, {probe})}));
    // Captions are refreshed by a render pass, so the lambda renders before it reads.
    const auto captionText = [&] {
        view.render();
        const auto& texts = view.visibleCaptionViews()[0]->attributedTexts();
        return texts.isEmpty() ? QString("none") : texts[0].text;
    };
    EXPECT_EQ(captionText(), "none"); // no bars
    EXPECT_EQ(view.visibleCaptionViews()[0]->frame().height(), 0);
    view.replaceData(seededBars(100));
    EXPECT_EQ(captionText(), "99");
    view.setSelectedIndex(70);
    EXPECT_EQ(captionText(), "70");
    view.setSelectedIndex(std::nullopt);
    view.setContentOffset({90, 0});
    // The right edge is at 90 + 360 = 450, and 450 / 9 is bar 50.
    EXPECT_EQ(captionText(), "50");
}

TEST_F(ChartViewTest, DataOperationsKeepTheUsersPlace) {
    view.replaceData(seededBars(200));
    // 200 bars of 9 less the gap after the last one make 1799.
    EXPECT_DOUBLE_EQ(view.contentSize().width(), 1799);
    EXPECT_DOUBLE_EQ(view.contentOffset().x(), 1799 - 360);

    // Prepending keeps the bar under every screen point.
    view.setContentOffset({450, 0});
    view.setSelectedIndex(60);
    const auto barUnder = [&](double screenX) { return view.layout().index(view.mapToContent({screenX, 0}).x()); };
    const auto before = view.data()[size_t(*barUnder(100))].start;
    view.prependData(seededBars(30, 99));
    // Screen point 100 was at content 550, bar 61. Thirty new bars move the offset by 270, so the
    // point is now at 820, bar 91, which is the same bar as before.
    EXPECT_EQ(view.data()[size_t(*barUnder(100))].start, before);
    // Prepending shifts the indexes, so the old 60 would name another bar; the selection is
    // dropped instead.
    EXPECT_EQ(view.selectedIndex(), std::nullopt);

    // Appending while looking at history leaves the offset; at the end it follows the new bar.
    const QPointF history = view.contentOffset();
    view.append(seededBars(1).back());
    EXPECT_EQ(view.contentOffset(), history);
    view.scrollToEnd();
    clock->advanceBy(rx::Duration(400));
    view.setSelectedIndex(5);
    view.append(seededBars(1).back());
    // Following the new bar is animated, so the offset reaches the end after the clock has moved
    // on.
    clock->advanceBy(rx::Duration(400));
    EXPECT_DOUBLE_EQ(view.contentOffset().x(), view.contentSize().width() - 360);
    // With room on the right (the hosts' inset), a last bar in view is enough to follow.
    view.setContentInset({0, 0, 60, 0});
    // The offset is 20 short of the end, but the inset of 60 keeps the newest bar visible.
    view.setContentOffset({view.endContentOffset().x() - 20, 0});
    view.append(seededBars(1).back());
    clock->advanceBy(rx::Duration(400));
    EXPECT_DOUBLE_EQ(view.contentOffset().x(), view.endContentOffset().x());
    EXPECT_EQ(view.selectedIndex(), 5);
    view.replaceLast(seededBars(2).back());
    // 200 bars, 30 prepended and three appended; replaceLast swaps a bar without adding one.
    EXPECT_EQ(view.data().size(), 233u);
    EXPECT_EQ(view.selectedIndex(), 5);
    view.replaceData({});
    EXPECT_DOUBLE_EQ(view.contentSize().width(), 300); // the view less its insets
    EXPECT_EQ(view.layout().visibleRange(), (BarRange{0, 0}));
}

TEST_F(ChartViewTest, LeadingEdgeOnlyWhenTheFirstBarShowsInWideContent) {
    view.replaceData(seededBars(30)); // narrower than the view
    view.setContentOffset({0, 0});
    EXPECT_FALSE(view.isAtLeadingEdge(view.layout().visibleRange()));
    view.replaceData(seededBars(200));
    // The first bar counts as showing up to offset 8. At 9 the visible range starts with bar 1.
    view.setContentOffset({8, 0});
    EXPECT_TRUE(view.isAtLeadingEdge(view.layout().visibleRange()));
    view.setContentOffset({9, 0});
    EXPECT_FALSE(view.isAtLeadingEdge(view.layout().visibleRange()));
}

TEST_F(ChartViewTest, SelectionByTapAndLongPressWithOneHapticPerNewBar) {
    view.replaceData(seededBars(30));
    view.setContentOffset({0, 0});
    std::vector<std::optional<int>> selections;
    view.onSelect = [&](std::optional<int> i) { selections.push_back(i); };

    view.handleTap({40, 50}); // bar 4
    view.setLongPressPosition({41, 60}); // same bar, new height
    view.setLongPressPosition({300, 60}); // beyond the last bar: stays
    view.handleTap({100, 50}); // clears
    view.setLongPressPosition({13, 70}); // bar 1
    view.panGestureWillBegin();
    // The callback runs when the selected bar changes, so a new height on the same bar and a press
    // at x 300, past the last bar, add no entry.
    EXPECT_EQ(selections, (std::vector<std::optional<int>>{4, std::nullopt, 1, std::nullopt}));
    // Bars 4 and 1 give one haptic each; clearing the selection gives none.
    EXPECT_EQ(sys::Haptics::recorded().size(), 2);
    EXPECT_EQ(sys::Haptics::recorded()[0], (sys::Haptics::Feedback{sys::Haptics::Kind::ImpactMedium, 0.75}));
}

TEST_F(ChartViewTest, PinchZoomsAroundThePinnedBarWithinTheLimits) {
    view.replaceData(seededBars(200));
    view.setContentOffset({900, 0});
    const double screenX = view.layout().midX(110) - 900;
    // The point given at the start is in content coordinates and fixes the pinned bar. Later
    // events pass an empty point and the zoom still centres on bar 110.
    view.handlePinch({GestureState::Began, 1, {view.layout().midX(110), 10}});
    view.handlePinch({GestureState::Changed, 1.2, {}});
    EXPECT_DOUBLE_EQ(view.chartZoomScale(), 1.2);
    view.handlePinch({GestureState::Changed, 1.5, {}});
    // The gesture's scale counts from its start, so 1.5 after 1.2 gives 1.5 and not 1.8.
    EXPECT_DOUBLE_EQ(view.chartZoomScale(), 1.5);
    EXPECT_NEAR(view.layout().midX(110) - view.contentOffset().x(), screenX, 1e-9);
    view.handlePinch({GestureState::Changed, 100, {}});
    // The zoom stops at 4. Bars grow to 8 * 4 = 32 while the gap between them stays 1.
    EXPECT_EQ(view.chartZoomScale(), 4);
    EXPECT_EQ(view.zoomedConfiguration().barWidth, 32);
    EXPECT_EQ(view.zoomedConfiguration().spacing, 1);
    view.handlePinch({GestureState::Ended, 100, {}});
    EXPECT_FALSE(view.zoomPinnedQuote().has_value());

    view.handlePinch({GestureState::Began, 1, {view.contentOffset().x() + 10, 0}});
    view.handlePinch({GestureState::Changed, 0.001, {}});
    // This gesture starts from 4, and 4 * 0.001 is raised to the lower limit of 0.3, which gives
    // bars of 8 * 0.3 = 2.4.
    EXPECT_DOUBLE_EQ(view.chartZoomScale(), 0.3);
    EXPECT_DOUBLE_EQ(view.zoomedConfiguration().barWidth, 2.4);
    // The offset never passes either end of the content.
    EXPECT_GE(view.contentOffset().x(), 0);
    EXPECT_LE(view.contentOffset().x(), view.contentSize().width() - 360);
}

TEST_F(ChartViewTest, PinchRightOfTheBarsPinsTheLastVisibleBarAndWithoutBarsNothingZooms) {
    view.replaceData(seededBars(20));
    view.setContentOffset({0, 0});
    // Twenty bars are 179 wide, so x 340 is to the right of them all.
    view.handlePinch({GestureState::Began, 1, {340, 0}});
    ASSERT_TRUE(view.zoomPinnedQuote().has_value());
    EXPECT_EQ(view.zoomPinnedQuote()->index, 19);
    view.handlePinch({GestureState::Ended, 1, {}});

    // Without bars there is nothing to pin, and a change without a pinned bar leaves the scale
    // alone.
    view.replaceData({});
    view.handlePinch({GestureState::Began, 1, {10, 0}});
    view.handlePinch({GestureState::Changed, 2, {}});
    EXPECT_EQ(view.chartZoomScale(), 1);
}

TEST_F(ChartViewTest, CrossHairFollowsTheSelectionAndShowsItsLineOnlyOverScaledPanes) {
    auto candles = std::make_shared<CandlestickChart>(1);
    // The first pane gets a scale from the candles, while the probe reports no extreme and leaves
    // the second without one. With no spacing, y 210 lies in the second pane.
    view.setDescriptor(ChartDescriptor(0, {group(200, {candles}), group(20, {std::make_shared<Probe>()})}));
    view.replaceData(seededBars(50));
    view.render();
    auto& drawer = view.selectionIndicatorDrawer();
    EXPECT_TRUE(drawer.isHidden());
    const double x = view.layout().midX(45);
    view.setLongPressPosition({x, 100});
    view.render();
    EXPECT_FALSE(drawer.isHidden());
    EXPECT_FALSE(drawer.hLineLayer.path().isEmpty());
    EXPECT_FALSE(drawer.pointLayer.isHidden());
    EXPECT_DOUBLE_EQ(drawer.vLineLayer.frame().center().x(), x);
    EXPECT_DOUBLE_EQ(drawer.vLineLayer.frame().width(), 8);
    view.setLongPressPosition({x, 210}); // over the pane without a scale
    view.render();
    EXPECT_TRUE(drawer.hLineLayer.path().isEmpty());
    EXPECT_TRUE(drawer.pointLayer.isHidden());
}

// The band is one zoomed bar wide and never narrower than a point; the dot takes the colour of the
// theme of the pass that draws it.
TEST_F(ChartViewTest, CrossHairBandFollowsTheZoomAndItsDotTheTheme) {
    // With bars 2 wide, zoom 2 gives a band of 4, and zoom 0.3 gives 0.6, which is raised to 1.
    BVChartConfiguration narrow = view.configuration();
    narrow.barWidth = 2;
    view.setConfiguration(narrow);
    view.setDescriptor(ChartDescriptor(0, {group(200, {std::make_shared<CandlestickChart>(1)})}));
    view.replaceData(seededBars(50));
    auto& drawer = view.selectionIndicatorDrawer();
    struct Case {
        double zoom, band;
    };
    for (const Case& c : {Case{2, 4}, Case{0.3, 1}}) {
        view.setChartZoomScale(c.zoom);
        view.render();
        // The middle of bar 45 moves with the zoom, so it is read after the new scale is in place.
        view.setLongPressPosition({view.layout().midX(45), 100});
        view.render();
        EXPECT_DOUBLE_EQ(drawer.vLineLayer.frame().width(), c.band) << c.zoom;
        view.setSelectedIndex(std::nullopt);
    }
    view.setLongPressPosition({view.layout().midX(45), 100});
    // Ending on 0 leaves the shared theme index as the other tests expect it.
    for (int theme : {1, 0}) {
        kit::Theme::setIndex(theme);
        view.render();
        EXPECT_EQ(drawer.pointLayer.fillColor(), GlobalPicker::themeTextPrimary().at(theme)) << theme;
    }
}

TEST_F(ChartViewTest, AKitViewPlacedByConstraintsAtItsPanesHeightThatRedrawsOnThemeSwitch) {
    kit::View screen;
    screen.setFrame({0, 0, 375, 600});
    auto* chart = new ChartView;
    screen.addSubview(chart);
    // The second pane has no renderers but still counts with its full 60 in the view's height.
    chart->setDescriptor(ChartDescriptor(10, {group(200, {std::make_shared<Probe>(ExtremePoint{0, 1})}), group(60, {})}));
    chart->setContentInset({0, 4, 0, 6});
    // No height is constrained; it comes from the panes, the spacing and the vertical insets.
    chart->makeConstraints([](kit::ConstraintMaker& make) { make.top().leading().trailing().equalToSuperview(); });
    screen.layoutIfNeeded();
    EXPECT_EQ(chart->frame(), QRectF(0, 0, 375, 4 + 200 + 10 + 60 + 6));
    // Bars fill the placed width, the newest at the right edge.
    chart->replaceData(seededBars(100));
    screen.layoutIfNeeded();
    // The offset is 899 - 375 = 524, and 524 / 9 falls in bar 58.
    EXPECT_EQ(chart->layout().visibleRange(), (BarRange{58, 100}));

    const int passes = chart->renderPassCount();
    // Switching the theme asks for a new pass without any change to data or size, and the next
    // layout carries it out.
    kit::Theme::setIndex(1);
    screen.layoutIfNeeded();
    EXPECT_EQ(chart->renderPassCount(), passes + 1);
    kit::Theme::setIndex(0);
}

// New bars leave the view at the newest one, also when they come before the view has its width
// (or while it changes width, as on a turn of the screen); a view scrolled back into the past stays
// where it was.
TEST_F(ChartViewTest, AViewAtItsNewestBarStaysThereWhenItsWidthChanges) {
    auto probe = std::make_shared<Probe>(ExtremePoint{1, 2});
    view.setDescriptor(ChartDescriptor(0, {group(100, {probe})}));
    // With no width yet, no offset can show the newest bar, so the view has to find its place
    // again once it gets one.
    view.resize(0, 300);
    view.replaceData(seededBars(100));
    // The bars are 899 wide, more than either width, so the newest end and offset 0 remain
    // different places throughout.
    for (const int width : {360, 640, 360}) {
        view.resize(width, 300);
        view.render();
        EXPECT_EQ(view.contentOffset(), view.endContentOffset()) << width;
        EXPECT_EQ(view.layout().visibleRange().upper, 100) << width;
    }
    // Offset 0 is away from the newest bar, so the change of width below must not pull the view to
    // the end.
    view.setContentOffset({0, view.contentOffset().y()});
    view.render();
    view.resize(640, 300);
    view.render();
    EXPECT_DOUBLE_EQ(view.contentOffset().x(), 0);
}
