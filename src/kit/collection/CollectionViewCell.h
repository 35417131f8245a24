#pragma once

#include "kit/collection/CollectionReusableView.h"

#include <memory>

namespace kit {

// An item of a collection view. Put its content into contentView(); content constrained to the
// content view's top and bottom lets a flow layout with an estimated item size measure it.
class CollectionViewCell : public CollectionReusableView {
    Q_OBJECT
public:
    explicit CollectionViewCell(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);
    ~CollectionViewCell() override;

    View* contentView() const;
    bool isSelected() const;
    virtual void setSelected(bool selected);
    bool isHighlighted() const;
    virtual void setHighlighted(bool highlighted);
    // Shown behind the content while selected or highlighted; none by default.
    void setSelectedBackgroundColor(const QColor& c);

    QSizeF preferredLayoutSize(QSizeF estimate) override;
    // The content view takes the cell's bounds first: a subclass laying out over it reads them.
    void layoutSubviews() override;

protected:
    void draw(QPainter& painter, const QRectF& rect) override;

private:
    struct Private;
    Private* d_func() const;
};

} // namespace kit
