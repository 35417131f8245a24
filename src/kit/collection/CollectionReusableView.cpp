#include "kit/collection/CollectionReusableView.h"

namespace kit {

CollectionReusableView::CollectionReusableView(const QString& reuseIdentifier, QWidget* parent)
    : View(parent), reuseIdentifier_(reuseIdentifier) {}

QSizeF CollectionReusableView::preferredLayoutSize(QSizeF estimate) { return estimate; }

} // namespace kit
