#include "kit/layout/Constraint.h"

#include "kit/layout/LayoutConstraintData.h"

namespace kit {

double insetConstant(Attribute a, const Insets& in) {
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

Constraint::Constraint() : d(std::make_shared<Data>()) {}

bool Constraint::isNull() const { return d->parts.empty(); }

void Constraint::updateOffset(double offset) {
    for (auto& p : d->parts) p.constraint.setConstant(offset);
}

void Constraint::updateInsets(const Insets& insets) {
    for (auto& p : d->parts) p.constraint.setConstant(insetConstant(p.attribute, insets));
}

void Constraint::activate() {
    for (auto& p : d->parts) p.constraint.activate();
}

void Constraint::deactivate() {
    for (auto& p : d->parts) p.constraint.deactivate();
}

bool Constraint::isActive() const {
    return std::any_of(d->parts.begin(), d->parts.end(), [](const auto& p) { return p.constraint.isActive(); });
}

} // namespace kit
