/*
 * Holds the vocabulary in which layout relations are handed to the solver: variables combine into
 * expressions, and an expression with a relation and a priority makes a constraint. Variables and
 * constraints are handles to shared cells, so a value or constant the solver writes shows in every
 * copy. Expressions are plain values, though their terms still refer to the shared variables.
 */
#pragma once

#include <QString>
#include <memory>
#include <vector>

namespace kit::layout {

// An unknown of the linear system. Copies share one value; identity is the shared cell.
class Variable {
public:
    explicit Variable(QString name = {});
    double value() const { return d->value; }
    void setValue(double v) { d->value = v; }
    const QString& name() const { return d->name; }
    // The solver keys its maps by this address and stores a copy of the variable beside it, which
    // keeps the address from being reused meanwhile.
    const void* id() const { return d.get(); }
    // What the variable measures, for its user to tell the changed variables apart.
    const void* owner() const { return d->owner; }
    void setOwner(const void* owner) { d->owner = owner; }
    friend bool operator==(const Variable& a, const Variable& b) { return a.d == b.d; }

private:
    struct Private {
        QString name;
        double value = 0;
        const void* owner = nullptr;
    };
    std::shared_ptr<Private> d;
};

struct Term {
    Variable variable;
    double coefficient = 1;
};

// sum(coefficient * variable) + constant
struct LinearExpression {
    std::vector<Term> terms;
    double constant = 0;

    LinearExpression() = default;
    // Implicit, like the constructor below, so that numbers and variables can stand directly in
    // sums and in make().
    LinearExpression(double c) : constant(c) {}
    LinearExpression(const Variable& v, double coefficient = 1) : terms{{v, coefficient}} {}

    double value() const;
    LinearExpression& operator+=(const LinearExpression& other);
    LinearExpression& operator-=(const LinearExpression& other);
    LinearExpression& operator*=(double factor);
};

LinearExpression operator+(LinearExpression a, const LinearExpression& b);
LinearExpression operator-(LinearExpression a, const LinearExpression& b);
LinearExpression operator*(LinearExpression a, double factor);
LinearExpression operator*(double factor, LinearExpression a);

// The solver turns an inequality into an equation with a slack that stays at or above zero: x - 5
// <= 0 becomes x - 5 + slack = 0, so x = 3 gives a slack of 2.
enum class Relation { Equal, LessOrEqual, GreaterOrEqual };

// `expression relation 0` at a priority (1...1000, 1000 = required). Copies share identity.
class LinearConstraint {
public:
    LinearConstraint() = default;
    LinearConstraint(LinearExpression expression, Relation relation, float priority = 1000);
    // lhs relation rhs, kept as lhs - rhs relation 0.
    static LinearConstraint make(const LinearExpression& lhs, Relation relation, const LinearExpression& rhs,
                                 float priority = 1000);

    // A default-constructed constraint has no cell; check this before the accessors below, which
    // dereference it.
    bool isNull() const { return !d; }
    const LinearExpression& expression() const { return d->expression; }
    Relation relation() const { return d->relation; }
    float priority() const { return d->priority; }
    bool isRequired() const { return d->priority >= 1000; }
    const void* id() const { return d.get(); }
    friend bool operator==(const LinearConstraint& a, const LinearConstraint& b) { return a.d == b.d; }

private:
    // Solver::setConstant() and suggestValue() rewrite the constant in the shared cell, keeping it
    // in step with the tableau.
    friend class Solver;
    struct Private {
        LinearExpression expression;
        Relation relation = Relation::Equal;
        float priority = 1000;
    };
    std::shared_ptr<Private> d;
};

} // namespace kit::layout
