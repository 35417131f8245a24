#pragma once

#include "kit/solver/LinearExpression.h"

#include <expected>
#include <memory>
#include <vector>

namespace kit::layout {

enum class SolverError { DuplicateConstraint, UnknownConstraint, Unsatisfiable, DuplicateEditVariable,
                         UnknownEditVariable, BadPriority, NoProgress };

// An incremental simplex solver of the Cassowary kind: required constraints must hold, the others
// are minimised as errors ordered by priority, so that a higher priority wins over any number of
// lower ones. Constraints can be added, removed and have their constant changed
// one at a time without solving the whole system again; edit variables take suggested values
// (a window size, a dragged position) through the dual simplex.
class Solver {
public:
    Solver();
    ~Solver();
    Solver(const Solver&) = delete;
    Solver& operator=(const Solver&) = delete;

    std::expected<void, SolverError> addConstraint(const LinearConstraint& constraint);
    std::expected<void, SolverError> removeConstraint(const LinearConstraint& constraint);
    bool hasConstraint(const LinearConstraint& constraint) const;
    // Moves the constraint's constant to `constant` (the constant of its expression, as built).
    // A required constraint that cannot hold any more is taken out and Unsatisfiable returned.
    std::expected<void, SolverError> setConstant(const LinearConstraint& constraint, double constant);

    std::expected<void, SolverError> addEditVariable(const Variable& variable, float priority);
    std::expected<void, SolverError> removeEditVariable(const Variable& variable);
    bool hasEditVariable(const Variable& variable) const;
    std::expected<void, SolverError> suggestValue(const Variable& variable, double value);

    // Copies the solution into the variables whose rows changed since the last copy, and appends
    // those whose value changed to `changed` (when given); returns whether any value changed.
    bool updateVariables(std::vector<Variable>* changed = nullptr);
    void reset();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace kit::layout
