/*
 * Turns frames measured from the leading edge into real ones, with frame() as the single place
 * where the direction is decided.
 */
#include "kit/layout/LeadingPlacer.h"

#include "kit/View.h"

namespace kit {

// Within a width of 320, a frame at x 16 and 100 wide moves to 320 - 116 = 204.
QRectF mirrored(const QRectF& r, double width) { return QRectF(width - r.right(), r.top(), r.width(), r.height()); }

QRectF LeadingPlacer::frame(const QRectF& leading) const { return rightToLeft ? mirrored(leading, width) : leading; }

void LeadingPlacer::operator()(View* view, const QRectF& leading) const { view->setFrame(frame(leading)); }

void LeadingPlacer::operator()(View* view, double x, double y, double w, double h) const { (*this)(view, QRectF(x, y, w, h)); }

void LeadingPlacer::trailing(View* view, double inset, double y, double w, double h) const { (*this)(view, width - inset - w, y, w, h); }

} // namespace kit
