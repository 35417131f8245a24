#pragma once

#include "kit/Anchor.h"

#include <QString>
#include <memory>

namespace kit {

enum class LayoutRelation { Equal, LessOrEqual, GreaterOrEqual };

// first.attribute (relation) second.attribute * multiplier + constant, at a priority.
// Without a second anchor the constraint relates the first attribute to the constant alone.
// A handle: copies refer to the same constraint. It lives in the layout of its first view's
// window while active; changing its constant re-solves incrementally at the next layout pass.
class LayoutConstraint {
public:
    LayoutConstraint() = default;
    LayoutConstraint(Anchor first, LayoutRelation relation, Anchor second, double multiplier, double constant,
                     float priority);

    bool isNull() const { return !d; }
    const Anchor& first() const;
    const Anchor& second() const;
    LayoutRelation relation() const;
    double multiplier() const;
    double constant() const;
    float priority() const;
    bool isActive() const;

    void setConstant(double constant);
    // Between required and not required only while inactive; any other change at any time.
    void setPriority(float priority);
    void activate();
    void deactivate();

    friend bool operator==(const LayoutConstraint& a, const LayoutConstraint& b) { return a.d == b.d; }
    QString description() const;

    struct Private;
    Private* data() const { return d.get(); }

private:
    std::shared_ptr<Private> d;
};

} // namespace kit
