#pragma once

#include "kit/collection/CollectionViewCell.h"

// A page of the carousel; put the content into contentView(). Cells are reused by identifier.
class FSPagerViewCell : public kit::CollectionViewCell {
    Q_OBJECT
public:
    explicit FSPagerViewCell(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);
};
