/*
 * Hands the reuse identifier and the parent on to the collection view cell.
 */
#include "base/pager/FSPagerViewCell.h"

FSPagerViewCell::FSPagerViewCell(const QString& reuseIdentifier, QWidget* parent)
    : kit::CollectionViewCell(reuseIdentifier, parent) {}

#include "moc_FSPagerViewCell.cpp"
