#pragma once

#include "base/strip/BVSegmentedTitleCell.h"

// The title cell of the counting title strips: the title on a pill with rounded corners, 28 high
// at the cell's top; a number item's title is in the accent colour while selected and in the
// theme's text colour otherwise, and follows theme switches.
class BVHomeSegmentedCell : public BVSegmentedTitleCell {
    Q_OBJECT
public:
    explicit BVHomeSegmentedCell(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);

    void reloadData(const BVSegmentedTitleItem& item) override;

private:
    void applyTitleColor();
    bool m_numberItem = false;
    bool m_selected = false;
};
