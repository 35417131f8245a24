#pragma once

#include "kit/list/IndexPath.h"

#include <QMatrix4x4>
#include <QPointF>
#include <QSizeF>
#include <QTransform>

enum class ScrollDirection { horizontal = 0, vertical = 1 };

// Where one carousel item sits and how it looks: its centre and size in content coordinates,
// its signed distance from the centre of the visible area in items (`position`), and the effect
// a transformer gave it.
struct FSPagerViewLayoutAttributes {
    kit::IndexPath indexPath;
    QPointF center;
    QSizeF size;
    double position = 0;
    long long zIndex = 0;
    double alpha = 1;
    QTransform transform;     // 2D, about the item's centre
    QMatrix4x4 transform3D;   // identity unless a 3D effect set it
    bool hasTransform3D = false;

    QRectF frame() const { return {center - QPointF(size.width() / 2, size.height() / 2), size}; }
    friend bool operator==(const FSPagerViewLayoutAttributes& a, const FSPagerViewLayoutAttributes& b) {
        return a.indexPath == b.indexPath && a.center == b.center && a.size == b.size && a.position == b.position &&
               a.zIndex == b.zIndex && a.alpha == b.alpha && a.transform == b.transform &&
               a.transform3D == b.transform3D;
    }
};
