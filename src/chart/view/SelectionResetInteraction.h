#pragma once

#include "chart/view/ViewInteraction.h"

#include <functional>

// Clears a selection when a drag of the scrolling view it is added to begins: it hooks the
// view's own drag recogniser (its pan recogniser), calls onReset and lets the drag begin.
class SelectionResetInteraction : public ViewInteraction {
public:
    explicit SelectionResetInteraction(std::function<void()> onReset);

protected:
    void willMove(kit::View* to) override;
    void didMove(kit::View* to) override;

private:
    std::function<void()> m_onReset;
};
