#include "kit/View.h"
#include "kit/window/Window.h"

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
