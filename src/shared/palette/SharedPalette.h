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

} // namespace GlobalPicker
