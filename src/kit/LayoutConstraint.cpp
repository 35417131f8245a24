/*
 * Holds the state behind constraint handles and tells the layout engine when it changes. Copies of
 * a handle share one Private, so a change through one shows in the others. activate() and
 * deactivate() set a flag and queue the constraint; the solver follows at the next layout update.
 * A new constant or priority goes straight to the engine that holds the constraint, and is
 * otherwise just stored until it is installed. Apart from isActive(), the members defined here
 * need a handle that is not null.
 */
#include "kit/LayoutConstraint.h"

#include "kit/ViewPrivate.h"
#include "kit/LayoutConstraintData.h"

namespace kit {

namespace {

const char* attributeName(Attribute a) {
    static const char* names[] = {"none",    "left",    "right",   "top",           "bottom",      "leading", "trailing",
                                  "width",   "height",  "centerX", "firstBaseline", "lastBaseline"};
    const int i = int(a);
    // CenterY sits between CenterX and FirstBaseline in the enumeration.
    if (a == Attribute::CenterY) return "centerY";
    // The table has no centerY, so its last two names sit one place early; without these returns
    // FirstBaseline would read "lastBaseline" and LastBaseline would read past the end.
    if (a == Attribute::FirstBaseline) return "firstBaseline";
    if (a == Attribute::LastBaseline) return "lastBaseline";
    return names[i];
}

View* ownerOf(const Anchor& a) { return a.guide ? a.guide->owningView() : a.view; }

// The engine belongs to the root view, so the result is null when the first view is gone or its
// root has no engine.
LayoutEngine* engineOf(LayoutConstraint::Private* d) {
    View* v = d->ownerView();
    if (!v) return nullptr;
    return View::Private::of(v->rootView())->engine.get();
}

// The engine reads the active flag only when it updates, so switching on and off again between two
// updates leaves nothing in the solver.
void requestLayout(const LayoutConstraint& c) {
    if (View* v = c.data()->ownerView()) {
        if (auto* e = engineOf(c.data())) e->constraintToggled(c);
        v->rootView()->setNeedsLayout();
    }
}

} // namespace

LayoutConstraint::LayoutConstraint(Anchor first, LayoutRelation relation, Anchor second, double multiplier,
                                   double constant, float priority)
    : d(std::make_shared<Private>()) {
    d->first = first;
    d->second = second;
    // Kept as weak pointers beside the anchors: they turn null when a view is deleted, while the
    // raw pointers in the anchors would not show it.
    d->firstOwner = ownerOf(first);
    d->secondOwner = ownerOf(second);
    d->relation = relation;
    d->multiplier = multiplier;
    d->constant = constant;
    d->priority = priority;
}

const Anchor& LayoutConstraint::first() const { return d->first; }
const Anchor& LayoutConstraint::second() const { return d->second; }
LayoutRelation LayoutConstraint::relation() const { return d->relation; }
double LayoutConstraint::multiplier() const { return d->multiplier; }
double LayoutConstraint::constant() const { return d->constant; }
float LayoutConstraint::priority() const { return d->priority; }
bool LayoutConstraint::isActive() const { return d && d->active; }

void LayoutConstraint::setConstant(double constant) {
    // An equal value returns early and costs no layout pass.
    if (d->constant == constant) return;
    d->constant = constant;
    if (d->engine) {
        d->engine->constantChanged(d.get());
        if (View* v = d->ownerView()) v->rootView()->setNeedsLayout();
    }
}

void LayoutConstraint::setPriority(float priority) {
    if (d->priority == priority) return;
    d->priority = priority;
    if (d->engine) {
        // The strength is fixed when the solver's constraint is made, so the engine takes the
        // constraint out and installs it again.
        d->engine->priorityChanged(d.get());
        if (View* v = d->ownerView()) v->rootView()->setNeedsLayout();
    }
}

void LayoutConstraint::activate() {
    if (d->active) return;
    d->active = true;
    if (View* v = d->ownerView()) {
        auto& list = View::Private::of(v)->constraints;
        // The view's list keeps a handle, so the constraint lives on without the caller's copy and
        // is found when the view joins a tree later. deactivate() leaves the entry there, hence
        // the search before adding.
        if (std::find(list.begin(), list.end(), *this) == list.end()) list.push_back(*this);
    }
    requestLayout(*this);
}

void LayoutConstraint::deactivate() {
    if (!d->active) return;
    // Set before the engine is told: at its next update it removes queued constraints whose flag
    // is off.
    d->active = false;
    requestLayout(*this);
}

// A label named title gives, for example, kit::Label"title".width >= 44 @750. The priority appears
// only below 1000, and a negative offset from a second item reads as " + -8".
QString LayoutConstraint::description() const {
    auto item = [](const Anchor& a) {
        const View* v = ownerOf(a);
        QString n = v ? QString::fromLatin1(v->metaObject()->className()) : QStringLiteral("?");
        if (v && !v->objectName().isEmpty()) n += QLatin1Char('"') + v->objectName() + QLatin1Char('"');
        if (a.guide) n += QStringLiteral(".safeArea");
        return n + QLatin1Char('.') + QLatin1String(attributeName(a.attribute));
    };
    // In the order of LayoutRelation, whose value is the index.
    static const char* relations[] = {"==", "<=", ">="};
    QString s = item(d->first) + QLatin1Char(' ') + QLatin1String(relations[int(d->relation)]) + QLatin1Char(' ');
    if (d->second.attribute != Attribute::None) {
        s += item(d->second);
        if (d->multiplier != 1) s += QStringLiteral(" * %1").arg(d->multiplier);
        if (d->constant != 0) s += QStringLiteral(" + %1").arg(d->constant);
    } else {
        s += QString::number(d->constant);
    }
    if (d->priority < 1000) s += QStringLiteral(" @%1").arg(d->priority);
    return s;
}

} // namespace kit
