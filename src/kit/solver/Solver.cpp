#include "kit/solver/Solver.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <vector>

namespace kit::layout {

namespace {

constexpr double epsilon = 1e-8;
bool nearZero(double v) { return std::abs(v) < epsilon; }


enum class Kind : uint8_t { Invalid, External, Slack, Error, Dummy };

struct Symbol {
    uint32_t id = 0;
    Kind kind = Kind::Invalid;
    bool valid() const { return kind != Kind::Invalid; }
    friend bool operator==(Symbol a, Symbol b) { return a.id == b.id; }
    friend bool operator<(Symbol a, Symbol b) { return a.id < b.id; }
};

struct SymbolHash {
    size_t operator()(Symbol s) const { return std::hash<uint32_t>()(s.id); }
};

// One row of the tableau: basic = constant + sum(coefficient * parametric symbol).
// Cells stay sorted by symbol id, which also gives the solver a fixed, cycle-free choice order.
class Row {
public:
    Row() = default;
    explicit Row(double constant) : m_constant(constant) {}

    double constant() const { return m_constant; }
    double add(double v) { return m_constant += v; }
    const std::vector<std::pair<Symbol, double>>& cells() const { return m_cells; }
    bool empty() const { return m_cells.empty(); }

    double coefficientFor(Symbol s) const {
        auto it = find(s);
        return it != m_cells.end() && it->first == s ? it->second : 0.0;
    }

    void insert(Symbol s, double coefficient = 1.0) {
        auto it = find(s);
        if (it != m_cells.end() && it->first == s) {
            it->second += coefficient;
            if (nearZero(it->second)) m_cells.erase(it);
        } else if (!nearZero(coefficient)) {
            m_cells.insert(it, {s, coefficient});
        }
    }

    // Adds `other` times `coefficient` in one merge of the two sorted rows; `changed(symbol, added)`
    // hears of each symbol that enters this row or leaves it (its coefficient cancelled out).
    template <class Changed> void insert(const Row& other, double coefficient, Changed&& changed) {
        m_constant += other.m_constant * coefficient;
        thread_local std::vector<std::pair<Symbol, double>> merged;
        merged.clear();
        merged.reserve(m_cells.size() + other.m_cells.size());
        auto a = m_cells.begin();
        for (const auto& [s, c] : other.m_cells) {
            while (a != m_cells.end() && a->first < s) merged.push_back(*a++);
            const double v = c * coefficient;
            if (a != m_cells.end() && a->first == s) {
                const double sum = a->second + v;
                if (nearZero(sum)) changed(s, false);
                else merged.emplace_back(s, sum);
                ++a;
            } else if (!nearZero(v)) {
                merged.emplace_back(s, v);
                changed(s, true);
            }
        }
        merged.insert(merged.end(), a, m_cells.end());
        m_cells.swap(merged); // the old cells' storage serves the next merge
    }
    void insert(const Row& other, double coefficient = 1.0) { insert(other, coefficient, [](Symbol, bool) {}); }

    void remove(Symbol s) {
        auto it = find(s);
        if (it != m_cells.end() && it->first == s) m_cells.erase(it);
    }

    void reverseSign() {
        m_constant = -m_constant;
        for (auto& cell : m_cells) cell.second = -cell.second;
    }

    // From 0 = constant + ... + c * s, makes s the subject: s = -constant/c - ... .
    void solveFor(Symbol s) {
        const double c = coefficientFor(s);
        remove(s);
        const double factor = -1.0 / c;
        m_constant *= factor;
        for (auto& cell : m_cells) cell.second *= factor;
    }

    // This row has `lhs` as its basic symbol; makes `rhs` the subject instead.
    void solveFor(Symbol lhs, Symbol rhs) {
        insert(lhs, -1.0);
        solveFor(rhs);
    }

    template <class Changed> void substitute(Symbol s, const Row& row, Changed&& changed) {
        auto it = find(s);
        if (it == m_cells.end() || !(it->first == s)) return;
        const double c = it->second;
        m_cells.erase(it);
        insert(row, c, changed);
    }
    void substitute(Symbol s, const Row& row) { substitute(s, row, [](Symbol, bool) {}); }

private:
    std::vector<std::pair<Symbol, double>>::iterator find(Symbol s) {
        return std::lower_bound(m_cells.begin(), m_cells.end(), s,
                                [](const auto& cell, Symbol key) { return cell.first < key; });
    }
    std::vector<std::pair<Symbol, double>>::const_iterator find(Symbol s) const {
        return std::lower_bound(m_cells.begin(), m_cells.end(), s,
                                [](const auto& cell, Symbol key) { return cell.first < key; });
    }

    std::vector<std::pair<Symbol, double>> m_cells;
    double m_constant = 0;
};

// Edits of fixed values (a window size, a dragged position) stand above every layout priority.
constexpr double editLevel = 1001;
double levelOf(const LinearConstraint& c) { return c.priority() < 0 ? editLevel : c.priority(); }

// The errors to minimise, one row per priority level, strongest first. Levels compare in order: a
// level is settled before any weaker one has a say, so that no number of errors at one priority
// outweighs an error at a higher one.
class Objective {
public:
    void add(double priority, Symbol s, double coefficient) {
        level(priority).insert(s, coefficient);
        m_touched.push_back(s);
        compactTouched();
    }

    void add(double priority, const Row& row, double coefficient) {
        level(priority).insert(row, coefficient);
        touch(row);
    }

    void substitute(Symbol s, const Row& row) {
        bool held = false;
        for (Level& l : m_levels) {
            if (l.row.coefficientFor(s) == 0) continue;
            l.row.substitute(s, row);
            held = true;
        }
        if (held) touch(row);
    }

    void remove(Symbol s) {
        for (Level& l : m_levels) l.row.remove(s);
    }

    void dropEmptyLevels() {
        std::erase_if(m_levels, [](const Level& l) { return l.row.empty(); });
    }

    // The parametric symbol of lowest id whose coefficient at the strongest level that has one is
    // negative: entering it lowers the objective. The lowest id keeps the choice cycle-free.
    // Whether a symbol may enter depends on its own coefficients only, and once none may, only a
    // symbol whose coefficients changed since can: those are the ones looked at.
    Symbol entering() {
        sortTouched();
        Symbol best;
        size_t kept = 0;
        for (Symbol s : m_touched) {
            if (!mayEnter(s)) continue;
            if (!best.valid()) best = s; // sorted: the first is the lowest id
            m_touched[kept++] = s;
        }
        m_touched.resize(kept);
        return best;
    }

    // Whether the coefficients of `a` divided by `ca` come before those of `b` divided by `cb`,
    // level by level (the ratio test of the dual simplex).
    bool ratioBelow(Symbol a, double ca, Symbol b, double cb) const {
        for (const Level& l : m_levels) {
            const double x = l.row.coefficientFor(a) / ca, y = l.row.coefficientFor(b) / cb;
            if (x < y - epsilon) return true;
            if (x > y + epsilon) return false;
        }
        return false;
    }

private:
    struct Level {
        double priority;
        Row row;
    };

    Row& level(double priority) {
        auto it = std::find_if(m_levels.begin(), m_levels.end(), [&](const Level& l) { return l.priority <= priority; });
        if (it == m_levels.end() || it->priority != priority) it = m_levels.insert(it, Level{priority, Row()});
        return it->row;
    }

    void touch(const Row& row) {
        for (const auto& [s, c] : row.cells()) m_touched.push_back(s);
        compactTouched();
    }

    void sortTouched() {
        std::sort(m_touched.begin(), m_touched.end());
        m_touched.erase(std::unique(m_touched.begin(), m_touched.end()), m_touched.end());
        m_compacted = m_touched.size();
    }

    // Edits pivot without a search for an entering symbol: the list stays within twice its
    // distinct symbols.
    void compactTouched() {
        if (m_touched.size() > 256 && m_touched.size() > 2 * m_compacted) sortTouched();
    }

    bool mayEnter(Symbol s) const {
        if (s.kind == Kind::Dummy) return false;
        for (const Level& l : m_levels)
            if (const double c = l.row.coefficientFor(s); c != 0) return c < 0;
        return false;
    }

    std::vector<Level> m_levels;
    std::vector<Symbol> m_touched; // symbols whose coefficients changed since they last could not enter
    size_t m_compacted = 0;         // its length when last sorted
};

struct Tag {
    Symbol marker;
    Symbol other;
    double markerCoefficient = 0; // the marker's coefficient in the constraint as first written
};

struct EditInfo {
    LinearConstraint constraint;
    double constant = 0;
};

// Bounds every simplex loop: a malformed system must end in an error, never a hang.
constexpr int maxPivots = 100000;

} // namespace

struct Solver::Private {
    std::unordered_map<const void*, std::pair<LinearConstraint, Tag>> constraints;
    std::unordered_map<const void*, std::pair<Variable, Symbol>> variables;
    std::unordered_map<const void*, int> uses; // constraints in the tableau per variable
    std::unordered_map<const void*, std::pair<Variable, EditInfo>> edits;
    std::unordered_map<Symbol, Row, SymbolHash> rows;
    // For each parametric symbol, the rows that hold it: a substitution, a removal or a ratio
    // test visits those rows only. Ties between rows are broken by their basic symbol's id.
    struct Holder {
        Symbol basic;
        Row* row; // rows are nodes of `rows`: their place holds until they are taken out
    };
    std::unordered_map<Symbol, std::vector<Holder>, SymbolHash> columns;
    std::vector<Symbol> infeasible;
    Objective objective;
    std::unique_ptr<Row> artificial;
    uint32_t nextId = 1;
    // The variables by symbol, and the symbols of variables whose row was made, taken out or
    // changed since the solution was last copied out: a copy reads only those.
    std::unordered_map<Symbol, Variable, SymbolHash> externals;
    std::vector<Symbol> touched;

    void touch(Symbol basic) {
        if (basic.kind == Kind::External) touched.push_back(basic);
    }

    Symbol newSymbol(Kind kind) { return {nextId++, kind}; }

    // `s` has just entered the row of `basic`.
    void link(Symbol s, Symbol basic, Row* row) { columns[s].push_back({basic, row}); }

    void unlink(Symbol s, Symbol basic) {
        auto column = columns.find(s);
        if (column == columns.end()) return;
        std::vector<Holder>& holders = column->second;
        // From the back: the rows made last are linked last, and are the first to go again (a
        // view added and removed holds the symbols of every view above it in a chain).
        auto it = std::find_if(holders.rbegin(), holders.rend(), [basic](const Holder& h) { return h.basic == basic; });
        if (it != holders.rend()) {
            *it = holders.back();
            holders.pop_back();
        }
        if (holders.empty()) columns.erase(column);
    }

    // The rows holding `s`, or null.
    const std::vector<Holder>* holdersOf(Symbol s) const {
        auto column = columns.find(s);
        return column == columns.end() ? nullptr : &column->second;
    }

    void putRow(Symbol basic, Row row) {
        touch(basic);
        Row& placed = rows.emplace(basic, std::move(row)).first->second;
        for (const auto& [s, c] : placed.cells()) link(s, basic, &placed);
    }

    Row takeRow(std::unordered_map<Symbol, Row, SymbolHash>::iterator it) {
        const Symbol basic = it->first;
        touch(basic);
        Row row = std::move(it->second);
        rows.erase(it);
        for (const auto& [s, c] : row.cells()) unlink(s, basic);
        return row;
    }

    // Takes `s` out of every row of the tableau.
    void eraseSymbol(Symbol s) {
        auto column = columns.find(s);
        if (column == columns.end()) return;
        const std::vector<Holder> holders = std::move(column->second);
        columns.erase(column);
        for (const Holder& h : holders) h.row->remove(s);
    }

    // Counts the constraints each variable takes part in. A variable that none holds any more
    // leaves with its row when it is basic (a basic symbol appears in no other row), and at once
    // when it is parametric and no row holds it: the views of closed screens would otherwise stay
    // in every later substitution and every copy of the solution.
    void countUses(const LinearConstraint& c, int delta) {
        for (const Term& t : c.expression().terms) {
            if (nearZero(t.coefficient)) continue;
            auto it = uses.try_emplace(t.variable.id(), 0).first;
            it->second += delta;
            if (it->second > 0) continue;
            uses.erase(it);
            auto v = variables.find(t.variable.id());
            if (v == variables.end()) continue;
            auto row = rows.find(v->second.second);
            if (row != rows.end()) takeRow(row);
            else if (columns.contains(v->second.second)) continue; // parametric and still in rows
            externals.erase(v->second.second);
            variables.erase(v);
        }
    }

    Symbol symbolFor(const Variable& v) {
        auto it = variables.find(v.id());
        if (it != variables.end()) return it->second.second;
        Symbol s = newSymbol(Kind::External);
        variables.emplace(v.id(), std::make_pair(v, s));
        externals.emplace(s, v);
        touched.push_back(s); // parametric, at zero, whatever it held before
        return s;
    }

    Row createRow(const LinearConstraint& c, Tag& tag) {
        const LinearExpression& e = c.expression();
        Row row(e.constant);
        for (const Term& t : e.terms) {
            if (nearZero(t.coefficient)) continue;
            Symbol s = symbolFor(t.variable);
            auto it = rows.find(s);
            if (it != rows.end()) row.insert(it->second, t.coefficient);
            else row.insert(s, t.coefficient);
        }
        const bool required = c.isRequired();
        switch (c.relation()) {
        case Relation::LessOrEqual:
        case Relation::GreaterOrEqual: {
            const double coefficient = c.relation() == Relation::LessOrEqual ? 1.0 : -1.0;
            Symbol slack = newSymbol(Kind::Slack);
            tag.marker = slack;
            tag.markerCoefficient = coefficient;
            row.insert(slack, coefficient);
            if (!required) {
                Symbol error = newSymbol(Kind::Error);
                tag.other = error;
                row.insert(error, -coefficient);
                objective.add(levelOf(c), error, 1.0);
            }
            break;
        }
        case Relation::Equal:
            if (!required) {
                Symbol plus = newSymbol(Kind::Error), minus = newSymbol(Kind::Error);
                tag.marker = plus;
                tag.other = minus;
                tag.markerCoefficient = -1.0;
                row.insert(plus, -1.0);
                row.insert(minus, 1.0);
                objective.add(levelOf(c), plus, 1.0);
                objective.add(levelOf(c), minus, 1.0);
            } else {
                Symbol dummy = newSymbol(Kind::Dummy);
                tag.marker = dummy;
                tag.markerCoefficient = 1.0;
                row.insert(dummy);
            }
            break;
        }
        if (row.constant() < 0) row.reverseSign();
        return row;
    }

    static Symbol chooseSubject(const Row& row, const Tag& tag) {
        for (const auto& [s, c] : row.cells())
            if (s.kind == Kind::External) return s;
        for (Symbol s : {tag.marker, tag.other})
            if ((s.kind == Kind::Slack || s.kind == Kind::Error) && row.coefficientFor(s) < 0) return s;
        return {};
    }

    static bool allDummies(const Row& row) {
        return std::all_of(row.cells().begin(), row.cells().end(),
                           [](const auto& cell) { return cell.first.kind == Kind::Dummy; });
    }

    void substitute(Symbol s, const Row& row) {
        if (auto column = columns.find(s); column != columns.end()) {
            const std::vector<Holder> holders = std::move(column->second);
            columns.erase(column);
            for (const auto& [basic, held] : holders) {
                touch(basic);
                Row& r = *held;
                r.substitute(s, row, [&](Symbol t, bool added) { added ? link(t, basic, held) : unlink(t, basic); });
                if (basic.kind != Kind::External && r.constant() < 0) infeasible.push_back(basic);
            }
        }
        objective.substitute(s, row);
        if (artificial) artificial->substitute(s, row);
    }

    void pivot(Symbol leaving, Symbol entering) {
        Row row = takeRow(rows.find(leaving));
        row.solveFor(leaving, entering);
        substitute(entering, row);
        putRow(entering, std::move(row));
    }

    static Symbol enteringFor(const Row& goal) {
        for (const auto& [s, c] : goal.cells())
            if (s.kind != Kind::Dummy && c < 0) return s;
        return {};
    }

    bool optimize() { return optimize([this] { return objective.entering(); }); }

    template <class Entering> bool optimize(Entering choose) {
        for (int i = 0; i < maxPivots; ++i) {
            const Symbol entering = choose();
            if (!entering.valid()) return true;
            Symbol leaving;
            double ratio = std::numeric_limits<double>::max();
            const std::vector<Holder>* holders = holdersOf(entering);
            if (!holders) return false; // unbounded: cannot happen with well-formed rows
            for (const auto& [basic, held] : *holders) {
                if (basic.kind == Kind::External) continue;
                const Row& r = *held;
                const double c = r.coefficientFor(entering);
                if (c >= 0) continue;
                const double q = -r.constant() / c;
                if (q < ratio || (q == ratio && basic < leaving)) { ratio = q; leaving = basic; }
            }
            if (!leaving.valid()) return false; // unbounded: cannot happen with well-formed rows
            pivot(leaving, entering);
        }
        return false;
    }

    bool dualOptimize() {
        int pivots = 0;
        while (!infeasible.empty()) {
            Symbol leaving = infeasible.back();
            infeasible.pop_back();
            auto it = rows.find(leaving);
            if (it == rows.end() || nearZero(it->second.constant()) || it->second.constant() >= 0) continue;
            Symbol entering;
            double enteringCoefficient = 0;
            for (const auto& [s, c] : it->second.cells()) {
                if (c <= 0 || s.kind == Kind::Dummy) continue;
                if (!entering.valid() || objective.ratioBelow(s, c, entering, enteringCoefficient)) {
                    entering = s;
                    enteringCoefficient = c;
                }
            }
            if (!entering.valid() || ++pivots > maxPivots) {
                infeasible.clear();
                return false;
            }
            pivot(leaving, entering);
        }
        return true;
    }

    bool addWithArtificialVariable(const Row& row) {
        Symbol art = newSymbol(Kind::Slack);
        putRow(art, row);
        artificial = std::make_unique<Row>(row);
        const bool optimized = optimize([this] { return enteringFor(*artificial); });
        const bool success = optimized && nearZero(artificial->constant());
        artificial.reset();
        auto it = rows.find(art);
        if (it != rows.end()) {
            Row r = takeRow(it);
            if (r.empty()) return success;
            Symbol entering;
            for (const auto& [s, c] : r.cells())
                if (s.kind == Kind::Slack || s.kind == Kind::Error) { entering = s; break; }
            if (!entering.valid()) return false;
            r.solveFor(art, entering);
            substitute(entering, r);
            putRow(entering, std::move(r));
        }
        eraseSymbol(art);
        objective.remove(art);
        return success;
    }

    Symbol markerLeavingRow(Symbol marker) const {
        double r1 = std::numeric_limits<double>::max(), r2 = r1;
        Symbol first, second, third;
        const std::vector<Holder>* holders = holdersOf(marker);
        if (!holders) return {};
        for (const auto& [basic, held] : *holders) {
            const Row& row = *held;
            const double c = row.coefficientFor(marker);
            if (c == 0) continue;
            if (basic.kind == Kind::External) {
                if (!third.valid() || basic < third) third = basic;
            } else if (c < 0) {
                const double q = -row.constant() / c;
                if (q < r1 || (q == r1 && basic < first)) { r1 = q; first = basic; }
            } else {
                const double q = row.constant() / c;
                if (q < r2 || (q == r2 && basic < second)) { r2 = q; second = basic; }
            }
        }
        return first.valid() ? first : second.valid() ? second : third;
    }

    // Takes a constraint's marker out of the tableau and its errors out of the objective,
    // leaving the system as it was before the constraint came in.
    void removeTag(const LinearConstraint& c, const Tag& tag) {
        for (Symbol s : {tag.marker, tag.other}) {
            if (s.kind != Kind::Error) continue;
            auto it = rows.find(s);
            if (it != rows.end()) objective.add(levelOf(c), it->second, -1.0);
            else objective.add(levelOf(c), s, -1.0);
        }
        auto it = rows.find(tag.marker);
        if (it != rows.end()) {
            takeRow(it);
        } else {
            Symbol leaving = markerLeavingRow(tag.marker);
            if (leaving.valid()) {
                pivot(leaving, tag.marker);
                takeRow(rows.find(tag.marker));
            }
        }
        for (Symbol s : {tag.marker, tag.other}) {
            if (!s.valid()) continue;
            eraseSymbol(s);
            objective.remove(s);
        }
        objective.dropEmptyLevels();
    }

    std::expected<void, SolverError> add(const LinearConstraint& c) {
        if (constraints.contains(c.id())) return std::unexpected(SolverError::DuplicateConstraint);
        Tag tag;
        Row row = createRow(c, tag);
        Symbol subject = chooseSubject(row, tag);
        if (!subject.valid() && allDummies(row)) {
            if (!nearZero(row.constant())) {
                removeErrors(c, tag);
                return std::unexpected(SolverError::Unsatisfiable);
            }
            subject = tag.marker;
        }
        if (!subject.valid()) {
            if (!addWithArtificialVariable(row)) {
                removeTag(c, tag);
                infeasible.clear();
                return std::unexpected(SolverError::Unsatisfiable);
            }
        } else {
            row.solveFor(subject);
            substitute(subject, row);
            putRow(subject, std::move(row));
        }
        constraints.emplace(c.id(), std::make_pair(c, tag));
        countUses(c, 1);
        if (!optimize()) return std::unexpected(SolverError::NoProgress);
        return {};
    }

    void removeErrors(const LinearConstraint& c, const Tag& tag) {
        for (Symbol s : {tag.marker, tag.other})
            if (s.kind == Kind::Error) objective.add(levelOf(c), s, -1.0);
        objective.dropEmptyLevels();
    }

    std::expected<void, SolverError> remove(const LinearConstraint& c) {
        auto it = constraints.find(c.id());
        if (it == constraints.end()) return std::unexpected(SolverError::UnknownConstraint);
        Tag tag = it->second.second;
        constraints.erase(it);
        removeTag(c, tag);
        const bool optimized = optimize();
        countUses(c, -1);
        if (!optimized) return std::unexpected(SolverError::NoProgress);
        return {};
    }

    // The constraint's constant moves by `delta`: equivalent to shifting its marker, so every row
    // that holds the marker moves with it; rows that turn negative go through the dual simplex.
    bool shift(const Tag& tag, double delta) {
        const double step = -delta / tag.markerCoefficient;
        auto it = rows.find(tag.marker);
        if (it != rows.end()) {
            if (it->second.add(step) < 0 && it->first.kind != Kind::External) infeasible.push_back(it->first);
        } else if (const std::vector<Holder>* holders = holdersOf(tag.marker)) {
            for (const auto& [basic, held] : *holders) {
                touch(basic);
                Row& r = *held;
                const double c = r.coefficientFor(tag.marker);
                if (r.add(-c * step) < 0 && basic.kind != Kind::External) infeasible.push_back(basic);
            }
        }
        return dualOptimize();
    }
};

Solver::Solver() : d(std::make_unique<Private>()) {}
Solver::~Solver() = default;

std::expected<void, SolverError> Solver::addConstraint(const LinearConstraint& constraint) {
    if (constraint.isNull() || constraint.priority() <= 0 || constraint.priority() > 1000)
        return std::unexpected(SolverError::BadPriority);
    return d->add(constraint);
}

std::expected<void, SolverError> Solver::removeConstraint(const LinearConstraint& constraint) {
    if (constraint.isNull()) return std::unexpected(SolverError::UnknownConstraint);
    return d->remove(constraint);
}

bool Solver::hasConstraint(const LinearConstraint& constraint) const {
    return !constraint.isNull() && d->constraints.contains(constraint.id());
}

std::expected<void, SolverError> Solver::setConstant(const LinearConstraint& constraint, double constant) {
    auto it = d->constraints.find(constraint.id());
    if (it == d->constraints.end()) return std::unexpected(SolverError::UnknownConstraint);
    const double old = constraint.expression().constant;
    const double delta = constant - old;
    if (nearZero(delta)) return {};
    const Tag tag = it->second.second;
    auto refuse = [&]() -> std::expected<void, SolverError> {
        constraint.d->expression.constant = old;
        (void)d->remove(constraint);
        return std::unexpected(SolverError::Unsatisfiable);
    };
    // A required equality that other constraints already decide can take no other constant.
    if (tag.marker.kind == Kind::Dummy && d->rows.contains(tag.marker)) return refuse();
    constraint.d->expression.constant = constant;
    if (!d->shift(tag, delta)) {
        // Back to the constant that held; the dual simplex finds that solution again.
        (void)d->shift(tag, -delta);
        if (constraint.isRequired()) return refuse();
        constraint.d->expression.constant = old;
        return std::unexpected(SolverError::NoProgress);
    }
    return {};
}

std::expected<void, SolverError> Solver::addEditVariable(const Variable& variable, float priority) {
    if (d->edits.contains(variable.id())) return std::unexpected(SolverError::DuplicateEditVariable);
    // Edits take a negative priority internally: the edit level, above every layout priority.
    LinearConstraint c(LinearExpression(variable), Relation::Equal, priority >= 1000 ? -1.0f : priority);
    if (auto added = d->add(c); !added) return added;
    d->edits.emplace(variable.id(), std::make_pair(variable, EditInfo{c, 0}));
    return {};
}

std::expected<void, SolverError> Solver::removeEditVariable(const Variable& variable) {
    auto it = d->edits.find(variable.id());
    if (it == d->edits.end()) return std::unexpected(SolverError::UnknownEditVariable);
    LinearConstraint c = it->second.second.constraint;
    d->edits.erase(it);
    return d->remove(c);
}

bool Solver::hasEditVariable(const Variable& variable) const { return d->edits.contains(variable.id()); }

std::expected<void, SolverError> Solver::suggestValue(const Variable& variable, double value) {
    auto it = d->edits.find(variable.id());
    if (it == d->edits.end()) return std::unexpected(SolverError::UnknownEditVariable);
    EditInfo& info = it->second.second;
    const double delta = value - info.constant;
    if (nearZero(delta)) return {};
    info.constant = value;
    // The edit constraint is `variable - value = 0`: its constant moves by -delta.
    info.constraint.d->expression.constant = -value;
    const Tag tag = d->constraints.at(info.constraint.id()).second;
    if (!d->shift(tag, -delta)) return std::unexpected(SolverError::NoProgress);
    return {};
}

bool Solver::updateVariables(std::vector<Variable>* changed) {
    std::vector<Symbol>& touched = d->touched;
    std::sort(touched.begin(), touched.end());
    touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
    bool any = false;
    for (Symbol s : touched) {
        auto var = d->externals.find(s);
        if (var == d->externals.end()) continue; // left the solver
        auto row = d->rows.find(s);
        const double value = row == d->rows.end() ? 0.0 : row->second.constant();
        if (value == var->second.value()) continue;
        var->second.setValue(value);
        any = true;
        if (changed) changed->push_back(var->second);
    }
    touched.clear();
    return any;
}

void Solver::reset() { d = std::make_unique<Private>(); }

} // namespace kit::layout
