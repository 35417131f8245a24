#pragma once

#include <QRectF>
#include <QString>

namespace kit { class View; }

// What the rows of a funds change's detail share. Each row is as wide as its card and as high as
// its content gives it (rowHeight); the screen stacks them.
namespace BVFundsChangeRowParts {
// The looked-up caption of `key` followed by ":".
QString titled(const char* key);
// Places a left-to-right frame, mirrored in a right-to-left interface.
void placeRow(kit::View* view, const QRectF& frame, double width);
} // namespace BVFundsChangeRowParts
