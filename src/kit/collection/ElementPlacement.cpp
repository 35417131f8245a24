/*
 * Turns layout attributes into view properties and mirrors them for right-to-left layouts. The
 * translation of a transform goes into the frame, while its scale and rotation are set on the view
 * separately.
 */
#include "kit/collection/ElementPlacement.h"

#include "kit/collection/CollectionReusableView.h"

#include <cmath>

namespace kit {

QRectF placedFrame(const CollectionViewLayoutAttributes& a) { return a.frame.translated(a.transform.dx(), a.transform.dy()); }

void place(CollectionReusableView* v, const CollectionViewLayoutAttributes& a) {
    double scale = 1, rotation = 0;
    if (!a.transform.isIdentity()) {
        // The first matrix row gives both values: a quarter turn at double size has m11 = 0 and
        // m12 = 2, hence scale 2 and rotation pi/2.
        scale = std::hypot(a.transform.m11(), a.transform.m12());
        rotation = std::atan2(a.transform.m12(), a.transform.m11());
    }
    const QRectF f = placedFrame(a);
    if (v->frame() != f) v->setFrame(f);
    if (v->scale() != scale) v->setScale(scale);
    if (v->rotation() != rotation) v->setRotation(rotation);
    if (v->alpha() != a.alpha) v->setAlpha(a.alpha);
    if (v->isHidden() != a.hidden) v->setHidden(a.hidden);
    v->applyLayoutAttributes(a);
}

CollectionViewLayoutAttributes mirrored(CollectionViewLayoutAttributes a, double width) {
    a.frame = mirrored(a.frame, width);
    if (!a.transform.isIdentity())
        a.transform = QTransform(a.transform.m11(), -a.transform.m12(), -a.transform.m21(), a.transform.m22(), -a.transform.dx(),
                                 a.transform.dy());
    return a;
}

} // namespace kit
