#include "kit/View.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/layout/LayoutGuide.h"
#include "kit/layout/LeadingPlacer.h"
#include "support/SizedView.h"

#include <QtGlobal>
#include <gtest/gtest.h>

using namespace kit;

namespace {

using Sized = bvtest::SizedView;

class RootWithInsets : public View {
public:
    Insets safeAreaInsets() const override { return insets; }
    Insets insets;
};

struct PhoneRoot {
    RootWithInsets root;
    PhoneRoot() { root.setFrame({0, 0, 375, 812}); }
};

QStringList captured;
void capture(QtMsgType, const QMessageLogContext&, const QString& m) { captured << m; }

} // namespace

TEST(Layout, PinsEdgesSizesAndChainsSiblings) {
    PhoneRoot s;
    auto* header = new View;
    auto* card = new View;
    auto* half = new View;
    s.root.addSubview(header);
    s.root.addSubview(card);
    card->addSubview(half);
    header->makeConstraints([&](ConstraintMaker& make) {
        make.top().leading().trailing().equalToSuperview();
        make.height().equalTo(56);
    });
    card->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(header->anchors().bottom()).offset(10);
        make.leading().trailing().equalToSuperview().inset(14);
        make.bottom().equalToSuperview().offset(-20);
    });
    half->makeConstraints([&](ConstraintMaker& make) {
        make.center().equalToSuperview();
        make.width().equalTo(card).multipliedBy(0.5);
        make.height().equalTo(half->anchors().width()).dividedBy(2);
    });
    s.root.layoutIfNeeded();
    EXPECT_EQ(header->frame(), QRectF(0, 0, 375, 56));
    EXPECT_EQ(card->frame(), QRectF(14, 66, 347, 726));
    // Frames are in the superview's coordinates.
    EXPECT_EQ(half->frame(), QRectF(86.75, 319.625, 173.5, 86.75));
}

TEST(Layout, LeadingAndTrailingMirrorRightToLeft) {
    PhoneRoot s;
    auto* icon = new View;
    auto* title = new Sized({80, 17});
    s.root.addSubview(icon);
    s.root.addSubview(title);
    icon->makeConstraints([&](ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(16);
        make.top().equalTo(20);
        make.size().equalTo(QSizeF(16, 16));
    });
    title->makeConstraints([&](ConstraintMaker& make) {
        make.leading().equalTo(icon->anchors().trailing()).offset(4);
        make.centerY().equalTo(icon);
    });
    s.root.layoutIfNeeded();
    EXPECT_EQ(icon->frame(), QRectF(16, 20, 16, 16));
    EXPECT_EQ(title->frame(), QRectF(36, 19.5, 80, 17));
    s.root.setSemanticDirection(LayoutDirection::RightToLeft);
    s.root.layoutIfNeeded();
    EXPECT_EQ(icon->frame(), QRectF(375 - 16 - 16, 20, 16, 16));
    EXPECT_EQ(title->frame(), QRectF(343 - 4 - 80, 19.5, 80, 17));
    // Left and right never mirror.
    icon->remakeConstraints([&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(16);
        make.top().equalTo(20);
        make.size().equalTo(QSizeF(16, 16));
    });
    s.root.layoutIfNeeded();
    EXPECT_EQ(icon->frame().x(), 16);

    // Halves split at the centre: leading and trailing tied to the centre mirror as a whole.
    auto* row = new View;
    auto* first = new View;
    auto* second = new View;
    s.root.addSubview(row);
    row->addSubview(first);
    row->addSubview(second);
    row->makeConstraints([&](ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(20);
        make.top().equalTo(100);
        make.size().equalTo(QSizeF(260, 44));
    });
    first->makeConstraints([&](ConstraintMaker& make) {
        make.top().bottom().leading().equalToSuperview();
        make.trailing().equalTo(row->anchors().centerX()).offset(-6);
    });
    second->makeConstraints([&](ConstraintMaker& make) {
        make.top().bottom().trailing().equalToSuperview();
        make.leading().equalTo(row->anchors().centerX()).offset(6);
    });
    s.root.layoutIfNeeded();
    EXPECT_EQ(row->frame(), QRectF(375 - 20 - 260, 100, 260, 44));
    EXPECT_EQ(first->frame(), QRectF(136, 0, 124, 44));
    EXPECT_EQ(second->frame(), QRectF(0, 0, 124, 44));
    s.root.setSemanticDirection(LayoutDirection::LeftToRight);
    s.root.layoutIfNeeded();
    EXPECT_EQ(first->frame(), QRectF(0, 0, 124, 44));
    EXPECT_EQ(second->frame(), QRectF(136, 0, 124, 44));
}

TEST(Layout, LeadingPlacerMirrorsHandPlacedFramesWithinItsWidth) {
    struct Case {
        bool rightToLeft;
        double width;
        QRectF leading, placed;
    } cases[] = {
        {false, 375, {16, 8, 100, 20}, {16, 8, 100, 20}},
        {true, 375, {16, 8, 100, 20}, {259, 8, 100, 20}},
        // Mirrored within the width given, not the view's own container.
        {true, 200, {0, 0, 50, 10}, {150, 0, 50, 10}},
        {true, 100, {20, 4, 60, 10}, {20, 4, 60, 10}},
    };
    for (const Case& c : cases) {
        const LeadingPlacer place{c.width, c.rightToLeft};
        View view;
        place(&view, c.leading.x(), c.leading.y(), c.leading.width(), c.leading.height());
        EXPECT_EQ(view.frame(), c.placed) << c.rightToLeft << " " << c.width;
        view.setFrame({});
        place(&view, c.leading);
        EXPECT_EQ(view.frame(), c.placed);
        EXPECT_EQ(place.frame(c.leading), c.placed);
    }
}

TEST(Layout, LeadingPlacerPutsATrailingFrameAtTheOtherEdge) {
    View view;
    // Left to right the inset counts from the right edge, right to left from the left one.
    LeadingPlacer{375, false}.trailing(&view, 16, 8, 24, 20);
    EXPECT_EQ(view.frame(), QRectF(335, 8, 24, 20));
    LeadingPlacer{375, true}.trailing(&view, 16, 8, 24, 20);
    EXPECT_EQ(view.frame(), QRectF(16, 8, 24, 20));
}

TEST(Layout, HuggingAndCompressionDecideWhichLabelGives) {
    PhoneRoot s;
    auto* left = new Sized({200, 20});
    auto* right = new Sized({200, 20});
    s.root.addSubview(left);
    s.root.addSubview(right);
    left->makeConstraints([&](ConstraintMaker& make) {
        make.leading().top().equalToSuperview();
    });
    right->makeConstraints([&](ConstraintMaker& make) {
        make.leading().equalTo(left->anchors().trailing());
        make.trailing().equalToSuperview();
        make.top().equalToSuperview();
    });
    right->setCompressionResistancePriority(749, Axis::Horizontal);
    s.root.layoutIfNeeded();
    EXPECT_EQ(left->frame().width(), 200); // keeps its size: higher resistance
    EXPECT_EQ(right->frame().width(), 175);
    // Room to spare: the view with the lower hugging priority stretches.
    left->size = {50, 20};
    right->size = {50, 20};
    left->setContentHuggingPriority(251, Axis::Horizontal);
    left->invalidateIntrinsicContentSize();
    s.root.layoutIfNeeded();
    EXPECT_EQ(left->frame().width(), 50);
    EXPECT_EQ(right->frame().width(), 325);
}

TEST(Layout, KeptConstraintsUpdateAndDeactivate) {
    PhoneRoot s;
    auto* chart = new View;
    auto* below = new View;
    s.root.addSubview(chart);
    s.root.addSubview(below);
    Constraint height;
    chart->makeConstraints([&](ConstraintMaker& make) {
        make.top().leading().trailing().equalToSuperview();
        height = make.height().equalTo(0).constraint();
    });
    below->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(chart->anchors().bottom());
        make.leading().trailing().equalToSuperview();
        make.height().equalTo(38);
    });
    s.root.layoutIfNeeded();
    EXPECT_EQ(below->frame().y(), 0);
    height.updateOffset(330);
    s.root.layoutIfNeeded();
    EXPECT_EQ(below->frame().y(), 330);
    below->updateConstraints([&](ConstraintMaker& make) { make.height().equalTo(50); });
    s.root.layoutIfNeeded();
    EXPECT_EQ(below->frame().height(), 50);
    EXPECT_EQ(below->constraints().size(), 4u);
    height.deactivate();
    chart->makeConstraints([&](ConstraintMaker& make) { make.height().equalTo(12).priority(Priority::low); });
    s.root.layoutIfNeeded();
    EXPECT_EQ(below->frame().y(), 12);
}

TEST(Layout, SafeAreaGuideFollowsTheWindowInsets) {
    PhoneRoot s;
    s.root.insets = {47, 0, 34, 0};
    auto* content = new View;
    s.root.addSubview(content);
    content->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(s.root.safeAreaLayoutGuide()->anchors().top());
        make.bottom().equalTo(s.root.safeAreaLayoutGuide());
        make.leading().trailing().equalToSuperview();
    });
    s.root.layoutIfNeeded();
    EXPECT_EQ(content->frame(), QRectF(0, 47, 375, 812 - 47 - 34));
    s.root.insets = {20, 0, 0, 0};
    s.root.setFrame({0, 0, 375, 667});
    s.root.layoutIfNeeded();
    EXPECT_EQ(content->frame(), QRectF(0, 20, 375, 647));
    EXPECT_EQ(content->safeAreaInsets(), Insets{});
}

TEST(Layout, ConflictingRequiredConstraintIsReportedOnceAndLayoutGoesOn) {
    PhoneRoot s;
    auto* box = new View;
    box->setObjectName("box");
    s.root.addSubview(box);
    captured.clear();
    auto old = qInstallMessageHandler(capture);
    box->makeConstraints([&](ConstraintMaker& make) {
        make.top().leading().equalToSuperview();
        make.width().equalTo(100);
        make.width().equalTo(200);
        make.height().equalTo(30);
    });
    s.root.layoutIfNeeded();
    box->setNeedsLayout();
    s.root.setFrame({0, 0, 320, 600});
    s.root.layoutIfNeeded();
    qInstallMessageHandler(old);
    ASSERT_EQ(captured.size(), 1);
    EXPECT_TRUE(captured[0].contains("box")) << captured[0].toStdString();
    EXPECT_EQ(box->frame(), QRectF(0, 0, 100, 30));
}

TEST(Layout, RemovingAViewEndsConstraintsThatCrossedIntoIt) {
    PhoneRoot s;
    auto* a = new View;
    auto* b = new View;
    s.root.addSubview(a);
    s.root.addSubview(b);
    a->makeConstraints([&](ConstraintMaker& make) {
        make.top().leading().equalToSuperview();
        make.size().equalTo(QSizeF(50, 50));
    });
    b->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(a->anchors().bottom());
        make.leading().equalToSuperview();
        make.size().equalTo(a);
    });
    s.root.layoutIfNeeded();
    EXPECT_EQ(b->frame(), QRectF(0, 50, 50, 50));
    a->removeFromSuperview();
    s.root.layoutIfNeeded();
    EXPECT_EQ(b->constraints().size(), 1u); // only the leading edge stays
    delete a;
    b->makeConstraints([&](ConstraintMaker& make) { make.top().equalTo(5); });
    s.root.layoutIfNeeded();
    EXPECT_EQ(b->frame().y(), 5);
}

TEST(Layout, LayoutSubviewsRunsAfterResizeAndMayPlaceByHand) {
    struct Bar : View {
        int runs = 0;
        View* child = new View(this);
        void layoutSubviews() override {
            ++runs;
            child->setFrame(QRectF(0, 0, frame().width() * 0.25, frame().height()));
        }
    };
    PhoneRoot s;
    auto* bar = new Bar;
    s.root.addSubview(bar);
    bar->makeConstraints([&](ConstraintMaker& make) {
        make.leading().trailing().top().equalToSuperview();
        make.height().equalTo(10);
    });
    s.root.layoutIfNeeded();
    EXPECT_EQ(bar->child->frame().width(), 375 * 0.25);
    const int runs = bar->runs;
    s.root.layoutIfNeeded();
    EXPECT_EQ(bar->runs, runs); // nothing changed: no layout
    s.root.setFrame({0, 0, 400, 812});
    s.root.layoutIfNeeded();
    EXPECT_EQ(bar->child->frame().width(), 100);
}

TEST(Layout, DeletingConstrainedViewsInsideALiveTreeIsSafe) {
    PhoneRoot s;
    auto* container = new View;
    s.root.addSubview(container);
    container->makeConstraints([&](ConstraintMaker& make) { make.edges().equalToSuperview().inset(10); });
    auto* inner = new Sized({40, 20});
    container->addSubview(inner);
    inner->makeConstraints([&](ConstraintMaker& make) { make.center().equalTo(container); });
    auto* sibling = new View;
    s.root.addSubview(sibling);
    sibling->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(inner->anchors().bottom());
        make.leading().equalToSuperview();
        make.size().equalTo(QSizeF(10, 10));
    });
    s.root.layoutIfNeeded();
    EXPECT_EQ(sibling->frame().y(), 406 + 10); // below the centred inner view
    delete container; // takes `inner` with it, and the sibling's constraint to it
    s.root.setFrame({0, 0, 320, 600});
    s.root.layoutIfNeeded();
    EXPECT_EQ(sibling->constraints().size(), 3u);
    EXPECT_EQ(sibling->frame().x(), 0);
}
