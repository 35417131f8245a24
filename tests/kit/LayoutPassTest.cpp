// What one layout pass does and leaves: marks made while it runs are laid out by it, no second
// pass follows one that settled, and the work follows the views that changed.
#include "kit/View.h"
#include "kit/ViewPrivate.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/text/Label.h"
#include "support/SizedView.h"
#include "LayoutFrames.h"

#include <QCoreApplication>
#include <QEvent>
#include <functional>
#include <gtest/gtest.h>

using namespace kit;

namespace {

// Counts the layout requests a view is handed.
class PassCounter : public QObject {
public:
    explicit PassCounter(View* root) : m_root(root) { root->installEventFilter(this); }
    ~PassCounter() override { m_root->removeEventFilter(this); }
    int passes = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::LayoutRequest) ++passes;
        return false;
    }

private:
    View* m_root;
};

// Hands the root the layout requests posted to it, and those these post in turn.
void runPostedPasses(View& root) {
    for (int i = 0; i < 6; ++i) QCoreApplication::sendPostedEvents(&root, QEvent::LayoutRequest);
}

size_t framesChecked(View& root) { return View::Private::of(&root)->engine->framesChecked(); }
size_t sizesChecked(View& root) { return View::Private::of(&root)->engine->sizesChecked(); }

// A column of views as wide as their natural sizes, each below the one before.
struct Column {
    static constexpr int count = 30;
    View root;
    std::vector<bvtest::SizedView*> cells;
    Column() {
        root.setFrame({0, 0, 375, 812});
        View* previous = nullptr;
        for (int i = 0; i < count; ++i) {
            auto* cell = new bvtest::SizedView({50, 20});
            root.addSubview(cell);
            cell->makeConstraints([&](ConstraintMaker& make) {
                make.leading().equalToSuperview();
                if (previous) make.top().equalTo(previous->anchors().bottom());
                else make.top().equalToSuperview();
            });
            cells.push_back(cell);
            previous = cell;
        }
        root.layoutIfNeeded();
        runPostedPasses(root);
    }
};

// Tied by its top to `top` and by its leading edge to its superview's, at a fixed size.
void placeBelow(View* v, const Anchor& top, double offset, double leading, QSizeF size) {
    v->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(top).offset(offset);
        make.leading().equalToSuperview().offset(leading);
        make.size().equalTo(size);
    });
}

} // namespace

TEST(LayoutPass, AChangeIsLaidOutByOnePassThatLeavesNoOtherBehind) {
    Column c;
    PassCounter counter(&c.root);
    // A wider view moves nothing else; a taller one moves every view below it, and the pass that
    // writes their frames asks for no other.
    c.cells[3]->size = {80, 30};
    c.cells[3]->invalidateIntrinsicContentSize();
    runPostedPasses(c.root);
    EXPECT_EQ(c.cells[3]->frame(), QRectF(0, 60, 80, 30));
    EXPECT_EQ(c.cells[29]->frame(), QRectF(0, 590, 50, 20));
    EXPECT_EQ(counter.passes, 1);
}

TEST(LayoutPass, FramesAndMarksMadeInsideAPassAreLaidOutByThatPass) {
    // Fills its superview, as a cell's content does.
    struct Filling : View {
        int runs = 0;
        View* inner = new View;
        Filling() { addSubview(inner); }
        void layoutSubviews() override {
            ++runs;
            inner->setFrame(bounds().adjusted(2, 2, -2, -2));
        }
    };
    // Places a view of another branch by hand, one laid out before it in the pass.
    struct Placer : View {
        View* target = nullptr;
        double width = 100;
        void layoutSubviews() override { target->setFrame({0, 0, width, 50}); }
    };
    View root;
    root.setFrame({0, 0, 375, 812});
    auto* box = new Filling;
    auto* placer = new Placer;
    auto* follower = new View;
    root.addSubview(box);
    root.addSubview(placer);
    root.addSubview(follower);
    placer->target = box;
    placer->setFrame({0, 100, 10, 10});
    follower->makeConstraints([&](ConstraintMaker& make) {
        make.leading().equalTo(box->anchors().trailing());
        make.top().equalToSuperview().offset(200);
        make.size().equalTo(QSizeF(10, 10));
    });
    root.layoutIfNeeded();
    runPostedPasses(root);
    ASSERT_EQ(follower->frame().x(), 100);
    const int runs = box->runs;
    PassCounter counter(&root);
    placer->width = 200;
    placer->setNeedsLayout();
    root.layoutIfNeeded();
    // Within the one call: the box's new size ran its layout, and the view tied to it followed.
    EXPECT_EQ(box->frame(), QRectF(0, 0, 200, 50));
    EXPECT_EQ(box->runs, runs + 1);
    EXPECT_EQ(box->inner->frame(), QRectF(2, 2, 196, 46));
    EXPECT_EQ(follower->frame(), QRectF(200, 200, 10, 10));
    EXPECT_FALSE(box->needsLayout());
    // Only the request of the mark made before the call is left, and it finds nothing to do.
    runPostedPasses(root);
    EXPECT_EQ(counter.passes, 1);
    EXPECT_EQ(box->runs, runs + 1);
}

TEST(LayoutPass, MarksLeftWhenAPassRunsOutOfRoundsHaveAPassOfTheirOwn) {
    // Asks for layout again from its own layout, a set number of times.
    struct Again : View {
        int left = 0, runs = 0;
        void layoutSubviews() override {
            ++runs;
            if (--left > 0) setNeedsLayout();
        }
    };
    View root;
    root.setFrame({0, 0, 375, 812});
    auto* again = new Again;
    root.addSubview(again);
    root.layoutIfNeeded();
    runPostedPasses(root);
    again->runs = 0;
    again->left = 20;
    again->setNeedsLayout();
    root.layoutIfNeeded();
    EXPECT_LT(again->runs, 20);
    EXPECT_TRUE(again->needsLayout());
    runPostedPasses(root);
    EXPECT_EQ(again->runs, 20);
    EXPECT_FALSE(again->needsLayout());
}

TEST(LayoutPass, APassReadsTheSizesOfTheViewsMarkedSinceAndOnlyThose) {
    struct Counted : bvtest::SizedView {
        using SizedView::SizedView;
        mutable int reads = 0;
        QSizeF intrinsicContentSize() const override {
            ++reads;
            return SizedView::intrinsicContentSize();
        }
    };
    Column c;
    size_t before = sizesChecked(c.root);
    c.cells[7]->size = {90, 20};
    c.cells[7]->invalidateIntrinsicContentSize();
    c.cells[12]->size = {70, 20};
    c.cells[12]->invalidateIntrinsicContentSize();
    c.root.layoutIfNeeded();
    EXPECT_EQ(c.cells[7]->frame().width(), 90);
    EXPECT_EQ(c.cells[12]->frame().width(), 70);
    // The two, and once more after their new frames marked them again: not the column's others.
    EXPECT_GE(sizesChecked(c.root) - before, 2u);
    EXPECT_LE(sizesChecked(c.root) - before, 4u);

    // A view marked and then taken out of the tree, or deleted, is not read; those marked beside
    // them are, in a tree that took them in.
    auto* leaving = new Counted({40, 20});
    auto* staying = new Counted({40, 20});
    for (Counted* v : {leaving, staying}) {
        c.root.addSubview(v);
        v->makeConstraints([](ConstraintMaker& make) { make.trailing().top().equalToSuperview(); });
    }
    c.root.layoutIfNeeded();
    leaving->invalidateIntrinsicContentSize();
    c.cells[20]->invalidateIntrinsicContentSize();
    leaving->removeFromSuperview();
    c.cells[21]->invalidateIntrinsicContentSize();
    delete c.cells[21];
    c.cells.erase(c.cells.begin() + 21);
    staying->size = {60, 20};
    staying->invalidateIntrinsicContentSize();
    const int leavingReads = leaving->reads;
    c.root.layoutIfNeeded();
    EXPECT_EQ(leaving->reads, leavingReads);
    EXPECT_EQ(staying->frame(), QRectF(315, 0, 60, 20));
    delete leaving;

    // Nothing marked: no size is looked at.
    before = sizesChecked(c.root);
    c.root.setNeedsLayout();
    c.root.layoutIfNeeded();
    EXPECT_EQ(sizesChecked(c.root), before);
}

// Views placed by hand inside views that move, and solved views inside views placed by hand,
// follow every kind of move as a layout from scratch places them, and a move looks only at the
// views under what moved.
TEST(LayoutPass, ViewsUnderAViewThatMovedFollowItAndOnlyThoseAreLookedAt) {
    View root;
    root.setFrame({0, 0, 375, 812});
    // A solved panel holding a card placed by hand, with a badge solved against the window.
    auto* panel = new View;
    root.addSubview(panel);
    Constraint panelTop;
    panel->makeConstraints([&](ConstraintMaker& make) {
        panelTop = make.top().equalToSuperview().offset(10).constraint();
        make.leading().equalToSuperview();
        make.size().equalTo(QSizeF(300, 300));
    });
    auto* card = new View;
    panel->addSubview(card);
    card->setFrame({10, 10, 200, 100});
    auto* badge = new View;
    card->addSubview(badge);
    placeBelow(badge, root.anchors().top(), 400, 5, {20, 20});
    // A view tied to the card's edge, outside the panel.
    auto* tag = new View;
    root.addSubview(tag);
    placeBelow(tag, card->anchors().bottom(), 0, 320, {10, 10});
    // A scrolled view placed by hand with a row placed by hand, a label in it solved against the
    // window and a pin tied to the row.
    auto* scroller = new View;
    root.addSubview(scroller);
    scroller->setFrame({0, 500, 375, 200});
    auto* row = new View;
    scroller->addSubview(row);
    row->setFrame({0, 40, 375, 40});
    auto* label = new View;
    row->addSubview(label);
    placeBelow(label, root.anchors().top(), 600, 0, {30, 10});
    auto* pin = new View;
    root.addSubview(pin);
    placeBelow(pin, row->anchors().bottom(), 0, 350, {5, 5});
    // Many more solved views under a holder placed by hand, which nothing here moves.
    auto* holder = new View;
    root.addSubview(holder);
    holder->setFrame({0, 750, 375, 60});
    for (int i = 0; i < 40; ++i) {
        auto* still = new View;
        holder->addSubview(still);
        placeBelow(still, holder->anchors().top(), 0, i * 9, {8, 8});
    }
    root.layoutIfNeeded();

    struct Move {
        const char* name;
        std::function<void()> apply;
    } moves[] = {
        {"the solved panel moves", [&] { panelTop.updateOffset(60); }},
        {"the card is placed anew", [&] { card->setFrame({30, 40, 200, 100}); }},
        {"the scroller scrolls", [&] { scroller->setBoundsOrigin({0, 25}); }},
        {"the scroller moves", [&] { scroller->setFrame({0, 480, 375, 200}); }},
    };
    for (const Move& m : moves) {
        const size_t before = framesChecked(root);
        m.apply();
        root.layoutIfNeeded();
        const size_t checked = framesChecked(root) - before;
        const std::vector<QRectF> frames = bvtest::framesUnder(&root);
        EXPECT_EQ(frames, bvtest::framesFromScratch(root)) << m.name;
        EXPECT_GT(checked, 0u) << m.name;
        EXPECT_LE(checked, 4u) << m.name;
    }
    EXPECT_EQ(badge->convertRect(badge->bounds(), nullptr), QRectF(35, 400, 20, 20));
    EXPECT_EQ(tag->frame(), QRectF(320, 200, 10, 10));
    EXPECT_EQ(label->convertRect(label->bounds(), nullptr), QRectF(0, 600, 30, 10));
    EXPECT_EQ(pin->frame(), QRectF(350, 535, 5, 5));
}

// Changes that reach the layout in other ways than a mark of the view they change, each made in the
// middle of a laid-out tree: after the passes they ask for, every frame is the one a layout from
// scratch gives.
TEST(LayoutPass, ChangesMadeInAndAroundAPassEndInTheFramesOfALayoutFromScratch) {
    // Ties a sibling's top to its own width from its layout, as a view that places a neighbour by
    // a constraint does.
    struct Driver : View {
        Constraint sibling;
        void layoutSubviews() override { sibling.updateOffset(bounds().width()); }
    };
    // Sets a label's text from its own layout.
    struct Captioner : View {
        Label* label = nullptr;
        void layoutSubviews() override { label->setText(QString(int(bounds().width() / 10), QLatin1Char('W'))); }
    };
    // Takes a view out of its superview, or moves it into another, from its own layout.
    struct Mover : View {
        View* moved = nullptr;
        View* into = nullptr;
        void layoutSubviews() override {
            if (!moved || moved->superview() == into) return;
            if (!into) return moved->removeFromSuperview();
            into->addSubview(moved);
            moved->remakeConstraints([](ConstraintMaker& make) { make.top().leading().equalToSuperview().offset(7); });
        }
    };
    struct Case {
        const char* name;
        std::function<std::function<void()>(View& root)> build; // builds the tree, returns the change
    };
    const auto sized = [](View* v, QSizeF size) { v->makeConstraints([&](ConstraintMaker& make) { make.size().equalTo(size); }); };
    // `v` at the root's top leading corner, 40 wide and 10 high; the width's constraint is returned.
    const auto pinnedAt40 = [](View& root, View* v) {
        root.addSubview(v);
        Constraint width;
        v->makeConstraints([&](ConstraintMaker& make) {
            make.top().leading().equalToSuperview();
            width = make.width().equalTo(40).constraint();
            make.height().equalTo(10);
        });
        return width;
    };
    // A 5-point view hung on `label`'s trailing bottom corner, so that the label's size moves it.
    const auto hungOn = [](View& root, View* label) {
        auto* after = new View;
        root.addSubview(after);
        after->makeConstraints([&](ConstraintMaker& make) {
            make.leading().equalTo(label->anchors().trailing());
            make.top().equalTo(label->anchors().bottom());
            make.size().equalTo(QSizeF(5, 5));
        });
    };
    const Case cases[] = {
        {"a layout changes a sibling's constraint", [&](View& root) -> std::function<void()> {
             auto* driver = new Driver;
             Constraint width = pinnedAt40(root, driver);
             auto* sibling = new bvtest::SizedView({20, 20});
             root.addSubview(sibling);
             sibling->makeConstraints([&](ConstraintMaker& make) {
                 driver->sibling = make.top().equalToSuperview().constraint();
                 make.leading().equalToSuperview();
             });
             auto* below = new bvtest::SizedView({20, 20});
             root.addSubview(below);
             below->makeConstraints([&](ConstraintMaker& make) {
                 make.top().equalTo(sibling->anchors().bottom());
                 make.leading().equalToSuperview();
             });
             return [width]() mutable { width.updateOffset(90); };
         }},
        {"a layout sets a label's text", [&](View& root) -> std::function<void()> {
             auto* captioner = new Captioner;
             Constraint width = pinnedAt40(root, captioner);
             auto* label = new Label;
             captioner->label = label;
             root.addSubview(label);
             label->makeConstraints([&](ConstraintMaker& make) { make.top().equalToSuperview().offset(20); make.leading().equalToSuperview(); });
             hungOn(root, label);
             return [width]() mutable { width.updateOffset(200); };
         }},
        {"a wrapping label in a box placed by hand that narrows", [&](View& root) -> std::function<void()> {
             auto* box = new View;
             root.addSubview(box);
             box->setFrame({0, 0, 300, 400});
             auto* label = new Label(QStringLiteral("several words that wrap onto more lines once their box narrows"));
             label->setNumberOfLines(0);
             box->addSubview(label);
             label->makeConstraints([&](ConstraintMaker& make) { make.top().leading().trailing().equalToSuperview(); });
             auto* under = new View;
             box->addSubview(under);
             under->makeConstraints([&](ConstraintMaker& make) {
                 make.top().equalTo(label->anchors().bottom());
                 make.leading().equalToSuperview();
                 make.size().equalTo(QSizeF(5, 5));
             });
             return [box] { box->setFrame({0, 0, 120, 400}); };
         }},
        {"a label's font grows", [&](View& root) -> std::function<void()> {
             auto* label = new Label(QStringLiteral("Markets"));
             root.addSubview(label);
             label->makeConstraints([&](ConstraintMaker& make) { make.top().leading().equalToSuperview(); });
             hungOn(root, label);
             return [label] {
                 QFont font = label->font();
                 font.setPixelSize(30);
                 label->setFont(font);
             };
         }},
        {"a view placed by hand two levels under a view that moves", [&](View& root) -> std::function<void()> {
             auto* panel = new View;
             root.addSubview(panel);
             Constraint top;
             panel->makeConstraints([&](ConstraintMaker& make) {
                 top = make.top().equalToSuperview().constraint();
                 make.leading().equalToSuperview();
                 make.size().equalTo(QSizeF(300, 300));
             });
             auto* card = new View;
             panel->addSubview(card);
             card->setFrame({10, 10, 200, 200});
             auto* chip = new View;
             card->addSubview(chip);
             chip->setFrame({5, 5, 20, 20});
             auto* tied = new View;
             root.addSubview(tied);
             tied->makeConstraints([&](ConstraintMaker& make) {
                 make.top().equalTo(chip->anchors().bottom());
                 make.leading().equalToSuperview().offset(320);
                 make.size().equalTo(QSizeF(5, 5));
             });
             return [top]() mutable { top.updateOffset(77); };
         }},
        {"a layout removes a view that others are tied to", [&](View& root) -> std::function<void()> {
             auto* mover = new Mover;
             root.addSubview(mover);
             mover->setFrame({0, 0, 10, 10});
             auto* gone = new bvtest::SizedView({30, 30});
             root.addSubview(gone);
             gone->makeConstraints([&](ConstraintMaker& make) { make.top().leading().equalToSuperview(); });
             auto* after = new bvtest::SizedView({10, 10});
             root.addSubview(after);
             after->makeConstraints([&](ConstraintMaker& make) {
                 make.top().equalToSuperview().offset(100).priority(500);
                 make.top().equalTo(gone->anchors().bottom());
                 make.leading().equalToSuperview();
             });
             return [mover, gone] {
                 mover->moved = gone;
                 mover->setNeedsLayout();
             };
         }},
        {"a layout moves a view into a box placed by hand", [&](View& root) -> std::function<void()> {
             auto* mover = new Mover;
             root.addSubview(mover);
             mover->setFrame({0, 0, 10, 10});
             auto* box = new View;
             root.addSubview(box);
             box->setFrame({50, 300, 200, 200});
             auto* moved = new bvtest::SizedView({30, 30});
             root.addSubview(moved);
             moved->makeConstraints([&](ConstraintMaker& make) { make.top().leading().equalToSuperview().offset(7); });
             auto* inside = new View;
             moved->addSubview(inside);
             inside->makeConstraints([&](ConstraintMaker& make) { make.edges().equalToSuperview().inset(3); });
             return [mover, moved, box] {
                 mover->moved = moved;
                 mover->into = box;
                 mover->setNeedsLayout();
             };
         }},
        {"more views placed by hand move than a pass keeps", [&](View& root) -> std::function<void()> {
             std::vector<View*> rows;
             for (int i = 0; i < 70; ++i) {
                 auto* row = new View;
                 root.addSubview(row);
                 row->setFrame({0, double(i) * 10, 100, 10});
                 rows.push_back(row);
             }
             auto* tied = new View;
             root.addSubview(tied);
             tied->makeConstraints([&](ConstraintMaker& make) {
                 make.top().equalTo(rows.back()->anchors().bottom());
                 make.leading().equalTo(rows.front()->anchors().trailing());
                 make.size().equalTo(QSizeF(5, 5));
             });
             return [rows] {
                 for (View* row : rows) row->setFrame(row->frame().translated(3, 1));
             };
         }},
        {"more solved views move than a pass looks under, each over a loose view", [&](View& root) -> std::function<void()> {
             View* previous = nullptr;
             Constraint first;
             for (int i = 0; i < 70; ++i) {
                 auto* cell = new View;
                 root.addSubview(cell);
                 cell->makeConstraints([&](ConstraintMaker& make) {
                     if (previous) make.top().equalTo(previous->anchors().bottom());
                     else first = make.top().equalToSuperview().constraint();
                     make.leading().equalToSuperview();
                     make.size().equalTo(QSizeF(100, 10));
                 });
                 auto* byHand = new View;
                 cell->addSubview(byHand);
                 byHand->setFrame({2, 2, 50, 6});
                 auto* loose = new View;
                 byHand->addSubview(loose);
                 loose->makeConstraints([&](ConstraintMaker& make) {
                     make.top().equalTo(root.anchors().top()).offset(900);
                     make.leading().equalTo(root.anchors().leading()).offset(double(i));
                 });
                 sized(loose, {4, 4});
                 previous = cell;
             }
             return [first]() mutable { first.updateOffset(15); };
         }},
    };
    for (const Case& c : cases) {
        View root;
        root.setFrame({0, 0, 375, 1000});
        const std::function<void()> change = c.build(root);
        root.layoutIfNeeded();
        runPostedPasses(root);
        // Where each view stands in the window: the change moves some of them.
        const auto placed = [&root] {
            std::vector<QRectF> rects;
            for (View* v : root.findChildren<View*>()) rects.push_back(v->convertRect(v->bounds(), nullptr));
            return rects;
        };
        const std::vector<QRectF> before = placed();
        change();
        root.layoutIfNeeded();
        runPostedPasses(root);
        EXPECT_NE(placed(), before) << c.name;
        const std::vector<QRectF> frames = bvtest::framesUnder(&root);
        EXPECT_EQ(frames, bvtest::framesFromScratch(root)) << c.name;
    }
}
