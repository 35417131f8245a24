/*
 * Turns the recorded lines of a constraint block into layout constraints and applies them to a
 * view. While the block runs, a line only stores its attributes, relation, target and modifiers;
 * build() then makes one constraint per attribute and puts it in the line's handle.
 * makeConstraints activates all that was built, updateConstraints writes new constants and
 * priorities into matching active constraints, and remakeConstraints clears the old ones before
 * making new ones.
 */
#include "kit/layout/ConstraintMaker.h"

#include "kit/ViewPrivate.h"
#include "kit/layout/ConstraintData.h"
#include "kit/LayoutConstraintData.h"

#include <QDebug>

namespace kit {

namespace {

// The constant a line gives an attribute for an inset.
double insetConstant(Attribute a, const Insets& in) {
    // Far sides and sizes get negative constants, so that a positive inset moves every side
    // inward: 16 all round gives left 16, right -16 and width -32. Centres and baselines ignore
    // insets.
    switch (a) {
    case Attribute::Left:
    case Attribute::Leading: return in.left;
    case Attribute::Top: return in.top;
    case Attribute::Right:
    case Attribute::Trailing: return -in.right;
    case Attribute::Bottom: return -in.bottom;
    case Attribute::Width: return -(in.left + in.right);
    case Attribute::Height: return -(in.top + in.bottom);
    default: return 0;
    }
}

} // namespace

ConstraintDescription& ConstraintDescription::edges() { return top().left().bottom().right(); }

ConstraintDescription& ConstraintDescription::add(Attribute a) {
    m_attributes.push_back(a);
    return *this;
}

// A line has one relation and one target, so a later call of any relate function replaces what an
// earlier one set.
ConstraintDescription& ConstraintDescription::relate(LayoutRelation r, double c) {
    m_relation = r;
    m_target = Target::Constant;
    m_targetConstant = c;
    return *this;
}

ConstraintDescription& ConstraintDescription::relate(LayoutRelation r, View* v) {
    m_relation = r;
    m_target = Target::View;
    // None is a placeholder: build() puts in each attribute of the line in turn, so that
    // top().left().equalTo(v) ties top to top and left to left.
    m_targetAnchor = {v, nullptr, Attribute::None};
    return *this;
}

ConstraintDescription& ConstraintDescription::relate(LayoutRelation r, LayoutGuide* g) {
    m_relation = r;
    m_target = Target::Guide;
    m_targetAnchor = {nullptr, g, Attribute::None};
    return *this;
}

ConstraintDescription& ConstraintDescription::relate(LayoutRelation r, const Anchor& a) {
    m_relation = r;
    m_target = Target::Anchor;
    m_targetAnchor = a;
    return *this;
}

ConstraintDescription& ConstraintDescription::relateSize(LayoutRelation r, QSizeF s) {
    m_relation = r;
    m_target = Target::Size;
    m_targetSize = s;
    return *this;
}

ConstraintDescription& ConstraintDescription::relatePoint(LayoutRelation r, QPointF p) {
    m_relation = r;
    m_target = Target::Point;
    m_targetPoint = p;
    return *this;
}

// No view is stored here, because the superview is looked up only when build() runs.
ConstraintDescription& ConstraintDescription::relateSuperview(LayoutRelation r) {
    m_relation = r;
    m_target = Target::Superview;
    return *this;
}

ConstraintDescription& ConstraintMaker::line() {
    m_lines.push_back(std::make_unique<ConstraintDescription>());
    return *m_lines.back();
}

std::vector<Constraint> ConstraintMaker::build() {
    std::vector<Constraint> made;
    for (auto& line : m_lines) {
        // The copy shares its part list with the line's handle, so parts added below also reach
        // handles that the block took earlier through constraint().
        Constraint handle = line->m_handle;
        using T = ConstraintDescription::Target;
        for (Attribute a : line->m_attributes) {
            const bool isSize = a == Attribute::Width || a == Attribute::Height;
            Anchor first{m_view, nullptr, a};
            Anchor second;
            // Offset and inset add up, and a constant target is added to both further down:
            // width().equalTo(100).inset(10) gives 0 - 20 + 100 = 80.
            double constant = line->m_offset + insetConstant(a, line->m_insets);
            switch (line->m_target) {
            case T::None:
                qWarning() << "A constraint line without a target is ignored";
                // This leaves the switch and goes on with the next attribute, so the line ends up
                // with an empty handle.
                continue;
            case T::Constant:
            case T::Size:
            case T::Point: {
                double value = line->m_targetConstant;
                // A size target is split over the attributes: size().equalTo(QSizeF(40, 20)) makes
                // a width of 40 and a height of 20.
                if (line->m_target == T::Size) value = a == Attribute::Height ? line->m_targetSize.height()
                                                                             : line->m_targetSize.width();
                if (line->m_target == T::Point) value = a == Attribute::CenterY ? line->m_targetPoint.y()
                                                                               : line->m_targetPoint.x();
                constant += value;
                // A position against a constant is an offset from the superview's same attribute.
                if (!isSize) second = {m_view->superview(), nullptr, a};
                break;
            }
            case T::View:
            case T::Guide:
                second = line->m_targetAnchor;
                second.attribute = a;
                break;
            case T::Anchor: second = line->m_targetAnchor; break;
            case T::Superview: second = {m_view->superview(), nullptr, a}; break;
            }
            // A constant width or height has no second item and keeps attribute None, so it
            // passes. Anything else needs a view or guide to refer to, and is dropped when the
            // superview or the given target is null.
            if (second.attribute != Attribute::None && !second.view && !second.guide) {
                qWarning() << "A constraint needs a superview the view does not have yet; ignored";
                continue;
            }
            // Without a second item there is nothing to multiply, so
            // width().equalTo(100).multipliedBy(0.5) stays at 100.
            LayoutConstraint c(first, line->m_relation, second,
                               second.attribute == Attribute::None ? 1.0 : line->m_multiplier, constant,
                               line->m_priority);
            handle.d->parts.push_back({c, a});
        }
        // A line that made nothing still adds its handle, which keeps the result in step with the
        // lines of the block.
        made.push_back(handle);
    }
    return made;
}

// Declared with the view, defined beside the maker so that the view needs no more of it.
std::vector<Constraint> View::makeConstraints(const std::function<void(ConstraintMaker&)>& block) {
    ConstraintMaker maker(this);
    block(maker);
    auto made = maker.build();
    useConstraints(this);
    for (auto& c : made)
        for (auto& part : c.d->parts) part.constraint.activate();
    // The root is asked for layout because one engine solves the constraints of the whole view
    // tree.
    rootView()->setNeedsLayout();
    return made;
}

void View::updateConstraints(const std::function<void(ConstraintMaker&)>& block) {
    ConstraintMaker maker(this);
    block(maker);
    auto made = maker.build();
    useConstraints(this);
    for (auto& c : made)
        for (auto& part : c.d->parts) {
            const LayoutConstraint& n = part.constraint;
            // Constant and priority are left out of the comparison because they are what an update
            // may change. With an active height of 44, height().equalTo(60) finds that constraint
            // and sets it to 60. A different relation, target or multiplier counts as another
            // constraint, and the first match is taken.
            auto same = std::find_if(d->constraints.begin(), d->constraints.end(), [&](const LayoutConstraint& o) {
                return o.isActive() && o.first().attribute == n.first().attribute && o.relation() == n.relation() &&
                       o.second().view == n.second().view && o.second().guide == n.second().guide &&
                       o.second().attribute == n.second().attribute && o.multiplier() == n.multiplier();
            });
            if (same != d->constraints.end()) {
                LayoutConstraint existing = *same;
                existing.setConstant(n.constant());
                if (existing.priority() != n.priority()) existing.setPriority(n.priority());
            } else {
                // A line without a match is added as a new constraint. Active constraints that the
                // block does not mention stay as they are.
                LayoutConstraint(n).activate();
            }
        }
    rootView()->setNeedsLayout();
}

// The old constraints go before the block runs; otherwise the new ones would be added beside them
// and could conflict.
std::vector<Constraint> View::remakeConstraints(const std::function<void(ConstraintMaker&)>& block) {
    removeConstraints();
    return makeConstraints(block);
}

} // namespace kit
