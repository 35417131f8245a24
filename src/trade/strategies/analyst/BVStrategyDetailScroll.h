#pragma once

namespace kit {
class ScrollView;
class View;
} // namespace kit

// The vertical scroll of a detail screen: its views stack in `content`, which is as wide as the
// scroll and as tall as the stack down to the bottom of `last`.
class BVStrategyDetailScroll {
public:
    // Placed in `screenView` under the navigation bar, filling the rest.
    explicit BVStrategyDetailScroll(kit::View* screenView);
    kit::ScrollView* scroll = nullptr;
    kit::View* content = nullptr;
    kit::View* last = nullptr;
    // After the screen's layout: the content's size follows the stack.
    void layout();
};
