#pragma once

#include <QRectF>

namespace kit {
class View;
}

// Where a text toast goes over `overlay` (which covers its host): centred, unless that would cover
// what a visible view of the host asks toasts to keep clear of (a failure view's picture, text and
// retry button), in which case it moves just below that, or above it when below is too short.
namespace ToastPlacement {

// The property a view sets to true to be kept clear of text toasts.
inline constexpr const char* keptClearProperty = "bvKeptClearOfToasts";

QRectF place(const kit::View* overlay, const QRectF& centred);

} // namespace ToastPlacement
