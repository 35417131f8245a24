#include "kit/View.h"

#include "kit/Touch.h"
#include "kit/ViewPrivate.h"
#include "kit/ViewEvents.h"
#include "kit/anim/PropertyAnimator.h"
#include "kit/LayoutConstraintData.h"

#include <QCoreApplication>
#include <QHashFunctions>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QPointer>
#include <QResizeEvent>
#include <QTouchEvent>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>
#include <optional>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace kit {

namespace {

// The whole point nearest to `v`, halves upwards on both sides of 0: a view and its superview
// that move by whole points keep the points between them (a view half a point below the middle of
// another stays a point below it wherever the two lie, above the window's top included).
int nearestPoint(double v) { return int(std::floor(v + 0.5)); }

// The widget's rectangle of a frame. A frame thinner than a point (a hairline) keeps one point
// wherever it lies, instead of rounding to nothing at some positions: the point that holds its
// middle, so that a hairline along a view's bottom or trailing edge stays inside that view.
QRect pixelRect(const QRectF& r) {
    int x = nearestPoint(r.x()), y = nearestPoint(r.y());
    int w = nearestPoint(r.right()) - x, h = nearestPoint(r.bottom()) - y;
    if (w <= 0 && r.width() > 0) {
        x = int(std::floor(r.center().x()));
        w = 1;
    }
    if (h <= 0 && r.height() > 0) {
        y = int(std::floor(r.center().y()));
        h = 1;
    }
    return QRect(x, y, w, h);
}

} // namespace

QPainterPath roundedPath(const QRectF& r, double radius, unsigned corners) {
    QPainterPath path;
    const double rad = std::min({radius, r.width() / 2, r.height() / 2});
    if (rad <= 0) {
        path.addRect(r);
        return path;
    }
    if (corners == AllCorners) {
        path.addRoundedRect(r, rad, rad);
        return path;
    }
    auto radiusOf = [&](unsigned c) { return (corners & c) ? rad : 0.0; };
    const double tl = radiusOf(TopLeftCorner), tr = radiusOf(TopRightCorner), bl = radiusOf(BottomLeftCorner),
                 br = radiusOf(BottomRightCorner);
    path.moveTo(r.left() + tl, r.top());
    path.lineTo(r.right() - tr, r.top());
    if (tr > 0) path.arcTo(QRectF(r.right() - 2 * tr, r.top(), 2 * tr, 2 * tr), 90, -90);
    path.lineTo(r.right(), r.bottom() - br);
    if (br > 0) path.arcTo(QRectF(r.right() - 2 * br, r.bottom() - 2 * br, 2 * br, 2 * br), 0, -90);
    path.lineTo(r.left() + bl, r.bottom());
    if (bl > 0) path.arcTo(QRectF(r.left(), r.bottom() - 2 * bl, 2 * bl, 2 * bl), 270, -90);
    path.lineTo(r.left(), r.top() + tl);
    if (tl > 0) path.arcTo(QRectF(r.left(), r.top(), 2 * tl, 2 * tl), 180, -90);
    path.closeSubpath();
    return path;
}

namespace {

// A soft shadow without a blur pass: nested shapes whose alphas add up towards the centre.
void paintShadowRings(QPainter& p, const QRectF& r, double cornerRadius, unsigned corners, const Shadow& s, double alpha) {
    QColor c = s.color;
    const double total = c.alphaF() * s.opacity * alpha;
    const int steps = std::max(1, int(std::ceil(s.radius)));
    p.setPen(Qt::NoPen);
    for (int i = steps; i >= 1; --i) {
        const double grow = s.radius * i / steps;
        c.setAlphaF(std::clamp(total / steps * 1.6 * (1.0 - double(i - 1) / steps), 0.0, 1.0));
        p.setBrush(c);
        p.drawPath(roundedPath(r.translated(s.offset).adjusted(-grow, -grow, grow, grow), cornerRadius + grow, corners));
    }
}

// Whether `area` keeps out of the rounded corners of `r`: a clip to the rounded shape would then
// change no pixel of it (and costs a rasterized mask on every paint).
bool clearOfCorners(const QRectF& area, const QRectF& r, double radius, unsigned corners) {
    if (area.isEmpty()) return true;
    if (corners != AllCorners || !r.contains(area)) return false;
    const double rad = std::min({radius, r.width() / 2, r.height() / 2});
    return (area.left() >= r.left() + rad && area.right() <= r.right() - rad)
           || (area.top() >= r.top() + rad && area.bottom() <= r.bottom() - rad);
}

// Whether `area` reaches, within `r`, into one of the rounded corners of `r`: the part of `r`
// outside its rounded shape lies in the squares of the rounded corners.
bool reachesCorners(const QRectF& area, const QRectF& r, double radius, unsigned corners) {
    const QRectF inside = area & r;
    const double rad = std::min({radius, r.width() / 2, r.height() / 2});
    if (inside.isEmpty() || rad <= 0) return false;
    const QSizeF square(rad, rad);
    return ((corners & TopLeftCorner) && inside.intersects(QRectF(r.topLeft(), square)))
           || ((corners & TopRightCorner) && inside.intersects(QRectF(QPointF(r.right() - rad, r.top()), square)))
           || ((corners & BottomLeftCorner) && inside.intersects(QRectF(QPointF(r.left(), r.bottom() - rad), square)))
           || ((corners & BottomRightCorner) && inside.intersects(QRectF(QPointF(r.right() - rad, r.bottom() - rad), square)));
}

// Calls `each(ancestor, rect)` for every view above `v` that clips to its rounded corners and
// whose corners `v` reaches into, with the ancestor's rectangle in `v`'s coordinates; stops
// when `each` returns false. Qt clips a subview to its superview's rectangle only: the views at
// such an ancestor's corners (a picture, a coloured header) clip themselves to its outline. The
// walk reads widget positions, as painting places the views.
template <class Each>
void eachRoundedClipAbove(const View* v, Each each) {
    const QRectF own(QPointF(), QSizeF(v->width(), v->height()));
    QPointF origin;  // v's top left in the coordinates of the view reached
    const QWidget* below = v;
    for (const View* a = v->superview(); a; below = a, a = a->superview()) {
        origin += below->pos();
        const View::Private* ap = View::Private::of(a);
        if (!ap->clips || ap->cornerRadius <= 0) continue;
        const QRectF r(QPointF(), QSizeF(a->width(), a->height()));
        if (reachesCorners(own.translated(origin), r, ap->cornerRadius, ap->corners) && !each(a, r.translated(-origin))) return;
    }
}

bool reachesRoundedClipAbove(const View* v) {
    bool reaches = false;
    eachRoundedClipAbove(v, [&](const View*, const QRectF&) { return !(reaches = true); });
    return reaches;
}

// What `v` paints within: the rounded shapes of the clipping views above whose corners it
// reaches, and the squares of those corners (on whole points) that lie on it, in its coordinates.
// Outside the squares the shapes are their rectangles.
struct RoundedClip {
    QPainterPath outline;
    QRegion corners;
};

std::optional<RoundedClip> roundedClipAbove(const View* v) {
    std::optional<RoundedClip> clip;
    const QRect own(0, 0, v->width(), v->height());
    eachRoundedClipAbove(v, [&](const View* a, const QRectF& r) {
        const View::Private* ap = View::Private::of(a);
        QPainterPath outline = roundedPath(r, ap->cornerRadius, ap->corners);
        const int side = int(std::ceil(std::min({ap->cornerRadius, r.width() / 2, r.height() / 2})));
        const QRect whole = r.toRect();
        QRegion squares;
        if (ap->corners & TopLeftCorner) squares += QRect(whole.left(), whole.top(), side, side);
        if (ap->corners & TopRightCorner) squares += QRect(whole.left() + whole.width() - side, whole.top(), side, side);
        if (ap->corners & BottomLeftCorner) squares += QRect(whole.left(), whole.top() + whole.height() - side, side, side);
        if (ap->corners & BottomRightCorner) squares += QRect(whole.left() + whole.width() - side, whole.top() + whole.height() - side, side, side);
        if (!clip) clip = RoundedClip{std::move(outline), squares & own};
        else {
            clip->outline = clip->outline.intersected(outline);
            clip->corners += squares & own;
        }
        return true;
    });
    return clip;
}

// Paints `content` within `clip`: as it is outside the corners' squares, and through a small
// picture of each square from which what lies outside the outline is taken away along its
// antialiased edge (Qt's clip to a path has no blended edge). Only a view at the corners pays for the pictures.
template <class Content>
void paintWithinRoundedClip(QPainter& p, const QRect& own, const QRegion& repainted, const RoundedClip& clip, Content content) {
    const QTransform t = p.deviceTransform();
    const double scale = t.m11();
    if (t.type() > QTransform::TxScale || scale <= 0 || t.m22() != scale) {
        p.setClipPath(clip.outline);
        content(p);
        return;
    }
    p.save();
    p.setClipRegion(QRegion(own) - clip.corners);
    content(p);
    p.restore();
    // Only the squares the paint reaches: a row repainted in the middle of a card leaves the
    // corners of the views beneath it as they are.
    for (const QRect& square : clip.corners & repainted) {
        QImage layer(QSize(int(std::ceil(square.width() * scale)), int(std::ceil(square.height() * scale))), QImage::Format_ARGB32_Premultiplied);
        layer.setDevicePixelRatio(scale);
        layer.fill(Qt::transparent);
        QPainter lp(&layer);
        lp.setRenderHint(QPainter::Antialiasing);
        lp.translate(-square.topLeft());
        content(lp);
        // What lies outside the outline goes, the edge in part.
        QPainterPath outside = clip.outline;
        outside.addRect(square);
        outside.setFillRule(Qt::OddEvenFill);
        lp.setOpacity(1);
        lp.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        // Any opaque brush: only its coverage takes the outside away.
        lp.fillPath(outside, QBrush(Qt::SolidPattern));
        lp.end();
        p.drawImage(QPointF(square.topLeft()), layer);
    }
}

// A shadow's rings, painted once into a picture and kept for the next paints of the same shadow
// at the same size and the same place within a device pixel. Painted ring by ring, each large
// antialiased fill would hand its spans to Qt's painting thread pool on every repaint of what
// lies under the shadow (a live list beneath a floating bar).
struct ShadowPicture {
    QSizeF size;
    QPointF within;  // the shadow's place within its first device pixel
    double cornerRadius;
    unsigned corners;
    QRgb color;
    QPointF offset;
    double radius, opacity, alpha, ratio;
    QImage image;
    bool sameAs(const ShadowPicture& o) const {
        return size == o.size && within == o.within && cornerRadius == o.cornerRadius && corners == o.corners && color == o.color
               && offset == o.offset && radius == o.radius && opacity == o.opacity && alpha == o.alpha && ratio == o.ratio;
    }
};

void paintShadow(QPainter& p, const QRectF& r, double cornerRadius, unsigned corners, const Shadow& s, double alpha) {
    const double ratio = p.device() ? p.device()->devicePixelRatioF() : 1;
    if (!p.transform().isIdentity() || (ratio != 1 && ratio != 2)) return paintShadowRings(p, r, cornerRadius, corners, s, alpha);
    // The rings' reach, in device pixels, from a whole pixel.
    const QRectF reach = r.translated(s.offset).adjusted(-s.radius - 1, -s.radius - 1, s.radius + 1, s.radius + 1);
    const QPoint origin(int(std::floor(reach.left() * ratio)), int(std::floor(reach.top() * ratio)));
    const QSize pixels(int(std::ceil(reach.right() * ratio)) - origin.x(), int(std::ceil(reach.bottom() * ratio)) - origin.y());
    if (pixels.isEmpty() || double(pixels.width()) * pixels.height() > 4e6) return paintShadowRings(p, r, cornerRadius, corners, s, alpha);
    const QPointF originPoints = QPointF(origin) / ratio;
    ShadowPicture wanted{r.size(), r.topLeft() - originPoints, cornerRadius, corners, s.color.rgba(), s.offset, s.radius, s.opacity, alpha, ratio, {}};
    static std::vector<ShadowPicture> kept;  // the last few, newest last
    auto found = std::find_if(kept.begin(), kept.end(), [&](const ShadowPicture& k) { return k.sameAs(wanted); });
    if (found == kept.end()) {
        wanted.image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        wanted.image.setDevicePixelRatio(ratio);
        wanted.image.fill(Qt::transparent);
        QPainter ip(&wanted.image);
        ip.setRenderHint(QPainter::Antialiasing);
        paintShadowRings(ip, QRectF(wanted.within, r.size()), cornerRadius, corners, s, alpha);
        ip.end();
        if (kept.size() >= 8) kept.erase(kept.begin());
        kept.push_back(std::move(wanted));
        found = kept.end() - 1;
    } else if (found != kept.end() - 1) {
        std::rotate(found, found + 1, kept.end());
        found = kept.end() - 1;
    }
    p.drawImage(originPoints, found->image);
}

} // namespace

QRectF absoluteFrame(const View* v) {
    QRectF r = v->frame();
    if (!v->superview()) return QRectF(QPointF(), r.size());
    for (const View* p = v->superview(); p; p = p->superview()) {
        r.translate(-View::Private::of(p)->boundsOrigin);
        if (p->superview()) r.translate(p->frame().topLeft());
    }
    return r;
}

int depthOf(const View* v) {
    int n = 0;
    for (const View* p = v->superview(); p; p = p->superview()) ++n;
    return n;
}

QPointF Touch::location(const View* in) const {
    return in ? rootLocation - absoluteFrame(in).topLeft() : rootLocation;
}

View::View(QWidget* parent) : View(std::make_unique<Private>(), parent) {}

View::View(std::unique_ptr<Private> data, QWidget* parent) : QWidget(parent), d(std::move(data)) {
    setAttribute(Qt::WA_NoSystemBackground);
    d->frame = QRectF(QPointF(), QSizeF(0, 0));
    d->settingGeometry = true;
    setGeometry(QRect());
    d->settingGeometry = false;
}

View::~View() {
    // The top of the tree, found through the widget parents: ancestors being destroyed are still
    // views while their destructors run, and their layout must forget this view.
    View* top = this;
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        auto* v = qobject_cast<View*>(w);
        if (!v) break;
        top = v;
    }
    d->destroying = true;
    // A tree deleted whole takes its layout with it: its views need not leave it one by one.
    if (top == this) d->engine.reset();
    // Children go first, while this view can still answer them. A child may take a sibling with it
    // (a view that owns a companion shown in its superview), so each is deleted only if still there.
    QList<QPointer<QWidget>> kids;
    for (QObject* child : children())
        if (auto* w = qobject_cast<QWidget*>(child)) kids.push_back(w);
    for (const QPointer<QWidget>& w : kids) delete w.data();
    if (top != this)
        if (auto* engine = Private::of(top)->engine.get()) engine->forgetView(this);
    for (auto& c : d->constraints) c.data()->active = false;
    for (GestureRecognizer* r : d->recognizers) detachRecognizer(r);
}

QRectF View::frame() const { return d->frame; }

namespace {
bool coversItsRectangle(const View::Private* p);
void refreshOpaque(View* v);
bool clipsToRoundedCorners(const View::Private* p);
void refreshOpaqueInside(View* v);
} // namespace

void View::setFrame(const QRectF& frame) {
    if (frame == d->frame) return;
    if (anim::inAnimationBlock() && !d->frame.isNull()) {
        const QRectF from = presentationFrame();
        anim::animateValue(this, QStringLiteral("frame"), from, frame,
                           [this](const QVariant& v) { setPresentationFrame(v.toRectF()); },
                           [this](bool) { clearPresentationFrame(); });
    }
    const bool resized = frame.size() != d->frame.size();
    d->frame = frame;
    if (!d->presentationFrame) {
        d->settingGeometry = true;
        const QRectF abs = absoluteFrame(this);
        const QRectF parentAbs = superview() ? absoluteFrame(superview()) : QRectF();
        QRect g = pixelRect(abs);
        if (superview()) g.translate(-pixelRect(parentAbs).topLeft());
        else g = QRect(geometry().topLeft(), pixelRect(QRectF(QPointF(), frame.size())).size());
        setGeometry(g);
        d->settingGeometry = false;
    }
    if (resized) setNeedsLayout();
    if (coversItsRectangle(d.get())) refreshOpaque(this);
    if (resized && clipsToRoundedCorners(d.get())) refreshOpaqueInside(this);
    View* root = rootView();
    if (auto* engine = Private::of(root)->engine.get()) engine->noteMoved(this);
    if (root != this || d->engine) root->setNeedsLayout();
    if (superview()) superview()->update();
}

QPointF View::boundsOrigin() const { return d->boundsOrigin; }

void View::setBoundsOrigin(QPointF origin) {
    if (origin == d->boundsOrigin) return;
    d->boundsOrigin = origin;
    if (auto* engine = Private::of(rootView())->engine.get()) engine->noteOriginMoved(this);
    // Only the widgets move: frames, constraints and layout are untouched by scrolling.
    for (View* s : subviews()) {
        auto* sp = Private::of(s);
        const QRectF r = sp->presentationFrame.value_or(sp->frame);
        const QRectF parentAbs = absoluteFrame(this);
        const QRectF abs = r.translated(parentAbs.topLeft() - origin);
        sp->settingGeometry = true;
        s->setGeometry(pixelRect(abs).translated(-pixelRect(parentAbs).topLeft()));
        sp->settingGeometry = false;
    }
    // Scrolled under a rounded clip, the rows at its corners leave the curve's outside to it.
    if (clipsToRoundedCorners(d.get()) || reachesRoundedClipAbove(this)) refreshOpaqueInside(this);
    update();
}

void View::setCenter(QPointF c) {
    QRectF f = d->frame;
    f.moveCenter(c);
    setFrame(f);
}

QPointF View::convertPoint(QPointF p, const View* to) const {
    const QPointF mine = absoluteFrame(this).topLeft();
    const QPointF theirs = to ? absoluteFrame(to).topLeft() : QPointF();
    return p + mine - theirs;
}

QRectF View::convertRect(const QRectF& r, const View* to) const {
    return QRectF(convertPoint(r.topLeft(), to), r.size());
}

namespace {

// A view that fills its whole rectangle with an opaque colour, upright, unscaled and at full
// opacity down from its root, tells Qt so: Qt then paints nothing of its superviews under it, where
// it would paint every ancestor's background first. A change of its own looks refreshes the view;
// a change of alpha or of superview refreshes the subtree below.
bool coversItsRectangle(const View::Private* p) {
    const QColor background = p->presentationBackground.value_or(p->background);
    return background.isValid() && background.alpha() == 255 && p->cornerRadius <= 0
           && p->presentationRotation.value_or(p->rotation) == 0 && p->presentationScale.value_or(p->scale) == 1;
}

bool atFullAlpha(const View::Private* p) { return p->presentationAlpha.value_or(p->alpha) >= 1; }

bool ancestorsAtFullAlpha(const View* v) {
    for (const View* a = v->superview(); a; a = a->superview())
        if (!atFullAlpha(View::Private::of(a))) return false;
    return true;
}

void markOpaque(View* v, bool opaque) {
    if (v->testAttribute(Qt::WA_OpaquePaintEvent) != opaque) v->setAttribute(Qt::WA_OpaquePaintEvent, opaque);
}

// A view at the corners of a rounded clip above it leaves the curve's outside to the views
// beneath, which Qt would not paint under an opaque view.
void refreshOpaqueTree(View* v, bool ancestorsOpaque) {
    const auto* p = View::Private::of(v);
    if (p->destroying) return;
    const bool full = ancestorsOpaque && atFullAlpha(p);
    markOpaque(v, full && coversItsRectangle(p) && !reachesRoundedClipAbove(v));
    for (View* s : v->subviews()) refreshOpaqueTree(s, full);
}

void refreshOpaque(View* v) {
    const auto* p = View::Private::of(v);
    markOpaque(v, atFullAlpha(p) && coversItsRectangle(p) && ancestorsAtFullAlpha(v) && !reachesRoundedClipAbove(v));
}

bool clipsToRoundedCorners(const View::Private* p) { return p->clips && p->cornerRadius > 0; }

// After a change of what a view clips its subviews to: the views inside may reach its corners or
// no longer.
void refreshOpaqueInside(View* v) {
    const bool full = atFullAlpha(View::Private::of(v)) && ancestorsAtFullAlpha(v);
    for (View* s : v->subviews()) refreshOpaqueTree(s, full);
}

// Marks `v` and every view above it as having an intrinsic size to read again: a view's size may
// follow those of the views inside it (a button's its title's). The tree's layout hears of the
// solved views newly marked, so that it reads their sizes without looking at every solved view.
// Returns the root.
View* markIntrinsicDirty(View* v) {
    QVarLengthArray<View*, 16> marked;
    View* root = v;
    for (; v; v = v->superview()) {
        root = v;
        auto* p = View::Private::of(v);
        if (!p->intrinsicDirty && p->usesConstraints) marked.push_back(v);
        p->intrinsicDirty = true;
    }
    if (auto* engine = View::Private::of(root)->engine.get())
        for (View* m : marked) engine->sizeMayHaveChanged(m);
    return root;
}

void markSubtreeIntrinsicDirty(View* v) {
    View::Private::of(v)->intrinsicDirty = true;
    for (View* s : v->subviews()) markSubtreeIntrinsicDirty(s);
}

// After an alpha change: the subtree when the view crossed full opacity, else the view alone.
void refreshOpaqueAfterAlpha(View* v, bool wasFull) {
    if (atFullAlpha(View::Private::of(v)) != wasFull) refreshOpaqueTree(v, ancestorsAtFullAlpha(v));
}

} // namespace

QColor View::backgroundColor() const { return d->background; }
void View::setBackgroundColor(const QColor& c) {
    if (c == d->background) return;
    const QColor from = d->presentationBackground.value_or(d->background);
    d->background = c;
    if (anim::inAnimationBlock())
        anim::animateValue(this, QStringLiteral("backgroundColor"), from, c,
                           [this](const QVariant& v) { setPresentationValue(QStringLiteral("backgroundColor"), v); },
                           [this](bool) { clearPresentationValue(QStringLiteral("backgroundColor")); });
    refreshOpaque(this);
    update();
    QEvent changed(backgroundColorChangedEvent());
    QCoreApplication::sendEvent(this, &changed);
}

QEvent::Type backgroundColorChangedEvent() {
    static const QEvent::Type type = QEvent::Type(QEvent::registerEventType());
    return type;
}
double View::cornerRadius() const { return d->cornerRadius; }
void View::setCornerRadius(double r) {
    const bool clipped = clipsToRoundedCorners(d.get());
    const bool changed = r != d->cornerRadius;
    d->cornerRadius = r;
    refreshOpaque(this);
    if (changed && (clipped || clipsToRoundedCorners(d.get()))) {
        refreshOpaqueInside(this);
        for (QWidget* w : findChildren<QWidget*>()) w->update();
    }
    update();
    if (superview()) superview()->update();
}
unsigned View::maskedCorners() const { return d->corners; }
void View::setMaskedCorners(unsigned corners) {
    d->corners = corners;
    update();
}
double View::borderWidth() const { return d->borderWidth; }
void View::setBorderWidth(double w) {
    d->borderWidth = w;
    update();
}
QColor View::borderColor() const { return d->borderColor; }
void View::setBorderColor(const QColor& c) {
    d->borderColor = c;
    update();
}
Shadow View::shadow() const { return d->shadow; }
void View::setShadow(const Shadow& s) {
    d->shadow = s;
    if (superview()) superview()->update();
}
void View::setShadowOpacity(double o) { auto s = d->shadow; s.opacity = o; setShadow(s); }

double View::alpha() const { return d->alpha; }
void View::setAlpha(double a) {
    a = std::clamp(a, 0.0, 1.0);
    if (a == d->alpha) return;
    const double from = presentationAlpha();
    const bool wasFull = atFullAlpha(d.get());
    d->alpha = a;
    refreshOpaqueAfterAlpha(this, wasFull);
    if (anim::inAnimationBlock())
        anim::animateValue(this, QStringLiteral("opacity"), from, a,
                           [this](const QVariant& v) { setPresentationAlpha(v.toDouble()); },
                           [this](bool) { clearPresentationAlpha(); });
    setAttribute(Qt::WA_TransparentForMouseEvents, !d->interaction || a < 0.01);
    update();
    for (QWidget* w : findChildren<QWidget*>()) w->update();
}

double View::effectiveAlpha() const {
    double a = presentationAlpha();
    for (const View* p = superview(); p; p = p->superview()) a *= p->presentationAlpha();
    return a;
}

bool View::clipsToBounds() const { return d->clips; }
void View::setClipsToBounds(bool clip) {
    if (clip == d->clips) return;
    d->clips = clip;
    if (d->cornerRadius > 0) {
        refreshOpaqueInside(this);
        for (QWidget* w : findChildren<QWidget*>()) w->update();
    }
    update();
}
double View::rotation() const { return d->rotation; }
void View::setRotation(double radians) {
    const double from = d->presentationRotation.value_or(d->rotation);
    d->rotation = radians;
    if (anim::inAnimationBlock())
        anim::animateValue(this, QStringLiteral("transform.rotation"), from, radians,
                           [this](const QVariant& v) { setPresentationValue(QStringLiteral("transform.rotation"), v); },
                           [this](bool) { clearPresentationValue(QStringLiteral("transform.rotation")); });
    refreshOpaque(this);
    update();
}
double View::scale() const { return d->scale; }
void View::setScale(double s) {
    const double from = d->presentationScale.value_or(d->scale);
    d->scale = s;
    if (anim::inAnimationBlock())
        anim::animateValue(this, QStringLiteral("transform.scale"), from, s,
                           [this](const QVariant& v) { setPresentationValue(QStringLiteral("transform.scale"), v); },
                           [this](bool) { clearPresentationValue(QStringLiteral("transform.scale")); });
    refreshOpaque(this);
    update();
}

int View::tag() const { return d->tag; }
void View::setTag(int tag) { d->tag = tag; }

View* View::viewWithTag(int tag) {
    if (d->tag == tag) return this;
    for (View* s : subviews())
        if (View* found = s->viewWithTag(tag)) return found;
    return nullptr;
}

View* View::viewNamed(const QString& name) {
    if (objectName() == name) return this;
    for (View* s : subviews())
        if (View* found = s->viewNamed(name)) return found;
    return nullptr;
}

View* View::superview() const {
    if (d && d->destroying) return nullptr;
    auto* p = qobject_cast<View*>(parentWidget());
    return p && !Private::of(p)->destroying ? p : nullptr;
}

std::vector<View*> View::subviews() const {
    std::vector<View*> list;
    for (QObject* c : children())
        if (auto* v = qobject_cast<View*>(c); v && !Private::of(v)->destroying) list.push_back(v);
    return list;
}

namespace {

LayoutEngine* rootEngine(View* v) { return View::Private::of(v->rootView())->engine.get(); }

} // namespace

void useConstraints(View* v) {
    auto* p = View::Private::of(v);
    if (p->usesConstraints) return;
    p->usesConstraints = true;
    if (auto* engine = rootEngine(v)) engine->viewUsesConstraints(v);
}

namespace {

// Qt hides a widget that changes parents. That hide belongs to the move, not to the view's owner,
// and must not be kept as the owner's choice: a view shown before the move is shown after it.
void reparent(View* v, QWidget* parent) {
    auto* p = View::Private::of(v);
    const bool hidden = p->hiddenExplicit;
    v->setParent(parent);
    p->hiddenExplicit = hidden;
    refreshOpaqueTree(v, ancestorsAtFullAlpha(v));
}

} // namespace

void View::addSubview(View* v) { insertSubview(v, int(subviews().size())); }

void View::insertSubview(View* v, int index) {
    if (!v || v == this) return;
    const bool joins = v->superview() != this;
    if (joins) {
        if (v->superview()) v->removeFromSuperview();
        // A tree that joins another leaves its own layout: the new root takes its constraints.
        Private::of(v)->engine.reset();
        reparent(v, this);
        markSubtreeIntrinsicDirty(v);
        markIntrinsicDirty(this);
        v->setVisible(!Private::of(v)->hiddenExplicit);
        if (auto* engine = rootEngine(this)) engine->subtreeAdded(v);
    }
    auto list = subviews();
    std::erase(list, v);
    index = std::clamp(index, 0, int(list.size()));
    if (index == int(list.size())) v->raise();
    else v->stackUnder(list[size_t(index)]);
    if (joins) {
        const QRectF f = v->frame();
        Private::of(v)->frame = QRectF(); // re-place the widget under its new parent
        v->setFrame(f);
        rootView()->setNeedsLayout();
        v->setNeedsLayout();
    }
    // A view already here only changes its place in the stack: its frame and layout stand.
    update();
}

void View::insertSubviewBelow(View* v, View* sibling) {
    auto list = subviews();
    // Indexes count the siblings without the view itself, as insertSubview takes them.
    std::erase(list, v);
    auto it = std::find(list.begin(), list.end(), sibling);
    insertSubview(v, it == list.end() ? 0 : int(it - list.begin()));
}

void View::insertSubviewAbove(View* v, View* sibling) {
    auto list = subviews();
    auto it = std::find(list.begin(), list.end(), sibling);
    if (it == list.end()) return addSubview(v);
    std::erase(list, v);
    it = std::find(list.begin(), list.end(), sibling);
    insertSubview(v, int(it - list.begin()) + 1);
}

void View::bringSubviewToFront(View* v) {
    if (v && v->superview() == this) v->raise();
    update();
}

void View::removeFromSuperview() {
    View* parent = superview();
    if (!parent) return;
    View* root = rootView();
    // The subtree's views and constraints leave the layout, and the constraints between it and
    // the rest of the tree end with the move.
    if (auto* engine = Private::of(root)->engine.get()) engine->subtreeRemoved(this);
    const QRectF f = d->frame;
    reparent(this, nullptr);
    d->frame = QRectF();
    setFrame(f);
    parent->update();
    root->setNeedsLayout();
}

bool View::isDescendantOf(const View* ancestor) const {
    for (const View* v = this; v; v = v->superview())
        if (v == ancestor) return true;
    return false;
}

View* View::rootView() {
    View* v = this;
    while (View* p = v->superview()) v = p;
    return v;
}

namespace {

// Marks the branch from `v` up to its root as leading to a view that needs layout. A marked view's
// ancestors are marked too, so the walk stops at the first one marked already.
void markBranchForLayout(View* v) {
    for (; v; v = v->superview()) {
        auto* p = View::Private::of(v);
        if (p->subtreeNeedsLayout) return;
        p->subtreeNeedsLayout = true;
    }
}

} // namespace

void View::setNeedsLayout() {
    View* root = markIntrinsicDirty(this);
    d->needsLayout = true;
    markBranchForLayout(superview());
    // A pass running on the tree takes the mark in its next round (the engine's own frame writes
    // mark views as they go): asking for another pass would have it find nothing to do.
    if (!Private::of(root)->layoutPasses) QCoreApplication::postEvent(root, new QEvent(QEvent::LayoutRequest));
}

bool View::needsLayout() const { return d->needsLayout; }

namespace {

bool layoutTree(View* v) {
    auto* p = View::Private::of(v);
    if (!p->needsLayout && !p->subtreeNeedsLayout) return false;
    p->subtreeNeedsLayout = false;
    bool ran = false;
    if (p->needsLayout) {
        p->needsLayout = false;
        v->layoutSubviews();
        ran = true;
    }
    for (View* s : v->subviews()) ran |= layoutTree(s);
    return ran;
}

bool treeUsesConstraints(View* v) {
    if (View::Private::of(v)->usesConstraints || !View::Private::of(v)->constraints.empty()) return true;
    for (View* s : v->subviews())
        if (treeUsesConstraints(s)) return true;
    return false;
}

} // namespace

void View::layoutIfNeeded() {
    View* root = rootView();
    auto* rp = Private::of(root);
    if (!rp->engine && treeUsesConstraints(root)) rp->engine = std::make_unique<LayoutEngine>(root);
    // Solving moves frames, moved frames run layoutSubviews, which may move what constraints
    // read: a few rounds settle it.
    ++rp->layoutPasses;
    for (int round = 0; round < 8; ++round) {
        bool changed = rp->engine && rp->engine->update();
        changed |= layoutTree(root);
        if (!changed) break;
    }
    --rp->layoutPasses;
    // What is still marked (the rounds ran out, or a mark came in a round that changed nothing)
    // waits for a pass of its own, as a mark made outside a pass does.
    if (!rp->layoutPasses && (rp->needsLayout || rp->subtreeNeedsLayout || (rp->engine && rp->engine->hasChanges())))
        QCoreApplication::postEvent(root, new QEvent(QEvent::LayoutRequest));
}

void View::invalidateIntrinsicContentSize() {
    markIntrinsicDirty(this);
    View* root = rootView();
    if (Private::of(root)->engine || d->usesConstraints) root->setNeedsLayout();
}

QSizeF View::sizeThatFits(QSizeF) const {
    const QSizeF s = intrinsicContentSize();
    return QSizeF(std::max(0.0, s.width()), std::max(0.0, s.height()));
}

void View::sizeToFit() {
    QRectF f = d->frame;
    f.setSize(sizeThatFits(QSizeF(1e6, 1e6)));
    setFrame(f);
}

float View::contentHuggingPriority(Axis a) const { return d->hugging[int(a)]; }
void View::setContentHuggingPriority(float p, Axis a) {
    d->hugging[int(a)] = p;
    invalidateIntrinsicContentSize();
}
float View::compressionResistancePriority(Axis a) const { return d->compression[int(a)]; }
void View::setCompressionResistancePriority(float p, Axis a) {
    d->compression[int(a)] = p;
    invalidateIntrinsicContentSize();
}

void View::removeConstraints() {
    auto* engine = rootEngine(this);
    for (auto& c : d->constraints) {
        if (!c.data()->active) continue;
        c.data()->active = false;
        if (engine) engine->constraintToggled(c);
    }
    d->constraints.clear();
    rootView()->setNeedsLayout();
}

std::vector<LayoutConstraint> View::constraints() const {
    std::vector<LayoutConstraint> list;
    for (const auto& c : d->constraints)
        if (c.isActive()) list.push_back(c);
    return list;
}

bool View::usesConstraints() const { return d->usesConstraints; }

LayoutGuide* View::safeAreaLayoutGuide() {
    if (!d->safeArea) d->safeArea = std::make_unique<LayoutGuide>(this);
    return d->safeArea.get();
}

Insets View::safeAreaInsets() const {
    const View* root = this;
    while (root->superview()) root = root->superview();
    if (root == this) return {};
    // The part of the root's safe-area insets that this view overlaps. An edge of the root with
    // no inset covers nothing, and a view wholly outside the root (a page waiting beside the
    // screen) overlaps none of it.
    const Insets rootInsets = root->safeAreaInsets();
    const QRectF abs = absoluteFrame(this);
    const QRectF whole(QPointF(), root->frame().size());
    if (abs.left() >= whole.right() || abs.right() < 0 || abs.top() >= whole.bottom() || abs.bottom() < 0) return {};
    const QRectF safe = whole.adjusted(rootInsets.left, rootInsets.top, -rootInsets.right, -rootInsets.bottom);
    const auto part = [](double inset, double overlap) { return inset > 0 ? std::max(0.0, overlap) : 0.0; };
    return {part(rootInsets.top, safe.top() - abs.top()), part(rootInsets.left, safe.left() - abs.left()),
            part(rootInsets.bottom, abs.bottom() - safe.bottom()), part(rootInsets.right, abs.right() - safe.right())};
}

LayoutDirection View::semanticDirection() const { return d->direction; }

void View::setSemanticDirection(LayoutDirection dir) {
    d->direction = dir;
    if (dir == LayoutDirection::Inherit) unsetLayoutDirection();
    else setLayoutDirection(dir == LayoutDirection::RightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
}

bool View::isRightToLeft() const { return layoutDirection() == Qt::RightToLeft; }

bool View::isUserInteractionEnabled() const { return d->interaction; }

void View::setUserInteractionEnabled(bool on) {
    d->interaction = on;
    setAttribute(Qt::WA_TransparentForMouseEvents, !on || d->alpha < 0.01);
}

View* View::hitTest(QPointF p) {
    if (d->hiddenExplicit || !d->interaction || d->alpha < 0.01) return nullptr;
    if (!pointInside(p)) return nullptr;
    auto list = subviews();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        View* s = *it;
        if (View* hit = s->hitTest(p + d->boundsOrigin - s->frame().topLeft())) return hit;
    }
    return this;
}

bool View::pointInside(QPointF p) const { return bounds().contains(p); }

void View::touchesBegan(const Touch& t) {
    if (View* s = superview()) s->touchesBegan(t);
}
void View::touchesMoved(const Touch& t) {
    if (View* s = superview()) s->touchesMoved(t);
}
void View::touchesEnded(const Touch& t) {
    if (View* s = superview()) s->touchesEnded(t);
}
void View::touchesCancelled(const Touch& t) {
    if (View* s = superview()) s->touchesCancelled(t);
}

void View::addGestureRecognizer(GestureRecognizer* r) {
    if (std::find(d->recognizers.begin(), d->recognizers.end(), r) != d->recognizers.end()) return;
    d->recognizers.push_back(r);
    attachRecognizer(r, this);
}

void View::removeGestureRecognizer(GestureRecognizer* r) {
    if (std::erase(d->recognizers, r)) detachRecognizer(r);
}

std::vector<GestureRecognizer*> View::gestureRecognizers() const { return d->recognizers; }

QRectF View::presentationFrame() const { return d->presentationFrame.value_or(d->frame); }

void View::setPresentationFrame(const QRectF& r) {
    d->presentationFrame = r;
    QRectF abs = r;
    QRect parentPx;
    if (View* s = superview()) {
        abs.translate(absoluteFrame(s).topLeft() - Private::of(s)->boundsOrigin);
        parentPx = pixelRect(absoluteFrame(s));
    }
    d->settingGeometry = true;
    setGeometry(pixelRect(abs).translated(-parentPx.topLeft()));
    d->settingGeometry = false;
}

void View::clearPresentationFrame() {
    if (!d->presentationFrame) return;
    d->presentationFrame.reset();
    const QRectF f = d->frame;
    d->frame = QRectF();
    setFrame(f);
}

double View::presentationAlpha() const { return d->presentationAlpha.value_or(d->alpha); }

void View::setPresentationAlpha(double a) {
    const bool wasFull = atFullAlpha(d.get());
    d->presentationAlpha = a;
    refreshOpaqueAfterAlpha(this, wasFull);
    update();
    for (QWidget* w : findChildren<QWidget*>()) w->update();
}

void View::clearPresentationAlpha() {
    if (!d->presentationAlpha) return;
    const bool wasFull = atFullAlpha(d.get());
    d->presentationAlpha.reset();
    refreshOpaqueAfterAlpha(this, wasFull);
    update();
    for (QWidget* w : findChildren<QWidget*>()) w->update();
}

QVariant View::valueForKeyPath(const QString& k) const {
    if (k == QLatin1String("opacity")) return presentationAlpha();
    if (k == QLatin1String("frame")) return presentationFrame();
    if (k == QLatin1String("backgroundColor")) return d->presentationBackground.value_or(d->background);
    if (k == QLatin1String("transform.rotation") || k == QLatin1String("transform.rotation.z"))
        return d->presentationRotation.value_or(d->rotation);
    if (k == QLatin1String("transform.scale")) return d->presentationScale.value_or(d->scale);
    return {};
}

void View::setPresentationValue(const QString& k, const QVariant& v) {
    if (k == QLatin1String("opacity")) return setPresentationAlpha(v.toDouble());
    if (k == QLatin1String("frame")) return setPresentationFrame(v.toRectF());
    if (k == QLatin1String("backgroundColor")) d->presentationBackground = v.value<QColor>();
    else if (k == QLatin1String("transform.rotation") || k == QLatin1String("transform.rotation.z"))
        d->presentationRotation = v.toDouble();
    else if (k == QLatin1String("transform.scale")) d->presentationScale = v.toDouble();
    refreshOpaque(this);
    update();
}

void View::clearPresentationValue(const QString& k) {
    if (k == QLatin1String("opacity")) return clearPresentationAlpha();
    if (k == QLatin1String("frame")) return clearPresentationFrame();
    if (k == QLatin1String("backgroundColor")) d->presentationBackground.reset();
    else if (k == QLatin1String("transform.rotation") || k == QLatin1String("transform.rotation.z"))
        d->presentationRotation.reset();
    else if (k == QLatin1String("transform.scale")) d->presentationScale.reset();
    refreshOpaque(this);
    update();
}

void View::draw(QPainter&, const QRectF&) {}

namespace {

// The pixels of the ends of rounded backgrounds, kept per shape and colour: a list's rows repaint
// the same rounded boxes (a percent badge, a lever tag) every frame of a price flash, and each end
// went through the rasterizer, and through the painting thread pool for every box of some height,
// to give the same pixels again. An end is kept as the antialiased path leaves it on a clear
// picture and laid over the view with the painter's own blend, which gives the pixels the path
// gives there; only where that holds (the raster engine, the normal blend, full opacity, a scale
// without rotation, the end on whole device pixels) is it used.
// A view's rounded outline, made the first time a paint needs it: most paints of a rounded view
// lay kept pixels and need none.
struct RoundedShape {
    RoundedShape(const QRectF& rect, double radius, unsigned corners) : rect(rect), radius(radius), corners(corners) {}
    QRectF rect;
    double radius;
    unsigned corners;
    const QPainterPath& outline() const {
        if (!path) path = roundedPath(rect, radius, corners);
        return *path;
    }

private:
    mutable std::optional<QPainterPath> path;
};

namespace RoundedEnds {

struct Key {
    QSizeF size;
    double radius;
    unsigned corners;
    double scale;
    int which;
    quint64 colour;
    bool operator==(const Key&) const = default;
};

struct KeyHash {
    size_t operator()(const Key& k) const {
        return qHashMulti(0, k.size.width(), k.size.height(), k.radius, k.corners, k.scale, k.which, k.colour);
    }
};

constexpr size_t kKept = 64;

bool onWholeDevicePixels(const QRectF& r) {
    const auto whole = [](double v) { return v == std::round(v); };
    return whole(r.left()) && whole(r.top()) && whole(r.right()) && whole(r.bottom());
}

// Draws end `which` (0 the first, 1 the second) of `shape` filled with `colour` within `end` from
// the kept pixels; false where they would not be the path's own, and the caller fills the path.
bool draw(QPainter& p, const QRectF& end, const RoundedShape& shape, const QColor& colour, int which) {
    if (!p.paintEngine() || p.paintEngine()->type() != QPaintEngine::Raster || p.opacity() != 1
        || p.compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    const QTransform t = p.deviceTransform();
    if (t.type() > QTransform::TxScale || t.m11() <= 0 || t.m11() != t.m22()) return false;
    const QRectF device = t.mapRect(end);
    const double scale = t.m11();
    const QRectF scaledEnd(end.topLeft() * scale, end.size() * scale);
    if (!onWholeDevicePixels(device) || !onWholeDevicePixels(scaledEnd)) return false;
    static std::unordered_map<Key, QImage, KeyHash> kept;
    static std::vector<Key> order;  // oldest first
    const Key key{shape.rect.size(), shape.radius, shape.corners, scale, which, colour.rgba64()};
    auto it = kept.find(key);
    if (it == kept.end()) {
        if (kept.size() >= kKept) {
            kept.erase(order.front());
            order.erase(order.begin());
        }
        QImage pixels(scaledEnd.size().toSize(), QImage::Format_ARGB32_Premultiplied);
        pixels.fill(Qt::transparent);
        QPainter painter(&pixels);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setTransform(QTransform(scale, 0, 0, scale, -scaledEnd.left(), -scaledEnd.top()));
        painter.setClipRect(end);
        painter.fillPath(shape.outline(), colour);
        painter.end();
        it = kept.emplace(key, std::move(pixels)).first;
        order.push_back(key);
    }
    p.drawImage(end, it->second);
    return true;
}

} // namespace RoundedEnds

// Fills `r`, on whole pixels, with its corners rounded as `shape` within `band` of each side. The
// two bands that hold the corners, at the ends of the shorter side (the ends of a floating
// capsule bar, the top and bottom of a tall card), are filled as the path (or laid from the pixels
// kept of it); what lies between them
// is filled without antialiasing, an opaque colour as a block of memory, where the antialiased
// path went through the rasterizer line by line (and through the painting thread pool for a large
// view). False when the corners leave nothing between the bands.
bool fillOnWholePixels(QPainter& p, const QRectF& r, double band, const RoundedShape& shape, const QColor& colour) {
    const bool atTheSides = r.height() < r.width();
    if (2 * band > (atTheSides ? r.width() : r.height())) return false;
    const QRectF middle = atTheSides ? r.adjusted(band, 0, -band, 0) : r.adjusted(0, band, 0, -band);
    if (band > 0) {
        const QRectF endRects[] = {atTheSides ? QRectF(r.left(), r.top(), band, r.height()) : QRectF(r.left(), r.top(), r.width(), band),
                                   atTheSides ? QRectF(middle.right(), r.top(), band, r.height()) : QRectF(r.left(), middle.bottom(), r.width(), band)};
        for (int which = 0; which < 2; ++which) {
            const QRectF& end = endRects[which];
            if (RoundedEnds::draw(p, end, shape, colour, which)) continue;
            p.save();
            p.setClipRect(end, Qt::IntersectClip);
            p.fillPath(shape.outline(), colour);
            p.restore();
        }
    }
    if (!middle.isEmpty()) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillRect(middle, colour);
        p.setRenderHint(QPainter::Antialiasing);
    }
    return true;
}

} // namespace

namespace {

// Calls `each` for the shown subviews of `v` that cast a shadow, which `v` paints under all its
// subviews (a shadow lies outside its view), in stacking order; says whether there was one. The
// children are read as they stand: a paint makes no list of them.
template <class Each>
bool eachShadowedSubview(const View* v, Each each) {
    bool any = false;
    for (QObject* child : v->children()) {
        auto* s = qobject_cast<View*>(child);
        const View::Private* sp = s ? View::Private::of(s) : nullptr;
        if (!sp || sp->destroying || sp->hiddenExplicit || sp->shadow.opacity <= 0) continue;
        any = true;
        each(s, sp);
    }
    return any;
}

} // namespace

void View::paintEvent(QPaintEvent* e) {
    // A plain view with no fill, no border and no shadow below a subview paints nothing: it
    // spares opening a painter (a list's cells hold several such views).
    // The exact class only: a subclass may draw (and need not declare a meta-object of its own).
    if (typeid(*this) == typeid(View)) {
        const QColor background = d->presentationBackground.value_or(d->background);
        if ((!background.isValid() || background.alpha() == 0) && d->borderWidth <= 0
            && !eachShadowedSubview(this, [](View*, const Private*) {}))
            return;
    }
    // What the view paints of itself: its subviews' shadows, background, content and border.
    const auto paintContent = [this](QPainter& p) {
        const double alpha = effectiveAlpha();
        eachShadowedSubview(this, [&](View* s, const Private* sp) {
            paintShadow(p, s->presentationFrame(), sp->cornerRadius, sp->corners, sp->shadow, alpha * s->presentationAlpha());
        });
        p.setOpacity(alpha);
        const QRectF r(QPointF(), QSizeF(width(), height()));
        const double rotation = d->presentationRotation.value_or(d->rotation);
        const double scale = d->presentationScale.value_or(d->scale);
        if (rotation != 0 || scale != 1) {
            p.translate(r.center());
            p.rotate(rotation * 180.0 / M_PI);
            p.scale(scale, scale);
            p.translate(-r.center());
        }
        const bool rounded = d->cornerRadius > 0;
        const RoundedShape shape{r, d->cornerRadius, d->corners};
        const QColor background = d->presentationBackground.value_or(d->background);
        if (background.isValid() && background.alpha() > 0) {
            const double band = rounded ? std::ceil(std::min({d->cornerRadius, r.width() / 2, r.height() / 2})) : 0;
            if (rotation != 0 || scale != 1 || !fillOnWholePixels(p, r, band, shape, background))
                p.fillPath(rounded ? shape.outline() : roundedPath(r, 0, d->corners), background);
        }
        p.save();
        if (d->clips && rounded && !clearOfCorners(drawnArea(r), r, d->cornerRadius, d->corners)) p.setClipPath(shape.outline(), Qt::IntersectClip);
        draw(p, r);
        p.restore();
        if (d->borderWidth > 0) {
            const double w = d->borderWidth;
            QPen pen(d->borderColor, w);
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            p.drawPath(roundedPath(r.adjusted(w / 2, w / 2, -w / 2, -w / 2), std::max(0.0, d->cornerRadius - w / 2),
                                   d->corners));
        }
    };
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const std::optional<RoundedClip> clip = roundedClipAbove(this);
    if (!clip) {
        paintContent(p);
        return;
    }
    // Come to the corner without a change of its own frame (a row scrolled or slid there): the
    // views beneath paint the curve's outside from the next paint on.
    if (testAttribute(Qt::WA_OpaquePaintEvent)) {
        markOpaque(this, false);
        if (View* s = superview()) s->update(geometry());
    }
    paintWithinRoundedClip(p, rect(), e->region(), *clip, paintContent);
}

bool View::event(QEvent* e) {
    switch (e->type()) {
    case QEvent::LayoutRequest:
        if (!superview()) layoutIfNeeded();
        return true;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        if (dispatchTouch(this, static_cast<QTouchEvent*>(e))) return true;
        break;
    case QEvent::ChildAdded:
        // A view made with this one as its parent, or given it, needs its first layout.
        markBranchForLayout(this);
        break;
    case QEvent::LayoutDirectionChange:
        if (auto* engine = Private::of(rootView())->engine.get()) engine->setDirectionChanged();
        setNeedsLayout();
        update();
        break;
    default: break;
    }
    return QWidget::event(e);
}

void View::setVisible(bool visible) {
    if (!d->destroying) d->hiddenExplicit = !visible;
    // A view out of any hierarchy only remembers that it is shown; it appears with its next
    // superview. Only views standing for a screen open a window of their own.
    if (visible && !parentWidget() && !d->opensWindow) return;
    const bool wasHidden = isHidden();
    QWidget::setVisible(visible);
    // Hiding a hidden view (a badge told on every quote that its count is still "0") repaints nothing.
    if (isHidden() == wasHidden) return;
    if (View* s = superview()) s->update();
}

void View::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // Top-level windows resized from outside take the new size as their frame.
    if (!d->settingGeometry && !superview() && !d->presentationFrame && e->size() != pixelRect(bounds()).size())
        setFrame(QRectF(d->frame.topLeft(), QSizeF(e->size())));
}

void View::mousePressEvent(QMouseEvent* e) { dispatchMouse(this, e); }
void View::mouseMoveEvent(QMouseEvent* e) { dispatchMouse(this, e); }
void View::mouseReleaseEvent(QMouseEvent* e) { dispatchMouse(this, e); }
void View::wheelEvent(QWheelEvent* e) { dispatchWheel(this, e); }

// Declared with the animations (kit/anim/Animate.h), defined beside the views so that the animator
// needs no more of them.
void addAnimation(View* view, const QString& key, const BasicAnimation& animation, std::function<void(bool)> completion) {
    const QString slot = QStringLiteral("explicit:") + key;
    anim::cancel(view, slot);
    const QVariant from = animation.from.isValid() ? animation.from : view->valueForKeyPath(animation.keyPath);
    QPointer<View> target(view);
    const QString path = animation.keyPath;
    const bool removeAtEnd = animation.removedOnCompletion;
    anim::animateExplicitly(
        view, slot, from, animation,
        [target, path](const QVariant& v) {
            if (target) target->setPresentationValue(path, v);
        },
        [target, path, removeAtEnd, completion](bool finished) {
            if (target && (removeAtEnd || !finished)) target->clearPresentationValue(path);
            if (completion) completion(finished);
        });
}

void removeAnimation(View* view, const QString& key) { anim::cancel(view, QStringLiteral("explicit:") + key); }

bool hasAnimation(View* view, const QString& key) { return anim::isAnimating(view, QStringLiteral("explicit:") + key); }

} // namespace kit

#include "moc_View.cpp"
