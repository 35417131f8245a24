/*
 * Keeps a cell's selected and highlighted state and paints it beneath a content view laid over the
 * cell. The setters store the state and request a repaint, which draw() later turns into colour.
 * Layout and measuring share one content object.
 */
#include "kit/collection/CollectionViewCell.h"

#include "kit/ViewPrivate.h"
#include "kit/list/CellMeasure.h"

#include <QPainter>

namespace kit {

struct CollectionViewCell::Private : View::Private {
    std::optional<CellContent> content; // made once the cell is a view
    bool selected = false, highlighted = false;
    QColor selectedColor;
};

CollectionViewCell::CollectionViewCell(const QString& reuseIdentifier, QWidget* parent)
    : CollectionReusableView(std::make_unique<Private>(), reuseIdentifier, parent) {
    auto* d = d_func();
    d->content.emplace(this);
    // An opaque content view would hide the colour that draw() fills on the cell below it.
    d->content->view()->setBackgroundColor(Qt::transparent);
}

CollectionViewCell::~CollectionViewCell() = default;

// The cast holds because the constructor hands the base this Private.
CollectionViewCell::Private* CollectionViewCell::d_func() const { return static_cast<Private*>(viewPrivate()); }

View* CollectionViewCell::contentView() const { return d_func()->content->view(); }

void CollectionViewCell::layoutSubviews() {
    d_func()->content->fitToCell();
    CollectionReusableView::layoutSubviews();
}

bool CollectionViewCell::isSelected() const { return d_func()->selected; }
void CollectionViewCell::setSelected(bool selected) {
    auto* d = d_func();
    if (d->selected == selected) return;
    d->selected = selected;
    update();
}

bool CollectionViewCell::isHighlighted() const { return d_func()->highlighted; }
void CollectionViewCell::setHighlighted(bool highlighted) {
    auto* d = d_func();
    if (d->highlighted == highlighted) return;
    d->highlighted = highlighted;
    update();
}

void CollectionViewCell::setSelectedBackgroundColor(const QColor& color) {
    d_func()->selectedColor = color;
    update();
}

QSizeF CollectionViewCell::preferredLayoutSize(QSizeF estimate) {
    // Only height is measured, at the estimate's width: 320x44 with a fitting height of 60 gives
    // 320x60; a result of 0 keeps 44.
    const double h = d_func()->content->fittingHeight(estimate.width());
    return QSizeF(estimate.width(), h > 0 ? h : estimate.height());
}

void CollectionViewCell::draw(QPainter& painter, const QRectF& rect) {
    auto* d = d_func();
    CollectionReusableView::draw(painter, rect);
    // Filled after the base drawing, so it lands on top; a default QColor is invalid, so nothing
    // is filled until a colour is set.
    if ((d->selected || d->highlighted) && d->selectedColor.isValid()) painter.fillRect(bounds(), d->selectedColor);
}

} // namespace kit

#include "moc_CollectionViewCell.cpp"
