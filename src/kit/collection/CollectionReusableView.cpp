/*
 * The base keeps the reuse identifier it was built with and answers a request for a preferred size
 * with the estimate unchanged, leaving any real measuring to overrides in subclasses.
 */
#include "kit/collection/CollectionReusableView.h"

#include "kit/ViewPrivate.h"

namespace kit {

CollectionReusableView::CollectionReusableView(const QString& reuseIdentifier, QWidget* parent)
    : View(parent), m_reuseIdentifier(reuseIdentifier) {}

CollectionReusableView::CollectionReusableView(std::unique_ptr<Private> data, const QString& reuseIdentifier,
                                               QWidget* parent)
    : View(std::move(data), parent), m_reuseIdentifier(reuseIdentifier) {}

QSizeF CollectionReusableView::preferredLayoutSize(QSizeF estimate) { return estimate; }

} // namespace kit

#include "moc_CollectionReusableView.cpp"
