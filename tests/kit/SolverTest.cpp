#include "kit/solver/Solver.h"

#include <gtest/gtest.h>

using namespace kit::layout;

namespace {

using E = LinearExpression;
LinearConstraint eq(E a, E b, float p = 1000) { return LinearConstraint::make(a, Relation::Equal, b, p); }
LinearConstraint le(E a, E b, float p = 1000) { return LinearConstraint::make(a, Relation::LessOrEqual, b, p); }
LinearConstraint ge(E a, E b, float p = 1000) { return LinearConstraint::make(a, Relation::GreaterOrEqual, b, p); }

struct SolverCase {
    const char* name;
    std::function<std::vector<LinearConstraint>(Variable& x, Variable& y)> constraints;
    double x, y;
};

class SolverCases : public testing::TestWithParam<SolverCase> {};

} // namespace

TEST_P(SolverCases, Solves) {
    Variable x("x"), y("y");
    Solver solver;
    for (const auto& c : GetParam().constraints(x, y)) solver.addConstraint(c);
    solver.updateVariables();
    EXPECT_NEAR(x.value(), GetParam().x, 1e-6);
    EXPECT_NEAR(y.value(), GetParam().y, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Table, SolverCases, testing::Values(
    SolverCase{"equalities", [](auto& x, auto& y) { return std::vector{eq(x, 10), eq(y, x * 2 + 5)}; }, 10, 25},
    SolverCase{"inequality caps a weak wish", [](auto& x, auto& y) {
        return std::vector{le(x, 40), eq(x, 100, 250), eq(y, 0)}; }, 40, 0},
    SolverCase{"inequality holds when the wish fits", [](auto& x, auto& y) {
        return std::vector{ge(x, 10), eq(x, 30, 250), eq(y, 0)}; }, 30, 0},
    SolverCase{"higher priority wins", [](auto& x, auto& y) {
        return std::vector{eq(x, 10, 250), eq(x, 20, 750), eq(y, x)}; }, 20, 20},
    SolverCase{"one priority step still wins", [](auto& x, auto& y) {
        return std::vector{eq(x, 10, 751), eq(x, 20, 750), eq(y, 0)}; }, 10, 0},
    SolverCase{"multiplier relates two unknowns", [](auto& x, auto& y) {
        return std::vector{eq(x + y, 90), eq(y, x * 0.5)}; }, 60, 30},
    // A label 80 wide that hugs (low) inside a 50 box, resisting compression (high): it keeps 80
    // when nothing required caps it, but the required cap wins over compression resistance.
    SolverCase{"compression resistance beats hugging", [](auto& x, auto& y) {
        return std::vector{ge(x, 80, 750), le(x, 80, 250), le(x, 120), eq(x, 50, 500), eq(y, 0)}; }, 80, 0},
    SolverCase{"required cap beats compression resistance", [](auto& x, auto& y) {
        return std::vector{ge(x, 80, 750), le(x, 80, 250), le(x, 60), eq(y, 0)}; }, 60, 0},
    SolverCase{"hugging beats a weaker stretch", [](auto& x, auto& y) {
        return std::vector{ge(x, 80, 750), le(x, 80, 250), eq(x, 200, 100), eq(y, 0)}; }, 80, 0}),
    [](const auto& info) {
        std::string n = info.param.name;
        std::replace(n.begin(), n.end(), ' ', '_');
        return n;
    });

TEST(Solver, ConflictingRequiredConstraintIsRefusedAndTheRestStands) {
    Variable x("x");
    Solver solver;
    ASSERT_TRUE(solver.addConstraint(eq(x, 10)));
    auto conflicting = eq(x, 20);
    auto result = solver.addConstraint(conflicting);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error(), SolverError::Unsatisfiable);
    EXPECT_FALSE(solver.hasConstraint(conflicting));
    ASSERT_TRUE(solver.addConstraint(le(x, 15)));
    solver.updateVariables();
    EXPECT_NEAR(x.value(), 10, 1e-9);
    // An inequality chain that cannot hold: x >= 10, x <= 5.
    EXPECT_FALSE(solver.addConstraint(le(x, 5)));
    solver.updateVariables();
    EXPECT_NEAR(x.value(), 10, 1e-9);
}

TEST(Solver, RemovalRestoresTheEarlierSolution) {
    Variable x("x"), y("y");
    Solver solver;
    solver.addConstraint(eq(x, 10, 250));
    solver.addConstraint(eq(y, x + 5));
    auto strong = eq(x, 50, 750);
    solver.addConstraint(strong);
    solver.updateVariables();
    EXPECT_NEAR(y.value(), 55, 1e-9);
    ASSERT_TRUE(solver.removeConstraint(strong));
    solver.updateVariables();
    EXPECT_NEAR(x.value(), 10, 1e-9);
    EXPECT_NEAR(y.value(), 15, 1e-9);
    EXPECT_FALSE(solver.removeConstraint(strong));
    // The same constraint can come back after removal.
    ASSERT_TRUE(solver.addConstraint(strong));
    solver.updateVariables();
    EXPECT_NEAR(y.value(), 55, 1e-9);
}

TEST(Solver, ConstantChangesResolveIncrementally) {
    Variable left("left"), width("width"), right("right");
    Solver solver;
    auto w = eq(width, 100);
    auto pref = eq(left, 10, 500);
    solver.addConstraint(w);
    solver.addConstraint(pref);
    solver.addConstraint(eq(right, left + width));
    solver.addConstraint(le(right, 300));
    solver.addConstraint(ge(left, 0));
    ASSERT_TRUE(solver.setConstant(w, -150)); // width - 100 = 0 becomes width - 150 = 0
    ASSERT_TRUE(solver.setConstant(pref, -200)); // a weak left of 200 now hits right <= 300
    solver.updateVariables();
    EXPECT_NEAR(width.value(), 150, 1e-9);
    EXPECT_NEAR(left.value(), 150, 1e-9);
    EXPECT_NEAR(right.value(), 300, 1e-9);
    // A required constant that can no longer hold is refused and taken out.
    auto result = solver.setConstant(w, -400);
    EXPECT_FALSE(result);
    EXPECT_FALSE(solver.hasConstraint(w));
}

TEST(Solver, EditVariablesFollowSuggestions) {
    Variable width("width"), half("half");
    Solver solver;
    solver.addConstraint(eq(half, width * 0.5));
    solver.addConstraint(ge(half, 20));
    ASSERT_TRUE(solver.addEditVariable(width, 1000));
    for (double w : {375.0, 812.0, 10.0, 100.0}) {
        ASSERT_TRUE(solver.suggestValue(width, w));
        solver.updateVariables();
        EXPECT_NEAR(half.value(), std::max(w * 0.5, 20.0), 1e-9) << w;
    }
    EXPECT_FALSE(solver.suggestValue(half, 1));
    ASSERT_TRUE(solver.removeEditVariable(width));
    EXPECT_FALSE(solver.hasEditVariable(width));
}

// However many weaker constraints pull the other way, the stronger one holds, including one
// priority step apart near the common levels and just under required.
TEST(Solver, AHigherPriorityWinsOverAnyNumberOfLowerOnes) {
    for (float strong : {251.0f, 750.0f, 999.0f})
        for (int weaker : {2, 40}) {
            Variable x("x");
            Solver solver;
            ASSERT_TRUE(solver.addConstraint(eq(x, 10, strong)));
            for (int i = 0; i < weaker; ++i)
                ASSERT_TRUE(solver.addConstraint(i % 2 ? eq(x, 20, strong - 1) : ge(x, 20 + i, strong - 1)));
            solver.updateVariables();
            EXPECT_NEAR(x.value(), 10, 1e-9) << strong << " against " << weaker << " at " << strong - 1;
        }
}

// Variables whose every constraint left (the views of a closed screen) leave the tableau; used
// again, or still tied to others, they solve as before.
TEST(Solver, VariablesFreedByRemovedConstraintsSolveAgainWhenReused) {
    Solver solver;
    Variable x("x"), y("y"), z("z");
    const LinearConstraint xFixed = eq(x, 10), yFollows = eq(y, x + 5), zEdge = eq(z, y * 2, 750);
    for (const auto& c : {xFixed, yFollows, zEdge}) ASSERT_TRUE(solver.addConstraint(c));
    ASSERT_TRUE(solver.removeConstraint(zEdge));  // z is held by nothing now
    ASSERT_TRUE(solver.removeConstraint(yFollows));
    ASSERT_TRUE(solver.addConstraint(eq(z, x * 3)));
    ASSERT_TRUE(solver.addConstraint(eq(y, z - 1)));
    ASSERT_TRUE(solver.addEditVariable(x, 1000));
    ASSERT_TRUE(solver.removeConstraint(xFixed));
    ASSERT_TRUE(solver.suggestValue(x, 4));
    solver.updateVariables();
    EXPECT_NEAR(x.value(), 4, 1e-6);
    EXPECT_NEAR(z.value(), 12, 1e-6);
    EXPECT_NEAR(y.value(), 11, 1e-6);
    ASSERT_TRUE(solver.removeEditVariable(x));
    ASSERT_TRUE(solver.addConstraint(eq(x, 7)));
    solver.updateVariables();
    EXPECT_NEAR(y.value(), 20, 1e-6);
}

// A row of boxes, each placed after the one before, its width a weak wish under a stronger cap
// above a required minimum; constraints leave, change and come back in mixed order. Each width is
// decided by its own constraints, so the solution is unique: a fresh solver given the same final
// set in another order must agree on every value.
TEST(Solver, ManyRemovalsAndReturnsEndWhereAFreshSolverStarts) {
    constexpr int boxes = 60;
    std::vector<Variable> x, w;
    for (int i = 0; i < boxes; ++i) {
        x.emplace_back(QStringLiteral("x%1").arg(i));
        w.emplace_back(QStringLiteral("w%1").arg(i));
    }
    std::vector<LinearConstraint> all;
    for (int i = 0; i < boxes; ++i) {
        all.push_back(i == 0 ? eq(x[0], 0) : eq(x[i], x[i - 1] + w[i - 1] + 4));
        all.push_back(eq(w[i], 40 + i % 7, 250));
        all.push_back(le(w[i], 30 + i % 11, 750));
        all.push_back(ge(w[i], 12 + i % 3));
    }
    Solver solver;
    for (const auto& c : all) ASSERT_TRUE(solver.addConstraint(c));
    std::vector<LinearConstraint> removed, kept;
    for (size_t i = 0; i < all.size(); ++i) {
        // Every third wish or cap leaves; the chain and the minimums stay.
        const bool optional = !all[i].isRequired() || i % 4 == 2;
        (i % 3 == 1 && optional ? removed : kept).push_back(all[i]);
    }
    for (const auto& c : removed) ASSERT_TRUE(solver.removeConstraint(c));
    for (size_t i = 0; i < kept.size(); i += 5)
        if (!kept[i].isRequired()) { ASSERT_TRUE(solver.setConstant(kept[i], kept[i].expression().constant - 3)); }
    for (size_t i = removed.size(); i-- > 0;)
        if (i % 2 == 0) {
            ASSERT_TRUE(solver.addConstraint(removed[i]));
            kept.push_back(removed[i]);
        }
    solver.updateVariables();
    std::vector<double> values;
    for (int i = 0; i < boxes; ++i) values.insert(values.end(), {x[i].value(), w[i].value()});

    Solver fresh;
    for (size_t i = kept.size(); i-- > 0;) ASSERT_TRUE(fresh.addConstraint(kept[i]));
    fresh.updateVariables();
    for (int i = 0; i < boxes; ++i) {
        EXPECT_NEAR(x[i].value(), values[size_t(2 * i)], 1e-6) << "x" << i;
        EXPECT_NEAR(w[i].value(), values[size_t(2 * i + 1)], 1e-6) << "w" << i;
    }
}

// A copy of the solution reads only the rows that changed since the last one and names the
// variables whose value moved; nothing changed, nothing is named.
TEST(Solver, ACopyOfTheSolutionNamesTheVariablesThatChanged) {
    Variable a("a"), b("b"), c("c");
    Solver solver;
    const LinearConstraint aFixed = eq(a, 10);
    ASSERT_TRUE(solver.addConstraint(aFixed));
    ASSERT_TRUE(solver.addConstraint(eq(b, a + 5)));
    ASSERT_TRUE(solver.addConstraint(eq(c, 30)));
    std::vector<Variable> changed;
    EXPECT_TRUE(solver.updateVariables(&changed));
    EXPECT_EQ(changed.size(), 3u);
    changed.clear();
    EXPECT_FALSE(solver.updateVariables(&changed));
    EXPECT_TRUE(changed.empty());
    ASSERT_TRUE(solver.setConstant(aFixed, -20));
    EXPECT_TRUE(solver.updateVariables(&changed));
    ASSERT_EQ(changed.size(), 2u); // a and b, not c
    EXPECT_TRUE((changed[0] == a && changed[1] == b) || (changed[0] == b && changed[1] == a));
    EXPECT_EQ(a.value(), 20);
    EXPECT_EQ(b.value(), 25);
    EXPECT_EQ(c.value(), 30);
    // A variable that joins without a row of its own holds zero in the solution, whatever it held
    // before.
    Variable p("p"), q("q");
    q.setValue(99);
    ASSERT_TRUE(solver.addConstraint(eq(p, q)));
    solver.updateVariables();
    EXPECT_EQ(q.value(), 0);
    EXPECT_EQ(p.value(), 0);
}
