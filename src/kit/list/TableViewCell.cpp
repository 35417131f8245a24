#include "kit/list/TableViewCell.h"

#include "kit/Label.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/list/CellMeasure.h"

#include <QPainter>

namespace kit {

struct TableViewCell::Private {
    explicit Private(View* cell) : content(cell) {}
    QString identifier;
    CellContent content;
    Label* label = nullptr;
    bool selected = false, highlighted = false;
    CellSelectionStyle style = CellSelectionStyle::Default;
    QColor selectedColor = QColor(128, 128, 128, 60);
    Insets separatorInset{0, 15, 0, 0};
    bool separator = false;
    QColor separatorColor;
};

TableViewCell::TableViewCell(const QString& reuseIdentifier, QWidget* parent)
    : View(parent), c(std::make_unique<Private>(this)) {
    c->identifier = reuseIdentifier;
}

TableViewCell::~TableViewCell() = default;

QString TableViewCell::reuseIdentifier() const { return c->identifier; }
View* TableViewCell::contentView() const { return c->content.view(); }

Label* TableViewCell::textLabel() {
    if (!c->label) {
        c->label = new Label;
        c->content.view()->addSubview(c->label);
        c->label->makeConstraints([](ConstraintMaker& m) {
            m.leading().equalToSuperview().offset(16);
            m.trailing().lessThanOrEqualToSuperview().offset(-16);
            m.centerY().equalToSuperview();
            m.top().greaterThanOrEqualToSuperview().offset(11);
        });
    }
    return c->label;
}

bool TableViewCell::isSelected() const { return c->selected; }
void TableViewCell::setSelected(bool selected, bool) {
    c->selected = selected;
    update();
}
bool TableViewCell::isHighlighted() const { return c->highlighted; }
void TableViewCell::setHighlighted(bool highlighted, bool) {
    c->highlighted = highlighted;
    update();
}
CellSelectionStyle TableViewCell::selectionStyle() const { return c->style; }
void TableViewCell::setSelectionStyle(CellSelectionStyle s) { c->style = s; }
QColor TableViewCell::selectedBackgroundColor() const { return c->selectedColor; }
void TableViewCell::setSelectedBackgroundColor(const QColor& col) { c->selectedColor = col; }
Insets TableViewCell::separatorInset() const { return c->separatorInset; }
void TableViewCell::setSeparatorInset(const Insets& inset) { c->separatorInset = inset; }

double TableViewCell::fittingHeight(double width) { return c->content.fittingHeight(width); }

void TableViewCell::setSeparator(bool visible, const QColor& color) {
    if (visible == c->separator && color == c->separatorColor) return;
    c->separator = visible;
    c->separatorColor = color;
    update();
}

void TableViewCell::draw(QPainter& p, const QRectF& rect) {
    if (c->style != CellSelectionStyle::None && (c->selected || c->highlighted)) p.fillRect(rect, c->selectedColor);
    if (c->separator) {
        const double left = isRightToLeft() ? c->separatorInset.right : c->separatorInset.left;
        const double right = isRightToLeft() ? c->separatorInset.left : c->separatorInset.right;
        p.fillRect(QRectF(rect.left() + left, rect.bottom() - 0.5, rect.width() - left - right, 0.5), c->separatorColor);
    }
}

TableViewHeaderFooterView::TableViewHeaderFooterView(const QString& reuseIdentifier, QWidget* parent)
    : View(parent), reuseIdentifier_(reuseIdentifier), content_(new View) {
    addSubview(content_);
}

Label* TableViewHeaderFooterView::textLabel() {
    if (!label_) {
        label_ = new Label;
        content_->addSubview(label_);
        setNeedsLayout();
    }
    return label_;
}

void TableViewHeaderFooterView::layoutSubviews() {
    content_->setFrame(bounds());
    if (label_) {
        const double h = label_->sizeThatFits(QSizeF(bounds().width() - 32, 1e6)).height();
        label_->setFrame(QRectF(16, bounds().height() - h - 6, bounds().width() - 32, h));
    }
}

} // namespace kit
