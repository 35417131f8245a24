#pragma once

#include "kit/View.h"

namespace kit {

struct CollectionViewLayoutAttributes;

// A view a collection view shows for one element and reuses for others of the same identifier:
// the base of cells and of section headers and footers.
class CollectionReusableView : public View {
    Q_OBJECT
public:
    explicit CollectionReusableView(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);

    QString reuseIdentifier() const { return m_reuseIdentifier; }
    // Called when the collection view takes the view out of the reuse pool for another element.
    virtual void prepareForReuse() {}
    // Called with the attributes the view was just placed by.
    virtual void applyLayoutAttributes(const CollectionViewLayoutAttributes&) {}
    // The size the view wants when its layout sizes items by their content (cells: the height
    // their constraints give at the estimate's width); the estimate itself by default.
    virtual QSizeF preferredLayoutSize(QSizeF estimate);

protected:
    // For cells with private data of their own.
    CollectionReusableView(std::unique_ptr<Private> data, const QString& reuseIdentifier, QWidget* parent);

private:
    QString m_reuseIdentifier;
};

} // namespace kit
