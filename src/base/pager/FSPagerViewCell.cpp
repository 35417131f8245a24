#include "base/pager/FSPagerViewCell.h"

FSPagerViewCell::FSPagerViewCell(const QString& reuseIdentifier, QWidget* parent)
    : kit::View(parent), reuseIdentifier_(reuseIdentifier), contentView_(new kit::View(this)) {}

void FSPagerViewCell::layoutSubviews() { contentView_->setFrame(bounds()); }
