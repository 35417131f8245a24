#pragma once

#include "kit/theme/Theme.h"

#include <QColor>

// The colours that only the positions layer uses, beside it so that a new one rebuilds only this layer. They
// belong to the one palette (same namespace, same rules as foundation/GlobalPicker.h).
namespace GlobalPicker {

// ---- Backgrounds
// The count badge of the positions header.
const kit::ColorPicker& themeBackgroundCountBadge();
// The count pill of a position row.
const kit::ColorPicker& themeBackgroundCountPill();
// The positions tab without positions.
const kit::ColorPicker& themeBackgroundNoPositions();
// A system-style segmented control.
const kit::ColorPicker& themeBackgroundSegment();

// ---- Gradients by theme
// The gradient of the positions header, top.
const kit::ColorPicker& themePositionsHeaderTop();
// The gradient of the positions header, bottom.
const kit::ColorPicker& themePositionsHeaderBottom();

// ---- States
// The state of a closed order in the history.
const QColor& historyStateOrange();

// ---- Greys
// The info icon of a pending-order detail.
const QColor& infoIconGrey();

} // namespace GlobalPicker
