#pragma once

#include <QRectF>

namespace kit {

class View;

// Mirrored left to right within content `width` wide, for a layout that flips right to left.
QRectF mirrored(const QRectF& rect, double width);

// Places views by hand with frames measured from the leading edge of a container `width` wide: the
// frames are used as given left to right and mirrored within `width` right to left. Made once per
// layout pass: `const kit::LeadingPlacer place{width, isRightToLeft()}; place(label, 16, 8, w, h);`.
struct LeadingPlacer {
    double width = 0;
    bool rightToLeft = false;

    // The frame a leading-edge frame takes in the container.
    QRectF frame(const QRectF& leading) const;
    void operator()(View* view, const QRectF& leading) const;
    void operator()(View* view, double x, double y, double w, double h) const;
    // Places `view`, `w` wide, `inset` in from the trailing edge.
    void trailing(View* view, double inset, double y, double w, double h) const;
};

} // namespace kit
