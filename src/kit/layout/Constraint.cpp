/*
 * Passes each call on a handle to all the layout constraints in its part list, which copies of the
 * handle share, so an empty handle does nothing.
 */
#include "kit/layout/Constraint.h"

#include "kit/layout/ConstraintData.h"

namespace kit {

Constraint::Constraint() : d(std::make_shared<Private>()) {}

bool Constraint::isNull() const { return d->parts.empty(); }

void Constraint::updateOffset(double offset) {
    for (auto& p : d->parts) p.constraint.setConstant(offset);
}

void Constraint::activate() {
    for (auto& p : d->parts) p.constraint.activate();
}

void Constraint::deactivate() {
    for (auto& p : d->parts) p.constraint.deactivate();
}

// One active part is enough; an empty handle counts as inactive.
bool Constraint::isActive() const {
    return std::any_of(d->parts.begin(), d->parts.end(), [](const auto& p) { return p.constraint.isActive(); });
}

} // namespace kit
