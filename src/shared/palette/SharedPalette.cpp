#include "shared/palette/SharedPalette.h"

#include "foundation/GlobalPicker.h"
#include "foundation/PaletteDefinitions.h"

namespace GlobalPicker {

// ---- Gradients
FIXED(depositGradientStart, QColor(248, 90, 14))
FIXED(depositGradientEnd, QColor(251, 79, 67))
FIXED(depositShadow, QColor(255, 114, 114))

} // namespace GlobalPicker
