#pragma once

// Internal to the layout: the shared state behind Constraint handles.
#include "kit/layout/Constraint.h"
#include "kit/LayoutConstraint.h"

#include <vector>

namespace kit {

struct Constraint::Private {
    struct Part {
        LayoutConstraint constraint;
        Attribute attribute;
    };
    std::vector<Part> parts;
};

} // namespace kit
