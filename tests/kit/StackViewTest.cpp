/*
 * Checks where a stack view places its arranged views, along its axis and across it, by laying out
 * boxes of known size and comparing their frames. A fixture builds the view tree, the tests change
 * the stack's settings, and a layout pass is forced before frames are read. Box frames are in the
 * stack's own coordinates, so they don't depend on where the stack sits in its root.
 */
#include "kit/layout/ConstraintMaker.h"
#include "kit/stack/StackView.h"
#include "support/SizedView.h"

#include <gtest/gtest.h>

using namespace kit;

namespace {

using Box = bvtest::SizedView;

// Keeps its own list of the boxes, in creation order, so a test can still reach one that is hidden
// or no longer arranged.
struct StackFixture {
    View root;
    StackView* stack = new StackView;
    std::vector<Box*> boxes;

    explicit StackFixture(std::vector<QSizeF> sizes, QRectF frame = {0, 0, 300, 50}) {
        root.setFrame({0, 0, 800, 800});
        root.addSubview(stack);
        stack->setFrame(frame);
        for (auto s : sizes) {
            boxes.push_back(new Box(s));
            stack->addArrangedSubview(boxes.back());
        }
    }
    // Lays out the root first, so that settings changed since the last call count. The result
    // follows the order of boxes, not of the arranged views: index 1 is still the second box after
    // the first has left the stack.
    std::vector<QRectF> frames() {
        root.layoutIfNeeded();
        std::vector<QRectF> out;
        for (auto* b : boxes) out.push_back(b->frame());
        return out;
    }
};

void expectFrames(const std::vector<QRectF>& got, const std::vector<QRectF>& want, const char* name) {
    // A failed ASSERT returns from this helper only, not from the calling test. It keeps the loop
    // from indexing past the shorter list.
    ASSERT_EQ(got.size(), want.size()) << name;
    for (size_t i = 0; i < got.size(); ++i) {
        // Widths such as 280 / 3 have no exact double, hence the tolerance.
        EXPECT_NEAR(got[i].x(), want[i].x(), 0.01) << name << " view " << i;
        EXPECT_NEAR(got[i].y(), want[i].y(), 0.01) << name << " view " << i;
        EXPECT_NEAR(got[i].width(), want[i].width(), 0.01) << name << " view " << i;
        EXPECT_NEAR(got[i].height(), want[i].height(), 0.01) << name << " view " << i;
    }
}

} // namespace

TEST(StackView, DistributionsAlongTheAxis) {
    struct Case {
        const char* name;
        StackDistribution distribution;
        double spacing, width;
        std::vector<double> intrinsic;
        std::vector<std::pair<double, double>> xw; // expected x and width
    };
    // Fill equally shares 300 - 2 * 10 = 280 points among three views. Proportional filling with
    // spacing has 340 - 2 * 20 = 300 points to split 50:100:150, which gives the intrinsic widths
    // back. Equal spacing has 300 - 180 = 120 points over, so both gaps grow to 60, beyond the 10
    // that was set. Equal centering puts the centres 120 apart, at 25, 145 and 265, which leaves
    // unequal gaps of 65 and 55.
    const std::vector<Case> cases{
        // The last view hugs least here, so it takes what is left.
        {"fill", StackDistribution::Fill, 10, 300, {50, 60, 70}, {{0, 50}, {60, 60}, {130, 170}}},
        {"fill equally", StackDistribution::FillEqually, 10, 300, {50, 60, 70},
         {{0, 280.0 / 3}, {280.0 / 3 + 10, 280.0 / 3}, {2 * 280.0 / 3 + 20, 280.0 / 3}}},
        {"fill proportionally", StackDistribution::FillProportionally, 0, 600, {50, 100, 150},
         {{0, 100}, {100, 200}, {300, 300}}},
        {"fill proportionally with spacing", StackDistribution::FillProportionally, 20, 340, {50, 100, 150},
         {{0, 50}, {70, 100}, {190, 150}}},
        {"equal spacing", StackDistribution::EqualSpacing, 10, 300, {50, 60, 70}, {{0, 50}, {110, 60}, {230, 70}}},
        {"equal centering", StackDistribution::EqualCentering, 0, 300, {50, 60, 70}, {{0, 50}, {115, 60}, {230, 70}}},
    };
    for (const auto& c : cases) {
        std::vector<QSizeF> sizes;
        for (double w : c.intrinsic) sizes.push_back({w, 20});
        StackFixture f(sizes, {0, 0, c.width, 50});
        // Set for each case, but it is plain fill that depends on it: the views and gaps need 200
        // of 300 points, and the 100 left over widen the last view from 70 to 170.
        f.boxes.back()->setContentHuggingPriority(200, Axis::Horizontal);
        f.stack->setSpacing(c.spacing);
        f.stack->setDistribution(c.distribution);
        std::vector<QRectF> want;
        // The boxes are 20 high yet 50 is expected, because a stack with no alignment set
        // stretches them across.
        for (auto [x, w] : c.xw) want.push_back({x, 0, w, 50});
        expectFrames(f.frames(), want, c.name);
    }
}

TEST(StackView, AlignmentsAcrossTheAxis) {
    struct Case {
        const char* name;
        StackAlignment alignment;
        std::vector<std::pair<double, double>> yh; // expected y and height
    };
    const std::vector<Case> cases{
        {"fill", StackAlignment::Fill, {{0, 100}, {0, 100}}},
        {"top", StackAlignmentTop, {{0, 20}, {0, 40}}},
        {"center", StackAlignment::Center, {{40, 20}, {30, 40}}},
        {"bottom", StackAlignmentBottom, {{80, 20}, {60, 40}}},
    };
    for (const auto& c : cases) {
        // The widths 50 + 60 use up the 110 points exactly, so only y and height differ between
        // cases. Centred, the boxes start at (100 - 20) / 2 = 40 and (100 - 40) / 2 = 30.
        StackFixture f({{50, 20}, {60, 40}}, {0, 0, 110, 100});
        f.stack->setAlignment(c.alignment);
        std::vector<QRectF> want{{0, c.yh[0].first, 50, c.yh[0].second}, {50, c.yh[1].first, 60, c.yh[1].second}};
        expectFrames(f.frames(), want, c.name);
    }
}

TEST(StackView, VerticalStackShrinksOntoItsViewsAcross) {
    View root;
    root.setFrame({0, 0, 400, 400});
    auto* stack = new StackView({new Box({80, 20}), new Box({120, 30})});
    root.addSubview(stack);
    stack->setAxis(Axis::Vertical);
    stack->setSpacing(5);
    stack->setAlignment(StackAlignment::Leading);
    // Only the position is pinned. The size must come from the views: the wider one gives 120, and
    // 20 + 5 + 30 gives the height of 55.
    stack->makeConstraints([](ConstraintMaker& m) { m.top().leading().equalToSuperview().offset(10); });
    root.layoutIfNeeded();
    EXPECT_EQ(stack->frame(), QRectF(10, 10, 120, 55));
    EXPECT_EQ(stack->arrangedSubviews()[1]->frame(), QRectF(0, 25, 120, 30));
}

TEST(StackView, HiddenArrangedViewsTakeNoSpace) {
    StackFixture f({{50, 20}, {60, 20}, {70, 20}});
    f.stack->setSpacing(10);
    f.stack->setDistribution(StackDistribution::FillEqually);
    f.boxes[1]->setHidden(true);
    auto frames = f.frames();
    // The hidden view gives up its share and one gap: (300 - 10) / 2 = 145, so the third box
    // starts at 155.
    EXPECT_NEAR(frames[0].width(), 145, 0.01);
    EXPECT_NEAR(frames[2].x(), 155, 0.01);
    // Shown again, it takes its old place between the other two.
    f.boxes[1]->setHidden(false);
    frames = f.frames();
    EXPECT_NEAR(frames[1].x(), 280.0 / 3 + 10, 0.01);
    EXPECT_NEAR(frames[2].x(), 2 * 280.0 / 3 + 20, 0.01);
    // Removing from the stack keeps the view as a subview but out of the line.
    f.stack->removeArrangedSubview(f.boxes[0]);
    EXPECT_EQ(f.stack->arrangedSubviews().size(), 2u);
    EXPECT_EQ(f.boxes[0]->superview(), f.stack);
    frames = f.frames();
    EXPECT_NEAR(frames[1].x(), 0, 0.01);
    EXPECT_NEAR(frames[2].width(), 145, 0.01);
    // A deleted arranged view leaves the line too.
    delete f.boxes[2];
    // The fixture's list still holds the deleted pointer, which frames() would otherwise read.
    f.boxes.pop_back();
    EXPECT_EQ(f.stack->arrangedSubviews().size(), 1u);
    EXPECT_NEAR(f.frames()[1].width(), 300, 0.01);
}
