#include "base/pager/FSPagerViewLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

double along(QPointF p, ScrollDirection d) { return d == ScrollDirection::horizontal ? p.x() : p.y(); }
double along(QSizeF s, ScrollDirection d) { return d == ScrollDirection::horizontal ? s.width() : s.height(); }
QPointF onAxis(QPointF p, double v, ScrollDirection d) {
    return d == ScrollDirection::horizontal ? QPointF(v, p.y()) : QPointF(p.x(), v);
}

} // namespace

bool FSPagerViewLayout::prepare(const Input& in) {
    if (!needsReprepare && in.collectionViewSize == collectionViewSize) return false;
    needsReprepare = false;
    collectionViewSize = in.collectionViewSize;
    numberOfSections = in.numberOfSections;
    numberOfItems = in.numberOfItems;
    actualItemSize = (in.itemSize.width() <= 0 && in.itemSize.height() <= 0) ? in.collectionViewSize : in.itemSize;
    actualInteritemSpacing = in.interitemSpacing;
    scrollDirection = in.scrollDirection;
    const double extent = along(actualItemSize, scrollDirection);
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
    a.position = (along(a.center, scrollDirection) - along(boundsCenter, scrollDirection)) / itemSpacing;
    a.zIndex = numberOfItems - (long long)std::trunc(std::isfinite(a.position) ? a.position : 0);
}

std::vector<FSPagerViewLayoutAttributes> FSPagerViewLayout::attributesInRect(
    const QRectF& rect, QPointF boundsCenter, const std::function<void(FSPagerViewLayoutAttributes&)>& effect) const {
    std::vector<FSPagerViewLayoutAttributes> out;
    if (!(itemSpacing > 0) || rect.isEmpty() || numberOfItems <= 0) return out;
    const QRectF r = rect.intersected(QRectF(QPointF(), contentSize));
    if (r.isEmpty()) return out;
    const auto d = scrollDirection;
    const double rMin = d == ScrollDirection::horizontal ? r.left() : r.top();
    const double rMax = d == ScrollDirection::horizontal ? r.right() : r.bottom();
    long long i = std::max<long long>((long long)std::trunc((rMin - leadingSpacing) / itemSpacing), 0);
    double origin = leadingSpacing + double(i) * itemSpacing;
    const double lastEdge = std::min(rMax, along(contentSize, d) - along(actualItemSize, d) - leadingSpacing);
    const long long total = (long long)numberOfItems * numberOfSections;
    while (i < total && origin - lastEdge <= std::max(100.0 * std::numeric_limits<double>::epsilon() *
                                                          std::abs(origin + lastEdge),
                                                      std::numeric_limits<double>::min())) {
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
        if (std::abs(v) >= 0.3)
            target = std::round(p / s + 0.35 * (v >= 0 ? 1 : -1)) * s;
        else
            target = std::round(p / s) * s;
    } else {
        const double extra = double(decelerationDistance) - 1;
        if (v >= 0.3 && v <= maxReal)
            target = std::ceil(o / s + extra) * s;
        else if (v <= -0.3 && v >= -maxReal)
            target = std::floor(o / s - extra) * s;
        else
            target = std::round(p / s) * s;
    }
    target = std::clamp(target, 0.0, std::max(0.0, along(contentSize, d) - s));
    return onAxis(proposed, target, d);
}

int FSPagerViewLayout::sectionsFor(int items, bool isInfinite, bool removesLoop) {
    if (items < 1) return 0;
    if (!isInfinite || (items == 1 && removesLoop)) return 1;
    return 32767 / items;
}
