/*
 * Finds a frame for a toast in the overlay's coordinates, moving it off the joined area of the
 * views marked to be kept clear.
 */
#include "base/progress/ToastPlacement.h"

#include "base/display/ScreenMetrics.h"
#include "kit/View.h"

namespace {
constexpr double kToastClearance = 20;  // between a toast and what it keeps clear of; scaled
} // namespace

QRectF ToastPlacement::place(const kit::View* overlay, const QRectF& centred) {
    const kit::View* host = overlay ? overlay->superview() : nullptr;
    if (!host) return centred;
    QRectF kept;
    for (const kit::View* view : host->findChildren<kit::View*>()) {
        if (view == overlay || !view->isVisible() || !view->property(keptClearProperty).toBool()) continue;
        kept |= view->convertRect(view->bounds(), overlay);
    }
    if (kept.isEmpty() || !kept.intersects(centred)) return centred;
    const double gap = scaledToWidth(kToastClearance);
    const double height = overlay->bounds().height();
    QRectF below = centred;
    below.moveTop(kept.bottom() + gap);
    // At scale 1, with an overlay 800 high, a toast at 380 to 420 and a kept area from 300 to 500,
    // the toast moves to 520 to 560; 560 + 20 is within 800, so it goes below.
    if (below.bottom() + gap <= height) return below;
    QRectF above = centred;
    above.moveBottom(kept.top() - gap);
    if (above.top() - gap >= 0) return above;
    return centred;
}
