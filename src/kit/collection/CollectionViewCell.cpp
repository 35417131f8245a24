#include "kit/collection/CollectionViewCell.h"

#include "kit/layout/Constraint.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/list/CellMeasure.h"

#include <QPainter>

namespace kit {

struct CollectionViewCell::Private {
    View* content = nullptr;
    Constraint bottom;
    bool selected = false, highlighted = false;
    QColor selectedColor;
};

CollectionViewCell::CollectionViewCell(const QString& reuseIdentifier, QWidget* parent)
    : CollectionReusableView(reuseIdentifier, parent), c(std::make_unique<Private>()) {
    c->content = new View;
    c->content->setBackgroundColor(Qt::transparent);
    addSubview(c->content);
    c->content->makeConstraints([&](ConstraintMaker& m) {
        m.top().leading().trailing().equalToSuperview();
        c->bottom = m.bottom().equalToSuperview().constraint();
        // Nothing else holds the height while measuring: the content decides it.
        m.height().equalTo(0).priority(50);
    });
}

CollectionViewCell::~CollectionViewCell() = default;

View* CollectionViewCell::contentView() const { return c->content; }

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
    c->bottom.deactivate();
    const double h = fittingHeight(this, c->content, estimate.width());
    c->bottom.activate();
    return QSizeF(estimate.width(), h > 0 ? h : estimate.height());
}

void CollectionViewCell::draw(QPainter& painter, const QRectF& rect) {
    CollectionReusableView::draw(painter, rect);
    if ((c->selected || c->highlighted) && c->selectedColor.isValid()) painter.fillRect(bounds(), c->selectedColor);
}

} // namespace kit
