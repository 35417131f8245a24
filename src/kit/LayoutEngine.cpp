#include "kit/LayoutEngine.h"

#include "kit/ViewPrivate.h"
#include "kit/LayoutConstraintData.h"
#include "kit/solver/Solver.h"

#include <QDebug>
#include <QPointer>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace kit {

using layout::LinearConstraint;
using layout::LinearExpression;
using layout::Relation;
using layout::Variable;

namespace {

struct Item {
    Variable x, y, w, h;
    bool edited = false; // placed by hand: its frame is fed in, not solved
    QRectF fed;
};

struct Installed {
    LayoutConstraint handle;
    LinearConstraint linear;
    double base = 0; // the expression's constant apart from the layout constant
    bool inSolver = false;
    const View* owners[2] = {nullptr, nullptr}; // the views it is listed under in the engine's index
};

struct Intrinsic {
    QSizeF size{-1, -1};
    float hugging[2] = {0, 0};
    float compression[2] = {0, 0};
    LinearConstraint constraints[4]; // width >=, width <=, height >=, height <=
};

struct Guide {
    QPointer<View> owner;
    Insets insets;
    LinearConstraint constraints[4];
};

Relation relationOf(LayoutRelation r) {
    switch (r) {
    case LayoutRelation::LessOrEqual: return Relation::LessOrEqual;
    case LayoutRelation::GreaterOrEqual: return Relation::GreaterOrEqual;
    default: return Relation::Equal;
    }
}

double snap(double v) { return std::round(v * 1024.0) / 1024.0; }

// Beyond this many views moved between two updates, every hand-placed frame is read again and
// every loose view written, as looking through the subtrees of so many would cost more.
constexpr size_t kMovedViewsKept = 64;

QString nameOf(const View* v) {
    if (!v) return QStringLiteral("(none)");
    QString n = v->metaObject()->className();
    if (!v->objectName().isEmpty()) n += QLatin1Char('"') + v->objectName() + QLatin1Char('"');
    return n + QStringLiteral("@%1").arg(quintptr(v), 0, 16);
}

} // namespace

struct LayoutEngine::Private {
    View* root;
    layout::Solver solver;
    std::unordered_map<const void*, Item> items;
    std::unordered_map<LayoutConstraint::Private*, Installed> installed;
    // The installed constraints of each view (as either item, or as the owner of a guide).
    std::unordered_map<const View*, std::vector<LayoutConstraint::Private*>> byView;
    std::unordered_map<View*, Intrinsic> intrinsic;
    std::unordered_map<LayoutGuide*, Guide> guides;
    // The constraint-placed views of the tree, parents first (null where one was deleted since the
    // tree was last taken), each one's place in that list, and the places of those whose
    // superview is placed by hand (its frame, not the solution, gives their origin).
    std::vector<View*> solvedViews;
    std::vector<int> solvedDepth; // each solved view's depth below the root
    std::unordered_map<const View*, size_t> solvedIndex;
    std::vector<size_t> looseViews;
    size_t emptyPlaces = 0;
    std::vector<size_t> fresh; // the places of views taken in since the last writing of frames
    // What the next writing of frames looks at besides the views whose solution changed: every
    // solved view once the tree was taken again, and the solved views whose frames others set.
    bool writeAll = true;
    std::vector<const View*> overwritten;
    // Solved views marked since their intrinsic sizes were last read (some may have left the tree
    // or been deleted since: only those still in `solvedIndex` are looked at).
    std::vector<View*> toMeasure;
    const View* writing = nullptr; // the view whose frame the engine is setting
    std::vector<Variable> changedVariables;
    std::vector<size_t> toWrite;
    size_t framesChecked = 0;
    size_t sizesChecked = 0;
    // What changed in the tree since the last update: subtrees that joined it, views that began to
    // use constraints, constraints switched on or off, and constraints waiting for their second
    // item to join the tree. A change nobody described takes the whole tree again (`wholeTree`).
    std::vector<QPointer<View>> addedSubtrees, newlySolved;
    std::vector<LayoutConstraint> toggled, waiting;
    bool structureDirty = true;
    bool wholeTree = true;
    bool rebuildAll = false;
    bool moved = true; // a view of the tree moved since the last update
    // The views that moved since the last update (by their frames, or by the origin they show
    // their subviews from), while few did; `movedAll` once the root or many views did. Only the
    // hand-placed and loose views under them can have moved in the window.
    std::vector<const View*> movedViews;
    bool movedAll = true;
    std::vector<size_t> looseMoved; // the places of the loose views under the views that moved
    size_t looseWalks = 0;          // subtrees looked through for loose views in this writing

    void noteMoved(const View* v) {
        moved = true;
        if (movedAll) return;
        if (v == root || movedViews.size() >= kMovedViewsKept) {
            movedAll = true;
            movedViews.clear();
            return;
        }
        movedViews.push_back(v);
    }

    // Calls `each` for `v` and every view below it.
    template <class Each>
    static void eachInSubtree(const View* v, Each& each) {
        each(v);
        for (QObject* child : v->children())
            if (auto* s = qobject_cast<const View*>(child); s && !View::Private::of(s)->destroying) eachInSubtree(s, each);
    }

    // A solved view whose superview is placed by hand takes its origin from that view's place in
    // the window.
    bool isLoose(const View* v) const {
        const View* parent = v->superview();
        return parent && parent != root && !solvedIndex.contains(parent);
    }

    // The item of a view or a guide; its variables are named, for the solver's reports, only when
    // it is made.
    Item& item(const void* key, const QString& name) {
        auto it = items.find(key);
        if (it != items.end()) return it->second;
        return makeItem(key, name);
    }

    Item& item(const View* v) {
        auto it = items.find(v);
        if (it != items.end()) return it->second;
        return makeItem(v, nameOf(v));
    }

    Item& makeItem(const void* key, const QString& name) {
        Item i{Variable(name + ".x"), Variable(name + ".y"), Variable(name + ".w"), Variable(name + ".h")};
        for (Variable* var : {&i.x, &i.y, &i.w, &i.h}) var->setOwner(key);
        return items.emplace(key, std::move(i)).first->second;
    }

    Item& itemFor(const Anchor& a) {
        if (a.guide) {
            Item& i = item(a.guide, QStringLiteral("guide"));
            if (!guides.contains(a.guide)) addGuide(a.guide, i);
            return i;
        }
        return item(a.view);
    }

    void addGuide(LayoutGuide* g, Item& gi) {
        Item& oi = item(g->owningView());
        Guide guide;
        guide.owner = g->owningView();
        guide.insets = g->owningView()->safeAreaInsets();
        const Insets& in = guide.insets;
        guide.constraints[0] = LinearConstraint::make(gi.x, Relation::Equal, LinearExpression(oi.x) + in.left);
        guide.constraints[1] = LinearConstraint::make(gi.y, Relation::Equal, LinearExpression(oi.y) + in.top);
        guide.constraints[2] =
            LinearConstraint::make(gi.w, Relation::Equal, LinearExpression(oi.w) - (in.left + in.right));
        guide.constraints[3] =
            LinearConstraint::make(gi.h, Relation::Equal, LinearExpression(oi.h) - (in.top + in.bottom));
        for (auto& c : guide.constraints) (void)solver.addConstraint(c);
        guides.emplace(g, std::move(guide));
    }

    LinearExpression valueOf(const Anchor& a, double& constantPart) {
        Item& i = itemFor(a);
        const View* owner = a.guide ? a.guide->owningView() : a.view;
        const bool rtl = owner && owner->isRightToLeft();
        switch (a.attribute) {
        case Attribute::Left: return LinearExpression(i.x);
        case Attribute::Right: return LinearExpression(i.x) + LinearExpression(i.w);
        case Attribute::Top: return LinearExpression(i.y);
        case Attribute::Bottom: return LinearExpression(i.y) + LinearExpression(i.h);
        case Attribute::Width: return LinearExpression(i.w);
        case Attribute::Height: return LinearExpression(i.h);
        case Attribute::CenterX: return LinearExpression(i.x) + LinearExpression(i.w, 0.5);
        case Attribute::CenterY: return LinearExpression(i.y) + LinearExpression(i.h, 0.5);
        // Leading and trailing measure along the reading direction: right to left they are the
        // negated right and left edges, so that a positive offset still points inwards.
        case Attribute::Leading:
            return rtl ? (LinearExpression(i.x) + LinearExpression(i.w)) * -1.0 : LinearExpression(i.x);
        case Attribute::Trailing:
            return rtl ? LinearExpression(i.x) * -1.0 : LinearExpression(i.x) + LinearExpression(i.w);
        case Attribute::FirstBaseline:
            constantPart = a.view ? a.view->firstBaselineOffset() : 0;
            return LinearExpression(i.y) + constantPart;
        case Attribute::LastBaseline:
            constantPart = a.view ? a.view->lastBaselineOffset() : 0;
            return LinearExpression(i.y) + constantPart;
        case Attribute::None: break;
        }
        return {};
    }

    static bool measuredBackwards(const Anchor& a) {
        if (a.attribute != Attribute::Leading && a.attribute != Attribute::Trailing) return false;
        const View* owner = a.guide ? a.guide->owningView() : a.view;
        return owner && owner->isRightToLeft();
    }

    Installed build(const LayoutConstraint& handle) {
        LayoutConstraint::Private* c = handle.data();
        double firstConst = 0, secondConst = 0;
        LinearExpression lhs = valueOf(c->first, firstConst);
        LinearExpression rhs;
        if (c->second.attribute != Attribute::None) {
            rhs = valueOf(c->second, secondConst) * c->multiplier;
            // A reading-direction edge tied to a plain position (a centre, say), right to left: the
            // plain side is measured backwards too, so the offset still points towards trailing.
            if (measuredBackwards(c->first) != measuredBackwards(c->second)) rhs = rhs * -1.0;
        }
        rhs.constant += c->constant;
        Installed in{handle, LinearConstraint::make(lhs, relationOf(c->relation), rhs, c->priority), 0, false};
        in.base = in.linear.expression().constant + c->constant;
        return in;
    }

    void report(LayoutConstraint::Private* c) {
        if (c->reported) return;
        c->reported = true;
        qWarning().noquote() << "Unable to satisfy a required constraint; it is left out and the layout goes on:"
                             << LayoutConstraint(c->first, c->relation, c->second, c->multiplier, c->constant,
                                                 c->priority).description()
                             << "views:" << nameOf(c->firstOwner) << nameOf(c->secondOwner);
    }

    void install(const LayoutConstraint& handle) {
        LayoutConstraint::Private* c = handle.data();
        Installed in = build(handle);
        c->engine = q;
        auto added = solver.addConstraint(in.linear);
        in.inSolver = bool(added);
        if (!added) report(c);
        in.owners[0] = c->firstOwner.data();
        if (c->second.attribute != Attribute::None && c->secondOwner != c->firstOwner) in.owners[1] = c->secondOwner.data();
        for (const View* owner : in.owners)
            if (owner) byView[owner].push_back(c);
        installed.emplace(c, std::move(in));
    }

    void uninstall(LayoutConstraint::Private* c) {
        auto it = installed.find(c);
        if (it == installed.end()) return;
        if (it->second.inSolver) (void)solver.removeConstraint(it->second.linear);
        c->engine = nullptr;
        for (const View* owner : it->second.owners) {
            if (!owner) continue;
            auto list = byView.find(owner);
            if (list == byView.end()) continue;
            std::erase(list->second, c);
            if (list->second.empty()) byView.erase(list);
        }
        installed.erase(it);
    }

    bool inTree(const View* v) const {
        if (!v) return false;
        while (const View* s = v->superview()) v = s;
        return v == root;
    }

    // A view that constraints refer to but that is not solved has its frame fed in through edits.
    void placeByHand(const View* v) {
        Item& i = item(v);
        if (i.edited) return;
        for (Variable* var : {&i.x, &i.y, &i.w, &i.h}) (void)solver.addEditVariable(*var, 1000);
        i.edited = true;
        i.fed = QRectF(qQNaN(), qQNaN(), qQNaN(), qQNaN());
        feed(v, i);
    }

    // A view of the tree, now placed by constraints, at the end of the solved views (writing
    // orders them by depth).
    void addSolved(View* v, int depth) {
        if (v == root || solvedIndex.contains(v)) return;
        Item& i = item(v);
        if (i.edited) {
            for (Variable* var : {&i.x, &i.y, &i.w, &i.h}) (void)solver.removeEditVariable(*var);
            i.edited = false;
        }
        const size_t at = solvedViews.size();
        solvedViews.push_back(v);
        solvedDepth.push_back(depth);
        solvedIndex.emplace(v, at);
        View* parent = v->superview();
        if (parent != root && !solvedIndex.contains(parent)) looseViews.push_back(at);
        fresh.push_back(at);
    }

    // The solved views and active constraints of the subtree under `v`.
    void takeIn(View* v, int depth, std::vector<LayoutConstraint>& candidates) {
        auto* p = View::Private::of(v);
        if (p->usesConstraints) addSolved(v, depth);
        for (const LayoutConstraint& c : p->constraints)
            if (c.data()->active) candidates.push_back(c);
        for (View* s : v->subviews()) takeIn(s, depth + 1, candidates);
    }

    // Takes in what changed since the last update, without walking the rest of the tree.
    void syncChanges() {
        structureDirty = false;
        std::vector<LayoutConstraint> candidates = std::exchange(toggled, {});
        bool joined = false;
        for (const QPointer<View>& v : std::exchange(addedSubtrees, {}))
            if (v && inTree(v)) {
                joined = true;
                takeIn(v, depthOf(v), candidates);
            }
        for (const QPointer<View>& v : std::exchange(newlySolved, {}))
            if (v && View::Private::of(v)->usesConstraints && inTree(v)) addSolved(v, depthOf(v));
        if (joined) std::ranges::move(std::exchange(waiting, {}), std::back_inserter(candidates));
        std::vector<LayoutConstraint> toAdd;
        std::unordered_set<LayoutConstraint::Private*> seen;
        for (const LayoutConstraint& c : candidates) {
            auto* data = c.data();
            if (!seen.insert(data).second) continue;
            if (!data->active || !data->itemsAlive() || !inTree(data->firstOwner)) {
                uninstall(data);
                continue;
            }
            if (data->second.attribute != Attribute::None && !inTree(data->secondOwner)) {
                uninstall(data);
                ignore(c);
                continue;
            }
            if (!installed.contains(data)) toAdd.push_back(c);
        }
        // The hand-placed views the new constraints refer to have their frames in the solver first.
        for (const LayoutConstraint& c : toAdd)
            for (const View* v : {c.data()->firstOwner.data(), c.data()->secondOwner.data()})
                if (v && !solvedIndex.contains(v)) placeByHand(v);
        for (const LayoutConstraint& c : toAdd) install(c);
        if (emptyPlaces > 32 && emptyPlaces * 2 > solvedViews.size()) compact();
    }

    // A constraint whose second item is not in the tree waits for it to join.
    void ignore(const LayoutConstraint& c) {
        waiting.push_back(c);
        if (c.data()->reported) return;
        c.data()->reported = true;
        qWarning().noquote() << "A constraint relates views without a common root; ignored:" << c.description();
    }

    // Drops the empty places that views which left the tree or were deleted left behind.
    void compact() {
        std::vector<size_t> moved(solvedViews.size(), SIZE_MAX);
        size_t next = 0;
        for (size_t i = 0; i < solvedViews.size(); ++i) {
            if (!solvedViews[i]) continue;
            moved[i] = next;
            solvedViews[next] = solvedViews[i];
            solvedDepth[next] = solvedDepth[i];
            solvedIndex[solvedViews[next]] = next;
            ++next;
        }
        solvedViews.resize(next);
        solvedDepth.resize(next);
        for (auto* list : {&looseViews, &fresh}) {
            std::vector<size_t> kept;
            for (size_t i : *list)
                if (moved[i] != SIZE_MAX) kept.push_back(moved[i]);
            *list = std::move(kept);
        }
        emptyPlaces = 0;
    }

    // `v` leaves the layout: its constraints, intrinsic size, frame and guide.
    void leave(View* v, bool deleted) {
        if (auto it = byView.find(v); it != byView.end()) {
            const std::vector<LayoutConstraint::Private*> gone = it->second;
            for (auto* data : gone) {
                if (deleted) data->active = false;
                uninstall(data);
            }
        }
        if (auto it = intrinsic.find(v); it != intrinsic.end()) {
            for (auto& c : it->second.constraints)
                if (!c.isNull()) (void)solver.removeConstraint(c);
            intrinsic.erase(it);
        }
        if (auto it = items.find(v); it != items.end()) {
            if (it->second.edited)
                for (Variable* var : {&it->second.x, &it->second.y, &it->second.w, &it->second.h})
                    (void)solver.removeEditVariable(*var);
            items.erase(it);
        }
        auto* p = View::Private::of(v);
        if (p->safeArea) {
            LayoutGuide* g = p->safeArea.get();
            if (auto it = guides.find(g); it != guides.end()) {
                for (auto& c : it->second.constraints) (void)solver.removeConstraint(c);
                guides.erase(it);
            }
            items.erase(g);
        }
        // Its place stays, empty, until the list is compacted: the places others hold stay true.
        if (auto it = solvedIndex.find(v); it != solvedIndex.end()) {
            solvedViews[it->second] = nullptr;
            solvedIndex.erase(it);
            ++emptyPlaces;
        }
        std::erase(overwritten, v);
        std::erase(movedViews, v);
    }

    void removeSubtree(View* top) {
        std::vector<View*> views;
        std::vector<int> depths;
        collect(top, views, depths);
        const std::unordered_set<const View*> inside(views.begin(), views.end());
        // Constraints between the leaving subtree and the rest of the tree end with the move.
        const auto endIfCrossing = [&](const LayoutConstraint& c) {
            auto* data = c.data();
            if (!data->active || data->second.attribute == Attribute::None) return;
            if (inside.contains(data->firstOwner.data()) != inside.contains(data->secondOwner.data()))
                data->active = false;
        };
        for (View* v : views)
            for (const LayoutConstraint& c : View::Private::of(v)->constraints) endIfCrossing(c);
        for (View* v : views)
            if (auto it = byView.find(v); it != byView.end())
                for (auto* data : it->second) endIfCrossing(installed.at(data).handle);
        for (const auto* list : {&toggled, &waiting})
            for (const LayoutConstraint& c : *list) endIfCrossing(c);
        for (const QPointer<View>& added : addedSubtrees) {
            if (!added || inside.contains(added.data())) continue;
            std::vector<View*> others;
            std::vector<int> otherDepths;
            collect(added, others, otherDepths);
            for (View* v : others)
                for (const LayoutConstraint& c : View::Private::of(v)->constraints) endIfCrossing(c);
        }
        for (View* v : views) leave(v, false);
        structureDirty = true;
    }

    // The tree under `v` in pre-order, with each view's depth below the root.
    void collect(View* v, std::vector<View*>& views, std::vector<int>& depths, int depth = 0) {
        views.push_back(v);
        depths.push_back(depth);
        for (View* s : v->subviews()) collect(s, views, depths, depth + 1);
    }

    void sync() {
        structureDirty = false;
        wholeTree = false;
        addedSubtrees.clear();
        newlySolved.clear();
        toggled.clear();
        waiting.clear();
        fresh.clear();
        emptyPlaces = 0;
        if (rebuildAll) {
            rebuildAll = false;
            std::vector<LayoutConstraint::Private*> all;
            for (auto& [data, in] : installed) all.push_back(data);
            for (auto* data : all) uninstall(data);
        }
        std::vector<View*> views;
        std::vector<int> depths;
        collect(root, views, depths);
        const std::unordered_set<const void*> present(views.begin(), views.end());
        std::unordered_set<LayoutConstraint::Private*> wanted;
        std::vector<LayoutConstraint> toAdd;
        solvedViews.clear();
        std::vector<std::pair<int, View*>> solvedByDepth;
        for (size_t index = 0; index < views.size(); ++index) {
            View* v = views[index];
            auto* p = View::Private::of(v);
            if (p->usesConstraints && v != root) {
                solvedViews.push_back(v);
                solvedByDepth.emplace_back(depths[index], v);
            }
            for (const LayoutConstraint& c : p->constraints) {
                auto* data = c.data();
                if (!data->active || !data->itemsAlive()) continue;
                if (data->second.attribute != Attribute::None && !present.contains(data->secondOwner.data())) {
                    ignore(c);
                    continue;
                }
                wanted.insert(data);
                if (!installed.contains(data)) toAdd.push_back(c);
            }
        }
        std::vector<LayoutConstraint::Private*> gone;
        for (auto& [data, in] : installed)
            if (!wanted.contains(data)) gone.push_back(data);
        for (auto* data : gone) uninstall(data);
        // Views that left the tree are forgotten: they may be deleted while in another tree.
        for (auto it = items.begin(); it != items.end();) {
            const bool isGuide = guides.contains(static_cast<LayoutGuide*>(const_cast<void*>(it->first)));
            if (isGuide || present.contains(it->first)) {
                ++it;
                continue;
            }
            if (it->second.edited)
                for (Variable* var : {&it->second.x, &it->second.y, &it->second.w, &it->second.h})
                    (void)solver.removeEditVariable(*var);
            it = items.erase(it);
        }
        // Views that left the tree lose their intrinsic-size constraints.
        std::unordered_set<View*> solvedSet(solvedViews.begin(), solvedViews.end());
        for (auto it = intrinsic.begin(); it != intrinsic.end();) {
            if (solvedSet.contains(it->first)) { ++it; continue; }
            for (auto& c : it->second.constraints)
                if (!c.isNull()) (void)solver.removeConstraint(c);
            it = intrinsic.erase(it);
        }
        // Guides of views that left the tree (and may be deleted any time now) leave the layout
        // with their items (never edited: only hand-placed views are); only pointer identity is
        // used here, never the views themselves.
        for (auto it = guides.begin(); it != guides.end();) {
            if (it->second.owner && present.contains(it->second.owner.data())) { ++it; continue; }
            for (auto& c : it->second.constraints) (void)solver.removeConstraint(c);
            items.erase(it->first);
            it = guides.erase(it);
        }
        // The hand-placed views the new constraints refer to have their frames in the solver before
        // the constraints join: added afterwards, each frame would move every constraint on it.
        for (const auto& c : toAdd)
            for (const Anchor* a : {&c.data()->first, &c.data()->second}) {
                const View* v = a->guide ? a->guide->owningView() : a->view;
                if (v && !solvedSet.contains(const_cast<View*>(v))) item(v);
            }
        editHandPlaced(solvedSet);
        feedFrames();
        for (const auto& c : toAdd) install(c);
        // Shallowest first, in tree order within a depth (the depths were taken while collecting:
        // walking up from each view at every comparison cost more than the rest of the sync).
        std::stable_sort(solvedByDepth.begin(), solvedByDepth.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        solvedDepth.resize(solvedByDepth.size());
        for (size_t i = 0; i < solvedByDepth.size(); ++i) {
            solvedViews[i] = solvedByDepth[i].second;
            solvedDepth[i] = solvedByDepth[i].first;
        }
        editHandPlaced(solvedSet);
        solvedIndex.clear();
        looseViews.clear();
        for (size_t i = 0; i < solvedViews.size(); ++i) {
            View* v = solvedViews[i];
            solvedIndex.emplace(v, i);
            (void)item(v);
            View* parent = v->superview();
            if (parent != root && !solvedSet.contains(parent)) looseViews.push_back(i);
        }
        overwritten.clear();
        writeAll = true;
    }

    // Every referenced item that is not solved gets its frame fed in through edits.
    void editHandPlaced(const std::unordered_set<View*>& solvedSet) {
        for (auto& [key, it] : items) {
            if (guides.contains(static_cast<LayoutGuide*>(const_cast<void*>(key)))) continue;
            View* v = static_cast<View*>(const_cast<void*>(key));
            const bool shouldEdit = !solvedSet.contains(v);
            if (shouldEdit == it.edited) continue;
            for (Variable* var : {&it.x, &it.y, &it.w, &it.h}) {
                if (shouldEdit) (void)solver.addEditVariable(*var, 1000);
                else (void)solver.removeEditVariable(*var);
            }
            it.edited = shouldEdit;
            it.fed = QRectF(qQNaN(), qQNaN(), qQNaN(), qQNaN());
        }
    }

    void feedFrames() {
        for (auto& [key, it] : items)
            if (it.edited) feed(static_cast<const View*>(key), it);
    }

    // The hand-placed frames under the views that moved, and the loose views there to write.
    void feedMoved() {
        std::sort(movedViews.begin(), movedViews.end());
        movedViews.erase(std::unique(movedViews.begin(), movedViews.end()), movedViews.end());
        auto each = [this](const View* u) {
            if (auto it = items.find(u); it != items.end() && it->second.edited) feed(u, it->second);
            if (auto at = solvedIndex.find(u); at != solvedIndex.end() && isLoose(u)) looseMoved.push_back(at->second);
        };
        for (const View* v : movedViews) eachInSubtree(v, each);
    }

    void feed(const View* v, Item& it) {
        const QRectF r = v == root ? QRectF(QPointF(), v->frame().size()) : absoluteFrame(v);
        if (r == it.fed) return;
        it.fed = r;
        (void)solver.suggestValue(it.x, r.x());
        (void)solver.suggestValue(it.y, r.y());
        (void)solver.suggestValue(it.w, r.width());
        (void)solver.suggestValue(it.h, r.height());
    }

    // The frames of hand-placed views change only when a view moves (`moved`); insets are read
    // every time, and intrinsic sizes of the views marked since they were last read (`all`: of
    // every view, once the tree changed).
    void feedInputs(bool moved, bool all) {
        looseMoved.clear();
        if (moved) {
            if (std::exchange(movedAll, false)) feedFrames();
            else feedMoved();
        }
        movedViews.clear();
        for (auto& [g, guide] : guides) {
            Insets in = g->owningView()->safeAreaInsets();
            if (in == guide.insets) continue;
            guide.insets = in;
            // The constraints read g - (o + k) = 0: their constant is -k.
            (void)solver.setConstant(guide.constraints[0], -in.left);
            (void)solver.setConstant(guide.constraints[1], -in.top);
            (void)solver.setConstant(guide.constraints[2], in.left + in.right);
            (void)solver.setConstant(guide.constraints[3], in.top + in.bottom);
        }
        if (all) {
            toMeasure.clear();
            sizesChecked += solvedViews.size();
            for (View* v : solvedViews)
                if (v) feedIntrinsic(v);
            return;
        }
        if (toMeasure.empty()) return;
        // In the order of the solved views, as a walk over all of them would read them.
        std::vector<std::pair<size_t, View*>> marked;
        for (View* v : std::exchange(toMeasure, {}))
            if (auto at = solvedIndex.find(v); at != solvedIndex.end()) marked.emplace_back(at->second, v);
        std::sort(marked.begin(), marked.end());
        marked.erase(std::unique(marked.begin(), marked.end()), marked.end());
        sizesChecked += marked.size();
        for (const auto& [at, v] : marked)
            if (View::Private::of(v)->intrinsicDirty) feedIntrinsic(v);
    }

    void feedIntrinsic(View* v) {
        auto* p = View::Private::of(v);
        p->intrinsicDirty = false;
        const QSizeF size = v->intrinsicContentSize();
        auto it = intrinsic.find(v);
        if (it == intrinsic.end()) {
            if (size.width() < 0 && size.height() < 0) return;
            it = intrinsic.emplace(v, Intrinsic{}).first;
        }
        Intrinsic& in = it->second;
        const bool prioritiesChanged = in.hugging[0] != p->hugging[0] || in.hugging[1] != p->hugging[1] ||
                                       in.compression[0] != p->compression[0] ||
                                       in.compression[1] != p->compression[1];
        if (size == in.size && !prioritiesChanged) return;
        Item& i = item(v);
        const double values[2] = {size.width(), size.height()};
        const double old[2] = {in.size.width(), in.size.height()};
        const Variable* vars[2] = {&i.w, &i.h};
        for (int axis = 0; axis < 2; ++axis) {
            LinearConstraint& grow = in.constraints[axis * 2];
            LinearConstraint& shrink = in.constraints[axis * 2 + 1];
            const bool rebuild = prioritiesChanged || (values[axis] < 0) != (old[axis] < 0) || grow.isNull();
            if (rebuild) {
                for (auto* c : {&grow, &shrink}) {
                    if (!c->isNull()) (void)solver.removeConstraint(*c);
                    *c = {};
                }
                if (values[axis] < 0) continue;
                grow = LinearConstraint::make(*vars[axis], Relation::GreaterOrEqual, values[axis],
                                              std::min(p->compression[axis], 999.0f));
                shrink = LinearConstraint::make(*vars[axis], Relation::LessOrEqual, values[axis],
                                                std::min(p->hugging[axis], 999.0f));
                (void)solver.addConstraint(grow);
                (void)solver.addConstraint(shrink);
            } else if (values[axis] >= 0) {
                (void)solver.setConstant(grow, -values[axis]);
                (void)solver.setConstant(shrink, -values[axis]);
            }
        }
        std::copy(std::begin(p->hugging), std::end(p->hugging), in.hugging);
        std::copy(std::begin(p->compression), std::end(p->compression), in.compression);
        in.size = size;
    }

    // Parents first: a view under a hand-placed superview takes its origin from the frames above it.
    auto parentsFirst() const {
        return [this](size_t a, size_t b) { return solvedDepth[a] != solvedDepth[b] ? solvedDepth[a] < solvedDepth[b] : a < b; };
    }

    // Writes the frames that can have changed: those of the views whose solution changed, of the
    // solved subviews of views that moved in the solution (frames are in the superview's
    // coordinates), of the loose views under the views that moved, and those that others set;
    // every one after the tree was taken again. Parents go first.
    bool writeFrames(bool moved, bool movedAllViews) {
        // Views left the tree while the inputs were read: the next round takes it again first.
        if (structureDirty) return true;
        changedVariables.clear();
        (void)solver.updateVariables(&changedVariables);
        toWrite.clear();
        // Every loose view is written when the whole tree is, or every view may have moved;
        // otherwise those under the views that moved, and under those whose frames change now.
        const bool allLoose = writeAll || (moved && movedAllViews);
        looseWalks = allLoose ? kMovedViewsKept : 0;
        if (writeAll) {
            for (size_t i = 0; i < solvedViews.size(); ++i) toWrite.push_back(i);
        } else {
            for (const Variable& var : changedVariables) {
                auto at = solvedIndex.find(static_cast<const View*>(var.owner()));
                if (at == solvedIndex.end()) continue; // a view placed by hand, or a guide
                toWrite.push_back(at->second);
                const Item& i = items.at(var.owner());
                if (!(var == i.x || var == i.y)) continue;
                for (View* s : solvedViews[at->second]->subviews())
                    if (auto child = solvedIndex.find(s); child != solvedIndex.end()) toWrite.push_back(child->second);
            }
            if (allLoose) toWrite.insert(toWrite.end(), looseViews.begin(), looseViews.end());
            else toWrite.insert(toWrite.end(), looseMoved.begin(), looseMoved.end());
            for (const View* v : overwritten)
                if (auto at = solvedIndex.find(v); at != solvedIndex.end()) toWrite.push_back(at->second);
            toWrite.insert(toWrite.end(), fresh.begin(), fresh.end());
            // Parents first: a view under a hand-placed superview takes its origin from the frames
            // above it.
            std::sort(toWrite.begin(), toWrite.end(), parentsFirst());
            toWrite.erase(std::unique(toWrite.begin(), toWrite.end()), toWrite.end());
        }
        writeAll = false;
        fresh.clear();
        overwritten.clear();
        bool changed = false;
        for (size_t n = 0; n < toWrite.size(); ++n) {
            const size_t index = toWrite[n];
            View* v = solvedViews[index];
            if (!v) continue;
            ++framesChecked;
            const Item& i = items.at(v);
            View* parent = v->superview();
            QPointF origin;
            if (parent && parent != root) {
                auto pit = items.find(parent);
                origin = pit != items.end() && !pit->second.edited && View::Private::of(parent)->usesConstraints
                             ? QPointF(pit->second.x.value(), pit->second.y.value())
                             : absoluteFrame(parent).topLeft();
            }
            QRectF r(snap(i.x.value() - origin.x()), snap(i.y.value() - origin.y()), snap(std::max(0.0, i.w.value())),
                     snap(std::max(0.0, i.h.value())));
            if (r != v->frame()) {
                writing = v;
                v->setFrame(r);
                writing = nullptr;
                changed = true;
                if (!structureDirty) writeLooseUnder(v, n);
                // A new frame may take views out of the tree and delete them (a list letting go
                // of cells it no longer shows): the rest of this list may be gone, so the next
                // round takes in the changes before it writes the frames left.
                if (structureDirty) {
                    fresh.insert(fresh.end(), toWrite.begin() + std::ptrdiff_t(n) + 1, toWrite.end());
                    return true;
                }
            }
        }
        return changed;
    }

    // The loose views under `v`, whose frame the writing at place `n` of the list just changed,
    // take their origin from it: they join the rest of the list, in its order (deeper than `v`).
    // Past as many subtrees as the moved views kept, the next round writes every loose view (the
    // frames written count as moved views).
    void writeLooseUnder(const View* v, size_t n) {
        if (looseWalks++ >= kMovedViewsKept) return;
        std::vector<size_t> found;
        auto each = [&](const View* u) {
            if (u == v) return;
            if (auto at = solvedIndex.find(u); at != solvedIndex.end() && isLoose(u)) found.push_back(at->second);
        };
        eachInSubtree(v, each);
        if (found.empty()) return;
        const auto order = parentsFirst();
        const auto rest = toWrite.begin() + std::ptrdiff_t(n) + 1;
        std::sort(found.begin(), found.end(), order);
        std::vector<size_t> merged;
        merged.reserve(size_t(toWrite.end() - rest) + found.size());
        std::merge(rest, toWrite.end(), found.begin(), found.end(), std::back_inserter(merged), order);
        merged.erase(std::unique(merged.begin(), merged.end()), merged.end());
        toWrite.erase(rest, toWrite.end());
        toWrite.insert(toWrite.end(), merged.begin(), merged.end());
    }

    LayoutEngine* q = nullptr;
};

LayoutEngine::LayoutEngine(View* root) : d(std::make_unique<Private>()) {
    d->root = root;
    d->q = this;
}

LayoutEngine::~LayoutEngine() {
    for (auto& [data, in] : d->installed) data->engine = nullptr;
}

void LayoutEngine::setStructureDirty() {
    d->structureDirty = true;
    d->wholeTree = true;
}

void LayoutEngine::subtreeAdded(View* v) {
    d->addedSubtrees.emplace_back(v);
    d->structureDirty = true;
}

void LayoutEngine::subtreeRemoved(View* v) { d->removeSubtree(v); }

void LayoutEngine::viewUsesConstraints(View* v) {
    if (d->solvedIndex.contains(v)) return;
    d->newlySolved.emplace_back(v);
    d->structureDirty = true;
}

void LayoutEngine::constraintToggled(const LayoutConstraint& c) {
    d->toggled.push_back(c);
    d->structureDirty = true;
}

void LayoutEngine::noteOriginMoved(const View* v) { d->noteMoved(v); }

void LayoutEngine::noteMoved(const View* v) {
    d->noteMoved(v);
    // A solved frame set from outside is written again at the next update.
    if (v && v != d->writing && v != d->root && View::Private::of(v)->usesConstraints) d->overwritten.push_back(v);
}

void LayoutEngine::setDirectionChanged() {
    setStructureDirty();
    d->rebuildAll = true;
}

void LayoutEngine::constantChanged(LayoutConstraint::Private* c) {
    auto it = d->installed.find(c);
    if (it == d->installed.end()) return;
    Installed& in = it->second;
    const double value = in.base - c->constant;
    if (in.inSolver) {
        if (!d->solver.setConstant(in.linear, value)) {
            in.inSolver = d->solver.hasConstraint(in.linear);
            if (!in.inSolver) d->report(c);
        }
    } else {
        // Left out as unsatisfiable: it may fit with its new constant.
        c->reported = false;
        LayoutConstraint handle = in.handle;
        d->uninstall(c);
        constraintToggled(handle);
    }
}

void LayoutEngine::priorityChanged(LayoutConstraint::Private* c) {
    if (!d->installed.contains(c)) return;
    LayoutConstraint handle = d->installed.at(c).handle;
    d->uninstall(c);
    d->install(handle);
}

void LayoutEngine::forgetView(View* v) {
    d->leave(v, true);
    d->structureDirty = true;
}

std::size_t LayoutEngine::framesChecked() const { return d->framesChecked; }

std::size_t LayoutEngine::sizesChecked() const { return d->sizesChecked; }

void LayoutEngine::sizeMayHaveChanged(View* v) { d->toMeasure.push_back(v); }

bool LayoutEngine::hasChanges() const {
    return d->structureDirty || d->moved || !d->toMeasure.empty() || !d->overwritten.empty() || !d->fresh.empty();
}

bool LayoutEngine::update() {
    // Taking the whole tree again feeds every hand-placed frame; taking in the changes feeds those
    // of the views the new constraints refer to.
    const bool whole = d->structureDirty && d->wholeTree;
    const bool changedTree = d->structureDirty;
    if (whole) d->sync();
    else if (d->structureDirty) d->syncChanges();
    const bool moved = std::exchange(d->moved, false) || whole;
    const bool movedAll = d->movedAll || whole;
    if (whole) d->movedAll = false;
    d->feedInputs(moved && !whole, changedTree);
    return d->writeFrames(moved, movedAll);
}

} // namespace kit
