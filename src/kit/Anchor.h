/*
 * Names an edge, size, centre or baseline of a view or layout guide so that a constraint can refer
 * to it. Anchors wraps one item, and its private make() pairs that item with an attribute to give
 * an Anchor. An Anchor is a plain value with raw pointers, so it does not keep its item alive.
 */
#pragma once

namespace kit {

class View;
class LayoutGuide;

// attributeName() in LayoutConstraint.cpp looks names up by these values, so a change of order
// must be matched there.
enum class Attribute {
    None, Left, Right, Top, Bottom, Leading, Trailing, Width, Height, CenterX, CenterY, FirstBaseline, LastBaseline
};

// One attribute of a view or of a layout guide, the target of a constraint.
struct Anchor {
    View* view = nullptr;
    // Tested before the view: when set, the guide is the item meant.
    LayoutGuide* guide = nullptr;
    Attribute attribute = Attribute::None;
};

// The anchors of one item: `label->anchors().bottom()`.
class Anchors {
public:
    explicit Anchors(View* v) : m_view(v) {}
    explicit Anchors(LayoutGuide* g) : m_guide(g) {}
    Anchor left() const { return make(Attribute::Left); }
    Anchor right() const { return make(Attribute::Right); }
    Anchor top() const { return make(Attribute::Top); }
    Anchor bottom() const { return make(Attribute::Bottom); }
    Anchor leading() const { return make(Attribute::Leading); }
    Anchor trailing() const { return make(Attribute::Trailing); }
    Anchor width() const { return make(Attribute::Width); }
    Anchor height() const { return make(Attribute::Height); }
    Anchor centerX() const { return make(Attribute::CenterX); }
    Anchor centerY() const { return make(Attribute::CenterY); }
    Anchor firstBaseline() const { return make(Attribute::FirstBaseline); }
    Anchor lastBaseline() const { return make(Attribute::LastBaseline); }

private:
    Anchor make(Attribute a) const { return {m_view, m_guide, a}; }
    View* m_view = nullptr;
    LayoutGuide* m_guide = nullptr;
};

} // namespace kit
