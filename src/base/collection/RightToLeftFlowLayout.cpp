#include "base/collection/RightToLeftFlowLayout.h"

#include "base/display/RightToLeft.h"

bool RightToLeftFlowLayout::flipsHorizontallyInOppositeLayoutDirection() const { return isInterfaceRightToLeft(); }
