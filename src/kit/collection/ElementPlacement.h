#pragma once

#include "kit/collection/CollectionViewLayoutAttributes.h"
#include "kit/layout/LeadingPlacer.h"

namespace kit {

class CollectionReusableView;

// How a collection view places an element by its layout attributes.

// The frame the element takes once the translation of its transform is applied.
QRectF placedFrame(const CollectionViewLayoutAttributes& attributes);
// Frame, scale, rotation, alpha and visibility, each set only when it changed.
void place(CollectionReusableView* view, const CollectionViewLayoutAttributes& attributes);
// The attributes mirrored left to right within content `width` wide (the rect's `mirrored` is the
// layout folder's).
CollectionViewLayoutAttributes mirrored(CollectionViewLayoutAttributes attributes, double width);

} // namespace kit
