#include "kit/View.h"
#include "kit/controller/Window.h"

#include <QPointer>
#include <gtest/gtest.h>

using namespace kit;

// A view shown while out of any hierarchy stays a view: it appears with its next superview and
// never opens a window of its own; the window does.
TEST(ViewHierarchyTest, ShowingAViewWithoutSuperviewOpensNoWindow) {
    View loose;
    loose.setHidden(true);
    loose.setHidden(false);
    EXPECT_FALSE(loose.isVisible());
    Window window;
    window.show();
    EXPECT_TRUE(window.isVisible());
    auto* v = new View;
    v->setHidden(false);
    window.addSubview(v);
    EXPECT_TRUE(v->isVisible());
    v->removeFromSuperview();
    v->setHidden(false);
    EXPECT_FALSE(v->isVisible());
    delete v;
}

// Leaving a superview hides the widget on the way (Qt's rule for a parent change); a view shown
// before is shown again wherever it is added next, and a view its owner hid stays hidden.
TEST(ViewHierarchyTest, AViewMovedBetweenSuperviewsKeepsItsOwnVisibility) {
    Window window;
    window.show();
    auto* holder = new View;
    holder->setFrame({0, 0, 200, 200});
    window.addSubview(holder);
    for (bool ownerHid : {false, true}) {
        auto* v = new View;
        v->setFrame({10, 10, 50, 50});
        v->setHidden(ownerHid);
        window.addSubview(v);
        v->removeFromSuperview();
        window.addSubview(v);
        EXPECT_EQ(v->isVisible(), !ownerHid) << "removed and added again, owner hid: " << ownerHid;
        EXPECT_EQ(window.hitTest({20, 20}) == v, !ownerHid);
        holder->addSubview(v); // straight from one superview to another
        EXPECT_EQ(v->isVisible(), !ownerHid) << "moved, owner hid: " << ownerHid;
        delete v;
    }
}

TEST(ViewHierarchyTest, InsertBelowAndAboveSiblingsFromAnyPlace) {
    struct Case {
        const char* what;
        int move;    // index of the view moved
        int sibling; // index of the sibling it goes next to
        bool below;
        std::vector<int> order;
    } cases[] = {
        {"below, from under", 0, 2, true, {1, 0, 2, 3}},
        {"below, from over", 3, 1, true, {0, 3, 1, 2}},
        {"above, from under", 0, 2, false, {1, 2, 0, 3}},
        {"above, from over", 3, 1, false, {0, 1, 3, 2}},
        {"below itself's neighbour", 1, 2, true, {0, 1, 2, 3}},
    };
    for (const auto& c : cases) {
        View root;
        std::vector<View*> views;
        for (int i = 0; i < 4; ++i) {
            views.push_back(new View);
            root.addSubview(views.back());
        }
        if (c.below) root.insertSubviewBelow(views[size_t(c.move)], views[size_t(c.sibling)]);
        else root.insertSubviewAbove(views[size_t(c.move)], views[size_t(c.sibling)]);
        std::vector<int> order;
        for (View* s : root.subviews()) order.push_back(int(std::find(views.begin(), views.end(), s) - views.begin()));
        EXPECT_EQ(order, c.order) << c.what;
    }
}

namespace {

// A view that owns a companion shown beside it in its superview, and deletes it with itself.
class CompanionOwner : public View {
public:
    explicit CompanionOwner(View* companion) : m_companion(companion) {}
    ~CompanionOwner() override { delete m_companion.data(); }

private:
    QPointer<View> m_companion;
};

} // namespace

// Deleting a tree whose child takes a sibling with it deletes every view once, whichever of the two
// comes first among the superview's children.
TEST(ViewHierarchyTest, AChildThatDeletesASiblingLeavesTheTreeWhole) {
    for (bool companionFirst : {false, true}) {
        auto* parent = new View;
        auto* companion = new View;
        auto* owner = new CompanionOwner(companion);
        if (companionFirst) parent->addSubview(companion);
        parent->addSubview(owner);
        if (!companionFirst) parent->addSubview(companion);
        auto* after = new View;
        parent->addSubview(after);
        QPointer<View> watched[] = {companion, owner, after};
        delete parent;
        for (const QPointer<View>& v : watched) EXPECT_TRUE(v.isNull()) << companionFirst;
    }
}
