/*
 * Builds linear expressions by plain term arithmetic and reduces a two-sided relation to one
 * expression compared with zero. Terms are appended and not merged, so a variable may occur
 * several times; the solver sums its coefficients when it makes a row.
 */
#include "kit/solver/LinearExpression.h"

namespace kit::layout {

Variable::Variable(QString name) : d(std::make_shared<Private>(Private{std::move(name), 0})) {}

// Reads what the variables hold now: 2x + 3 with x at 4 gives 11. Solver results count only after
// updateVariables() has copied them out.
double LinearExpression::value() const {
    double v = constant;
    for (const Term& t : terms) v += t.coefficient * t.variable.value();
    return v;
}

LinearExpression& LinearExpression::operator+=(const LinearExpression& other) {
    terms.insert(terms.end(), other.terms.begin(), other.terms.end());
    constant += other.constant;
    return *this;
}

LinearExpression& LinearExpression::operator-=(const LinearExpression& other) {
    for (const Term& t : other.terms) terms.push_back({t.variable, -t.coefficient});
    constant -= other.constant;
    return *this;
}

LinearExpression& LinearExpression::operator*=(double factor) {
    for (Term& t : terms) t.coefficient *= factor;
    constant *= factor;
    return *this;
}

LinearExpression operator+(LinearExpression a, const LinearExpression& b) { return a += b; }
LinearExpression operator-(LinearExpression a, const LinearExpression& b) { return a -= b; }
LinearExpression operator*(LinearExpression a, double factor) { return a *= factor; }
LinearExpression operator*(double factor, LinearExpression a) { return a *= factor; }

LinearConstraint::LinearConstraint(LinearExpression expression, Relation relation, float priority)
    : d(std::make_shared<Private>(Private{std::move(expression), relation, priority})) {}

LinearConstraint LinearConstraint::make(const LinearExpression& lhs, Relation relation, const LinearExpression& rhs,
                                        float priority) {
    // For example, x + 10 <= y + 4 is kept as x - y + 6 <= 0.
    return LinearConstraint(lhs - rhs, relation, priority);
}

} // namespace kit::layout
