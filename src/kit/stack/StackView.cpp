#include "kit/stack/StackView.h"

#include "kit/ViewPrivate.h"
#include "kit/layout/Constraint.h"
#include "kit/layout/ConstraintMaker.h"

#include <QEvent>
#include <QPointer>
#include <algorithm>

namespace kit {

namespace {

// Below hugging and compression: a stack without a size of its own shrinks onto its views.
constexpr float shrinkPriority = 49;
// Proportional sizes yield to anything required.
constexpr float proportionPriority = 999;

struct AxisAttributes {
    Attribute start, end, size, center, crossStart, crossEnd, crossSize, crossCenter;
};

AxisAttributes attributesFor(Axis axis) {
    if (axis == Axis::Horizontal)
        return {Attribute::Leading, Attribute::Trailing, Attribute::Width, Attribute::CenterX,
                Attribute::Top, Attribute::Bottom, Attribute::Height, Attribute::CenterY};
    return {Attribute::Top, Attribute::Bottom, Attribute::Height, Attribute::CenterY,
            Attribute::Leading, Attribute::Trailing, Attribute::Width, Attribute::CenterX};
}

Anchor anchor(View* v, Attribute a) { return Anchor{v, nullptr, a}; }

ConstraintDescription& attr(ConstraintMaker& m, Attribute a) {
    switch (a) {
    case Attribute::Leading: return m.leading();
    case Attribute::Trailing: return m.trailing();
    case Attribute::Top: return m.top();
    case Attribute::Bottom: return m.bottom();
    case Attribute::Width: return m.width();
    case Attribute::Height: return m.height();
    case Attribute::CenterX: return m.centerX();
    case Attribute::CenterY: return m.centerY();
    case Attribute::FirstBaseline: return m.firstBaseline();
    case Attribute::LastBaseline: return m.lastBaseline();
    default: return m.leading();
    }
}

double intrinsicAlong(View* v, Axis axis) {
    const QSizeF s = v->intrinsicContentSize();
    const double along = axis == Axis::Horizontal ? s.width() : s.height();
    if (along >= 0) return along;
    return axis == Axis::Horizontal ? v->frame().width() : v->frame().height();
}

} // namespace

struct StackView::Private : View::Private {
    Axis axis = Axis::Horizontal;
    double spacing = 0;
    StackDistribution distribution = StackDistribution::Fill;
    StackAlignment alignment = StackAlignment::Fill;
    std::vector<View*> arranged;
    std::vector<Constraint> made;
    std::vector<QPointer<View>> spacers;
    bool rebuilding = false;
};

StackView::StackView(const std::vector<View*>& arrangedSubviews, QWidget* parent)
    : View(std::make_unique<Private>(), parent) {
    setBackgroundColor(Qt::transparent);
    for (View* v : arrangedSubviews) addArrangedSubview(v);
    rebuild();
}

StackView::~StackView() {
    for (View* v : d_func()->arranged) {
        v->removeEventFilter(this);
        disconnect(v, nullptr, this, nullptr);
    }
}

StackView::Private* StackView::d_func() const { return static_cast<Private*>(viewPrivate()); }

Axis StackView::axis() const { return d_func()->axis; }
void StackView::setAxis(Axis axis) {
    d_func()->axis = axis;
    rebuild();
}
double StackView::spacing() const { return d_func()->spacing; }
void StackView::setSpacing(double spacing) {
    d_func()->spacing = spacing;
    rebuild();
}
void StackView::setDistribution(StackDistribution d) {
    d_func()->distribution = d;
    rebuild();
}
StackAlignment StackView::alignment() const { return d_func()->alignment; }
void StackView::setAlignment(StackAlignment a) {
    d_func()->alignment = a;
    rebuild();
}

const std::vector<View*>& StackView::arrangedSubviews() const { return d_func()->arranged; }

void StackView::addArrangedSubview(View* v) { insertArrangedSubview(v, int(d_func()->arranged.size())); }

void StackView::insertArrangedSubview(View* v, int index) {
    auto* d = d_func();
    if (!v) return;
    const bool already = std::erase(d->arranged, v) > 0;
    index = std::clamp(index, 0, int(d->arranged.size()));
    d->arranged.insert(d->arranged.begin() + index, v);
    if (v->superview() != this) addSubview(v);
    v->installEventFilter(this);
    if (!already)
        connect(v, &QObject::destroyed, this, [this, d, v] {
            std::erase(d->arranged, v);
            rebuild();
        });
    rebuild();
}

void StackView::removeArrangedSubview(View* v) {
    if (std::erase(d_func()->arranged, v) == 0) return;
    v->removeEventFilter(this);
    disconnect(v, nullptr, this, nullptr);
    rebuild();
}

bool StackView::eventFilter(QObject* watched, QEvent* event) {
    auto* d = d_func();
    auto* v = qobject_cast<View*>(watched);
    if (v && std::find(d->arranged.begin(), d->arranged.end(), v) != d->arranged.end()) {
        switch (event->type()) {
        case QEvent::HideToParent:
        case QEvent::ShowToParent: rebuild(); break;
        case QEvent::ParentChange:
            if (v->superview() != this) removeArrangedSubview(v);
            break;
        default: break;
        }
    }
    return View::eventFilter(watched, event);
}

void StackView::rebuild() {
    auto* d = d_func();
    if (d->rebuilding) return;
    d->rebuilding = true;
    for (auto& c : d->made) c.deactivate();
    d->made.clear();
    for (auto& sp : d->spacers)
        if (sp) {
            sp->removeFromSuperview();
            delete sp.data();
        }
    d->spacers.clear();

    std::vector<View*> shown;
    for (View* v : d->arranged)
        if (!v->isHidden()) shown.push_back(v);
    const AxisAttributes a = attributesFor(d->axis);
    const double spacing = d->spacing;
    auto make = [&](View* v, const std::function<void(ConstraintMaker&)>& block) {
        for (auto& c : v->makeConstraints(block)) d->made.push_back(c);
    };

    // Constraints are made on the arranged views and spacers only: a stack placed by hand keeps
    // its frame, and one placed by constraints is pulled weakly onto its views.
    if (shown.empty()) {
        d->rebuilding = false;
        setNeedsLayout();
        return;
    }

    // Along the axis.
    const auto dist = d->distribution;
    const bool spaced = dist == StackDistribution::EqualSpacing || dist == StackDistribution::EqualCentering;
    double total = 0;
    for (View* v : shown) total += std::max(0.0, intrinsicAlong(v, d->axis));
    const int n = int(shown.size());
    View* firstSpacer = nullptr;
    for (int i = 0; i < n; ++i) {
        View* v = shown[size_t(i)];
        View* prev = i > 0 ? shown[size_t(i - 1)] : nullptr;
        make(v, [&](ConstraintMaker& m) {
            if (!prev) attr(m, a.start).equalTo(anchor(this, a.start));
            else if (spaced) attr(m, a.start).greaterThanOrEqualTo(anchor(prev, a.end)).offset(spacing);
            else attr(m, a.start).equalTo(anchor(prev, a.end)).offset(spacing);
            if (i == n - 1) attr(m, a.end).equalTo(anchor(this, a.end));
            if (dist == StackDistribution::FillEqually && i > 0) attr(m, a.size).equalTo(anchor(shown[0], a.size));
            if (dist == StackDistribution::FillProportionally && total > 0) {
                const double k = std::max(0.0, intrinsicAlong(v, d->axis)) / total;
                attr(m, a.size).equalTo(anchor(this, a.size)).multipliedBy(k).offset(-spacing * (n - 1) * k)
                    .priority(proportionPriority);
            }
        });
        if (spaced && prev) {
            // An empty view between the two edges (or centres) whose length all such views share.
            auto* spacer = new View;
            spacer->setBackgroundColor(Qt::transparent);
            spacer->setUserInteractionEnabled(false);
            addSubview(spacer);
            d->spacers.push_back(spacer);
            const Attribute from = dist == StackDistribution::EqualSpacing ? a.end : a.center;
            const Attribute to = dist == StackDistribution::EqualSpacing ? a.start : a.center;
            make(spacer, [&](ConstraintMaker& m) {
                attr(m, a.start).equalTo(anchor(prev, from));
                attr(m, a.end).equalTo(anchor(v, to));
                attr(m, a.crossStart).equalTo(anchor(this, a.crossStart));
                attr(m, a.crossSize).equalTo(0);
                if (firstSpacer) attr(m, a.size).equalTo(anchor(firstSpacer, a.size));
                attr(m, a.size).equalTo(0).priority(shrinkPriority);
            });
            if (!firstSpacer) firstSpacer = spacer;
        }
    }

    // Across the axis.
    const auto align = d->alignment;
    const bool baseline = d->axis == Axis::Horizontal &&
                          (align == StackAlignment::FirstBaseline || align == StackAlignment::LastBaseline);
    for (int i = 0; i < n; ++i) {
        View* v = shown[size_t(i)];
        make(v, [&](ConstraintMaker& m) {
            switch (baseline ? StackAlignment::FirstBaseline : align) {
            case StackAlignment::Fill:
                attr(m, a.crossStart).equalTo(anchor(this, a.crossStart));
                attr(m, a.crossEnd).equalTo(anchor(this, a.crossEnd));
                break;
            case StackAlignment::Leading:
            case StackAlignment::FirstBaseline:
            case StackAlignment::LastBaseline:
                if (baseline && i > 0) {
                    const Attribute line = align == StackAlignment::FirstBaseline ? Attribute::FirstBaseline
                                                                                  : Attribute::LastBaseline;
                    attr(m, line).equalTo(anchor(shown[0], line));
                    attr(m, a.crossStart).greaterThanOrEqualTo(anchor(this, a.crossStart));
                } else {
                    attr(m, a.crossStart).equalTo(anchor(this, a.crossStart));
                }
                attr(m, a.crossEnd).lessThanOrEqualTo(anchor(this, a.crossEnd));
                break;
            case StackAlignment::Center:
                attr(m, a.crossCenter).equalTo(anchor(this, a.crossCenter));
                attr(m, a.crossStart).greaterThanOrEqualTo(anchor(this, a.crossStart));
                break;
            case StackAlignment::Trailing:
                attr(m, a.crossEnd).equalTo(anchor(this, a.crossEnd));
                attr(m, a.crossStart).greaterThanOrEqualTo(anchor(this, a.crossStart));
                break;
            }
            if (align != StackAlignment::Fill) {
                attr(m, a.crossStart).equalTo(anchor(this, a.crossStart)).priority(shrinkPriority);
                attr(m, a.crossEnd).equalTo(anchor(this, a.crossEnd)).priority(shrinkPriority);
            }
        });
    }
    d->rebuilding = false;
    setNeedsLayout();
}

} // namespace kit

#include "moc_StackView.cpp"
