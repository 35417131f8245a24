#pragma once

#include "kit/Anchor.h"

namespace kit {

// A rectangle of a view that constraints can refer to without a view of its own: the safe area
// (the view's bounds less the status bar, home indicator and rounded corners of its window).
class LayoutGuide {
public:
    explicit LayoutGuide(View* owner) : m_owner(owner) {}
    View* owningView() const { return m_owner; }
    Anchors anchors() { return Anchors(this); }

private:
    View* m_owner;
};

} // namespace kit
