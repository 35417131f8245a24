#pragma once

#include "trade/indicators/BVIndicatorRowCells.h"

// A row of the display page's lists: the indicator's name, its on/off switch and the drag grip
// over the table's reorder control at the row's trailing end.
class BVLScreenIndicatorDisplayCell : public BVIndicatorSwitchRowCell {
    Q_OBJECT
public:
    explicit BVLScreenIndicatorDisplayCell(const QString& reuseIdentifier);

protected:
    void layoutSubviews() override;
};
