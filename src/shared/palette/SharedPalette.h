#pragma once

#include "kit/theme/Theme.h"

#include <QColor>

// The colours that only the shared layer uses, beside it so that a new one rebuilds only this layer. They
// belong to the one palette (same namespace, same rules as foundation/GlobalPicker.h).
namespace GlobalPicker {

// ---- Gradients
// The deposit button gradient.
const QColor& depositGradientStart();
const QColor& depositGradientEnd();
// The deposit button shadow.
const QColor& depositShadow();

// ---- The page's text colours at an opacity
// The title of a balance choice row.
const kit::ColorPicker& themeTextBalanceSelectTitle();
// The title of a position choice row.
const kit::ColorPicker& themeTextPositionSelect();

// ---- The account switcher's tiles
// The chosen account's fill and border.
const QColor& accountTileChosenFill();
const QColor& accountTileChosenBorder();

} // namespace GlobalPicker
