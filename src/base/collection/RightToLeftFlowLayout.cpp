#include "base/collection/RightToLeftFlowLayout.h"

#include "base/RightToLeft.h"

bool RightToLeftFlowLayout::flipsHorizontallyInOppositeLayoutDirection() const { return isInterfaceRightToLeft(); }
