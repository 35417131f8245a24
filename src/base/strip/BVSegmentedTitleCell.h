#pragma once

#include "kit/collection/CollectionViewCell.h"

struct BVSegmentedTitleItem;
namespace kit {
class Label;
}

// The cell of one title in a title strip: the title in the item's current colour, in its selected
// font while selected, centred in the cell.
class BVSegmentedTitleCell : public kit::CollectionViewCell {
    Q_OBJECT
public:
    explicit BVSegmentedTitleCell(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);

    kit::Label* titleLabel() const { return m_titleLabel; }
    // Shows `item`; subclasses refresh their own parts after this.
    virtual void reloadData(const BVSegmentedTitleItem& item);

private:
    kit::Label* m_titleLabel;
};
