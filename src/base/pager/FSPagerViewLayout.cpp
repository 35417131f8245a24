/*
 * Places equal-sized items at a fixed pitch along one axis and works out by arithmetic where an
 * item sits, which items meet a rectangle and where a scroll stops. Preparation copies the
 * carousel's settings and derives the geometry that the later queries share, so it has to come
 * first. An item starts as a plain frame, gets its position relative to the visible centre, then
 * the transformer's effect, and is finally flattened to the collection view's 2D attributes.
 * Without a carousel around it, preparation does nothing and the collection view's item queries
 * come back empty.
 */
#include "base/pager/FSPagerViewLayout.h"

#include "base/pager/FSPagerView.h"
#include "base/pager/FSPagerViewTransformer.h"
#include "kit/collection/CollectionView.h"
#include "kit/device/DeviceOrientation.h"
#include "sys/Notification.h"
#include "sys/NotificationCenter.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

double along(QPointF p, ScrollDirection d) { return d == ScrollDirection::horizontal ? p.x() : p.y(); }
double along(QSizeF s, ScrollDirection d) { return d == ScrollDirection::horizontal ? s.width() : s.height(); }
QPointF onAxis(QPointF p, double v, ScrollDirection d) {
    return d == ScrollDirection::horizontal ? QPointF(v, p.y()) : QPointF(p.x(), v);
}

// The collection view places items by a 2D transform about their centre: a 3D effect gives its
// projected centre shift and scale.
kit::CollectionViewLayoutAttributes toKit(const FSPagerViewLayoutAttributes& a) {
    auto k = kit::CollectionViewLayoutAttributes::forCell(a.indexPath, a.frame());
    k.alpha = a.alpha;
    k.zIndex = a.zIndex;
    if (a.hasTransform3D) {
        // The origin is the item's centre and map() divides by w, so `c` is the centre's shift
        // after perspective. The scale compares the projected half width with the real one: at
        // width 200, an edge landing 50 sideways from the centre gives 0.5, used on both axes. A
        // zero width skips the division.
        const QVector3D c = a.transform3D.map(QVector3D(0, 0, 0));
        const QVector3D edge = a.transform3D.map(QVector3D(float(a.size.width() / 2), 0, 0));
        const double scale = a.size.width() > 0 ? std::abs(edge.x() - c.x()) / (a.size.width() / 2) : 1;
        k.transform = QTransform(scale, 0, 0, scale, c.x(), c.y());
    } else {
        k.transform = a.transform;
    }
    return k;
}

} // namespace

FSPagerViewLayout::FSPagerViewLayout()
    : m_orientationObserver(sys::NotificationCenter::defaultCenter().addObserver(
          kit::deviceOrientationDidChangeNotification, [this](const sys::Notification&) { deviceOrientationChanged(); })) {}

// The registered callback holds `this`, so it must be gone before the layout is.
FSPagerViewLayout::~FSPagerViewLayout() { sys::NotificationCenter::defaultCenter().removeObserver(m_orientationObserver); }

FSPagerViewLayout::FSPagerViewLayout(const FSPagerViewLayout& other)
    : FSPagerViewLayout() {
    *this = other;
}

// The observer id is deliberately left out of the assignment: with another layout's id, the
// destructor would remove that layout's registration and leave its own behind.
FSPagerViewLayout& FSPagerViewLayout::operator=(const FSPagerViewLayout& other) {
    kit::CollectionViewLayout::operator=(other);
    FSPagerViewLayoutGeometry::operator=(other);
    return *this;
}

void FSPagerViewLayout::deviceOrientationChanged() {
    FSPagerView* pager = owningPager();
    // isNull() holds when both sides are zero, the case in which items follow the view's size and
    // the old offset no longer centres one.
    if (pager && pager->itemSize().isNull()) recentreBounds();
}

FSPagerView* FSPagerViewLayout::owningPager() const {
    kit::CollectionView* cv = collectionView();
    kit::View* content = cv ? cv->superview() : nullptr;
    return content ? qobject_cast<FSPagerView*>(content->superview()) : nullptr;
}

void FSPagerViewLayout::prepare() {
    FSPagerView* pager = owningPager();
    if (!pager) return;
    // Bounds changes invalidate this layout, so preparation can recur while scrolling. Leaving
    // early keeps the carousel's settings from being read again, and re-centring only after a real
    // recomputation keeps the user's scroll from being pulled back.
    if (!needsReprepare && collectionView()->frame().size() == collectionViewSize) return;
    if (prepare(pager->layoutInput())) recentreBounds();
}

void FSPagerViewLayout::recentreBounds() {
    FSPagerView* pager = owningPager();
    if (!pager) return;
    // With 5 items there are 6553 endless sections; the middle one, 3276, leaves 16380 items in
    // front of it.
    const int section = pager->isInfinite() ? numberOfSections / 2 : 0;
    collectionView()->setContentOffset(contentOffsetCentring(kit::IndexPath::forItem(pager->currentIndex, section)));
}

std::vector<kit::CollectionViewLayoutAttributes> FSPagerViewLayout::layoutAttributesForElements(const QRectF& rect) const {
    std::vector<kit::CollectionViewLayoutAttributes> out;
    FSPagerView* pager = owningPager();
    if (!pager) return out;
    // Left empty without a transformer; position and z order then keep their defaults of zero.
    std::function<void(FSPagerViewLayoutAttributes&)> effect;
    if (auto* t = pager->transformer())
        effect = [t, pager](FSPagerViewLayoutAttributes& a) { t->applyEffect(a, pager->effectContext()); };
    for (const auto& a : attributesInRect(rect, collectionView()->visibleRect().center(), effect)) out.push_back(toKit(a));
    return out;
}

std::optional<kit::CollectionViewLayoutAttributes> FSPagerViewLayout::layoutAttributesForItem(kit::IndexPath path) const {
    FSPagerView* pager = owningPager();
    if (!pager || numberOfItems <= 0 || path.item() < 0 || path.item() >= numberOfItems || path.section < 0 ||
        path.section >= numberOfSections)
        return std::nullopt;
    auto a = attributesForItem(path);
    if (auto* t = pager->transformer()) {
        // The effect reads the position, so it must be set first. These are the same steps as for
        // a rectangle, which keeps both answers for one item equal.
        applyPosition(a, collectionView()->visibleRect().center());
        t->applyEffect(a, pager->effectContext());
    }
    return toKit(a);
}

QPointF FSPagerViewLayout::targetContentOffset(QPointF proposed, QPointF velocity) const {
    FSPagerView* pager = owningPager();
    if (!pager) return proposed;
    return targetContentOffset(proposed, velocity, collectionView()->contentOffset(), pager->decelerationDistance);
}

bool FSPagerViewLayout::prepare(const Input& in) {
    if (!needsReprepare && in.collectionViewSize == collectionViewSize) return false;
    needsReprepare = false;
    collectionViewSize = in.collectionViewSize;
    numberOfSections = in.numberOfSections;
    numberOfItems = in.numberOfItems;
    // The view's size stands in only when neither side is positive; an item size with one positive
    // side is taken as it is.
    actualItemSize = (in.itemSize.width() <= 0 && in.itemSize.height() <= 0) ? in.collectionViewSize : in.itemSize;
    actualInteritemSpacing = in.interitemSpacing;
    scrollDirection = in.scrollDirection;
    const double extent = along(actualItemSize, scrollDirection);
    // A view of 300 with items of 200 and a spacing of 10 gives a margin of 50 and a pitch of 210.
    // Three items in one section then need 2 * 50 + 10 * 2 + 200 * 3 = 720.
    leadingSpacing = (along(collectionViewSize, scrollDirection) - extent) * 0.5;
    itemSpacing = extent + actualInteritemSpacing;
    const double n = double(numberOfItems) * numberOfSections;
    const double length = 2 * leadingSpacing + actualInteritemSpacing * (n - 1) + extent * n;
    contentSize = scrollDirection == ScrollDirection::horizontal
                      ? QSizeF(length, collectionViewSize.height())
                      : QSizeF(collectionViewSize.width(), length);
    return true;
}

QRectF FSPagerViewLayout::itemFrame(long long i) const {
    if (scrollDirection == ScrollDirection::horizontal)
        return {QPointF(leadingSpacing + itemSpacing * double(i),
                        (collectionViewSize.height() - actualItemSize.height()) * 0.5),
                actualItemSize};
    return {QPointF((collectionViewSize.width() - actualItemSize.width()) * 0.5, leadingSpacing + itemSpacing * double(i)),
            actualItemSize};
}

// The margin cancels out along the axis, leaving the flat index times the pitch: 420 for index 2
// at a pitch of 210. Across the axis the offset is 0.
QPointF FSPagerViewLayout::contentOffsetCentring(kit::IndexPath path) const {
    const QRectF f = itemFrame(flatIndex(path));
    if (scrollDirection == ScrollDirection::horizontal)
        return {f.x() - (collectionViewSize.width() * 0.5 - actualItemSize.width() * 0.5), 0};
    return {0, f.y() - (collectionViewSize.height() * 0.5 - actualItemSize.height() * 0.5)};
}

FSPagerViewLayoutAttributes FSPagerViewLayout::attributesForItem(kit::IndexPath path) const {
    FSPagerViewLayoutAttributes a;
    a.indexPath = path;
    a.center = itemFrame(flatIndex(path)).center();
    a.size = actualItemSize;
    return a;
}

void FSPagerViewLayout::applyPosition(FSPagerViewLayoutAttributes& a, QPointF boundsCenter) const {
    // One unit is one pitch: an item centred at 570, seen from 360 with a pitch of 210, is at 1. A
    // zero pitch yields infinity or NaN, which must not reach the integer conversion below. Items
    // further along the axis get a lower z index.
    a.position = (along(a.center, scrollDirection) - along(boundsCenter, scrollDirection)) / itemSpacing;
    a.zIndex = numberOfItems - (long long)std::trunc(std::isfinite(a.position) ? a.position : 0);
}

std::vector<FSPagerViewLayoutAttributes> FSPagerViewLayout::attributesInRect(
    const QRectF& rect, QPointF boundsCenter, const std::function<void(FSPagerViewLayoutAttributes&)>& effect) const {
    std::vector<FSPagerViewLayoutAttributes> out;
    // The negated test also catches a NaN pitch; a positive one is needed for the division and for
    // the loop to advance.
    if (!(itemSpacing > 0) || rect.isEmpty() || numberOfItems <= 0) return out;
    const QRectF r = rect.intersected(QRectF(QPointF(), contentSize));
    if (r.isEmpty()) return out;
    const auto d = scrollDirection;
    const double rMin = d == ScrollDirection::horizontal ? r.left() : r.top();
    const double rMax = d == ScrollDirection::horizontal ? r.right() : r.bottom();
    // Jumps straight to the first candidate: from 300, with margin 50 and pitch 210, 250 / 210
    // truncates to 1. A rectangle starting inside the leading margin gives a negative quotient,
    // hence the floor of 0.
    long long i = std::max<long long>((long long)std::trunc((rMin - leadingSpacing) / itemSpacing), 0);
    double origin = leadingSpacing + double(i) * itemSpacing;
    // The second term is the last item's origin: 720 - 200 - 50 = 470 in the example above.
    const double lastEdge = std::min(rMax, along(contentSize, d) - along(actualItemSize, d) - leadingSpacing);
    const long long total = (long long)numberOfItems * numberOfSections;
    // `origin` grows by repeated addition, so rounding can push it slightly past the limit. The
    // relative tolerance keeps the last item from being dropped, and `total` bounds the index
    // regardless.
    while (i < total && origin - lastEdge <= std::max(100.0 * std::numeric_limits<double>::epsilon() *
                                                          std::abs(origin + lastEdge),
                                                      std::numeric_limits<double>::min())) {
        // With 3 items per section, flat index 7 becomes item 1 of section 2.
        auto a = attributesForItem(kit::IndexPath::forItem(int(i % numberOfItems), int(i / numberOfItems)));
        if (effect) {
            applyPosition(a, boundsCenter);
            effect(a);
        }
        out.push_back(a);
        ++i;
        origin += itemSpacing;
    }
    return out;
}

QPointF FSPagerViewLayout::targetContentOffset(QPointF proposed, QPointF velocity, QPointF current,
                                               unsigned decelerationDistance) const {
    if (!(itemSpacing > 0)) return proposed;
    const auto d = scrollDirection;
    const double p = along(proposed, d), v = along(velocity, d), o = along(current, d), s = itemSpacing;
    const double maxReal = std::numeric_limits<double>::max();
    double target;
    if (decelerationDistance == 0) {
        // A quick flick biases the rounding by 0.35 page: a proposal at 1.2 pages goes to 2
        // forwards and stays at 1 backwards.
        if (std::abs(v) >= 0.3)
            target = std::round(p / s + 0.35 * (v >= 0 ? 1 : -1)) * s;
        else
            target = std::round(p / s) * s;
    } else {
        // Flicks count from the current offset, not the proposed one. At 1.2 pages, distance 1
        // stops at page 2 forwards or 1 backwards; distance 2 goes one page further. Slow or
        // infinite velocities round the proposal to the nearest page.
        const double extra = double(decelerationDistance) - 1;
        if (v >= 0.3 && v <= maxReal)
            target = std::ceil(o / s + extra) * s;
        else if (v <= -0.3 && v >= -maxReal)
            target = std::floor(o / s - extra) * s;
        else
            target = std::round(p / s) * s;
    }
    // std::clamp needs an upper bound no lower than the lower one, so content shorter than a pitch
    // is held at 0.
    target = std::clamp(target, 0.0, std::max(0.0, along(contentSize, d) - s));
    return onAxis(proposed, target, d);
}

int FSPagerViewLayout::sectionsFor(int items, bool isInfinite, bool removesLoop) {
    if (items < 1) return 0;
    if (!isInfinite || (items == 1 && removesLoop)) return 1;
    // Integer division keeps the endless strip within 32767 items: 5 items give 6553 sections,
    // 32765 in all.
    return 32767 / items;
}
