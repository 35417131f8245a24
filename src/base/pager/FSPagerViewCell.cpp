#include "base/pager/FSPagerViewCell.h"

FSPagerViewCell::FSPagerViewCell(const QString& reuseIdentifier, QWidget* parent)
    : kit::CollectionViewCell(reuseIdentifier, parent) {}
