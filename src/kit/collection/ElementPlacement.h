#pragma once

#include "kit/collection/CollectionViewLayoutAttributes.h"

namespace kit {

class CollectionReusableView;

// How a collection view places an element by its layout attributes.

// The frame the element takes once the translation of its transform is applied.
QRectF placedFrame(const CollectionViewLayoutAttributes& attributes);
// Frame, scale, rotation, alpha and visibility, each set only when it changed.
void place(CollectionReusableView* view, const CollectionViewLayoutAttributes& attributes);
// Mirrored left to right within content `width` wide, for a layout that flips right to left.
QRectF mirrored(const QRectF& rect, double width);
CollectionViewLayoutAttributes mirrored(CollectionViewLayoutAttributes attributes, double width);

} // namespace kit
