/*
 * Records constraint lines as chained calls. The maker opens a new line for each attribute called
 * on it, and every further call on the returned description edits that same line. No constraint
 * exists while the block runs: build() reads the finished lines afterwards, so modifiers may come
 * before or after the relation. Attributes accumulate, while a repeated relation or modifier
 * replaces the earlier value.
 */
#pragma once

#include "kit/Geometry.h"
#include "kit/Anchor.h"
#include "kit/layout/Constraint.h"
#include "kit/LayoutConstraint.h"
#include "kit/layout/Priority.h"

#include <QPointF>
#include <QSizeF>
#include <memory>
#include <vector>

namespace kit {

// One line of a constraint block: attributes, a relation to a target, then modifiers.
//   make.top().equalTo(title->anchors().bottom()).offset(6);
//   make.leading().trailing().equalToSuperview().inset(16);
//   make.width().equalTo(other).multipliedBy(0.5).priority(Priority::high);
// A constant target for a position attribute is an offset from the superview's same attribute.
class ConstraintDescription {
public:
    // On a description these calls extend the current line, while the calls of the same name on
    // ConstraintMaker begin another one. An attribute named twice gives two constraints.
    ConstraintDescription& left() { return add(Attribute::Left); }
    ConstraintDescription& right() { return add(Attribute::Right); }
    ConstraintDescription& top() { return add(Attribute::Top); }
    ConstraintDescription& bottom() { return add(Attribute::Bottom); }
    ConstraintDescription& leading() { return add(Attribute::Leading); }
    ConstraintDescription& trailing() { return add(Attribute::Trailing); }
    ConstraintDescription& width() { return add(Attribute::Width); }
    ConstraintDescription& height() { return add(Attribute::Height); }
    ConstraintDescription& centerX() { return add(Attribute::CenterX); }
    ConstraintDescription& centerY() { return add(Attribute::CenterY); }
    ConstraintDescription& firstBaseline() { return add(Attribute::FirstBaseline); }
    ConstraintDescription& lastBaseline() { return add(Attribute::LastBaseline); }
    // Uses left and right rather than leading and trailing, so the two sides do not swap in a
    // right-to-left layout.
    ConstraintDescription& edges();
    ConstraintDescription& size() { return width().height(); }
    ConstraintDescription& center() { return centerX().centerY(); }

    ConstraintDescription& equalTo(double constant) { return relate(LayoutRelation::Equal, constant); }
    // The int overloads are needed for a literal 0, which converts equally well to double, View*
    // and LayoutGuide*; without an exact match, equalTo(0) would be ambiguous.
    ConstraintDescription& equalTo(int constant) { return relate(LayoutRelation::Equal, double(constant)); }
    ConstraintDescription& lessThanOrEqualTo(int c) { return relate(LayoutRelation::LessOrEqual, double(c)); }
    ConstraintDescription& greaterThanOrEqualTo(int c) { return relate(LayoutRelation::GreaterOrEqual, double(c)); }
    // Each attribute of the line is tied to the same attribute of `view`. To tie it to a different
    // one, such as top to a bottom, pass an Anchor.
    ConstraintDescription& equalTo(View* view) { return relate(LayoutRelation::Equal, view); }
    ConstraintDescription& equalTo(LayoutGuide* guide) { return relate(LayoutRelation::Equal, guide); }
    ConstraintDescription& equalTo(const Anchor& anchor) { return relate(LayoutRelation::Equal, anchor); }
    // Meant for size(): the width attribute takes the width and the height attribute the height.
    ConstraintDescription& equalTo(QSizeF size) { return relateSize(LayoutRelation::Equal, size); }
    // Meant for center(): the point is an offset from the superview's centre, so QPointF(5, -3)
    // puts the centre 5 to the right of it and 3 above it.
    ConstraintDescription& equalTo(QPointF point) { return relatePoint(LayoutRelation::Equal, point); }
    // The view must have a superview by the time the block ends; otherwise the line is skipped
    // with a warning.
    ConstraintDescription& equalToSuperview() { return relateSuperview(LayoutRelation::Equal); }
    ConstraintDescription& lessThanOrEqualTo(double c) { return relate(LayoutRelation::LessOrEqual, c); }
    ConstraintDescription& lessThanOrEqualTo(View* v) { return relate(LayoutRelation::LessOrEqual, v); }
    ConstraintDescription& lessThanOrEqualTo(LayoutGuide* g) { return relate(LayoutRelation::LessOrEqual, g); }
    ConstraintDescription& lessThanOrEqualTo(const Anchor& a) { return relate(LayoutRelation::LessOrEqual, a); }
    ConstraintDescription& lessThanOrEqualToSuperview() { return relateSuperview(LayoutRelation::LessOrEqual); }
    ConstraintDescription& greaterThanOrEqualTo(double c) { return relate(LayoutRelation::GreaterOrEqual, c); }
    ConstraintDescription& greaterThanOrEqualTo(View* v) { return relate(LayoutRelation::GreaterOrEqual, v); }
    ConstraintDescription& greaterThanOrEqualTo(LayoutGuide* g) { return relate(LayoutRelation::GreaterOrEqual, g); }
    ConstraintDescription& greaterThanOrEqualTo(const Anchor& a) { return relate(LayoutRelation::GreaterOrEqual, a); }
    ConstraintDescription& greaterThanOrEqualToSuperview() { return relateSuperview(LayoutRelation::GreaterOrEqual); }

    // Scales the target's attribute, not the constant: against a view 200 wide, multipliedBy(0.5)
    // with offset(10) asks for a width of 110.
    ConstraintDescription& multipliedBy(double m) { m_multiplier = m; return *this; }
    // Writes the same field as multipliedBy, so the later of the two calls counts and they do not
    // combine: dividedBy(4) stores 0.25. `m` must not be zero.
    ConstraintDescription& dividedBy(double m) { m_multiplier = 1.0 / m; return *this; }
    // Added with its sign as given, whatever the attribute: offset(8) on a bottom moves it 8 down,
    // while inset(8) moves it 8 up.
    ConstraintDescription& offset(double o) { m_offset = o; return *this; }
    ConstraintDescription& inset(double i) { m_insets = Insets::all(i); return *this; }
    ConstraintDescription& inset(const Insets& i) { m_insets = i; return *this; }
    // Applies to all the constraints of the line; attributes that need different priorities go on
    // separate lines.
    ConstraintDescription& priority(float p) { m_priority = p; return *this; }
    // The handle of what this line makes; filled when the block ends.
    Constraint constraint() const { return m_handle; }

private:
    // build() reads the recorded fields directly, as they have no public getters.
    friend class ConstraintMaker;
    // Tells build() which of the target fields below counts. The others may still hold values from
    // an earlier relation on the line and are not read.
    enum class Target { None, Constant, View, Guide, Anchor, Superview, Size, Point };
    ConstraintDescription& add(Attribute a);
    ConstraintDescription& relate(LayoutRelation r, double c);
    ConstraintDescription& relate(LayoutRelation r, View* v);
    ConstraintDescription& relate(LayoutRelation r, LayoutGuide* g);
    ConstraintDescription& relate(LayoutRelation r, const Anchor& a);
    ConstraintDescription& relateSize(LayoutRelation r, QSizeF s);
    ConstraintDescription& relatePoint(LayoutRelation r, QPointF p);
    ConstraintDescription& relateSuperview(LayoutRelation r);

    std::vector<Attribute> m_attributes;
    LayoutRelation m_relation = LayoutRelation::Equal;
    Target m_target = Target::None;
    double m_targetConstant = 0;
    QSizeF m_targetSize;
    QPointF m_targetPoint;
    // Serves views, guides and anchors alike; for the first two its attribute is None until
    // build() fills in a copy.
    Anchor m_targetAnchor;
    double m_multiplier = 1;
    double m_offset = 0;
    Insets m_insets;
    // The same value as Priority::required, so a line must hold unless it asks for less.
    float m_priority = 1000;
    // Created together with the line, so constraint() can hand out a copy before any part exists.
    // Inside the block that copy is still null in the sense of isNull().
    Constraint m_handle;
};

// The block given to View::makeConstraints; each call starts one line.
class ConstraintMaker {
public:
    // The view is not owned and must outlive the maker, since build() uses it and its superview.
    explicit ConstraintMaker(View* view) : m_view(view) {}
    ConstraintDescription& left() { return line().left(); }
    ConstraintDescription& right() { return line().right(); }
    ConstraintDescription& top() { return line().top(); }
    ConstraintDescription& bottom() { return line().bottom(); }
    ConstraintDescription& leading() { return line().leading(); }
    ConstraintDescription& trailing() { return line().trailing(); }
    ConstraintDescription& width() { return line().width(); }
    ConstraintDescription& height() { return line().height(); }
    ConstraintDescription& centerX() { return line().centerX(); }
    ConstraintDescription& centerY() { return line().centerY(); }
    ConstraintDescription& firstBaseline() { return line().firstBaseline(); }
    ConstraintDescription& lastBaseline() { return line().lastBaseline(); }
    ConstraintDescription& edges() { return line().edges(); }
    ConstraintDescription& size() { return line().size(); }
    ConstraintDescription& center() { return line().center(); }

    // Turns the lines into layout constraints of `view` (internal to View).
    std::vector<Constraint> build();

private:
    ConstraintDescription& line();
    View* m_view;
    // Held through pointers because line() returns references that chains go on using; lines
    // stored by value would move when the vector grows.
    std::vector<std::unique_ptr<ConstraintDescription>> m_lines;
};

} // namespace kit
