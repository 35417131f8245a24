#pragma once

#include "kit/Geometry.h"
#include "kit/LayoutConstraint.h"

#include <memory>

namespace kit {

// What one line of a constraint block made: one or several layout constraints (`edges` makes four)
// that are updated together. Keep it to change a height or an offset later.
class Constraint {
public:
    Constraint();
    bool isNull() const;

    // The constant becomes `offset` for every attribute (what `offset(x)` gives when made).
    void updateOffset(double offset);
    void activate();
    void deactivate();
    bool isActive() const;

    struct Private;
    std::shared_ptr<Private> d;
};

} // namespace kit
