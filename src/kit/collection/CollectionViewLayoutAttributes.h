#pragma once

#include "kit/list/IndexPath.h"

#include <QRectF>
#include <QString>
#include <QTransform>

namespace kit {

enum class ElementCategory { Cell, SupplementaryView };

// Where one element of a collection view sits and how it looks. The transform acts about the
// element's centre: its translation moves the element, its scale and rotation are drawn.
struct CollectionViewLayoutAttributes {
    ElementCategory category = ElementCategory::Cell;
    QString elementKind; // supplementary views: CollectionView::elementKindSectionHeader ...
    IndexPath indexPath;
    QRectF frame;
    long long zIndex = 0;
    double alpha = 1;
    QTransform transform;
    bool hidden = false;

    static CollectionViewLayoutAttributes forCell(IndexPath path, const QRectF& frame = {}) {
        CollectionViewLayoutAttributes a;
        a.indexPath = path;
        a.frame = frame;
        return a;
    }
    static CollectionViewLayoutAttributes forSupplementaryView(const QString& kind, IndexPath path,
                                                               const QRectF& frame = {}) {
        CollectionViewLayoutAttributes a;
        a.category = ElementCategory::SupplementaryView;
        a.elementKind = kind;
        a.indexPath = path;
        a.frame = frame;
        return a;
    }
    QPointF center() const { return frame.center(); }
    void setCenter(QPointF c) { frame.moveCenter(c); }
    QSizeF size() const { return frame.size(); }
    friend bool operator==(const CollectionViewLayoutAttributes&, const CollectionViewLayoutAttributes&) = default;
};

} // namespace kit
