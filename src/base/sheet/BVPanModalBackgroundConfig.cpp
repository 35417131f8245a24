/*
 * Looks the default dim colour up in the palette on every call.
 */
#include "base/sheet/BVPanModalBackgroundConfig.h"

#include "foundation/palette/BackdropColors.h"

QColor BVPanModalBackgroundConfig::defaultDimColor() { return GlobalPicker::backdropBase(); }
