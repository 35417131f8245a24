#include "kit/View.h"
#include "kit/ViewPrivate.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/LayoutGuide.h"
#include "kit/layout/LeadingPlacer.h"
#include "support/SizedView.h"
#include "LayoutFrames.h"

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

namespace {

// Two columns of chained rows: a change in one column leaves the other's frames as they are.
struct TwoColumns : PhoneRoot {
    static constexpr int rowCount = 20;
    View* columns[2] = {new View, new View};
    std::vector<View*> rows[2];
    Constraint firstHeight[2];

    TwoColumns() {
        for (int c = 0; c < 2; ++c) {
            root.addSubview(columns[c]);
            columns[c]->makeConstraints([&](ConstraintMaker& make) {
                make.top().equalToSuperview();
                make.width().equalTo(180);
                make.height().equalTo(800);
                if (c == 0) make.leading().equalToSuperview();
                else make.trailing().equalToSuperview();
            });
            View* previous = nullptr;
            for (int i = 0; i < rowCount; ++i) {
                auto* row = new View;
                columns[c]->addSubview(row);
                row->makeConstraints([&](ConstraintMaker& make) {
                    make.leading().trailing().equalToSuperview();
                    if (previous) make.top().equalTo(previous->anchors().bottom());
                    else make.top().equalToSuperview();
                    auto height = make.height().equalTo(20).constraint();
                    if (!previous) firstHeight[c] = height;
                });
                rows[c].push_back(row);
                previous = row;
            }
        }
        root.layoutIfNeeded();
    }
    size_t checked() const { return View::Private::of(&root)->engine->framesChecked(); }
};

} // namespace

TEST(Layout, APassWorksOutOnlyTheFramesThatCanHaveChanged) {
    TwoColumns s;
    ASSERT_EQ(s.rows[1][5]->frame(), QRectF(0, 100, 180, 20));
    size_t before = s.checked();
    s.firstHeight[0].updateOffset(30);
    s.root.layoutIfNeeded();
    EXPECT_EQ(s.rows[0][0]->frame(), QRectF(0, 0, 180, 30));
    EXPECT_EQ(s.rows[0][5]->frame(), QRectF(0, 110, 180, 20));
    EXPECT_EQ(s.rows[1][5]->frame(), QRectF(0, 100, 180, 20));
    // The rows of the left column moved, and only those were looked at.
    EXPECT_GT(s.checked() - before, 0u);
    EXPECT_LE(s.checked() - before, size_t(TwoColumns::rowCount));

    // A pass with nothing changed looks at no frame.
    before = s.checked();
    s.root.setNeedsLayout();
    s.root.layoutIfNeeded();
    EXPECT_EQ(s.checked(), before);

    // A solved frame set by hand is put back, on its own.
    s.rows[1][3]->setFrame({5, 5, 5, 5});
    s.root.layoutIfNeeded();
    EXPECT_EQ(s.rows[1][3]->frame(), QRectF(0, 60, 180, 20));
    EXPECT_EQ(s.checked() - before, 1u);

    // A new size for the window moves the right column and its rows: each is looked at.
    before = s.checked();
    s.root.setFrame({0, 0, 400, 812});
    s.root.layoutIfNeeded();
    EXPECT_EQ(s.columns[1]->frame(), QRectF(220, 0, 180, 800));
    EXPECT_EQ(s.rows[1][5]->frame(), QRectF(0, 100, 180, 20)); // in the column's coordinates
    EXPECT_GE(s.checked() - before, 1u);
    EXPECT_LE(s.checked() - before, size_t(TwoColumns::rowCount + 1));
}

// A solved frame is in its superview's coordinates: when the superview moves and the view keeps
// its place in the window, the frame changes though the view's own solution does not.
TEST(Layout, SolvedFramesFollowTheSuperviewsTheyAreRelativeTo) {
    struct Case {
        const char* name;
        bool grandparentSolved; // the superview sits in a solved view, or in the root
        bool superviewSolved;   // the superview is placed by the layout, or by hand
    } cases[] = {
        {"solved superview", false, true},
        {"hand-placed superview", false, false},
        {"hand-placed superview in a solved view", true, false},
    };
    for (const Case& c : cases) {
        PhoneRoot s;
        View* holder = &s.root;
        Constraint top;
        if (c.grandparentSolved) {
            holder = new View;
            s.root.addSubview(holder);
            holder->makeConstraints([&](ConstraintMaker& make) {
                top = make.top().equalToSuperview().offset(10).constraint();
                make.leading().equalToSuperview();
                make.size().equalTo(QSizeF(300, 600));
            });
        }
        auto* parent = new View;
        holder->addSubview(parent);
        if (c.superviewSolved)
            parent->makeConstraints([&](ConstraintMaker& make) {
                top = make.top().equalToSuperview().offset(10).constraint();
                make.leading().equalToSuperview();
                make.size().equalTo(QSizeF(300, 600));
            });
        else
            parent->setFrame({0, 10, 300, 600});
        auto* child = new View;
        parent->addSubview(child);
        // Held by the window, not by its superview.
        child->makeConstraints([&](ConstraintMaker& make) {
            make.top().equalTo(s.root.anchors().top()).offset(200);
            make.leading().equalTo(s.root.anchors().leading()).offset(20);
            make.size().equalTo(QSizeF(40, 40));
        });
        s.root.layoutIfNeeded();
        const double above = c.grandparentSolved ? 20 : 10;
        EXPECT_EQ(child->frame(), QRectF(20, 200 - above, 40, 40)) << c.name;
        if (!top.isNull()) top.updateOffset(40);
        if (!c.superviewSolved) parent->setFrame({0, c.grandparentSolved ? 10.0 : 40.0, 300, 600});
        s.root.layoutIfNeeded();
        const double now = c.grandparentSolved ? 50 : 40;
        EXPECT_EQ(child->frame(), QRectF(20, 200 - now, 40, 40)) << c.name;
        EXPECT_EQ(child->convertRect(child->bounds(), nullptr), QRectF(20, 200, 40, 40)) << c.name;
    }
}

TEST(Layout, PassesReachEveryViewThatNeedsLayoutAndOnlyThose) {
    struct Counting : View {
        using View::View;
        int runs = 0;
        void layoutSubviews() override { ++runs; }
    };
    PhoneRoot s;
    auto* branch = new Counting;
    auto* other = new Counting;
    s.root.addSubview(branch);
    s.root.addSubview(other);
    auto* deep = new Counting(branch); // made with its superview, not added to it
    s.root.layoutIfNeeded();
    EXPECT_EQ(deep->runs, 1);
    const int otherRuns = other->runs;
    // A view made inside a laid-out branch has its first layout at the next pass.
    auto* late = new Counting(deep);
    s.root.layoutIfNeeded();
    EXPECT_EQ(late->runs, 1);
    // One deep view asks again: it runs, its neighbours do not.
    deep->setNeedsLayout();
    s.root.layoutIfNeeded();
    EXPECT_EQ(deep->runs, 2);
    EXPECT_EQ(late->runs, 1);
    EXPECT_EQ(other->runs, otherRuns);
    // A branch made apart, with views waiting for layout inside, joins the tree.
    auto* apart = new Counting;
    auto* inside = new Counting(new Counting(apart));
    s.root.layoutIfNeeded();
    other->addSubview(apart);
    s.root.layoutIfNeeded();
    EXPECT_EQ(inside->runs, 1);
    // A view moved between branches keeps its pending layout.
    inside->setNeedsLayout();
    deep->addSubview(inside);
    s.root.layoutIfNeeded();
    EXPECT_EQ(inside->runs, 2);
}

// Views change places and lists change their cells while the layout runs: frames stay true.
TEST(Layout, ViewsMovedOrReplacedDuringPassesArePlacedWhereTheyAre) {
    struct List : View {
        View* cell = nullptr;
        int made = 0;
        void layoutSubviews() override {
            // Lets its cell go and makes another, as a list does when its size changes.
            delete cell;
            cell = new View;
            addSubview(cell);
            ++made;
            cell->makeConstraints([&](ConstraintMaker& make) {
                make.leading().top().equalToSuperview().offset(made);
                make.width().equalToSuperview().multipliedBy(0.5);
                make.height().equalTo(10);
            });
        }
    };
    PhoneRoot s;
    auto* list = new List;
    auto* a = new View;
    auto* b = new View;
    for (View* v : {static_cast<View*>(list), a, b}) s.root.addSubview(v);
    list->makeConstraints([&](ConstraintMaker& make) {
        make.top().leading().trailing().equalToSuperview();
        make.height().equalTo(100);
    });
    a->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(list->anchors().bottom());
        make.leading().equalToSuperview();
        make.size().equalTo(QSizeF(100, 100));
    });
    b->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(a->anchors().bottom());
        make.leading().equalToSuperview();
        make.size().equalTo(QSizeF(100, 100));
    });
    auto* moving = new View;
    a->addSubview(moving);
    moving->makeConstraints([&](ConstraintMaker& make) { make.edges().equalToSuperview().inset(5); });
    s.root.layoutIfNeeded();
    EXPECT_EQ(list->cell->frame(), QRectF(list->made, list->made, 187.5, 10));
    EXPECT_EQ(moving->frame(), QRectF(5, 5, 90, 90));
    // Moved to another superview, with constraints to it.
    b->addSubview(moving);
    moving->remakeConstraints([&](ConstraintMaker& make) {
        make.top().leading().equalToSuperview().offset(2);
        make.size().equalTo(QSizeF(10, 10));
    });
    s.root.layoutIfNeeded();
    EXPECT_EQ(moving->frame(), QRectF(2, 2, 10, 10));
    EXPECT_EQ(moving->convertRect(moving->bounds(), nullptr), QRectF(2, 202, 10, 10));
    // A new width makes the list replace its cell in the pass.
    const int made = list->made;
    s.root.setFrame({0, 0, 320, 600});
    s.root.layoutIfNeeded();
    EXPECT_GT(list->made, made);
    EXPECT_EQ(list->cell->frame(), QRectF(list->made, list->made, 160, 10));
    EXPECT_EQ(b->frame(), QRectF(0, 200, 100, 100));
}

// A subtree that leaves the tree takes its constraints with it: laid out again elsewhere with other
// constraints, none of the old ones holds it (they would conflict), and once deleted none is left
// for the solver to reach.
TEST(Layout, ASubtreeThatLeftTakesItsConstraintsWithIt) {
    PhoneRoot s;
    auto* card = new View;
    auto* inner = new View;
    s.root.addSubview(card);
    card->addSubview(inner);
    card->makeConstraints([&](ConstraintMaker& make) {
        make.top().leading().equalToSuperview();
        make.width().equalTo(200);
    });
    inner->makeConstraints([&](ConstraintMaker& make) {
        make.edges().equalToSuperview();
        make.height().equalTo(50);
    });
    auto* below = new View;
    s.root.addSubview(below);
    below->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(card->anchors().bottom());
        make.leading().equalToSuperview();
        make.size().equalTo(QSizeF(10, 10));
    });
    s.root.layoutIfNeeded();
    ASSERT_EQ(below->frame(), QRectF(0, 50, 10, 10));

    card->removeFromSuperview();
    inner->remakeConstraints([&](ConstraintMaker& make) {
        make.edges().equalToSuperview();
        make.height().equalTo(80);
    });
    s.root.layoutIfNeeded();
    EXPECT_EQ(below->constraints().size(), 3u); // its top went with the card
    s.root.addSubview(card);
    card->remakeConstraints([&](ConstraintMaker& make) {
        make.top().leading().equalToSuperview().offset(10);
        make.width().equalTo(200);
    });
    s.root.layoutIfNeeded();
    EXPECT_EQ(card->frame(), QRectF(10, 10, 200, 80));
    EXPECT_EQ(inner->frame(), QRectF(0, 0, 200, 80));

    // Out again, deleted, and the tree laid out after a change: nothing of it is left to reach.
    card->removeFromSuperview();
    delete card;
    below->makeConstraints([&](ConstraintMaker& make) { make.top().equalToSuperview().offset(7); });
    s.root.setFrame({0, 0, 320, 600});
    s.root.layoutIfNeeded();
    EXPECT_EQ(below->frame(), QRectF(0, 7, 10, 10));
    EXPECT_EQ(bvtest::framesUnder(&s.root), bvtest::framesFromScratch(s.root));
}

// Views join a laid-out tree in every way a screen adds them: a subtree laid out on its own, a view
// added to one that joined in the same pass, a view made with its superview and given constraints
// after, a hand-placed view that constraints refer to and that is then given constraints of its
// own, and a view moved between superviews. Each is solved where it is, as the whole tree taken
// from scratch would place it.
TEST(Layout, SubtreesThatJoinAreSolvedWhereverTheyJoin) {
    PhoneRoot s;
    auto* column = new View;
    s.root.addSubview(column);
    column->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(100);
        make.leading().trailing().equalToSuperview();
        make.height().equalTo(400);
    });
    s.root.layoutIfNeeded();

    // Laid out apart first, with a layout of its own.
    auto* apart = new View;
    apart->setFrame({0, 0, 100, 100});
    auto* apartChild = new View;
    apart->addSubview(apartChild);
    apartChild->makeConstraints([&](ConstraintMaker& make) { make.edges().equalToSuperview().inset(5); });
    apart->layoutIfNeeded();
    ASSERT_EQ(apartChild->frame(), QRectF(5, 5, 90, 90));
    column->addSubview(apart);
    apart->makeConstraints([&](ConstraintMaker& make) {
        make.top().leading().equalToSuperview().offset(10);
        make.size().equalTo(QSizeF(60, 40));
    });
    // Added inside a view that joins in the same pass.
    auto* outer = new View;
    auto* nested = new View;
    column->addSubview(outer);
    outer->addSubview(nested);
    outer->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(apart->anchors().bottom()).offset(10);
        make.leading().trailing().equalToSuperview();
        make.height().equalTo(100);
    });
    nested->makeConstraints([&](ConstraintMaker& make) {
        make.centerY().equalToSuperview();
        make.leading().equalTo(s.root.anchors().leading()).offset(30);
        make.size().equalTo(QSizeF(20, 20));
    });
    // Made with its superview, then given constraints.
    auto* made = new View(column);
    made->makeConstraints([&](ConstraintMaker& make) {
        make.bottom().trailing().equalToSuperview();
        make.size().equalTo(QSizeF(30, 30));
    });
    s.root.layoutIfNeeded();
    EXPECT_EQ(apart->frame(), QRectF(10, 10, 60, 40));
    EXPECT_EQ(apartChild->frame(), QRectF(5, 5, 50, 30));
    EXPECT_EQ(outer->frame(), QRectF(0, 60, 375, 100));
    EXPECT_EQ(nested->frame(), QRectF(30, 40, 20, 20));
    EXPECT_EQ(made->frame(), QRectF(345, 370, 30, 30));

    // Hand-placed and referred to, then placed by constraints of its own.
    auto* handPlaced = new View;
    column->addSubview(handPlaced);
    handPlaced->setFrame({200, 0, 50, 30});
    auto* follower = new View;
    column->addSubview(follower);
    follower->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(handPlaced->anchors().bottom());
        make.leading().equalTo(handPlaced);
        make.size().equalTo(QSizeF(5, 5));
    });
    s.root.layoutIfNeeded();
    EXPECT_EQ(follower->frame(), QRectF(200, 30, 5, 5));
    handPlaced->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(outer->anchors().bottom());
        make.leading().equalToSuperview().offset(250);
        make.size().equalTo(QSizeF(50, 40));
    });
    s.root.layoutIfNeeded();
    EXPECT_EQ(handPlaced->frame(), QRectF(250, 160, 50, 40));
    EXPECT_EQ(follower->frame(), QRectF(250, 200, 5, 5));

    // Moved between superviews: constraints to the old one end, new ones hold it.
    outer->addSubview(apart);
    EXPECT_EQ(outer->constraints().size(), 3u); // its top was tied to the moved view
    outer->makeConstraints([&](ConstraintMaker& make) { make.top().equalToSuperview().offset(60); });
    apart->remakeConstraints([&](ConstraintMaker& make) {
        make.trailing().bottom().equalToSuperview();
        make.size().equalTo(QSizeF(60, 40));
    });
    s.root.layoutIfNeeded();
    EXPECT_EQ(apart->frame(), QRectF(315, 60, 60, 40));
    EXPECT_EQ(apart->convertRect(apart->bounds(), nullptr), QRectF(315, 220, 60, 40));
    EXPECT_EQ(apartChild->frame(), QRectF(5, 5, 50, 30));
    EXPECT_EQ(bvtest::framesUnder(&s.root), bvtest::framesFromScratch(s.root));
}

// A view added or removed costs the frames of what changed: a row added at the end of one column
// works out that row, a row removed the rows that moved up behind it.
TEST(Layout, AStructureChangeWorksOutTheFramesOfWhatChanged) {
    TwoColumns s;
    size_t before = s.checked();
    auto* row = new View;
    s.columns[1]->addSubview(row);
    row->makeConstraints([&](ConstraintMaker& make) {
        make.leading().trailing().equalToSuperview();
        make.top().equalTo(s.rows[1].back()->anchors().bottom());
        make.height().equalTo(20);
    });
    s.root.layoutIfNeeded();
    EXPECT_EQ(row->frame(), QRectF(0, 400, 180, 20));
    EXPECT_LE(s.checked() - before, 2u);

    before = s.checked();
    s.rows[0][17]->removeFromSuperview();
    s.rows[0][18]->makeConstraints([&](ConstraintMaker& make) { make.top().equalTo(s.rows[0][16]->anchors().bottom()); });
    s.root.layoutIfNeeded();
    EXPECT_EQ(s.rows[0][18]->frame(), QRectF(0, 340, 180, 20));
    EXPECT_EQ(s.rows[0][19]->frame(), QRectF(0, 360, 180, 20));
    EXPECT_LE(s.checked() - before, 3u);
    delete s.rows[0][17];
}

// A frame written by the layout may change the tree there and then (a shown view that adds a view
// when it is resized): the frames not yet written are written in the next round, with the view
// added.
TEST(Layout, FramesLeftWhenAWrittenFrameChangesTheTreeAreWrittenNext) {
    struct AddsWhenResized : View {
        std::function<void()> added;
        void resizeEvent(QResizeEvent* e) override {
            View::resizeEvent(e);
            if (added) std::exchange(added, nullptr)();
        }
    };
    PhoneRoot s;
    View::Private::of(&s.root)->opensWindow = true;
    s.root.show();
    auto* first = new View;
    s.root.addSubview(first);
    first->makeConstraints([&](ConstraintMaker& make) {
        make.top().leading().equalToSuperview();
        make.size().equalTo(QSizeF(10, 10));
    });
    s.root.layoutIfNeeded();
    auto* resized = new AddsWhenResized;
    auto* later = new View;
    auto* deep = new View;
    later->addSubview(deep);
    s.root.addSubview(resized);
    s.root.addSubview(later);
    auto* extra = new View;
    resized->added = [&] {
        s.root.addSubview(extra);
        extra->makeConstraints([&](ConstraintMaker& make) {
            make.bottom().trailing().equalToSuperview();
            make.size().equalTo(QSizeF(5, 5));
        });
    };
    resized->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(20);
        make.leading().equalToSuperview();
        make.size().equalTo(QSizeF(100, 10));
    });
    later->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(40);
        make.leading().trailing().equalToSuperview();
        make.height().equalTo(50);
    });
    deep->makeConstraints([&](ConstraintMaker& make) { make.edges().equalToSuperview().inset(5); });
    s.root.layoutIfNeeded();
    EXPECT_EQ(resized->frame(), QRectF(0, 20, 100, 10));
    EXPECT_EQ(extra->frame(), QRectF(370, 807, 5, 5));
    EXPECT_EQ(later->frame(), QRectF(0, 40, 375, 50));
    EXPECT_EQ(deep->frame(), QRectF(5, 5, 365, 40));
}
