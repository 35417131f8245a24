#pragma once

#include "kit/collection/CollectionViewFlowLayout.h"

// The flow layout of the app's lists and grids: mirrored, first item at the right, whenever the
// interface language is written right to left (asked anew at every layout pass, so a language
// switch shows at the next one).
class RightToLeftFlowLayout : public kit::CollectionViewFlowLayout {
public:
    bool flipsHorizontallyInOppositeLayoutDirection() const override;
};
