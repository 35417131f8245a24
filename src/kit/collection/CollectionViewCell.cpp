#include "kit/collection/CollectionViewCell.h"

#include "kit/list/CellMeasure.h"

#include <QPainter>

namespace kit {

struct CollectionViewCell::Private {
    explicit Private(View* cell) : content(cell) {}
    CellContent content;
    bool selected = false, highlighted = false;
    QColor selectedColor;
};

CollectionViewCell::CollectionViewCell(const QString& reuseIdentifier, QWidget* parent)
    : CollectionReusableView(reuseIdentifier, parent), c(std::make_unique<Private>(this)) {
    c->content.view()->setBackgroundColor(Qt::transparent);
}

CollectionViewCell::~CollectionViewCell() = default;

View* CollectionViewCell::contentView() const { return c->content.view(); }

bool CollectionViewCell::isSelected() const { return c->selected; }
void CollectionViewCell::setSelected(bool selected) {
    if (c->selected == selected) return;
    c->selected = selected;
    update();
}

bool CollectionViewCell::isHighlighted() const { return c->highlighted; }
void CollectionViewCell::setHighlighted(bool highlighted) {
    if (c->highlighted == highlighted) return;
    c->highlighted = highlighted;
    update();
}

QColor CollectionViewCell::selectedBackgroundColor() const { return c->selectedColor; }
void CollectionViewCell::setSelectedBackgroundColor(const QColor& color) {
    c->selectedColor = color;
    update();
}

QSizeF CollectionViewCell::preferredLayoutSize(QSizeF estimate) {
    const double h = c->content.fittingHeight(estimate.width());
    return QSizeF(estimate.width(), h > 0 ? h : estimate.height());
}

void CollectionViewCell::draw(QPainter& painter, const QRectF& rect) {
    CollectionReusableView::draw(painter, rect);
    if ((c->selected || c->highlighted) && c->selectedColor.isValid()) painter.fillRect(bounds(), c->selectedColor);
}

} // namespace kit
